/*
 * Intercepts context-menu events on the watched widget and passes the position to the stored
 * handler, with whether the keyboard asked for the menu. It consumes those events; all other
 * events pass through.
 */
#include "ui/file_actions/context_menu_filter.h"

#include <QContextMenuEvent>

namespace sonalyne {

TContextMenuFilter::TContextMenuFilter(QObject* parent, THandler handler)
    : QObject(parent), FHandler(std::move(handler)) {}

bool TContextMenuFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::ContextMenu) return QObject::eventFilter(watched, event);
  const auto* request = static_cast<QContextMenuEvent*>(event);
  FHandler(request->pos(), request->reason() == QContextMenuEvent::Keyboard);
  return true;
}

}  // namespace sonalyne
