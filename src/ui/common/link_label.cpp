/*
 * Makes a QLabel act as a clickable link and exposes it to accessibility tools as one. The label
 * emits clicked on a left-button release inside it, or on Space, Return or Enter pressed without
 * modifiers. It toggles underlining on pointer enter and leave and draws a focus frame over its
 * normal painting. An accessibility factory, installed once by the first label constructed, wraps
 * each TLinkLabel in TLinkLabelAccessible, whose press action emits the same clicked signal.
 */
#include "ui/common/link_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "ui/common/focus_frame.h"

namespace sonalyne {
namespace {

// What screen readers see of a link label: a link with its text as the name,
// followed by their press action.
class TLinkLabelAccessible : public QAccessibleWidget {
 public:
  explicit TLinkLabelAccessible(TLinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    // An accessible name set explicitly wins; otherwise the label's text names the link.
    if (kind == QAccessible::Name && text.isEmpty()) text = static_cast<const TLinkLabel*>(widget())->text();
    return text;
  }

  QStringList actionNames() const override {
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == pressAction())
      emit static_cast<TLinkLabel*>(widget())->clicked();
    else
      QAccessibleWidget::doAction(action);
  }
};

QAccessibleInterface* LinkLabelAccessible(const QString& className, QObject* object) {
  // The factory is asked about every object; it answers only for this class, matched by its
  // meta-object name including the namespace, and returns null so other objects get their default
  // interface.
  if (className != QLatin1String("sonalyne::TLinkLabel") || !object->isWidgetType()) return nullptr;
  return new TLinkLabelAccessible(static_cast<TLinkLabel*>(object));
}

}  // namespace

TLinkLabel::TLinkLabel(const char* objectName, const QString& text, QWidget* parent) : QLabel(text, parent) {
  static const bool factoryInstalled = (QAccessible::installFactory(LinkLabelAccessible), true);
  (void)factoryInstalled;
  setObjectName(QString::fromLatin1(objectName));
  setTextFormat(Qt::PlainText);
  setCursor(Qt::PointingHandCursor);
  setForegroundRole(QPalette::Link);
  setFocusPolicy(Qt::StrongFocus);
}

void TLinkLabel::LabelHint1LinkMouseEnter() {
  QFont underlined = font();
  underlined.setUnderline(true);
  setFont(underlined);
}

void TLinkLabel::LabelHint1LinkMouseLeave() {
  QFont plain = font();
  plain.setUnderline(false);
  setFont(plain);
}

void TLinkLabel::enterEvent(QEnterEvent* event) {
  LabelHint1LinkMouseEnter();
  QLabel::enterEvent(event);
}

void TLinkLabel::leaveEvent(QEvent* event) {
  LabelHint1LinkMouseLeave();
  QLabel::leaveEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A release outside the label, after dragging off it, does not click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(event);
}

void TLinkLabel::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  if (event->modifiers() == Qt::NoModifier &&
      (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    emit clicked();
    // These keys are consumed here and never passed on to QLabel.
    return;
  }
  QLabel::keyPressEvent(event);
}

void TLinkLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  // The frame is painted after the label's own drawing, so it lies over the text.
  QPainter painter(this);
  DrawFocusFrame(*this, painter);
}

}  // namespace sonalyne
