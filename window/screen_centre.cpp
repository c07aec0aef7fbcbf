// Centring the main window on its first showing.
#include "window/screen_centre.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

QPoint CentredTopLeft(QSize frame, QRect primary_screen, QPoint desktop_top_left) {
  const int left = primary_screen.left() + (primary_screen.width() - frame.width()) / 2;
  const int top = primary_screen.top() + (primary_screen.height() - frame.height()) / 2;
  return {std::max(left, desktop_top_left.x()), std::max(top, desktop_top_left.y())};
}

namespace {

class FirstShowCentring final : public QObject {
 public:
  explicit FirstShowCentring(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
    // The window manager tells the frame's size by a property, which Qt reads only
    // when asked; it is asked for a while after the window is shown.
    frame_watch_.setInterval(kFrameWatchInterval);
    connect(&frame_watch_, &QTimer::timeout, this, [this] {
      if (window_->frameGeometry().size() != centred_for_) Centre();
      if (++frame_watch_ticks_ >= kFrameWatchTicks) frame_watch_.stop();
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return false;
    switch (event->type()) {
      case QEvent::Show:  // also after being hidden or minimized: only the first counts
        if (shown_) break;
        shown_ = true;
        Centre();
        frame_watch_.start();
        break;
      case QEvent::Move:
      case QEvent::Resize:
        if (shown_ && window_->frameGeometry().size() != centred_for_) Centre();
        break;
      default:
        break;
    }
    return false;
  }

 private:
  void Centre() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    centred_for_ = window_->frameGeometry().size();
    window_->move(
        CentredTopLeft(centred_for_, screen->geometry(), screen->virtualGeometry().topLeft()));
    // Centred by its frame, the window stays where the user moves it.
    if (centred_for_ != window_->size()) Retire();
  }

  void Retire() {
    frame_watch_.stop();
    window_->removeEventFilter(this);
    deleteLater();
  }

  static constexpr int kFrameWatchInterval = 20;  // milliseconds
  static constexpr int kFrameWatchTicks = 100;

  QWidget* window_;
  QTimer frame_watch_;
  int frame_watch_ticks_ = 0;
  bool shown_ = false;
  QSize centred_for_;
};

}  // namespace

void CentreOnFirstShow(QWidget* window) { new FirstShowCentring(window); }
