// A label whose width follows its caption: writing the caption sizes the label to the
// text at its font, growing or shrinking towards the right; the height stays.
#pragma once

#include <QLabel>

class CaptionLabel : public QLabel {
  Q_OBJECT
  // Declared again so that a stored layout writes the caption through setText below.
  Q_PROPERTY(QString text READ text WRITE setText)

 public:
  using QLabel::QLabel;

  // Hides QLabel::setText: the layout loader and the window write captions through
  // this class, so every caption written resizes the label.
  void setText(const QString& caption);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void FitWidthToCaption();
};
