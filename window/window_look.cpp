// Style and font of the application.
#include "window/window_look.h"

#include <QApplication>
#include <QFont>
#include <QStyle>
#include <QStyleFactory>

QFont WindowFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);  // scaled by Qt with the display, like every size of the layout
  return font;
}

void UseWindowLook() {
  // The default style puts a group box's caption above its frame, over the first row.
  if (QStyle* windows = QStyleFactory::create(QStringLiteral("Windows"))) {
    QApplication::setStyle(windows);
  }
  QApplication::setFont(WindowFont());
}
