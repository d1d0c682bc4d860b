/*
 * Fills a combo box with the 20 named palette colours. Each item shows a swatch icon and keeps its
 * colour value as item data. SetColour selects the item whose data matches, or appends one
 * "Custom" item for any other colour. Colour reads the data of the current item back. The custom
 * item always comes after the palette items, which lets SetColour drop it by trimming the list
 * back to kPaletteSize.
 */
#include "app/colour_palette_box.h"

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <array>

#include "render/colour.h"

namespace vornet::app {
namespace {

struct PaletteEntry {
  const char* name;
  int red;
  int green;
  int blue;
};

// The sixteen colours of the classic system palette and four pale tones.
constexpr std::array<PaletteEntry, ColourPaletteBox::kPaletteSize> kPalette = {{
    {"Black", 0, 0, 0},
    {"Maroon", 128, 0, 0},
    {"Green", 0, 128, 0},
    {"Olive", 128, 128, 0},
    {"Navy", 0, 0, 128},
    {"Purple", 128, 0, 128},
    {"Teal", 0, 128, 128},
    {"Grey", 128, 128, 128},
    {"Silver", 192, 192, 192},
    {"Red", 255, 0, 0},
    {"Lime", 0, 255, 0},
    {"Yellow", 255, 255, 0},
    {"Blue", 0, 0, 255},
    {"Fuchsia", 255, 0, 255},
    {"Aqua", 0, 255, 255},
    {"White", 255, 255, 255},
    {"Money green", 192, 220, 192},
    {"Sky blue", 166, 202, 240},
    {"Cream", 255, 251, 240},
    {"Medium grey", 160, 160, 164},
}};

// Side of the swatch in the list, pixels.
constexpr int kSwatchSize = 14;

QIcon Swatch(document::ColourValue colour) {
  QPixmap pixmap(kSwatchSize, kSwatchSize);
  // The pixmap is filled with the colour, then given a one-pixel black outline. Drawing the rect
  // at size minus one keeps that outline inside the 14-pixel square.
  pixmap.fill(QColor(render::RedOf(colour), render::GreenOf(colour),
                     render::BlueOf(colour)));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, kSwatchSize - 1, kSwatchSize - 1);
  return QIcon(pixmap);
}

void AddColourItem(QComboBox* box, const QString& name,
                   document::ColourValue colour) {
  // The colour is stored as a uint, which is the form findData compares against in SetColour.
  box->addItem(Swatch(colour), name, QVariant::fromValue<uint>(colour));
}

}  // namespace

ColourPaletteBox::ColourPaletteBox(QWidget* parent) : QComboBox(parent) {
  setIconSize(QSize(kSwatchSize, kSwatchSize));
  for (const PaletteEntry& entry : kPalette) {
    AddColourItem(this, QString::fromLatin1(entry.name),
                  render::RgbColour(entry.red, entry.green, entry.blue));
  }
  setCurrentIndex(0);
}

void ColourPaletteBox::SetColour(document::ColourValue colour) {
  // A custom item of an earlier colour goes; a new one is added if needed.
  while (count() > kPaletteSize) removeItem(count() - 1);
  int index = findData(QVariant::fromValue<uint>(colour));
  // A colour not among the 20 gets -1 here and is appended as "Custom" at index 20.
  if (index < 0) {
    AddColourItem(this, QStringLiteral("Custom"), colour);
    index = count() - 1;
  }
  setCurrentIndex(index);
}

document::ColourValue ColourPaletteBox::Colour() const {
  const QVariant data = currentData();
  // With no current item, the data is invalid and black is returned.
  return data.isValid() ? data.toUInt() : document::kColourBlack;
}

}  // namespace vornet::app
