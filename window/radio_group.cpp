// Selection, numbering and Tab stop of the window's radio groups.
#include "window/radio_group.h"

#include <algorithm>

RadioGroup::RadioGroup(QWidget* parent) : QGroupBox(parent) {
  items_.setExclusive(true);
  // Qt reports the old item's toggled(false) as well; only the newly selected item
  // counts as a selection.
  connect(&items_, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
    if (!checked) return;
    KeepTabStopOnSelectedItem();
    emit itemSelected(index);
  });
}

int RadioGroup::ItemIndex() const { return items_.checkedId(); }

void RadioGroup::SetItemIndex(int index) {
  index = std::clamp(index, -1, Count() - 1);
  if (index == ItemIndex()) return;
  if (index < 0) {
    // An exclusive group will not let its checked item go.
    items_.setExclusive(false);
    items_.checkedButton()->setChecked(false);
    items_.setExclusive(true);
    KeepTabStopOnSelectedItem();
    return;
  }
  items_.button(index)->setChecked(true);
}

int RadioGroup::Count() const { return static_cast<int>(items_.buttons().size()); }

QRadioButton* RadioGroup::Item(int index) const {
  return qobject_cast<QRadioButton*>(items_.button(index));
}

void RadioGroup::AddItem(RadioItem* item) {
  items_.addButton(item, Count());
  KeepTabStopOnSelectedItem();
}

void RadioGroup::KeepTabStopOnSelectedItem() {
  const int stop = std::max(ItemIndex(), 0);
  for (int index = 0; index < Count(); ++index) {
    Item(index)->setFocusPolicy(index == stop ? Qt::StrongFocus : Qt::ClickFocus);
  }
}

RadioItem::RadioItem(QWidget* parent) : QRadioButton(parent) {
  if (auto* group = qobject_cast<RadioGroup*>(parent)) group->AddItem(this);
}

bool RadioItem::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void RadioItem::focusInEvent(QFocusEvent* event) {
  QRadioButton::focusInEvent(event);  // moves Qt's Tab stop to this item
  if (auto* group = qobject_cast<RadioGroup*>(parentWidget())) group->KeepTabStopOnSelectedItem();
}
