#ifndef VORNET_APP_RADIO_GROUP_H_
#define VORNET_APP_RADIO_GROUP_H_

#include <QString>
#include <QStringList>

class QButtonGroup;
class QVBoxLayout;
class QWidget;

namespace vornet::app {

// A titled radio group named `name`, added to `layout`, whose buttons
// have the ids 0, 1, ...: the item index an option stores. The group box
// is `name`, its buttons `name` followed by their index.
QButtonGroup* AddRadioGroup(QWidget* parent, QVBoxLayout* layout,
                            const char* name, const QString& title,
                            const QStringList& items);

// Checks the button of `index`; an index read from a bad settings value
// falls back to the first item.
void CheckItem(QButtonGroup* group, int index);

}  // namespace vornet::app

#endif  // VORNET_APP_RADIO_GROUP_H_
