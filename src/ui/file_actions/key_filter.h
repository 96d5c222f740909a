#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <utility>

namespace sonalyne {

// Hands chosen keys pressed in a widget to handlers before the widget sees
// them: the results list's Space and Delete (without modifiers), and
// Ctrl+Down and Ctrl+Up between groups.
class TKeyFilter : public QObject {
  Q_OBJECT

 public:
  explicit TKeyFilter(QObject* parent);
  void Handle(int key, std::function<void()> handler, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::map<std::pair<int, int>, std::function<void()>> FHandlers;  // by key and modifiers
};

}  // namespace sonalyne
