// How the desktop knows the program: the name that ties its window to the desktop entry
// (the window class that Qt derives from the application name, and the desktop file
// name) whatever the program file is called, the application title of the program
// file as the entry's name, and the 32 x 32 program icon of the window's title bar and
// task-bar entry, the same picture as the packaged icon.
#include <QApplication>
#include <QColorSpace>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QWindow>

#include "window/application_title.h"
#include "window/program_identity.h"
#include "window_fixture.h"

namespace {

// The value of a key in the [Desktop Entry] group of a desktop entry.
QString DesktopEntryValue(const QString& path, const QString& key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) qFatal("cannot read %s", qPrintable(path));
  bool in_entry_group = false;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith(u'[')) in_entry_group = line == u"[Desktop Entry]";
    if (in_entry_group && line.startsWith(key + u'=')) return line.mid(key.size() + 1);
  }
  return {};
}

// An image as plain 32-bit pixels, every fully transparent pixel the same; a PNG's
// colour-space tag does not count.
QImage Argb(const QImage& image) {
  QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
  pixels.setColorSpace(QColorSpace());
  for (int y = 0; y < pixels.height(); ++y) {
    for (int x = 0; x < pixels.width(); ++x) {
      if (qAlpha(pixels.pixel(x, y)) == 0) pixels.setPixel(x, y, 0);
    }
  }
  return pixels;
}

const QString kDesktopEntry = QStringLiteral(TUBORA_DESKTOP_ENTRY);
const QString kIconFolder = QStringLiteral(TUBORA_ICON_FOLDER);

}  // namespace

class WindowIdentityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    PrepareApplication();
    IdentifyToDesktop();
  }

  void window_class_and_desktop_file_name_are_those_of_the_entry() {
    // This test program has another file name; the names do not follow it.
    QVERIFY(QCoreApplication::applicationFilePath().endsWith(u"/window_identity_test"));
    const QString name = QString::fromLatin1(kDesktopName);
    QCOMPARE(name, QStringLiteral("tubora"));
    QCOMPARE(QCoreApplication::applicationName(), name);  // the class of WM_CLASS
    QCOMPARE(QGuiApplication::desktopFileName(), name);
    QCOMPARE(QFileInfo(kDesktopEntry).fileName(), name + QStringLiteral(".desktop"));
    QCOMPARE(DesktopEntryValue(kDesktopEntry, QStringLiteral("StartupWMClass")), name);
    QCOMPARE(DesktopEntryValue(kDesktopEntry, QStringLiteral("Icon")), name);
    QCOMPARE(DesktopEntryValue(kDesktopEntry, QStringLiteral("Name")), name);
  }

  void task_bar_name_is_the_application_title_of_the_program() {
    // The desktop names the task-bar entry after the desktop entry it ties the window
    // to; the program file, named after the project, gives the same title.
    QCOMPARE(ApplicationTitle(QStringLiteral(TUBORA_PROGRAM)),
             DesktopEntryValue(kDesktopEntry, QStringLiteral("Name")));
    QCOMPARE(ApplicationTitle(QStringLiteral(TUBORA_PROGRAM)), QString::fromLatin1(kDesktopName));
  }

  void window_shows_the_32_pixel_program_icon() {
    auto window = OpenWindow();
    // The window has no icon of its own and shows the application's.
    for (const QIcon& icon : {window->windowIcon(), window->windowHandle()->icon()}) {
      QVERIFY(!icon.isNull());
      QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
      QCOMPARE(Argb(icon.pixmap(QSize(32, 32)).toImage()),
               Argb(QImage(kIconFolder + QStringLiteral("/tubora-32.png"))));
    }
  }

  void program_icon_is_the_drawing_in_at_most_16_colours() {
    const QImage shown = Argb(ProgramIcon().pixmap(QSize(32, 32)).toImage());
    QCOMPARE(shown.size(), QSize(32, 32));
    QCOMPARE(shown, Argb(QImage(kIconFolder + QStringLiteral("/tubora.xpm"))));
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) colours.insert(shown.pixel(x, y));
    }
    QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
    QVERIFY(colours.size() > 2);  // a drawing, not a blank
  }
};

QTEST_MAIN(WindowIdentityTest)
#include "window_identity_test.moc"
