// Set-up, window, input and error-box helpers of the window tests.
#include "window_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <array>

#include "window/caption_label.h"
#include "window/clickable_group_box.h"
#include "window/decimal_symbol.h"
#include "window/error_box.h"
#include "window/radio_group.h"
#include "window/tick_box.h"
#include "window/window_look.h"
#include "wiring_rules/conductor_table.h"

// Call once, before any window is opened: the tests type numbers such as "2.5" into fields and
// rely on '.' being the window's decimal separator.
void PrepareApplication() {
  UseWindowLook();
  SetWindowDecimalSeparator('.');
}

// The window is published in the global Form1 while it lives, and the destroyed connection clears
// Form1 when the returned pointer is reset. A time-out while waiting for exposure or activation
// only prints a warning, so a slow display lets the test go on instead of stopping it here.
std::unique_ptr<TForm1> OpenWindow() {
  auto window = std::make_unique<TForm1>();
  Form1 = window.get();
  // destroyed is emitted from QObject's destructor, so Form1 is already null once the unique_ptr
  // has deleted the window.
  QObject::connect(window.get(), &QObject::destroyed, [] { Form1 = nullptr; });
  window->show();
  if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
  return window;
}

// Index i of TickBoxes pairs with index i of CountFields: index 2 is CheckBox3 with Edit3.
// Describe and BrokenInvariant depend on this pairing.
std::array<TickBox*, 11> TickBoxes(const TForm1& w) {
  return {w.CheckBox1, w.CheckBox2, w.CheckBox3, w.CheckBox4,  w.CheckBox5, w.CheckBox6,
          w.CheckBox7, w.CheckBox8, w.CheckBox9, w.CheckBox10, w.CheckBox11};
}

std::array<QLineEdit*, 11> CountFields(const TForm1& w) {
  return {w.edit1, w.Edit2, w.Edit3, w.Edit4,  w.Edit5, w.Edit6,
          w.Edit7, w.Edit8, w.Edit9, w.Edit10, w.Edit11};
}

// SizeFields and NumberFields pair by index in the same way: index 0 is Edit19 with Edit14.
std::array<QLineEdit*, 5> SizeFields(const TForm1& w) {
  return {w.Edit19, w.Edit20, w.Edit21, w.Edit22, w.Edit23};
}

std::array<QLineEdit*, 5> NumberFields(const TForm1& w) {
  return {w.Edit14, w.Edit15, w.Edit16, w.Edit17, w.Edit18};
}

// Linear search over sizing::kConductorSizes that compares whole captions, so "2" does not match
// "2.5". Any size not in the table gives -1.
int ConductorRowOf(const QString& size) {
  for (std::size_t row = 0; row < sizing::kConductorSizes.size(); ++row) {
    const std::string_view caption = sizing::kConductorSizes[row].caption;
    // The Latin-1 view is built from data() and size() because a std::string_view need not end in
    // a null character.
    if (size == QLatin1String(caption.data(), static_cast<qsizetype>(caption.size()))) {
      return static_cast<int>(row);
    }
  }
  return -1;
}

// mapTo turns the point from target's coordinates into the window's coordinates, and the click
// goes to the QWindow. Qt's hit-testing then picks whatever widget lies on top at that spot, which
// is not always target. target must be a descendant of window.
void ClickAt(TForm1& window, const QWidget* target, QPoint point) {
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    target->mapTo(&window, point));
}

// QRect::center() truncates, so a 100 x 20 field is clicked at (49, 9).
void ClickCentre(TForm1& window, const QWidget* target) {
  ClickAt(window, target, target->rect().center());
}

namespace {

// isHidden reads only the widget's own hide flag. A field inside a hidden group still reads
// "shown" if its own flag is clear.
QString Shown(const QWidget* widget) {
  return widget->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown");
}

// A field's line looks like: Edit3 shown "4".
QString Field(const QLineEdit* field) {
  return field->objectName() + u' ' + Shown(field) + QStringLiteral(" \"") + field->text() + u'"';
}

QString Label(const QLabel* label) {
  return label->objectName() + u' ' + Shown(label) + QStringLiteral(" \"") + label->text() + u'"';
}

}  // namespace

// Describe writes 28 lines. The first seven are mode and kind, the two groups, Button1's caption,
// and Label1, Edit12, Label2 and Edit13. Then come eleven tick-box rows, five number fields and
// five size fields. EntryLines counts on this order.
QString Describe(const TForm1& window) {
  QStringList lines;
  lines << QStringLiteral("mode %1, wireway kind %2")
               .arg(window.cable_type->ItemIndex())
               .arg(window.RadioGroup1->ItemIndex());
  lines << QStringLiteral("group1 %1, Group2 %2").arg(Shown(window.group1), Shown(window.Group2));
  lines << QStringLiteral("Button1 \"%1\"").arg(window.Button1->text());
  lines << Label(window.Label1) << Field(window.Edit12) << Label(window.Label2)
        << Field(window.Edit13);
  const auto tick_boxes = TickBoxes(window);
  const auto count_fields = CountFields(window);
  for (std::size_t row = 0; row < tick_boxes.size(); ++row) {
    lines << tick_boxes[row]->objectName() +
                 (tick_boxes[row]->isChecked() ? QStringLiteral(" ticked, ")
                                               : QStringLiteral(" unticked, ")) +
                 Field(count_fields[row]);
  }
  for (const QLineEdit* field : NumberFields(window)) lines << Field(field);
  for (const QLineEdit* field : SizeFields(window)) lines << Field(field);
  return lines.join(u'\n');
}

// mid(7) leaves the 21 row lines. A line added to Describe before the rows would have to change
// this offset.
QStringList EntryLines(const TForm1& window) {
  // Mode, groups, command caption and the four result controls come first.
  return Describe(window).split(u'\n').mid(7);
}

// Three result patterns are told apart. Both caption/field pairs shown means a conductor result,
// only Label2/Edit13 shown means a cable result, and neither pair shown means input. The conductor
// states also need mode 0, only group1 shown and wireway item 0. The cable states need mode 1,
// only Group2 shown and any selected wireway item. Every other mix, such as Label1 shown alone,
// gives kNone.
WindowState StateOf(const TForm1& window) {
  const bool conductor_result = !window.Label1->isHidden() && !window.Edit12->isHidden() &&
                                !window.Label2->isHidden() && !window.Edit13->isHidden();
  const bool cable_result = window.Label1->isHidden() && window.Edit12->isHidden() &&
                            !window.Label2->isHidden() && !window.Edit13->isHidden();
  const bool no_result = window.Label1->isHidden() && window.Edit12->isHidden() &&
                         window.Label2->isHidden() && window.Edit13->isHidden();
  const int mode = window.cable_type->ItemIndex();
  const bool conductor_group = !window.group1->isHidden() && window.Group2->isHidden();
  const bool cable_group = window.group1->isHidden() && !window.Group2->isHidden();
  if (mode == 0 && conductor_group && window.RadioGroup1->ItemIndex() == 0) {
    if (no_result) return WindowState::kConductorInput;
    if (conductor_result) return WindowState::kConductorResult;
  }
  if (mode == 1 && cable_group && window.RadioGroup1->ItemIndex() >= 0) {
    if (no_result) return WindowState::kCableInput;
    if (cable_result) return WindowState::kCableResult;
  }
  return WindowState::kNone;
}

// kNone breaks out of the switch and shares the closing text with any value outside the enum.
const char* StateName(WindowState state) {
  switch (state) {
    case WindowState::kConductorInput:
      return "conductor input";
    case WindowState::kConductorResult:
      return "conductor result";
    case WindowState::kCableInput:
      return "cable input";
    case WindowState::kCableResult:
      return "cable result";
    case WindowState::kNone:
      break;
  }
  return "none of the four states";
}

// The checks run in a fixed order and the first failure is returned as a message. An empty QString
// means every check holds. Callers compare the result with QString().
QString BrokenInvariant(const TForm1& window) {
  const WindowState state = StateOf(window);
  if (state == WindowState::kNone) return QStringLiteral("not one of the four states");
  const auto tick_boxes = TickBoxes(window);
  const auto count_fields = CountFields(window);
  for (std::size_t row = 0; row < tick_boxes.size(); ++row) {
    // Comparing isHidden with isChecked catches both mismatches at once. Ticked and hidden is true
    // == true, and unticked and shown is false == false.
    if (count_fields[row]->isHidden() == tick_boxes[row]->isChecked()) {
      return QStringLiteral("count field shown while unticked or hidden while ticked, row ") +
             QString::number(row);
    }
    if (!tick_boxes[row]->isChecked() && !count_fields[row]->text().isEmpty()) {
      return QStringLiteral("unticked row with a count, row ") + QString::number(row);
    }
  }
  const bool cable_mode = state == WindowState::kCableInput || state == WindowState::kCableResult;
  if (cable_mode) {
    for (std::size_t row = 0; row < tick_boxes.size(); ++row) {
      if (tick_boxes[row]->isChecked()) return QStringLiteral("a box ticked in cable mode");
    }
  } else {
    // The braced list holds copies of the two five-pointer arrays, so the cable fields of both
    // kinds are checked in one loop.
    for (const auto& fields : {NumberFields(window), SizeFields(window)}) {
      for (const QLineEdit* field : fields) {
        if (!field->text().isEmpty()) {
          return QStringLiteral("a size or number field not empty in conductor mode");
        }
      }
    }
  }
  if (state == WindowState::kCableResult) {
    const auto& kinds = std::array<const char*, 3>{
        "Conduit size in mm square", "Ducting size in mm square", "Trunking size in mm square"};
    // StateOf has already required ItemIndex >= 0 for a cable state, so the cast to size_t gets a
    // non-negative index. Index 0 expects the conduit caption, 1 the ducting caption and 2 the
    // trunking caption.
    const int kind = window.RadioGroup1->ItemIndex();
    if (window.Label2->text() != QLatin1String(kinds[static_cast<std::size_t>(kind)])) {
      return QStringLiteral("cable result caption not of the selected kind");
    }
  }
  if (state == WindowState::kConductorResult &&
      (window.Label1->text() != u"Conduit diameter in mm" ||
       window.Label2->text() != u"Conduit cross area mm square")) {
    return QStringLiteral("conductor result captions");
  }
  return {};
}

// The point is in group-box coordinates and only makes sense for the stored layout's positions.
// Pass it to ClickAt with group1 or Group2 as the target.
QPoint FreeSpotOfGroup() { return {116, 32}; }

// The click gives the field focus the way a user would. Ctrl+A then selects the whole text and
// Backspace deletes it, so the typed text replaces the old text instead of being appended to it.
void TypeInto(TForm1& window, QLineEdit* field, const QString& text) {
  ClickCentre(window, field);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Backspace);
  for (const QChar character : text) {
    if (character.unicode() < 0x80) {
      QTest::keyClick(field, character.toLatin1());
    } else {
      // Qt's test keyboard knows ASCII only; other characters arrive as typed text.
      QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
  }
}

// The runner copies each box's title, text, icon, format, modality, button captions and parent
// into boxes_. It never calls exec, so no modal loop blocks the test. Only one recorder should
// live at a time, because a second one replaces the first one's runner.
ErrorBoxRecorder::ErrorBoxRecorder() {
  SetErrorBoxRunner([this](QMessageBox& box) {
    QStringList button_texts;
    for (const QAbstractButton* button : box.buttons()) button_texts.append(button->text());
    boxes_.push_back({box.windowTitle(), box.text(), box.icon(), box.textFormat(),
                      box.windowModality(), button_texts, box.parentWidget()});
  });
}

// The lambda captures this, so it must be removed before boxes_ is destroyed. The empty function
// clears the runner.
ErrorBoxRecorder::~ErrorBoxRecorder() { SetErrorBoxRunner({}); }
