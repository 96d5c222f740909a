#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

namespace sonalyne {

// The size a picture is shown at in a view: a larger one shrunk to fit,
// keeping its proportions; a smaller one at its own size, never enlarged.
QSize OptimalPictureSize(const QSize& picture, const QSize& view);

// The cover picture view: one picture centred on the grey background, scaled
// by OptimalPictureSize in device pixels with a smooth filter, and its hint
// shown when the pointer rests on it. The hint is plain text; it is also what
// screen readers say of the picture, which Tab reaches.
class TCoverView : public QWidget {
  Q_OBJECT

 public:
  static inline const QColor kBackground{216, 216, 216};

  explicit TCoverView(QWidget* parent = nullptr);

  // Shows picture (a null one shows nothing but the background) with its hint
  // (empty: no hint). `spoken` is what screen readers say of it when the hint
  // says nothing.
  void SetPicture(const QImage& picture, const QString& hint, const QString& spoken = QString());
  const QImage& Picture() const { return FPicture; }
  const QString& Hint() const { return FHint; }
  // The size the picture is drawn at, in device pixels.
  QSize ShownSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage FPicture;
  QString FHint;
  // The picture scaled for the current size, made when first painted.
  QImage FScaled;
};

}  // namespace sonalyne
