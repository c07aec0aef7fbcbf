// Shared pieces of the window tests: the application set-up of the program, a shown
// and active calculator window, the controls of each row, clicks delivered through the
// window at a position (so that Qt's hit-testing picks the control), typing, a
// description of the window's state, and a recorder for error boxes.
#pragma once

#include <QMessageBox>
#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "numbers/number_types.h"
#include "window/tubora1.h"

class QWidget;
class QLineEdit;
class TickBox;

// Reads the private state of the window that tests check.
struct TForm1TestAccess {
  static sizing::ConductorTotal ConductorSum(const TForm1& window) { return window.conductor_sum; }
};

// The look, floating-point environment and separator "." of the program.
void PrepareApplication();

// A new window, shown, exposed and active, as the program shows it; also stored in
// the global Form1 while it lives.
std::unique_ptr<TForm1> OpenWindow();

// The controls of the rows, row by row: the conductor rows' tick boxes and count
// fields, the cable rows' size and number fields.
std::array<TickBox*, 11> TickBoxes(const TForm1& window);
std::array<QLineEdit*, 11> CountFields(const TForm1& window);
std::array<QLineEdit*, 5> SizeFields(const TForm1& window);
std::array<QLineEdit*, 5> NumberFields(const TForm1& window);
// The conductor row whose tick box has this caption ("2.5" is row 2), or -1.
int ConductorRowOf(const QString& size);

// A left click at a point of `target` (its centre by default), delivered to the
// window and routed by Qt to whatever control lies there.
void ClickAt(TForm1& window, const QWidget* target, QPoint point);
void ClickCentre(TForm1& window, const QWidget* target);

// Everything the window shows that the handlers read or write, one line per control,
// so that two states compare line by line.
QString Describe(const TForm1& window);
// The lines of Describe() that hold the user's entries: ticks, counts, sizes and
// numbers, without the mode, the command caption and the results.
QStringList EntryLines(const TForm1& window);

// The four states of the window and what keeps them apart.
enum class WindowState { kConductorInput, kConductorResult, kCableInput, kCableResult, kNone };
WindowState StateOf(const TForm1& window);
Q_DECLARE_METATYPE(WindowState)
const char* StateName(WindowState state);

// The invariants that hold whenever no handler runs; the first broken one, or "".
QString BrokenInvariant(const TForm1& window);

// A free spot of a group box's surface: the gap between the tick boxes or size fields
// and the column of count or number fields in the first row.
QPoint FreeSpotOfGroup();

// Replaces a field's text by typing: clicks into it, selects all, types the text.
void TypeInto(TForm1& window, QLineEdit* field, const QString& text);

// One error box as it was shown.
struct ShownErrorBox {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  Qt::TextFormat text_format;
  Qt::WindowModality modality;
  QStringList button_texts;
  QWidget* owner;
};

// Takes the error boxes instead of running them, while it lives.
class ErrorBoxRecorder {
 public:
  ErrorBoxRecorder();
  ~ErrorBoxRecorder();
  ErrorBoxRecorder(const ErrorBoxRecorder&) = delete;
  ErrorBoxRecorder& operator=(const ErrorBoxRecorder&) = delete;

  const std::vector<ShownErrorBox>& Boxes() const { return boxes_; }
  void Clear() { boxes_.clear(); }

 private:
  std::vector<ShownErrorBox> boxes_;
};
