#pragma once

#include <QObject>
#include <QPoint>
#include <functional>

namespace sonalyne {

// Hands the context-menu requests of a widget (right button, menu key) to a
// handler with the point in the widget's coordinates; the widget never sees
// them.
class TContextMenuFilter : public QObject {
  Q_OBJECT

 public:
  // byKeyboard: the request came from the keyboard, so the point is where
  // the widget put it, not where the pointer is.
  using THandler = std::function<void(QPoint point, bool byKeyboard)>;

  TContextMenuFilter(QObject* parent, THandler handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  THandler FHandler;
};

}  // namespace sonalyne
