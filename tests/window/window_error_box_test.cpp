// The error box: the title rule, the full-stop rule, the box itself as a failed
// calculation shows it (plain text, critical icon, one "OK", modal, focus back on the
// control that had it), and the dispatch that catches every failure of a handler.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>
#include <stdexcept>

#include "numbers/errors.h"
#include "window/application_title.h"
#include "window/error_box.h"
#include "window/handler_dispatch.h"
#include "window/tick_box.h"
#include "window_fixture.h"

namespace {

// Runs `look` on the modal box once it is open; `look` must close it.
void WhenModalBoxOpens(std::function<void(QMessageBox&)> look) {
  // The call that opens the box blocks in the box's own event loop, so the check runs from a timer
  // polling every 5 ms inside that loop; the timer has no parent and deletes itself once the box
  // is found.
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, look] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Nothing to do until the active modal widget is a message box that is already visible.
    if (box == nullptr || !box->isVisible()) return;
    // Stopped before `look` runs, so a later timeout during its event processing cannot run it a
    // second time.
    poll->stop();
    poll->deleteLater();
    // If `look` leaves the box open, the blocking call that opened it does not return.
    look(*box);
  });
  poll->start();
}

}  // namespace

class WindowErrorBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { PrepareApplication(); }

  // The title is the part after the last '/', cut at its first full stop, with the first character
  // kept as it is and all the rest lowered; "/opt/TUBORA.EXE" gives "Tubora", "/opt/tUBORA" gives
  // "tubora".
  void title_is_the_program_file_name_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/local/bin/tubora"
                           << "tubora";
    QTest::newRow("no folder") << "tubora"
                               << "tubora";
    QTest::newRow("cut at the first of two full stops") << "/opt/tubora.old.bin"
                                                        << "tubora";
    QTest::newRow("capitals") << "/opt/TUBORA.EXE"
                              << "Tubora";
    QTest::newRow("lower case stays") << "/opt/tUBORA"
                                      << "tubora";
    QTest::newRow("mixed case") << "/opt/WireWay"
                                << "Wireway";
    QTest::newRow("full stop in a folder only") << "/opt/v7.1/tubora"
                                                << "tubora";
    QTest::newRow("leading full stop gives nothing") << "/opt/.tubora"
                                                     << "";
    QTest::newRow("backslash is no separator here") << "/opt/a\\Tubora.x"
                                                    << "a\\tubora";
    QTest::newRow("letters beyond ASCII") << "/opt/ÜBER.bin"
                                          << "Über";
    // A first character outside the BMP is a surrogate pair, kept whole while the rest is lowered.
    QTest::newRow("first character beyond the BMP") << "/opt/\U0001D400BC"
                                                    << "\U0001D400bc";
    QTest::newRow("folder only") << "/opt/"
                                 << "";
  }

  void title_is_the_program_file_name() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(path), title);
  }

  // The running test binary's own file name gives the title, so it must equal the rule applied to
  // the program path.
  void this_run_has_the_title_of_its_program_file() {
    QCOMPARE(TheApplicationTitle(), ApplicationTitle(QCoreApplication::applicationFilePath()));
    QCOMPARE(TheApplicationTitle(), QStringLiteral("window_error_box_test"));
  }

  // A full stop is appended only when the last character's code is above that of '.': letters,
  // digits, '/' and non-ASCII text gain one, while '.', ')', ' ', '!', '"', ',' and '-' sit at or
  // below it, and empty text stays empty.
  void text_gets_a_full_stop_after_a_higher_character_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << "'abc' is not a valid integer value"
                            << "'abc' is not a valid integer value.";
    QTest::newRow("digit") << "total 9"
                           << "total 9.";
    QTest::newRow("slash, just above the full stop") << "a/"
                                                     << "a/.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("bracket") << "(see above)"
                             << "(see above)";
    QTest::newRow("blank") << "ends in a blank "
                           << "ends in a blank ";
    QTest::newRow("exclamation mark") << "Stop!"
                                      << "Stop!";
    QTest::newRow("quotation mark") << "say \"x\""
                                    << "say \"x\"";
    QTest::newRow("comma") << "a,"
                           << "a,";
    QTest::newRow("minus") << "-"
                           << "-";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("beyond ASCII") << "größe ü"
                                  << "größe ü.";
  }

  void text_gets_a_full_stop_after_a_higher_character() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    QString shown;
    // The runner receives the prepared box instead of it being shown; it is cleared again so that
    // later tests see real boxes.
    SetErrorBoxRunner([&shown](QMessageBox& box) { shown = box.text(); });
    ShowErrorBox(message);
    SetErrorBoxRunner({});
    QCOMPARE(shown, text);
  }

  void a_failed_execute_shows_the_box_and_gives_the_focus_back_data() {
    QTest::addColumn<bool>("by_keyboard");
    QTest::newRow("clicked") << false;
    QTest::newRow("space on the focused button") << true;
  }

  // The watcher is set up before the command, since the failing calculation does not return until
  // the box is closed; everything about the box is recorded inside `look` and checked afterwards.
  void a_failed_execute_shows_the_box_and_gives_the_focus_back() {
    QFETCH(bool, by_keyboard);
    auto window = OpenWindow();
    ClickAt(*window, window->CheckBox1, {90, 8});
    TypeInto(*window, window->edit1, QStringLiteral("<b>1</b>"));
    QSignalSpy exits(window->Button2, &QPushButton::clicked);

    ShownErrorBox shown{};
    QString label_text;
    Qt::TextFormat label_format = Qt::AutoText;
    bool handler_done = false;
    bool modal = false;
    WhenModalBoxOpens([&](QMessageBox& box) {
      QStringList button_texts;
      for (const QAbstractButton* button : box.buttons()) button_texts.append(button->text());
      shown = {box.windowTitle(),    box.text(),   box.icon(),        box.textFormat(),
               box.windowModality(), button_texts, box.parentWidget()};
      // The label inside the box is looked up by its Qt object name to confirm it too shows the
      // markup as plain text rather than rendering it.
      auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      label_text = label->text();
      label_format = label->textFormat();
      modal = box.isModal() && QApplication::activeModalWidget() == &box;
      // The handler has stopped at the failure: result hidden, command renamed.
      handler_done = window->Button1->text() == u"calculate" && window->Edit13->isHidden();
      // The window takes no input while the box is open.
      ClickCentre(*window, window->Button2);
      // The earlier click on Button2 must be ignored while the box is modal, which the exits spy
      // checks afterwards.
      QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    if (by_keyboard) {
      window->Button1->setFocus();
      // Space on a focused push button clicks it, the keyboard route to the same handler.
      QTest::keyClick(window->Button1, Qt::Key_Space);
    } else {
      ClickCentre(*window, window->Button1);
    }

    QCOMPARE(shown.title, TheApplicationTitle());
    QCOMPARE(shown.text, QStringLiteral("'<b>1</b>' is not a valid integer value."));
    QCOMPARE(shown.text_format, Qt::PlainText);
    QCOMPARE(label_text, shown.text);
    QCOMPARE(label_format, Qt::PlainText);
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(shown.button_texts, QStringList{QStringLiteral("OK")});
    QCOMPARE(shown.modality, Qt::ApplicationModal);
    QCOMPARE(shown.owner, window.get());
    QVERIFY(modal);
    QVERIFY(handler_done);
    QCOMPARE(exits.count(), 0);

    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Activation after the box closes arrives through events, so it is awaited; the focus is then
    // back on the command.
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    QCOMPARE(QApplication::focusWidget(), window->Button1);
    // The window goes on: the tick and text are still there to be mended.
    QVERIFY(window->CheckBox1->isChecked());
    // Mending the count to 1 and calculating again gives the diameter "20", showing the failure
    // left the window usable.
    TypeInto(*window, window->edit1, QStringLiteral("1"));
    ClickCentre(*window, window->Button1);
    QCOMPARE(window->Edit12->text(), QStringLiteral("20"));
  }

  void the_focus_goes_back_to_the_control_that_had_it() {
    auto window = OpenWindow();
    window->CheckBox1->setChecked(true);
    window->edit1->setText(QStringLiteral("x"));
    window->edit1->setFocus();
    WhenModalBoxOpens([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); });
    // Calls the handler directly while edit1 has focus, so the focus must return to edit1 rather
    // than to the command button.
    window->Button1Click();  // a failure while another control holds the focus
    QTRY_COMPARE(QApplication::activeWindow(), window.get());
    QCOMPARE(QApplication::focusWidget(), window->edit1);
  }

  // The nested failure is not shown at once and does not end the outer handler: the outer step
  // sees 0 boxes, and the single box appears after the outer handler returns.
  void a_failure_is_shown_once_the_outermost_handler_is_done() {
    ErrorBoxRecorder boxes;
    QStringList steps;
    RunHandler([&] {
      steps << "outer";
      RunHandler([&] {
        steps << "nested";
        throw sizing::EConvertError("'q' is not a valid integer value");
      });
      steps << QStringLiteral("outer goes on, %1 boxes").arg(boxes.Boxes().size());
    });
    QCOMPARE(steps, (QStringList{"outer", "nested", "outer goes on, 0 boxes"}));
    QCOMPARE(boxes.Boxes().size(), std::size_t{1});
    QCOMPARE(boxes.Boxes()[0].text, QStringLiteral("'q' is not a valid integer value."));
  }

  // Kind 0 throws the program's overflow error, kind 1 a standard exception whose what() text gets
  // the full stop, and kind 2 a plain int, which still shows one box with empty text.
  void every_failure_of_a_handler_is_caught_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("overflow") << 0 << "Floating point overflow.";
    QTest::newRow("any standard exception") << 1 << "boom.";
    QTest::newRow("anything else") << 2 << "";
  }

  void every_failure_of_a_handler_is_caught() {
    QFETCH(int, kind);
    QFETCH(QString, text);
    ErrorBoxRecorder boxes;
    RunHandler([kind] {
      if (kind == 0) throw sizing::EOverflow();
      if (kind == 1) throw std::runtime_error("boom");
      throw 42;
    });
    QCOMPARE(boxes.Boxes().size(), std::size_t{1});
    QCOMPARE(boxes.Boxes()[0].text, text);
    // A handler that ends normally shows nothing.
    RunHandler([] {});
    QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  }
};

QTEST_MAIN(WindowErrorBoxTest)
#include "window_error_box_test.moc"
