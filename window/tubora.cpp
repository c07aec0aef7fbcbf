// The program tubora: starts the application, builds the calculator window, shows it
// centred and runs the event loop until "exit", the window's closing or the end of
// the session; then the window is destroyed and the program ends with exit code 0.
#include <QApplication>

#include "window/decimal_symbol.h"
#include "window/exit_when_shown.h"
#include "window/program_identity.h"
#include "window/termination.h"
#include "window/tubora1.h"
#include "window/window_look.h"

int main(int argc, char* argv[]) {
  CatchSessionEndSignals();
  QApplication application(argc, argv);
  IdentifyToDesktop();
  FollowDecimalSymbol(application);
  UseWindowLook();
  EndWithSession(application);

  Form1 = new TForm1();
  ExitWhenShownIfAsked(*Form1);
  // Shown and activated, the window gives the focus to its first tab stop, CheckBox1.
  Form1->show();
  Form1->activateWindow();
  const int exit_code = QApplication::exec();

  delete Form1;
  Form1 = nullptr;
  return exit_code;
}
