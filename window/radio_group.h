// The window's radio groups: a group box whose radio items are numbered 0 … n−1 in the
// order they were created, with one selected item (ItemIndex) and a single signal when
// another item becomes selected, whether the user or the program chose it.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

class RadioItem;

class RadioGroup : public QGroupBox {
  Q_OBJECT
  Q_PROPERTY(int ItemIndex READ ItemIndex WRITE SetItemIndex NOTIFY itemSelected)

 public:
  explicit RadioGroup(QWidget* parent = nullptr);

  // The selected item, or -1 when none is.
  int ItemIndex() const;
  // Selects an item from code; the index is clamped to -1 … n−1 and -1 clears the
  // selection. The item already selected changes nothing; any other sends
  // itemSelected once, after the group already reads the new item.
  void SetItemIndex(int index);

  int Count() const;
  QRadioButton* Item(int index) const;

 signals:
  // Sent once whenever a different item becomes selected; a click on the item that
  // is already selected sends nothing.
  void itemSelected(int index);

 private:
  friend class RadioItem;
  void AddItem(RadioItem* item);
  // Qt leaves the Tab stop on whichever item last had the focus; the window's keyboard
  // order wants it on the selected item only.
  void KeepTabStopOnSelectedItem();

  QButtonGroup items_;
};

// One item of a RadioGroup. It joins its parent group when created, so the items of
// a stored layout are numbered in layout order, and it takes a click anywhere in its
// rectangle.
class RadioItem : public QRadioButton {
  Q_OBJECT

 public:
  explicit RadioItem(QWidget* parent = nullptr);

 protected:
  bool hitButton(const QPoint& pos) const override;
  void focusInEvent(QFocusEvent* event) override;
};
