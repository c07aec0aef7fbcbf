// The program's name on the desktop and its icon.
#include "window/program_identity.h"

#include <QApplication>

QIcon ProgramIcon() {
  // The resource sits in the static window library: nothing else would pull it in.
  Q_INIT_RESOURCE(program_icon);
  return QIcon(QStringLiteral(":/tubora/tubora-32.png"));
}

void IdentifyToDesktop() {
  // Qt takes the window class (WM_CLASS) from the application name, which would
  // otherwise follow the name under which the program was started.
  QCoreApplication::setApplicationName(QString::fromLatin1(kDesktopName));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopName));
  QApplication::setWindowIcon(ProgramIcon());
}
