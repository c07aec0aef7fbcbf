// The window's behaviour, driven through the window as a user would: ticking, typing,
// choosing items, the calculation command with its results, cascades and failures,
// reset, clicks on group surfaces, and keys that must press nothing.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "tests/support/worked_examples.h"
#include "window/caption_label.h"
#include "window/clickable_group_box.h"
#include "window/decimal_symbol.h"
#include "window/radio_group.h"
#include "window/tick_box.h"
#include "window_fixture.h"

namespace {

// "2.5:4;4:2": tick the rows of these conductor sizes and type the counts.
struct Entry {
  // Index shared by a tick box and its count field, taken from ConductorRowOf for the size written
  // before the colon.
  int row;
  // Count text typed verbatim, blanks and all, so entries such as "1:42 " reach the window
  // unchanged.
  QString text;
};

// Splits on ';' with empty parts dropped, so "" yields no entries, then cuts each entry at its
// first colon; "2.5:4;4:2" gives the rows of sizes 2.5 and 4 with the texts "4" and "2".
QList<Entry> ParseEntries(const QString& entries) {
  QList<Entry> parsed;
  for (const QString& entry : entries.split(u';', Qt::SkipEmptyParts)) {
    const qsizetype colon = entry.indexOf(u':');
    parsed.append({ConductorRowOf(entry.left(colon)), entry.mid(colon + 1)});
  }
  return parsed;
}

// Number of cable rows the window offers; cable examples with more rows are left out of the
// cable-mode data.
constexpr std::size_t kCableRows = 5;

// Passes the length explicitly, so the view needs no terminating null and may hold any UTF-8 text
// from the worked examples.
QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Each test function gets a window opened in init and destroyed in cleanup, so no state carries
// from one test or data row to the next.
class WindowBehaviourTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> window_;

  // Clicks at the right end of a tick box, away from its indicator and caption.
  void Tick(int row) {
    ClickAt(*window_, TickBoxes(*window_)[static_cast<std::size_t>(row)], {90, 8});
  }
  // Button1 is the calculation command and Button3 the reset, as the tests below show by their
  // effect.
  void Execute() { ClickCentre(*window_, window_->Button1); }
  void Reset() { ClickCentre(*window_, window_->Button3); }
  // Item 0 of cable_type is the conductor method and item 1 the cable method; RadioGroup1 items 0
  // to 2 are conduit, ducting and trunking.
  void ChooseMode(int item) { ClickCentre(*window_, window_->cable_type->Item(item)); }
  void ChooseKind(int item) { ClickCentre(*window_, window_->RadioGroup1->Item(item)); }

  // Ticks before typing because a count field stays hidden until its box is ticked; naming a row
  // twice would untick it and clear its text.
  void EnterConductors(const QString& entries) {
    for (const Entry& entry : ParseEntries(entries)) {
      Tick(entry.row);
      TypeInto(*window_, CountFields(*window_)[static_cast<std::size_t>(entry.row)], entry.text);
    }
  }

  // "10*2 abc": size and number of each cable row in order; "-" leaves a text empty.
  void EnterCables(const QString& rows) {
    // Tokens fill rows from 0 upwards: "- - 2.5*4 -*3 1*1" leaves rows 0 and 1 empty, gives row 2
    // size 2.5 and number 4, row 3 only number 3, and row 4 size 1 and number 1.
    const QStringList parsed = rows.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype row = 0; row < parsed.size(); ++row) {
      const QStringList texts = parsed[row].split(u'*');
      const auto index = static_cast<std::size_t>(row);
      // split always yields at least one part, so texts[0] exists even for a token without '*';
      // such a token leaves the number field untouched.
      if (texts[0] != u"-") TypeInto(*window_, SizeFields(*window_)[index], texts[0]);
      if (texts.size() > 1 && texts[1] != u"-") {
        TypeInto(*window_, NumberFields(*window_)[index], texts[1]);
      }
    }
  }

  // Builds each state from a freshly opened window through user actions only. Kind 0 reaches
  // cables through the mode group; ducting and trunking are chosen in RadioGroup1 directly, which
  // also switches the mode to cables. The final comparison confirms the state was reached.
  void EnterState(WindowState state, int kind = 0) {
    switch (state) {
      case WindowState::kConductorResult:
        EnterConductors(QStringLiteral("2.5:4;4:2"));
        Execute();
        break;
      case WindowState::kCableInput:
        if (kind == 0) ChooseMode(1);
        if (kind != 0) ChooseKind(kind);
        EnterCables(QStringLiteral("10*2"));
        break;
      case WindowState::kCableResult:
        // Reuses the cable-input path with the same kind, then calculates "10*2" entered in cable
        // row 0.
        EnterState(WindowState::kCableInput, kind);
        Execute();
        break;
      default:
        // Conductor input: one row ticked and counted but not calculated, so the state has an
        // entry that later steps can lose.
        EnterConductors(QStringLiteral("1:3"));
        break;
    }
    QCOMPARE(StateOf(*window_), state);
  }

  // An emptied window has all 11 tick boxes clear with their count fields hidden and blank, all 5
  // cable rows blank, and both result fields Edit12 and Edit13 blank.
  void VerifyEmptied() {
    for (std::size_t row = 0; row < 11; ++row) {
      QVERIFY(!TickBoxes(*window_)[row]->isChecked());
      QVERIFY(CountFields(*window_)[row]->isHidden());
      QVERIFY(CountFields(*window_)[row]->text().isEmpty());
    }
    for (std::size_t row = 0; row < 5; ++row) {
      QVERIFY(SizeFields(*window_)[row]->text().isEmpty());
      QVERIFY(NumberFields(*window_)[row]->text().isEmpty());
    }
    QVERIFY(window_->Edit12->text().isEmpty());
    QVERIFY(window_->Edit13->text().isEmpty());
  }

 private slots:
  void initTestCase() { PrepareApplication(); }

  // Resets the separator before each window opens, since the comma row of the cable data changes
  // it for the rest of that test.
  void init() {
    SetWindowDecimalSeparator('.');
    window_ = OpenWindow();
  }

  void cleanup() { window_.reset(); }

  // The command starts captioned "execute"; other tests show it reads "calculate" after the first
  // calculation. No calculation has run, so the conductor sum is 0.
  void starts_in_conductor_input() {
    QCOMPARE(StateOf(*window_), WindowState::kConductorInput);
    QCOMPARE(BrokenInvariant(*window_), QString());
    VerifyEmptied();
    QCOMPARE(window_->Button1->text(), QStringLiteral("execute"));
    QCOMPARE(TForm1TestAccess::ConductorSum(*window_), 0);
    QVERIFY(window_->Memo1->isHidden());
  }

  // Three points per row across the 11 rows, 33 cases: on the indicator, near the right edge and
  // at the bottom-right corner.
  void a_click_anywhere_in_a_tick_box_toggles_it_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QPoint>("point");
    for (int row = 0; row < 11; ++row) {
      QTest::addRow("row %d on the indicator", row) << row << QPoint(6, 8);
      QTest::addRow("row %d far right", row) << row << QPoint(95, 8);
      QTest::addRow("row %d bottom right corner", row) << row << QPoint(96, 16);
    }
  }

  void a_click_anywhere_in_a_tick_box_toggles_it() {
    QFETCH(int, row);
    QFETCH(QPoint, point);
    TickBox* box = TickBoxes(*window_)[static_cast<std::size_t>(row)];
    QLineEdit* count = CountFields(*window_)[static_cast<std::size_t>(row)];

    // The first click ticks the box and shows only its own count field, still empty.
    ClickAt(*window_, box, point);
    QVERIFY(box->isChecked());
    QVERIFY(!count->isHidden());
    QVERIFY(count->text().isEmpty());
    // Only this row's field follows this box.
    for (QLineEdit* other : CountFields(*window_)) QCOMPARE(other->isHidden(), other != count);

    // Text typed here must not survive: unticking hides and empties the field, and ticking again
    // shows it blank.
    TypeInto(*window_, count, QStringLiteral("12"));
    ClickAt(*window_, box, point);
    QVERIFY(!box->isChecked());
    QVERIFY(count->isHidden());
    QVERIFY(count->text().isEmpty());

    ClickAt(*window_, box, point);
    QVERIFY(!count->isHidden());
    QVERIFY(count->text().isEmpty());
  }

  // Rows come from the shared worked examples, turned into the "size:count;..." form
  // EnterConductors reads; an example with no entries is named "nothing ticked" because its joined
  // text is empty.
  void execute_in_conductor_mode_data() {
    QTest::addColumn<QString>("entries");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("diameter");  // "" for no conduit
    QTest::addColumn<QString>("area");
    for (const worked_examples::ConductorExample& example : worked_examples::kConductorExamples) {
      QStringList entries;
      for (const auto& [size, count] : example.entries) {
        entries << FromView(size) + u':' + FromView(count);
      }
      const QString name =
          entries.isEmpty() ? QStringLiteral("nothing ticked") : entries.join(u';');
      QTest::newRow(qPrintable(name)) << entries.join(u';') << qint64{example.total}
                                      << FromView(example.diameter) << FromView(example.area);
    }
  }

  void execute_in_conductor_mode() {
    QFETCH(QString, entries);
    QFETCH(qint64, total);
    QFETCH(QString, diameter);
    QFETCH(QString, area);
    // Entry lines are captured before the calculation and the recorder is created before it, so
    // any error box or altered entry shows in the comparisons.
    EnterConductors(entries);
    const QStringList entry_lines = EntryLines(*window_);
    ErrorBoxRecorder boxes;
    Execute();

    QCOMPARE(window_->Button1->text(), QStringLiteral("calculate"));
    QCOMPARE(TForm1TestAccess::ConductorSum(*window_), total);
    QVERIFY(boxes.Boxes().empty());
    // This test expects the hand-over only above 640; a total of exactly 640 takes the conductor
    // path below.
    if (total > 640) {
      // The cable method takes over, with the conduit selected and every entry gone.
      QCOMPARE(StateOf(*window_), WindowState::kCableInput);
      QCOMPARE(window_->RadioGroup1->ItemIndex(), 0);
      VerifyEmptied();
      return;
    }
    // An empty expected diameter means no conduit result, so the window stays in conductor input
    // with nothing shown.
    QCOMPARE(StateOf(*window_),
             diameter.isEmpty() ? WindowState::kConductorInput : WindowState::kConductorResult);
    if (!diameter.isEmpty()) {
      QCOMPARE(window_->Label1->text(), QStringLiteral("Conduit diameter in mm"));
      QCOMPARE(window_->Label2->text(), QStringLiteral("Conduit cross area mm square"));
      QCOMPARE(window_->Edit12->text(), diameter);
      QCOMPARE(window_->Edit13->text(), area);
    }
    // The entries are as typed, and the window shows its own state once more.
    QCOMPARE(EntryLines(*window_), entry_lines);
    QCOMPARE(BrokenInvariant(*window_), QString());
  }

  // After a result, ticking row 6, typing its count, unticking the "4" row and typing over the
  // diameter all leave the result state and the calculated area untouched.
  void a_result_stays_while_the_entries_change() {
    EnterConductors(QStringLiteral("2.5:4;4:2"));
    Execute();
    Tick(6);
    TypeInto(*window_, window_->Edit3, QStringLiteral("400"));
    Tick(3);  // unticks "4"
    TypeInto(*window_, window_->Edit12, QStringLiteral("typed over"));
    QCOMPARE(StateOf(*window_), WindowState::kConductorResult);
    QCOMPARE(window_->Edit13->text(), QStringLiteral("314.15"));
    QCOMPARE(window_->Edit12->text(), QStringLiteral("typed over"));

    // The same holds in cable mode: typing into other fields after a cable result keeps its area
    // "50".
    Reset();
    ChooseMode(1);
    EnterCables(QStringLiteral("10*2"));
    Execute();
    TypeInto(*window_, window_->Edit19, QStringLiteral("99"));
    TypeInto(*window_, window_->Edit15, QStringLiteral("abc"));
    QCOMPARE(StateOf(*window_), WindowState::kCableResult);
    QCOMPARE(window_->Edit13->text(), QStringLiteral("50"));
  }

  // Describe captures the whole window, so the second calculation must not build on the first, for
  // example by adding to the conductor sum again.
  void execute_twice_gives_the_same_result() {
    EnterConductors(QStringLiteral("16:3;1.5:1"));
    Execute();
    const QString first = Describe(*window_);
    Execute();
    QCOMPARE(Describe(*window_), first);
  }

  // Each cable example with at most kCableRows rows gives three data rows, one per kind, expecting
  // that kind's entry in areas; blank sizes or numbers become "-" so EnterCables leaves them
  // empty.
  void execute_in_cable_mode_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("area");  // "" for nothing shown
    static const char* const kKinds[] = {"conduit", "ducting", "trunking"};
    for (const worked_examples::CableExample& example : worked_examples::kCableExamples) {
      if (example.rows.size() > kCableRows) continue;
      QStringList rows;
      for (const auto& [size, number] : example.rows) {
        rows << (size.empty() ? QStringLiteral("-") : FromView(size)) + u'*' +
                    (number.empty() ? QStringLiteral("-") : FromView(number));
      }
      for (int kind = 0; kind < 3; ++kind) {
        QTest::addRow("%s %s", kKinds[kind], qPrintable(rows.join(u' ')))
            << kind << '.' << rows.join(u' ')
            << FromView(example.areas[static_cast<std::size_t>(kind)]);
      }
    }
    // Hand-written rows: entries after empty rows, a zero size that shows no result, all five rows
    // filled, and a comma separator that also appears in the shown area.
    QTest::newRow("rows after a gap") << 0 << '.' << "- - 2.5*4 -*3 1*1"
                                      << "27.5";
    QTest::newRow("zero") << 1 << '.' << "0*5"
                          << "";
    QTest::newRow("five rows") << 2 << '.' << "1*1 2*2 3*3 4*4 5*5"
                               << "122.22";
    QTest::newRow("comma separator") << 0 << ',' << "2,5*3"
                                     << "18,75";
  }

  void execute_in_cable_mode() {
    QFETCH(int, kind);
    QFETCH(char, separator);
    QFETCH(QString, rows);
    QFETCH(QString, area);
    // The separator is set before anything is typed, so the texts are read with it.
    SetWindowDecimalSeparator(separator);
    // Same choice as EnterState: kind 0 through the mode group, the others directly in
    // RadioGroup1.
    if (kind == 0) ChooseMode(1);
    if (kind != 0) ChooseKind(kind);
    EnterCables(rows);
    const QStringList entries = EntryLines(*window_);
    Execute();

    QCOMPARE(StateOf(*window_),
             area.isEmpty() ? WindowState::kCableInput : WindowState::kCableResult);
    QCOMPARE(window_->RadioGroup1->ItemIndex(), kind);
    // In cable mode Label1 and Edit12 stay hidden whether or not a result shows; only Label2 and
    // Edit13 carry the area, with a caption naming the chosen kind.
    QVERIFY(window_->Label1->isHidden());
    QVERIFY(window_->Edit12->isHidden());
    static const QStringList captions = {"Conduit size in mm square", "Ducting size in mm square",
                                         "Trunking size in mm square"};
    if (!area.isEmpty()) {
      QCOMPARE(window_->Label2->text(), captions[kind]);
      QCOMPARE(window_->Edit13->text(), area);
    }
    QCOMPARE(EntryLines(*window_), entries);
    QCOMPARE(BrokenInvariant(*window_), QString());
  }

  // Points are in the group's own coordinates; each lies on the group but on none of its child
  // controls, including the spot a count field takes once its box is ticked.
  void a_click_on_a_group_surface_hides_the_result_data() {
    QTest::addColumn<bool>("cable_mode");
    QTest::addColumn<QPoint>("point");
    QTest::newRow("conductor: between box and count") << false << FreeSpotOfGroup();
    QTest::newRow("conductor: place of a hidden count") << false << QPoint(150, 58);
    QTest::newRow("conductor: caption") << false << QPoint(60, 4);
    QTest::newRow("conductor: left frame") << false << QPoint(1, 150);
    QTest::newRow("conductor: below the last row") << false << QPoint(90, 290);
    QTest::newRow("cable: between size and number") << true << FreeSpotOfGroup();
    QTest::newRow("cable: caption") << true << QPoint(150, 4);
    QTest::newRow("cable: below the last row") << true << QPoint(90, 155);
  }

  void a_click_on_a_group_surface_hides_the_result() {
    QFETCH(bool, cable_mode);
    QFETCH(QPoint, point);
    // Starts from a result so that the click has something to hide.
    EnterState(cable_mode ? WindowState::kCableResult : WindowState::kConductorResult);
    ClickableGroupBox* group = cable_mode ? window_->Group2 : window_->group1;
    // The spy shows that the group itself reported the click rather than a child control taking
    // it.
    QSignalSpy surface_clicks(group, &ClickableGroupBox::surfaceClicked);
    const QStringList entries = EntryLines(*window_);

    ClickAt(*window_, group, point);
    // One surface click hides the result and returns to the input state of the same method,
    // keeping every entry.
    QCOMPARE(surface_clicks.count(), 1);
    QCOMPARE(StateOf(*window_),
             cable_mode ? WindowState::kCableInput : WindowState::kConductorInput);
    QCOMPARE(EntryLines(*window_), entries);

    // Without a result on view the same click changes nothing.
    const QString without_result = Describe(*window_);
    ClickAt(*window_, group, point);
    QCOMPARE(Describe(*window_), without_result);
  }

  void clicks_that_are_not_on_a_group_surface_keep_the_result() {
    // Each action below must not count as a surface click: a click a child takes, a press and
    // release in different places, the right button, and clicks on the radio groups outside their
    // items.
    EnterState(WindowState::kConductorResult);
    QSignalSpy surface_clicks(window_->group1, &ClickableGroupBox::surfaceClicked);
    // On a tick box, anywhere in it, the box takes the click.
    ClickAt(*window_, window_->CheckBox6, {96, 16});
    // Ticking CheckBox6 changes the entries but, as elsewhere, leaves the result on view.
    QVERIFY(window_->CheckBox6->isChecked());
    // On a shown count field.
    ClickCentre(*window_, window_->Edit3);
    // Pressed on the group, released outside it.
    const QPoint inside = window_->group1->mapTo(window_.get(), FreeSpotOfGroup());
    // mapTo turns both points into window coordinates, as the press and release on the window
    // handle need; the release lies in RadioGroup1, outside group1.
    const QPoint outside = window_->RadioGroup1->mapTo(window_.get(), QPoint(40, 100));
    QTest::mousePress(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, outside);
    // With the right button.
    QTest::mouseClick(window_->windowHandle(), Qt::RightButton, Qt::NoModifier, inside);
    // On the background of a radio group, outside its items.
    ClickAt(*window_, window_->RadioGroup1, {3, 60});
    ClickAt(*window_, window_->cable_type, {80, 54});
    QCOMPARE(surface_clicks.count(), 0);
    QCOMPARE(StateOf(*window_), WindowState::kConductorResult);
    // The radio-group background clicks selected nothing: both groups keep their first items.
    QCOMPARE(window_->cable_type->ItemIndex(), 0);
    QCOMPARE(window_->RadioGroup1->ItemIndex(), 0);
  }

  // Each row starts in a state with a kind, chooses an item in the "mode" group (cable_type) or
  // the "kind" group (RadioGroup1), and names the state and kind expected afterwards.
  void choosing_an_item_moves_between_states_data() {
    QTest::addColumn<WindowState>("from");
    QTest::addColumn<int>("from_kind");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<int>("item");
    QTest::addColumn<WindowState>("to");
    QTest::addColumn<int>("to_kind");
    const auto ci = WindowState::kConductorInput;
    const auto cr = WindowState::kConductorResult;
    const auto ki = WindowState::kCableInput;
    const auto kr = WindowState::kCableResult;
    QTest::newRow("cables chosen in conductor input") << ci << 0 << "mode" << 1 << ki << 0;
    QTest::newRow("cables chosen over a conductor result") << cr << 0 << "mode" << 1 << ki << 0;
    // Choosing conductors resets the kind to conduit; choosing ducting or trunking from conductor
    // mode switches to cables; choosing conduit keeps cables.
    QTest::newRow("conductors chosen in conduit input") << ki << 0 << "mode" << 0 << ci << 0;
    QTest::newRow("conductors chosen over a ducting result, back to conduit")
        << kr << 1 << "mode" << 0 << ci << 0;
    QTest::newRow("conductors chosen over a trunking result, back to conduit")
        << kr << 2 << "mode" << 0 << ci << 0;
    QTest::newRow("ducting chosen in conductor input switches to cables")
        << ci << 0 << "kind" << 1 << ki << 1;
    QTest::newRow("trunking chosen over a conductor result switches to cables")
        << cr << 0 << "kind" << 2 << ki << 2;
    QTest::newRow("ducting result, trunking chosen") << kr << 1 << "kind" << 2 << ki << 2;
    QTest::newRow("trunking input, ducting chosen") << ki << 2 << "kind" << 1 << ki << 1;
    QTest::newRow("conduit chosen over a trunking result keeps cables")
        << kr << 2 << "kind" << 0 << ki << 0;
    QTest::newRow("ducting input, conduit chosen keeps cables")
        << ki << 1 << "kind" << 0 << ki << 0;
  }

  // Every change of selection here also empties all entries and results, while the command caption
  // stays as it was.
  void choosing_an_item_moves_between_states() {
    QFETCH(WindowState, from);
    QFETCH(int, from_kind);
    QFETCH(QString, selector);
    QFETCH(int, item);
    QFETCH(WindowState, to);
    QFETCH(int, to_kind);
    EnterState(from, from_kind);
    const QString caption = window_->Button1->text();
    if (selector == u"mode") ChooseMode(item);
    if (selector == u"kind") ChooseKind(item);
    QCOMPARE(StateOf(*window_), to);
    QCOMPARE(window_->RadioGroup1->ItemIndex(), to_kind);
    QCOMPARE(window_->Button1->text(), caption);
    VerifyEmptied();
  }

  void choosing_the_selected_item_changes_nothing_data() {
    QTest::addColumn<WindowState>("from");
    QTest::addColumn<int>("kind");
    QTest::newRow("conductor input") << WindowState::kConductorInput << 0;
    QTest::newRow("conductor result") << WindowState::kConductorResult << 0;
    QTest::newRow("cable input, ducting") << WindowState::kCableInput << 1;
    QTest::newRow("cable result, trunking") << WindowState::kCableResult << 2;
    QTest::newRow("cable result, conduit") << WindowState::kCableResult << 0;
  }

  // Clicking the selected items again and setting each index to its own value from code must emit
  // no itemSelected and leave the window exactly as described before.
  void choosing_the_selected_item_changes_nothing() {
    QFETCH(WindowState, from);
    QFETCH(int, kind);
    EnterState(from, kind);
    QSignalSpy modes(window_->cable_type, &RadioGroup::itemSelected);
    QSignalSpy kinds(window_->RadioGroup1, &RadioGroup::itemSelected);
    const QString before = Describe(*window_);
    ChooseMode(window_->cable_type->ItemIndex());
    ChooseKind(window_->RadioGroup1->ItemIndex());
    window_->cable_type->SetItemIndex(window_->cable_type->ItemIndex());
    window_->RadioGroup1->SetItemIndex(window_->RadioGroup1->ItemIndex());
    QCOMPARE(Describe(*window_), before);
    QCOMPARE(modes.count(), 0);
    QCOMPARE(kinds.count(), 0);
  }

  void a_new_selection_is_reported_once_and_read_afresh() {
    QSignalSpy modes(window_->cable_type, &RadioGroup::itemSelected);
    QSignalSpy kinds(window_->RadioGroup1, &RadioGroup::itemSelected);
    // The slot reads ItemIndex while the signal is delivered, which shows the new index is stored
    // before itemSelected is emitted.
    QList<int> read_in_signal;
    connect(window_->RadioGroup1, &RadioGroup::itemSelected, this,
            [&] { read_in_signal.append(window_->RadioGroup1->ItemIndex()); });
    // A press alone selects nothing.
    const QPoint item = window_->RadioGroup1->Item(2)->mapTo(window_.get(), QPoint(40, 14));
    QTest::mousePress(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, item);
    QCOMPARE(kinds.count(), 0);
    QTest::mouseRelease(window_->windowHandle(), Qt::LeftButton, Qt::NoModifier, item);
    QCOMPARE(kinds.count(), 1);
    // The signal carries the chosen index, 2 for trunking.
    QCOMPARE(kinds.at(0).at(0).toInt(), 2);
    QCOMPARE(read_in_signal, QList<int>{2});
    QCOMPARE(modes.count(), 1);  // ducting or trunking set the mode to cables from code

    // From code, the index is clamped.
    window_->cable_type->SetItemIndex(7);
    QCOMPARE(window_->cable_type->ItemIndex(), 1);
    // Negative values clamp to -1, no item selected; this change emits nothing either, as modes
    // stays at 1.
    window_->cable_type->SetItemIndex(-5);
    QCOMPARE(window_->cable_type->ItemIndex(), -1);
    QCOMPARE(modes.count(), 1);
    // Setting 0 from code emits and takes the window to conductor input, as a click on that item
    // would.
    window_->cable_type->SetItemIndex(0);
    QCOMPARE(modes.count(), 2);
    QCOMPARE(StateOf(*window_), WindowState::kConductorInput);
  }

  // A result returns to its method's input state; an input state stays as it is.
  void reset_empties_the_entries_and_keeps_mode_kind_and_caption_data() {
    QTest::addColumn<WindowState>("from");
    QTest::addColumn<int>("kind");
    QTest::addColumn<WindowState>("to");
    QTest::newRow("conductor input")
        << WindowState::kConductorInput << 0 << WindowState::kConductorInput;
    QTest::newRow("conductor result")
        << WindowState::kConductorResult << 0 << WindowState::kConductorInput;
    QTest::newRow("cable input") << WindowState::kCableInput << 2 << WindowState::kCableInput;
    QTest::newRow("cable result") << WindowState::kCableResult << 1 << WindowState::kCableInput;
  }

  // Reset keeps the kind, the command caption and the conductor sum, and empties every entry and
  // result.
  void reset_empties_the_entries_and_keeps_mode_kind_and_caption() {
    QFETCH(WindowState, from);
    QFETCH(int, kind);
    QFETCH(WindowState, to);
    EnterState(from, kind);
    const QString caption = window_->Button1->text();
    const qint64 total = TForm1TestAccess::ConductorSum(*window_);
    Reset();
    QCOMPARE(StateOf(*window_), to);
    QCOMPARE(window_->RadioGroup1->ItemIndex(), kind);
    QCOMPARE(window_->Button1->text(), caption);
    QCOMPARE(TForm1TestAccess::ConductorSum(*window_), total);
    VerifyEmptied();
  }

  // Even a calculation with nothing ticked renames the command, and neither reset nor a change of
  // kind or mode brings back the first caption.
  void the_command_caption_stays_calculate() {
    Execute();
    QCOMPARE(window_->Button1->text(), QStringLiteral("calculate"));
    Reset();
    ChooseKind(1);
    ChooseMode(0);
    QCOMPARE(window_->Button1->text(), QStringLiteral("calculate"));
  }

  // Messages quote the text exactly as typed, with blanks, markup and non-ASCII characters kept;
  // cable rows report sizes and numbers as floating-point values.
  void a_failed_reading_leaves_the_entries_data() {
    QTest::addColumn<bool>("cable_mode");
    QTest::addColumn<QString>("entries");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters as count") << false << "1:abc"
                                      << "'abc' is not a valid integer value";
    // The "y" row is reported rather than "x", because rows are read in the window's order, where
    // the 2.5 row comes before the 4 row.
    QTest::newRow("first unreadable row in row order") << false << "4:x;1:5;2.5:y"
                                                       << "'y' is not a valid integer value";
    QTest::newRow("trailing blank") << false << "1:42 "
                                    << "'42 ' is not a valid integer value";
    QTest::newRow("blank only") << false << "1: "
                                << "' ' is not a valid integer value";
    QTest::newRow("markup as typed") << false << "1:<b>1</b>"
                                     << "'<b>1</b>' is not a valid integer value";
    QTest::newRow("full-width digit as typed") << false << "1:\uFF11"
                                               << "'\uFF11' is not a valid integer value";
    QTest::newRow("non-breaking space as typed") << false << "1:1\u00A0"
                                                 << "'1\u00A0' is not a valid integer value";
    QTest::newRow("unreadable size") << true << "abc*2"
                                     << "'abc' is not a valid floating point value";
    QTest::newRow("size read before number") << true << "abc*xyz"
                                             << "'abc' is not a valid floating point value";
    QTest::newRow("unreadable number") << true << "10*2 3*four"
                                       << "'four' is not a valid floating point value";
    QTest::newRow("comma while the separator is a full stop") << true << "2,5*1"
                                                              << "'2,5' is not a valid floating "
                                                                 "point value";
    // Each factor fits in a double but their product exceeds its range, giving the overflow
    // message instead of a conversion message.
    QTest::newRow("total beyond the double range") << true << "1e300*1e300"
                                                   << "Floating point overflow";
  }

  void a_failed_reading_leaves_the_entries() {
    QFETCH(bool, cable_mode);
    QFETCH(QString, entries);
    QFETCH(QString, message);
    // A result on view, in rows the entries do not use, and the total it left.
    EnterConductors(QStringLiteral("16:1"));
    Execute();
    const qint64 earlier_total = TForm1TestAccess::ConductorSum(*window_);
    QCOMPARE(earlier_total, 42);
    if (cable_mode) {
      ChooseMode(1);
      EnterCables(QStringLiteral("- - - - 10*2"));
      Execute();
      EnterCables(entries);
    } else {
      EnterConductors(entries);
    }
    const QStringList entry_lines = EntryLines(*window_);
    ErrorBoxRecorder boxes;
    Execute();

    // Exactly one box, whose text is the message with a full stop appended.
    QCOMPARE(boxes.Boxes().size(), std::size_t{1});
    QCOMPARE(boxes.Boxes()[0].text, message + u'.');
    QCOMPARE(StateOf(*window_),
             cable_mode ? WindowState::kCableInput : WindowState::kConductorInput);
    // Only the results are hidden and the command renamed; every entry stays.
    QCOMPARE(EntryLines(*window_), entry_lines);
    QCOMPARE(window_->Button1->text(), QStringLiteral("calculate"));
    // The failed calculation leaves the sum from the earlier success, 42.
    QCOMPARE(TForm1TestAccess::ConductorSum(*window_), earlier_total);

    // Mended, the entries calculate again, in the default floating-point environment.
    Reset();
    if (cable_mode) {
      EnterCables(QStringLiteral("10*2"));
      Execute();
      QCOMPARE(window_->Edit13->text(), QStringLiteral("50"));
    } else {
      EnterConductors(QStringLiteral("1:80"));
      Execute();
      QCOMPARE(window_->Edit13->text(), QStringLiteral("1963.49"));
    }
  }

  // Six focus targets with three keys each, plus Escape on the command button, 19 cases.
  void enter_and_escape_press_nothing_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    for (const char* focus :
         {"edit1", "Edit12", "Edit19", "Edit14", "CheckBox1", "RadioGroup1_item0"}) {
      QTest::addRow("Return in %s", focus) << focus << Qt::Key_Return;
      QTest::addRow("Enter in %s", focus) << focus << Qt::Key_Enter;
      QTest::addRow("Escape in %s", focus) << focus << Qt::Key_Escape;
    }
    QTest::addRow("Escape on Button1") << "Button1" << Qt::Key_Escape;
  }

  void enter_and_escape_press_nothing() {
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    EnterConductors(QStringLiteral("1:8"));
    Execute();
    // "Edit19" and "Edit14" need cable mode with a row entered; the lowercase "edit1" fails this
    // case-sensitive prefix test, and "Edit12" keeps the conductor result.
    if (focus.startsWith(u"Edit1") && focus != u"Edit12") {
      Reset();
      ChooseMode(1);
      EnterCables(QStringLiteral("10*2"));
    }
    // Each focus name is an object name; findChild searches all descendants, so an item of
    // RadioGroup1 is found too.
    auto* target = window_->findChild<QWidget*>(focus);
    target->setFocus();
    QSignalSpy execute(window_->Button1, &QPushButton::clicked);
    QSignalSpy exit(window_->Button2, &QPushButton::clicked);
    QSignalSpy reset(window_->Button3, &QPushButton::clicked);
    const QString before = Describe(*window_);

    // Sent to the focused control and then to the window itself, so neither may react;
    // processEvents lets any queued reaction run before counting.
    QTest::keyClick(target, key);
    QTest::keyClick(window_.get(), key);
    QCoreApplication::processEvents();

    // No button was pressed, nothing in the window changed and Escape did not close it.
    QCOMPARE(execute.count() + exit.count() + reset.count(), 0);
    QCOMPARE(Describe(*window_), before);
    QVERIFY(window_->isVisible());
  }
};

QTEST_MAIN(WindowBehaviourTest)
#include "window_behaviour_test.moc"
