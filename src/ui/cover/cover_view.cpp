/*
 * Sizes and paints a cover picture. OptimalPictureSize picks the drawn size in device pixels, and
 * SetPicture stores the picture and hint and drops the cached scaled copy. paintEvent rescales
 * only when that size or the pixel ratio has changed, then centres the copy on the grey background
 * and draws the focus frame.
 */
#include "ui/cover/cover_view.h"

#include <QPainter>
#include <QTextDocument>
#include <algorithm>

#include "ui/common/focus_frame.h"

namespace sonalyne {

QSize OptimalPictureSize(const QSize& picture, const QSize& view) {
  if (picture.isEmpty() || view.isEmpty()) return QSize(0, 0);
  if (picture.width() <= view.width() && picture.height() <= view.height()) return picture;
  // Example: a 1000x500 picture in a 400x400 view scales to 400x200.
  const QSize fitted = picture.scaled(view, Qt::KeepAspectRatio);
  // A very thin picture still keeps a line of pixels.
  return fitted.expandedTo(QSize(1, 1));
}

TCoverView::TCoverView(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  setFocusPolicy(Qt::TabFocus);
  QPalette background = palette();
  background.setColor(QPalette::Window, kBackground);
  setPalette(background);
}

void TCoverView::SetPicture(const QImage& picture, const QString& hint, const QString& spoken) {
  FPicture = picture;
  FHint = hint;
  FScaled = QImage();
  // A tooltip would read markup in the text; the hint comes from a file.
  setToolTip(hint.isEmpty() ? QString() : Qt::convertFromPlainText(hint, Qt::WhiteSpaceNormal));
  setAccessibleDescription(hint.isEmpty() ? spoken : hint);
  update();
}

QSize TCoverView::ShownSize() const {
  const qreal ratio = devicePixelRatioF();
  // Widget size times the pixel ratio, truncated: a 300x200 widget at ratio 2 gives 600x400 device
  // pixels.
  const QSize device(static_cast<int>(width() * ratio), static_cast<int>(height() * ratio));
  return OptimalPictureSize(FPicture.size(), device);
}

void TCoverView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  const QSize shown = ShownSize();
  if (!FPicture.isNull() && !shown.isEmpty()) {
    const qreal ratio = devicePixelRatioF();
    if (FScaled.size() != shown || !qFuzzyCompare(FScaled.devicePixelRatio(), ratio)) {
      FScaled = shown == FPicture.size()
                    ? FPicture
                    : FPicture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      FScaled.setDevicePixelRatio(ratio);
    }
    // Dividing by the ratio turns device pixels back into logical ones for centring: 600x300 at
    // ratio 2 is 300x150.
    const QSizeF logical = QSizeF(shown) / ratio;
    const QPointF topLeft((width() - logical.width()) / 2.0, (height() - logical.height()) / 2.0);
    painter.drawImage(topLeft, FScaled);
  }
  DrawFocusFrame(*this, painter);
}

}  // namespace sonalyne
