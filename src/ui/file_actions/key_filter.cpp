/*
 * Maps key and modifier pairs to handlers. A press that matches a registered pair runs its handler
 * and is consumed; any other press reaches the widget.
 */
#include "ui/file_actions/key_filter.h"

#include <QKeyEvent>

namespace sonalyne {

TKeyFilter::TKeyFilter(QObject* parent) : QObject(parent) {}

void TKeyFilter::Handle(int key, std::function<void()> handler, Qt::KeyboardModifiers modifiers) {
  FHandlers[{key, static_cast<int>(modifiers.toInt())}] = std::move(handler);
}

bool TKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  const auto* press = static_cast<QKeyEvent*>(event);
  // Dropping the keypad flag makes keypad keys match the same entry as the main keys, so keypad
  // Delete counts as Delete.
  const Qt::KeyboardModifiers modifiers = press->modifiers() & ~Qt::KeypadModifier;
  const auto handler = FHandlers.find({press->key(), static_cast<int>(modifiers.toInt())});
  if (handler == FHandlers.end()) return QObject::eventFilter(watched, event);
  handler->second();
  return true;
}

}  // namespace sonalyne
