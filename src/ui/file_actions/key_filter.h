#pragma once

#include <QObject>
#include <functional>
#include <map>

namespace sonalyne {

// Hands chosen keys pressed in a widget (without modifiers) to handlers
// before the widget sees them: the results list's Space and Delete.
class TKeyFilter : public QObject {
  Q_OBJECT

 public:
  explicit TKeyFilter(QObject* parent);
  void Handle(int key, std::function<void()> handler);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::map<int, std::function<void()>> FHandlers;
};

}  // namespace sonalyne
