/*
 * Builds titled radio groups in which each button's id equals its item index, and checks a button
 * by index, falling back to index 0.
 */
#include "app/radio_group.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vornet::app {

QButtonGroup* AddRadioGroup(QWidget* parent, QVBoxLayout* layout,
                            const char* name, const QString& title,
                            const QStringList& items) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(QString::fromLatin1(name));
  auto* box_layout = new QVBoxLayout(box);
  // The group is parented to the box, so it is deleted together with the box.
  auto* group = new QButtonGroup(box);
  group->setObjectName(QString::fromLatin1(name) + QStringLiteral("Group"));
  for (int i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(items[i], box);
    button->setObjectName(QString::fromLatin1(name) + QString::number(i));
    group->addButton(button, i);
    box_layout->addWidget(button);
  }
  layout->addWidget(box);
  return group;
}

void CheckItem(QButtonGroup* group, int index) {
  QAbstractButton* button = group->button(index);
  // An index outside 0..size-1 has no button, so button 0 is checked instead.
  if (button == nullptr) button = group->button(0);
  button->setChecked(true);
}

}  // namespace vornet::app
