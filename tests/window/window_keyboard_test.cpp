// The window without a mouse: the names that a screen reader gives the edit fields,
// Space on the tick boxes, the arrow keys in the radio groups and the menu keys from
// inside an edit field. The Tab order itself is tested with the layout.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include "window/radio_group.h"
#include "window/tick_box.h"
#include "window_fixture.h"

namespace {

// queryAccessibleInterface can return null. The name then becomes an empty QString, which the test
// treats as having no name.
QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

// Plain C strings keep the table constexpr. name is UTF-8 because of the "²" sign, so it is read
// with fromUtf8.
struct NamedField {
  const char* field;
  const char* name;
};

// What each entry field holds, as a screen reader says it.
constexpr NamedField kEntryFieldNames[] = {
    {"edit1", "count of 1 mm² conductors"},   {"Edit2", "count of 1.5 mm² conductors"},
    {"Edit3", "count of 2.5 mm² conductors"}, {"Edit4", "count of 4 mm² conductors"},
    {"Edit5", "count of 6 mm² conductors"},   {"Edit6", "count of 10 mm² conductors"},
    {"Edit7", "count of 16 mm² conductors"},  {"Edit8", "count of 25 mm² conductors"},
    {"Edit9", "count of 35 mm² conductors"},  {"Edit10", "count of 50 mm² conductors"},
    {"Edit11", "count of 70 mm² conductors"}, {"Edit19", "cable size, row 1"},
    {"Edit20", "cable size, row 2"},          {"Edit21", "cable size, row 3"},
    {"Edit22", "cable size, row 4"},          {"Edit23", "cable size, row 5"},
    {"Edit14", "number of cables, row 1"},    {"Edit15", "number of cables, row 2"},
    {"Edit16", "number of cables, row 3"},    {"Edit17", "number of cables, row 4"},
    {"Edit18", "number of cables, row 5"},    {"Edit12", "conduit diameter in mm"},
};

}  // namespace

// init gives each test function a new window and cleanup destroys it, so ticks, texts and
// selections never carry over from one test to the next.
class WindowKeyboardTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> window_;

 private slots:
  void initTestCase() { PrepareApplication(); }
  void init() { window_ = OpenWindow(); }
  void cleanup() { window_.reset(); }

  // Each listed field must carry exactly its name. Then the total count of QLineEdits must be the
  // table size plus one. The one field not in the table is only required to have some non-empty
  // name.
  void entry_fields_are_named_by_what_they_hold() {
    for (const NamedField& named : kEntryFieldNames) {
      auto* field = window_->findChild<QLineEdit*>(QString::fromLatin1(named.field));
      QVERIFY2(field != nullptr, named.field);
      QCOMPARE(AccessibleName(field), QString::fromUtf8(named.name));
    }
    // No field of the window goes without a name.
    const auto fields = window_->findChildren<QLineEdit*>();
    QCOMPARE(fields.size(), static_cast<qsizetype>(std::size(kEntryFieldNames)) + 1);
    for (QLineEdit* field : fields) {
      QVERIFY2(!AccessibleName(field).isEmpty(), qPrintable(field->objectName()));
    }
  }

  // A conductor result (row 1 ticked, count 8) must name Edit13 after the conduit area caption.
  // Selecting wireway item 1 then switches to cable mode, and one cable row gives a ducting
  // result, after which the same field must take the ducting caption. The isVisible check makes
  // sure the name is read from a shown result field.
  void the_area_field_is_named_by_its_caption() {
    window_->CheckBox1->setChecked(true);
    window_->edit1->setText(QStringLiteral("8"));
    window_->Button1Click();
    QCOMPARE(AccessibleName(window_->Edit13), QStringLiteral("Conduit cross area mm square"));

    window_->RadioGroup1->SetItemIndex(1);
    window_->Edit19->setText(QStringLiteral("10"));
    window_->Edit14->setText(QStringLiteral("2"));
    window_->Button1Click();
    QVERIFY(window_->Edit13->isVisible());
    QCOMPARE(AccessibleName(window_->Edit13), QStringLiteral("Ducting size in mm square"));
  }

  // TypeInto moves focus into Edit3, so focus is put back on CheckBox3 before the second Space.
  // Unticking must both hide Edit3 and clear the "4" typed into it, which keeps the rule that
  // unticked rows hold no count.
  void space_ticks_and_unticks_a_tick_box() {
    window_->CheckBox3->setFocus();
    QTest::keyClick(window_->CheckBox3, Qt::Key_Space);
    QVERIFY(window_->CheckBox3->isChecked());
    QVERIFY(window_->Edit3->isVisible());  // the tick box's handler ran
    QCOMPARE(QApplication::focusWidget(), window_->CheckBox3);
    TypeInto(*window_, window_->Edit3, QStringLiteral("4"));

    window_->CheckBox3->setFocus();
    QTest::keyClick(window_->CheckBox3, Qt::Key_Space);
    QVERIFY(!window_->CheckBox3->isChecked());
    QVERIFY(window_->Edit3->isHidden());
    QCOMPARE(window_->Edit3->text(), QString());
  }

  // Each row gives the group that takes the key, both indices before and after, and how many
  // itemSelected signals each group must emit. Tracing "wireway, down to ducting": mode 0, kind 0,
  // and Down selects wireway item 1, whose handler switches the mode to 1, so each group emits
  // once. The rows at the first and last item expect no change and no signals.
  void arrow_keys_move_the_selection_and_run_its_handler_once_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<int>("mode_before");
    QTest::addColumn<int>("kind_before");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("mode_after");
    QTest::addColumn<int>("kind_after");
    QTest::addColumn<int>("mode_selections");
    QTest::addColumn<int>("kind_selections");
    QTest::newRow("cable type, down to cables")
        << "cable_type" << 0 << 0 << Qt::Key_Down << 1 << 0 << 1 << 0;
    QTest::newRow("cable type, up to conductors")
        << "cable_type" << 1 << 2 << Qt::Key_Up << 0 << 0 << 1 << 1;
    QTest::newRow("cable type, up at the first item")
        << "cable_type" << 0 << 0 << Qt::Key_Up << 0 << 0 << 0 << 0;
    QTest::newRow("wireway, down to ducting switches to cables")
        << "RadioGroup1" << 0 << 0 << Qt::Key_Down << 1 << 1 << 1 << 1;
    QTest::newRow("wireway, down to trunking")
        << "RadioGroup1" << 1 << 1 << Qt::Key_Down << 1 << 2 << 0 << 1;
    QTest::newRow("wireway, up to conduit keeps cables")
        << "RadioGroup1" << 1 << 1 << Qt::Key_Up << 1 << 0 << 0 << 1;
    QTest::newRow("wireway, down at the last item")
        << "RadioGroup1" << 1 << 2 << Qt::Key_Down << 1 << 2 << 0 << 0;
  }

  void arrow_keys_move_the_selection_and_run_its_handler_once() {
    QFETCH(QString, group);
    QFETCH(int, mode_before);
    QFETCH(int, kind_before);
    QFETCH(Qt::Key, key);
    QFETCH(int, mode_after);
    QFETCH(int, kind_after);
    QFETCH(int, mode_selections);
    QFETCH(int, kind_selections);
    // The starting selections are set before the spies exist, so signals from this set-up are not
    // counted.
    window_->cable_type->SetItemIndex(mode_before);
    window_->RadioGroup1->SetItemIndex(kind_before);
    auto* radio_group = window_->findChild<RadioGroup*>(group);
    // Arrow keys act on the focused radio button, so focus goes to the group's selected item.
    QRadioButton* selected = radio_group->Item(radio_group->ItemIndex());
    selected->setFocus();
    QSignalSpy modes(window_->cable_type, &RadioGroup::itemSelected);
    QSignalSpy kinds(window_->RadioGroup1, &RadioGroup::itemSelected);

    QTest::keyClick(selected, key);
    QCOMPARE(window_->cable_type->ItemIndex(), mode_after);
    QCOMPARE(window_->RadioGroup1->ItemIndex(), kind_after);
    // Each selection that changed ran its group's handler once, nested ones included.
    QCOMPARE(modes.count(), mode_selections);
    QCOMPARE(kinds.count(), kind_selections);
    // The nested handlers run by one key press must still leave a valid state.
    QCOMPARE(BrokenInvariant(*window_), QString());
    // The focus stays in the group, on its selected item.
    QCOMPARE(QApplication::focusWidget(), radio_group->Item(radio_group->ItemIndex()));
  }

  void menu_keys_work_from_inside_an_edit_field_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("field_name");
    QTest::addColumn<Qt::Key>("menu_key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("count field, Alt+I") << 0 << "Edit3" << Qt::Key_I << "info1";
    QTest::newRow("count field, Alt+A") << 0 << "Edit3" << Qt::Key_A << "about1";
    QTest::newRow("number field, Alt+I") << 1 << "Edit14" << Qt::Key_I << "info1";
    QTest::newRow("size field, Alt+A") << 1 << "Edit19" << Qt::Key_A << "about1";
  }

  void menu_keys_work_from_inside_an_edit_field() {
    QFETCH(int, mode);
    QFETCH(QString, field_name);
    QFETCH(Qt::Key, menu_key);
    QFETCH(QString, menu);
    window_->cable_type->SetItemIndex(mode);
    if (mode == 0) window_->CheckBox3->setChecked(true);
    auto* field = window_->findChild<QLineEdit*>(field_name);
    TypeInto(*window_, field, QStringLiteral("12"));
    auto* opened = window_->findChild<QMenu*>(menu);

    // The Alt key goes to the field itself. The unchanged "12" after the menu closes shows that
    // the letter reached the menu and not the field's text.
    QTest::keyClick(field, menu_key, Qt::AltModifier);
    // The menu may appear only after events are processed, so QTRY_VERIFY keeps polling until it
    // shows or time runs out.
    QTRY_VERIFY(opened->isVisible());
    QTest::keyClick(opened, Qt::Key_Escape);
    QTRY_VERIFY(!opened->isVisible());
    QCOMPARE(field->text(), QStringLiteral("12"));
  }
};

QTEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
