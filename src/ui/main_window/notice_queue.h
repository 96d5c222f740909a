#pragma once

#include <QObject>
#include <deque>
#include <functional>

class QWidget;

namespace sonalyne {

// Notices that arrive on their own (the crash report, the update offer, a
// failed audio device) wait here until nothing else is on screen: the owner
// window is shown, no box or dialog of the message service is open, and the
// owner is not busy (a search runs). One shown over another box would be
// lost behind it or never appear at all, and a box that opens by itself
// during a search would block the window when the user closes it. Notices
// run in the order they were posted, one at a time.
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
  // While `busy` is true notices wait; the owner calls ShowWaiting when it ends.
  void WaitWhile(std::function<bool()> busy) { FBusy = std::move(busy); }

 private:
  bool MayShow() const;

  QWidget* FOwner;
  std::deque<std::function<void()>> FNotices;
  bool FShowing = false;
  std::function<bool()> FBusy;
};

}  // namespace sonalyne
