// Width of the self-sizing labels.
#include "window/caption_label.h"

#include <QEvent>

void CaptionLabel::setText(const QString& caption) {
  QLabel::setText(caption);
  FitWidthToCaption();
}

void CaptionLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  // Font and style changes alter the size hint, so the width is fitted again.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    FitWidthToCaption();
  }
}

void CaptionLabel::FitWidthToCaption() { resize(sizeHint().width(), height()); }
