// The window and tubora-calc give the same texts for the same entries: results with
// their captions, the error box's message, no result, and the switch to the cable
// method.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "calc/command_line.h"
#include "tests/support/worked_examples.h"
#include "window/caption_label.h"
#include "window/clickable_group_box.h"
#include "window/decimal_symbol.h"
#include "window/radio_group.h"
#include "window/tick_box.h"
#include "window_fixture.h"

namespace {

// One run of tubora-calc: its exit status, plus standard output and standard error kept apart.
// This lets a window error be compared with err and a result with out.
struct CommandLineAnswer {
  int status;
  QString out;
  QString err;
};

// The arguments follow the program name, as argv would hold them. The c_str pointers stay valid
// only while the arguments vector lives, which covers the whole call.
CommandLineAnswer RunTuboraCalc(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {"tubora-calc"};
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  // An empty input stream, so every entry must come from the arguments.
  std::istringstream in;
  std::ostringstream out, err;
  // The trailing callable returns "." as text. Every test here also passes --decimal-separator
  // explicitly.
  const int status = calc::RunCommandLine(static_cast<int>(argv.size()), argv.data(), in, out, err,
                                          [] { return std::string("."); });
  return {status, QString::fromStdString(out.str()), QString::fromStdString(err.str())};
}

// What the window shows after "execute", in the command line's words: the shown
// results as "caption: text" lines, or the error box's text.
QString WindowAnswer(TForm1& window, const ErrorBoxRecorder& boxes) {
  // An error box takes precedence over the result fields. The last box recorded is used, with a
  // newline added to match the line tubora-calc writes to err.
  if (!boxes.Boxes().empty()) return boxes.Boxes().back().text + u'\n';
  QString answer;
  // Only visible result fields count, each written as "caption: text", for example "Conduit
  // diameter in mm: 20". When neither field is visible the answer is empty.
  if (window.Edit12->isVisible())
    answer += window.Label1->text() + QStringLiteral(": ") + window.Edit12->text() + u'\n';
  if (window.Edit13->isVisible())
    answer += window.Label2->text() + QStringLiteral(": ") + window.Edit13->text() + u'\n';
  return answer;
}

// A string_view need not end in a null, so its length is passed explicitly.
QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The window has five cable rows.
constexpr std::size_t kCableRows = 5;

}  // namespace

class WindowAndCommandLine : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplication(); }

  // Each conductor worked example becomes one row of "size=count" entries at the point separator.
  // Three extra rows cover a comma separator, unreadable counts and unusual text.
  void conductor_entries_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("entries");  // size=count, in any order
    for (const worked_examples::ConductorExample& example : worked_examples::kConductorExamples) {
      QStringList entries;
      for (const auto& [size, count] : example.entries) {
        entries << FromView(size) + u'=' + FromView(count);
      }
      QTest::addRow("worked example %s", qPrintable(entries.join(u' '))) << '.' << entries;
    }
    QTest::newRow("comma separator") << ',' << QStringList{"16=3", "1.5=2"};
    // The entries are listed out of row order (the 10 row comes after the 4 row in the window).
    // Both fronts must still report the same unreadable count.
    QTest::newRow("first unreadable in row order") << '.' << QStringList{"10=xyz", "4=abc"};
    // Markup and a non-breaking space before 12 check that both fronts read the text the same way.
    QTest::newRow("markup and UTF-8") << '.' << QStringList{"1=<b>1</b>", "2.5=\u00a012"};
  }

  void conductor_entries() {
    QFETCH(char, separator);
    QFETCH(QStringList, entries);
    std::vector<std::string> arguments = {"--decimal-separator", std::string(1, separator),
                                          "conductors"};
    for (const QString& entry : entries) arguments.push_back(entry.toStdString());
    const CommandLineAnswer command_line = RunTuboraCalc(arguments);

    // The separator is set before the window opens, so the window reads entries with it.
    SetWindowDecimalSeparator(separator);
    auto window = OpenWindow();
    ErrorBoxRecorder boxes;
    for (const QString& entry : entries) {
      const qsizetype equals = entry.indexOf(u'=');
      // The text before '=' is a tick box caption. ConductorRowOf turns it into the row that
      // selects both the tick box and its count field.
      const auto row = static_cast<std::size_t>(ConductorRowOf(entry.left(equals)));
      TickBoxes(*window)[row]->setChecked(true);
      CountFields(*window)[row]->setText(entry.mid(equals + 1));
    }
    window->Button1->click();

    // Status 3 means the total is beyond the conductor method. The window then switches to cables
    // instead of showing a result, so only that switch is checked.
    if (command_line.status == 3) {  // the cable method applies
      QCOMPARE(window->cable_type->ItemIndex(), 1);
      QVERIFY(window->Group2->isVisible());
      return;
    }
    QCOMPARE(window->cable_type->ItemIndex(), 0);
    const QString window_answer = WindowAnswer(*window, boxes);
    if (command_line.status == 1) {
      QCOMPARE(window_answer, command_line.err);
    } else {
      QCOMPARE(command_line.status, 0);
      // A total that shows no conduit, such as 0, leaves both fields hidden. tubora-calc reports
      // this in out.
      if (window_answer.isEmpty()) {
        QVERIFY(command_line.out.contains(QStringLiteral("nothing to size")));
      } else {
        QCOMPARE(window_answer, command_line.out);
      }
    }
  }

  // Examples with more rows than the window's five are skipped. Each remaining example runs once
  // per wireway, with the row names built from the kKinds words.
  void cable_entries_data() {
    QTest::addColumn<char>("separator");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("rows");  // size:number, in row order
    static const char* const kKinds[] = {"conduit", "ducting", "trunking"};
    for (const worked_examples::CableExample& example : worked_examples::kCableExamples) {
      if (example.rows.size() > kCableRows) continue;
      QStringList rows;
      for (const auto& [size, number] : example.rows) {
        rows << FromView(size) + u':' + FromView(number);
      }
      for (int kind = 0; kind < 3; ++kind) {
        QTest::addRow("worked example %s, %s", qPrintable(rows.join(u' ')), kKinds[kind])
            << '.' << kind << rows;
      }
    }
    QTest::newRow("comma separator") << ',' << 1 << QStringList{"33,3:1", "0,1:3"};
    QTest::newRow("skipped row") << '.' << 0 << QStringList{"abc:", "2:3"};
    QTest::newRow("unreadable size first") << '.' << 0 << QStringList{"abc:xyz"};
    // Huge sizes and numbers whose product or area overflows must give the same error text on both
    // fronts.
    QTest::newRow("overflow") << '.' << 1 << QStringList{"1E200:1E200"};
    QTest::newRow("overflow in the area") << '.' << 2 << QStringList{"1E308:1"};
  }

  void cable_entries() {
    QFETCH(char, separator);
    QFETCH(int, kind);
    QFETCH(QStringList, rows);
    static const char* const kWireways[] = {"conduit", "ducting", "trunking"};
    std::vector<std::string> arguments = {"--decimal-separator", std::string(1, separator),
                                          "cables", "--wireway", kWireways[kind]};
    for (const QString& row : rows) arguments.push_back(row.toStdString());
    const CommandLineAnswer command_line = RunTuboraCalc(arguments);

    SetWindowDecimalSeparator(separator);
    auto window = OpenWindow();
    ErrorBoxRecorder boxes;
    // The cable method and wireway are chosen before the fields are filled. Row i of the arguments
    // goes to row i of the window, so order matters here.
    window->cable_type->SetItemIndex(1);
    window->RadioGroup1->SetItemIndex(kind);
    for (qsizetype row = 0; row < rows.size(); ++row) {
      const qsizetype colon = rows[row].indexOf(u':');
      SizeFields(*window)[static_cast<std::size_t>(row)]->setText(rows[row].left(colon));
      NumberFields(*window)[static_cast<std::size_t>(row)]->setText(rows[row].mid(colon + 1));
    }
    window->Button1->click();

    const QString window_answer = WindowAnswer(*window, boxes);
    if (command_line.status == 1) {
      QCOMPARE(window_answer, command_line.err);
    } else if (window_answer.isEmpty()) {
      QCOMPARE(command_line.status, 0);
      QVERIFY(command_line.out.startsWith(QStringLiteral("Nothing to size")));
    } else {
      QCOMPARE(window_answer, command_line.out);
    }
  }
};

QTEST_MAIN(WindowAndCommandLine)
#include "window_and_command_line_test.moc"
