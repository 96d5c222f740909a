#pragma once

#include <QObject>
#include <deque>
#include <functional>

class QWidget;

namespace sonalyne {

// Notices that arrive on their own (the crash report, the update offer, a
// failed audio device) wait here until nothing else is on screen: the owner
// window is shown and no box or dialog of the message service is open. One
// shown over another box would be lost behind it or never appear at all.
// Notices run in the order they were posted, one at a time.
class TNoticeQueue : public QObject {
  Q_OBJECT

 public:
  explicit TNoticeQueue(QWidget* owner);

  // Runs `notice` now when nothing is in the way, else once nothing is.
  void Post(std::function<void()> notice);
  // Runs what waits, as far as nothing is in the way; the owner calls it when
  // it is shown.
  void ShowWaiting();
  size_t Waiting() const { return FNotices.size(); }

 private:
  bool MayShow() const;

  QWidget* FOwner;
  std::deque<std::function<void()>> FNotices;
  bool FShowing = false;
};

}  // namespace sonalyne
