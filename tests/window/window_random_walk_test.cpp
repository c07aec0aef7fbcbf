// A model-based random walk through the window: thousands of random user actions
// (tick, untick, type good and bad texts, choose items, execute, reset, click group
// surfaces and radio backgrounds, press Enter and Escape), each delivered through the
// window, and after every step the window is compared with a small model of its four
// states and checked against the invariants. A failure prints the walk up to it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "numbers/number_text.h"
#include "tests/support/number_formats.h"
#include "window/caption_label.h"
#include "window/clickable_group_box.h"
#include "window/radio_group.h"
#include "window/tick_box.h"
#include "window_fixture.h"
#include "wiring_rules/cables.h"
#include "wiring_rules/conductor_table.h"
#include "wiring_rules/conduit.h"

namespace {

// Eleven conductor rows, each with a tick box and a count field; the row index also selects the
// row's entry in sizing::kConductorSizes in ExecuteConductors.
constexpr int kRows = 11;
// Five cable rows, each a size field and a number field.
constexpr int kCableRows = 5;
// Which result is shown: kConductor shows Label1, Edit12, Label2 and Edit13; kCable shows only
// Label2 and Edit13; kNone keeps the window in an input state.
enum class Result { kNone, kConductor, kCable };

// What the window should show, changed by the transitions of the window's states.
struct Model {
  // 0 is conductor mode and 1 is cable mode; kind indexes the three wireway captions in
  // ExecuteCables.
  int mode = 0;
  int kind = 0;
  Result result = Result::kNone;
  // Becomes "calculate" at the first Execute and is never set back, not even by Empty.
  QString button1 = QStringLiteral("execute");
  // The labels keep their last texts through Empty; they are only hidden while no result shows.
  QString label1 = QStringLiteral("Conduit diameter in mm");
  QString label2 = QStringLiteral("Conduit size in square mm");
  QString edit12, edit13;
  std::array<bool, kRows> ticked{};
  std::array<QString, kRows> counts;
  std::array<QString, kCableRows> sizes, numbers;
  // The sum of the last conductor calculation, compared with the window's own; Empty leaves it as
  // it is.
  sizing::ConductorTotal conductor_sum = 0;

  // Clears every input and the result, but keeps mode, kind, the button caption, the labels and
  // conductor_sum. Reset, any real change of mode or kind, and a conductor sum over 640 all use
  // it.
  void Empty() {
    ticked.fill(false);
    for (QString& count : counts) count.clear();
    for (QString& size : sizes) size.clear();
    for (QString& number : numbers) number.clear();
    edit12.clear();
    edit13.clear();
    result = Result::kNone;
  }

  // The calculation command; gives the message of the failure the window must show.
  std::optional<QString> Execute() {
    // The caption changes before the calculation, so a failing calculation renames the button too.
    button1 = QStringLiteral("calculate");
    // Cleared first, so a failure leaves no result shown.
    result = Result::kNone;
    try {
      if (mode == 0) {
        ExecuteConductors();
      } else {
        ExecuteCables();
      }
    } catch (const std::exception& failure) {
      // Step hands this message on; the error box must show it followed by a full stop.
      return QString::fromUtf8(failure.what());
    }
    return std::nullopt;
  }

  void ExecuteConductors() {
    // The converted texts are kept in an array that lives for the whole call, not in temporaries.
    std::array<std::string, kRows> texts;
    std::array<sizing::RowTexts, kRows> rows;
    for (std::size_t row = 0; row < kRows; ++row) {
      texts[row] = counts[row].toStdString();
      // Rows that are not ticked stay default-constructed, so only ticked rows take part in the
      // sum.
      if (ticked[row]) rows[row] = {sizing::kConductorSizes[row].caption, texts[row]};
    }
    conductor_sum = sizing::SumConductors(rows);
    // A zero sum shows nothing and leaves the labels and fields as they were.
    if (conductor_sum == 0) return;
    // A sum above 640 empties everything and moves to cable mode with no result, while
    // conductor_sum keeps the large value.
    if (conductor_sum > 640) {
      Empty();
      mode = 1;
      return;
    }
    result = Result::kConductor;
    label1 = QStringLiteral("Conduit diameter in mm");
    // After a conductor result, Label2 reads differently from its starting text.
    label2 = QStringLiteral("Conduit cross area mm square");
    const sizing::Integer diameter = sizing::ConduitDiameter(conductor_sum);
    edit12 = QString::fromStdString(sizing::IntegerToText(diameter));
    // The area is worked out from the diameter, not from the sum.
    edit13 = QString::fromStdString(sizing::RealToText(sizing::ConduitArea(diameter), kPoint));
  }

  void ExecuteCables() {
    // Size and number texts are interleaved: row 2 keeps its size at texts[4] and its number at
    // texts[5].
    std::array<std::string, 2 * kCableRows> texts;
    std::array<sizing::RowTexts, kCableRows> rows;
    for (std::size_t row = 0; row < kCableRows; ++row) {
      texts[2 * row] = sizes[row].toStdString();
      texts[2 * row + 1] = numbers[row].toStdString();
      // All five rows go in, empty ones included; there are no tick boxes in cable mode.
      rows[row] = {texts[2 * row], texts[2 * row + 1]};
    }
    const double area = sizing::WirewayArea(sizing::SumCables(rows, kPoint), kind);
    static const std::array<const char*, 3> captions = {
        "Conduit size in mm square", "Ducting size in mm square", "Trunking size in mm square"};
    label2 = QString::fromLatin1(captions[static_cast<std::size_t>(kind)]);
    // Label2 and Edit13 are updated even when the area is not shown, so their hidden texts change
    // too.
    edit13 = QString::fromStdString(sizing::RealToText(area, kPoint));
    // A result shows only if WirewayAreaShown accepts the area; otherwise the state stays cable
    // input.
    if (sizing::WirewayAreaShown(area)) result = Result::kCable;
  }

  void ChooseMode(int item) {
    // Choosing the item already chosen changes nothing, and inputs and result stay.
    if (item == mode) return;
    Empty();
    mode = item;
    // Going back to conductor mode resets the kind to 0; going to cable mode keeps the kind.
    if (mode == 0) kind = 0;
  }

  void ChooseKind(int item) {
    if (item == kind) return;
    Empty();
    kind = item;
    // Any kind other than 0 forces cable mode. For example, in mode 0, choosing kind 2 empties the
    // inputs and gives kind 2, mode 1.
    if (kind != 0) mode = 1;
  }

  WindowState State() const {
    if (mode == 0) {
      return result == Result::kNone ? WindowState::kConductorInput : WindowState::kConductorResult;
    }
    return result == Result::kNone ? WindowState::kCableInput : WindowState::kCableResult;
  }

  // The same lines as Describe() gives for the window.
  QString Describe() const {
    auto shown = [](bool is_shown) {
      return is_shown ? QStringLiteral("shown") : QStringLiteral("hidden");
    };
    // Builds lines such as: Edit12 shown "25".
    auto text = [](const QString& name, bool is_shown, const QString& value, auto&& shown_text) {
      return name + u' ' + shown_text(is_shown) + QStringLiteral(" \"") + value + u'"';
    };
    const bool conductor_result = result == Result::kConductor;
    const bool any_result = result != Result::kNone;
    QStringList lines;
    lines << QStringLiteral("mode %1, wireway kind %2").arg(mode).arg(kind);
    // group1 shows only in mode 0 and Group2 only in mode 1.
    lines << QStringLiteral("group1 %1, Group2 %2").arg(shown(mode == 0), shown(mode == 1));
    lines << QStringLiteral("Button1 \"%1\"").arg(button1);
    lines << text(QStringLiteral("Label1"), conductor_result, label1, shown)
          << text(QStringLiteral("Edit12"), conductor_result, edit12, shown)
          << text(QStringLiteral("Label2"), any_result, label2, shown)
          << text(QStringLiteral("Edit13"), any_result, edit13, shown);
    static const QStringList count_names = {"edit1", "Edit2", "Edit3", "Edit4",  "Edit5", "Edit6",
                                            "Edit7", "Edit8", "Edit9", "Edit10", "Edit11"};
    for (std::size_t row = 0; row < kRows; ++row) {
      // A count field counts as shown only while its row is ticked.
      lines << QStringLiteral("CheckBox%1").arg(row + 1) +
                   (ticked[row] ? QStringLiteral(" ticked, ") : QStringLiteral(" unticked, ")) +
                   text(count_names[static_cast<qsizetype>(row)], ticked[row], counts[row], shown);
    }
    for (std::size_t row = 0; row < kCableRows; ++row) {
      // Number fields are Edit14 to Edit18 and size fields Edit19 to Edit23. They are always
      // described as shown, whatever the mode.
      lines << text(QStringLiteral("Edit%1").arg(14 + row), true, numbers[row], shown);
    }
    for (std::size_t row = 0; row < kCableRows; ++row) {
      lines << text(QStringLiteral("Edit%1").arg(19 + row), true, sizes[row], shown);
    }
    return lines.join(u'\n');
  }
};

// Mostly small counts, so that results show; now and then a text that fails or a
// count that switches to cable mode.
const QStringList kCountTexts = {"",  "0",   "1",        "1",      "1",  "2",         "2",  "2",
                                 "3", "3",   "4",        "5",      "-5", "$1F",       "80", "abc",
                                 " ", "1.5", "<b>1</b>", "\uFF11", "7 ", "2147483647"};
// Repeated entries make the plain sizes and numbers come up more often than the rest.
const QStringList kCableTexts = {"",   "10",  "10",     "2",     "2",   "2.5", "4",
                                 "16", "0",   "-2",     "1e300", "1e5", "abc", ".5",
                                 "3e", "1,5", "\u00A0", "0.7",   "1",   "1"};

// Actions and how often each is taken.
enum Action { kTick, kTypeCount, kTypeCable, kChooseMode, kChooseKind, kExecute, kReset, kElse };
// Weights follow the order of Action and add up to 36, so an execute is picked about 5 times in
// 36.
const std::array<double, 8> kActionWeights = {6, 8, 10, 2, 2, 5, 1, 2};

}  // namespace

class WindowRandomWalkTest : public QObject {
  Q_OBJECT

 private:
  // Recreated for each data row by walk_matches_the_model.
  std::unique_ptr<TForm1> window_;
  std::mt19937 random_;
  Model model_;
  // Each applied action adds exactly one line, and the test counts applied steps by this; an
  // action that does not apply adds nothing.
  QStringList walk_;

  // Uniform over 0 to count - 1; count must be at least 1.
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  // One random action, done to the window and to the model; the failure message the
  // window must show for it, if any.
  std::optional<QString> Step() {
    TForm1& w = *window_;
    std::discrete_distribution<int> actions(kActionWeights.begin(), kActionWeights.end());
    // Every case that does not apply in the current state leaves with break before writing to
    // walk_, which is how the caller knows to skip it.
    switch (actions(random_)) {
      case kTick: {  // tick or untick, anywhere in the box
        if (model_.mode != 0) break;
        const int row = Pick(kRows);
        // The point ranges over x 0 to 96 and y 0 to 16, the area taken as the tick box's.
        const QPoint point(Pick(97), Pick(17));
        walk_ << QStringLiteral("click CheckBox%1 at (%2, %3)")
                     .arg(row + 1)
                     .arg(point.x())
                     .arg(point.y());
        ClickAt(w, TickBoxes(w)[static_cast<std::size_t>(row)], point);
        const auto index = static_cast<std::size_t>(row);
        model_.ticked[index] = !model_.ticked[index];
        // Unticking empties the row's count in the model.
        if (!model_.ticked[index]) model_.counts[index].clear();
        break;
      }
      case kTypeCount: {  // type into a shown count field
        if (model_.mode != 0) break;
        std::vector<std::size_t> ticked_rows;
        for (std::size_t row = 0; row < kRows; ++row) {
          if (model_.ticked[row]) ticked_rows.push_back(row);
        }
        if (ticked_rows.empty()) break;
        // Only ticked rows have shown count fields, so the row is picked among them.
        const std::size_t index =
            ticked_rows[static_cast<std::size_t>(Pick(static_cast<int>(ticked_rows.size())))];
        const QString text = kCountTexts[Pick(static_cast<int>(kCountTexts.size()))];
        walk_
            << QStringLiteral("type \"%1\" into %2").arg(text, CountFields(w)[index]->objectName());
        TypeInto(w, CountFields(w)[index], text);
        model_.counts[index] = text;
        break;
      }
      case kTypeCable: {  // type into a size or number field
        if (model_.mode != 1) break;
        const auto row = static_cast<std::size_t>(Pick(kCableRows));
        const bool size = Pick(2) == 0;
        QLineEdit* field = size ? SizeFields(w)[row] : NumberFields(w)[row];
        const QString text = kCableTexts[Pick(static_cast<int>(kCableTexts.size()))];
        walk_ << QStringLiteral("type \"%1\" into %2").arg(text, field->objectName());
        TypeInto(w, field, text);
        (size ? model_.sizes : model_.numbers)[row] = text;
        break;
      }
      case kChooseMode: {  // mostly back to conductor mode, which the rest leaves often
        // Item 0 is picked 7 times in 10.
        const int item = Pick(10) < 7 ? 0 : 1;
        walk_ << QStringLiteral("click cable_type item %1").arg(item);
        ClickCentre(w, w.cable_type->Item(item));
        model_.ChooseMode(item);
        break;
      }
      case kChooseKind: {
        const int item = Pick(3);
        walk_ << QStringLiteral("click RadioGroup1 item %1").arg(item);
        ClickCentre(w, w.RadioGroup1->Item(item));
        model_.ChooseKind(item);
        break;
      }
      case kExecute: {
        walk_ << QStringLiteral("click execute");
        ClickCentre(w, w.Button1);
        // Returns at once with the failure the model expects, if any.
        return model_.Execute();
      }
      case kReset: {
        walk_ << QStringLiteral("click reset");
        ClickCentre(w, w.Button3);
        model_.Empty();
        break;
      }
      case kElse: {  // somewhere that is no control, or keys that must press nothing
        const int where = Pick(6);
        if (where == 0 && model_.mode == 0) {
          const int row = Pick(kRows);
          if (model_.ticked[static_cast<std::size_t>(row)]) break;
          // Where the unticked row's count field would be; for row 3 this is (150, 106).
          const QPoint point(150, 24 + 24 * row + 10);  // the place of a hidden count field
          walk_ << QStringLiteral("click group1 at (%1, %2)").arg(point.x()).arg(point.y());
          ClickAt(w, w.group1, point);
          // Clicking the group surface must hide any result but keep the inputs.
          model_.result = Result::kNone;
        } else if (where <= 2) {
          ClickableGroupBox* group = model_.mode == 0 ? w.group1 : w.Group2;
          // With where 0 in cable mode, the code also comes here and clicks Group2.
          const QPoint point = std::array{FreeSpotOfGroup(), QPoint(60, 4), QPoint(1, 80)}[Pick(3)];
          walk_ << QStringLiteral("click %1 at (%2, %3)")
                       .arg(group->objectName())
                       .arg(point.x())
                       .arg(point.y());
          ClickAt(w, group, point);
          model_.result = Result::kNone;
        } else if (where == 3) {
          walk_ << QStringLiteral("click the backgrounds of both radio groups");
          // The model is left unchanged: clicking the radio backgrounds must change nothing.
          ClickAt(w, w.RadioGroup1, {3, 60});
          ClickAt(w, w.cable_type, {80, 54});
        } else {
          QWidget* focus = QApplication::focusWidget();
          // With no focused widget there is nothing to press, and the step is skipped.
          if (focus == nullptr) break;
          // where 4 gives Enter and 5 gives Escape; neither may execute, reset or change anything
          // the model describes.
          const Qt::Key key = where == 4 ? Qt::Key_Return : Qt::Key_Escape;
          walk_ << QStringLiteral("press %1 in %2")
                       .arg(key == Qt::Key_Return ? "Enter" : "Escape", focus->objectName());
          QTest::keyClick(focus, key);
        }
        break;
      }
      default:
        break;
    }
    return std::nullopt;
  }

  QString Failure(int step, const QString& what) const {
    return QStringLiteral("after step %1: %2\nwalk:\n  %3").arg(step).arg(what, walk_.join("\n  "));
  }

 private slots:
  void initTestCase() { PrepareApplication(); }

  void walk_matches_the_model_data() {
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("steps");
    // Fixed seeds make each walk repeat exactly, so a printed failing walk can be replayed.
    QTest::newRow("seed 7101") << 7101u << 1500;
    QTest::newRow("seed 10142") << 10142u << 1500;
  }

  void walk_matches_the_model() {
    QFETCH(unsigned, seed);
    QFETCH(int, steps);
    random_.seed(seed);
    window_ = OpenWindow();
    model_ = Model();
    walk_.clear();
    // Created before the first step so that every error box of the walk is recorded.
    ErrorBoxRecorder boxes;

    int done = 0;
    // step counts attempts and done counts applied actions; the loop ends after the given number
    // of applied actions.
    for (int step = 1; done < steps; ++step) {
      const qsizetype walked = walk_.size();
      const std::optional<QString> failure = Step();
      if (walk_.size() == walked) continue;  // the action did not apply here
      ++done;

      const QString expected = model_.Describe();
      const QString actual = Describe(*window_);
      if (actual != expected) {
        QStringList differences;
        const QStringList expected_lines = expected.split(u'\n');
        const QStringList actual_lines = actual.split(u'\n');
        for (qsizetype line = 0; line < expected_lines.size(); ++line) {
          // value() gives an empty string when the window has fewer lines; extra window lines
          // beyond the model's are not listed.
          if (expected_lines[line] != actual_lines.value(line)) {
            differences << QStringLiteral("expected %1\n    actual %2")
                               .arg(expected_lines[line], actual_lines.value(line));
          }
        }
        QFAIL(qPrintable(Failure(done, differences.join("\n  "))));
      }
      if (StateOf(*window_) != model_.State()) {
        QFAIL(qPrintable(
            Failure(done, QStringLiteral("state %1, model %2")
                              .arg(StateName(StateOf(*window_)), StateName(model_.State())))));
      }
      const QString broken = BrokenInvariant(*window_);
      if (!broken.isEmpty())
        QFAIL(qPrintable(Failure(done, QStringLiteral("invariant ") + broken)));
      if (TForm1TestAccess::ConductorSum(*window_) != model_.conductor_sum) {
        QFAIL(qPrintable(Failure(done, QStringLiteral("conductor_sum"))));
      }
      // A failing execute must show exactly one box with its message plus a full stop; every other
      // step must show none.
      const std::size_t expected_boxes = failure ? 1 : 0;
      if (boxes.Boxes().size() != expected_boxes ||
          (failure && boxes.Boxes()[0].text != *failure + u'.')) {
        QFAIL(qPrintable(Failure(done, QStringLiteral("error boxes: %1 shown, expected \"%2\"")
                                           .arg(boxes.Boxes().size())
                                           .arg(failure.value_or(QStringLiteral("none"))))));
      }
      // Cleared so that each step is checked only against its own boxes.
      boxes.Clear();
    }
    // Reached only when the walk passes; after a QFAIL the window lives on until the next data row
    // replaces it.
    window_.reset();
  }
};

QTEST_MAIN(WindowRandomWalkTest)
#include "window_random_walk_test.moc"
