#ifndef VORNET_APP_COLOUR_PALETTE_BOX_H_
#define VORNET_APP_COLOUR_PALETTE_BOX_H_

#include <QComboBox>

#include "document/options.h"

namespace vornet::app {

// A drop-down colour selector of the option dialogs: the 20 colours of
// the program's palette, each shown as a swatch with its name. Colours are
// 0x00BBGGRR values (document::ColourValue).
//
// A colour that is not in the palette (from a settings file written with
// another palette) is kept: it is added as one extra item "Custom", so
// that confirming the dialog never changes a colour the user did not
// touch.
class ColourPaletteBox : public QComboBox {
 public:
  static constexpr int kPaletteSize = 20;

  explicit ColourPaletteBox(QWidget* parent = nullptr);

  void SetColour(document::ColourValue colour);
  document::ColourValue Colour() const;
};

}  // namespace vornet::app

#endif  // VORNET_APP_COLOUR_PALETTE_BOX_H_
