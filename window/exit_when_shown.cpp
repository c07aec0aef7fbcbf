// Benchmark hook: ending the program once the main window is first on the screen.
#include "window/exit_when_shown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

namespace {

// Watches every event of the application for the window's first exposure, which may
// come while the window is being shown. The widget paints itself while the exposure is
// delivered, after this filter has seen it, so the quit is queued behind the painting.
class FirstExposureQuit final : public QObject {
 public:
  explicit FirstExposureQuit(QWidget* window)
      : QObject(QCoreApplication::instance()), window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched == window_->windowHandle() &&
        window_->windowHandle()->isExposed()) {
      QCoreApplication::instance()->removeEventFilter(this);
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

void ExitWhenShownIfAsked(QWidget& window) {
  if (qEnvironmentVariableIntValue("TUBORA_EXIT_WHEN_SHOWN") == 1) new FirstExposureQuit(&window);
}
