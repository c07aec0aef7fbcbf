// Start and end of the program: "exit" and closing the window end the event loop with
// exit code 0; SIGTERM and SIGHUP end the program itself the same way, writing
// nothing; the decimal separator comes from the system locale, at start and on a
// locale change; the start-up benchmark's hook ends it once its window is shown. Runs
// with a German system locale, whose decimal symbol is ",".
#include <signal.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "window/decimal_symbol.h"
#include "window/termination.h"
#include "window_fixture.h"

namespace {

// Whether a process has put its own handler on these signals (Linux).
bool CatchesSignals(qint64 pid, std::initializer_list<int> signal_numbers) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (!line.startsWith("SigCgt:")) continue;
    const quint64 caught = line.mid(7).trimmed().toULongLong(nullptr, 16);
    for (int number : signal_numbers) {
      if ((caught & (quint64{1} << (number - 1))) == 0) return false;
    }
    return true;
  }
  return false;
}

}  // namespace

class WindowProgramTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    PrepareApplication();
    FollowDecimalSymbol(*qApp);
  }

  void the_separator_is_the_system_locale_decimal_symbol() {
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
    QCOMPARE(WindowNumberFormat().decimal_separator, ',');
  }

  void a_locale_change_takes_the_separator_afresh() {
    SetWindowDecimalSeparator('.');
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(WindowNumberFormat().decimal_separator, ',');
    // Widgets hear of the change too; only the application's notice counts.
    SetWindowDecimalSeparator('.');
    auto window = OpenWindow();
    QCoreApplication::sendEvent(window.get(), &change);
    QCOMPARE(WindowNumberFormat().decimal_separator, '.');
  }

  void exit_or_closing_the_window_ends_the_event_loop_with_code_0_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("exit") << "exit";
    QTest::newRow("close()") << "close()";
    QTest::newRow("close request of the window system") << "window system";
  }

  void exit_or_closing_the_window_ends_the_event_loop_with_code_0() {
    QFETCH(QString, way);
    auto window = OpenWindow();
    bool still_shown_after_request = false;
    // The end is asked for from inside the event loop, as in the program.
    QTimer::singleShot(0, window.get(), [&] {
      if (way == u"exit") {
        ClickCentre(*window, window->Button2);
      } else if (way == u"close()") {
        window->close();
      } else {
        window->windowHandle()->close();
      }
      still_shown_after_request = window->isVisible();
    });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });  // should it not end
    QCOMPARE(QApplication::exec(), 0);
    if (way == u"exit") {
      // The handler only asked for the end; the loop took the request.
      QVERIFY(still_shown_after_request);
    } else {
      QVERIFY(!window->isVisible());
    }
  }

  void the_end_of_the_session_ends_the_program_with_code_0_data() {
    QTest::addColumn<int>("signal_number");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
  }

  void the_end_of_the_session_ends_the_program_with_code_0() {
    QFETCH(int, signal_number);
    QProcess program;
    program.start(QStringLiteral(TUBORA_PROGRAM), {});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(CatchesSignals(program.processId(), {SIGTERM, SIGHUP}), 10000);
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal_number), 0);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
  }

  // The start-up benchmark times the program to its first shown window by this hook.
  void asked_to_by_the_benchmark_the_program_ends_once_its_window_is_shown() {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TUBORA_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TUBORA_PROGRAM), {});
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardOutput(), QByteArray());
  }
};

QTEST_MAIN(WindowProgramTest)
#include "window_program_test.moc"
