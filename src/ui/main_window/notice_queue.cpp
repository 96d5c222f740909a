/*
 * Keeps posted notices in a deque and runs them from the front for as long as MayShow allows, both
 * from Post and from ShowWaiting, which the message service's queued close signal also calls.
 */
#include "ui/main_window/notice_queue.h"

#include <QWidget>

#include "ui/common/message_service.h"

namespace sonalyne {

TNoticeQueue::TNoticeQueue(QWidget* owner) : QObject(owner), FOwner(owner) {
  // Queued: the box that closed has finished its own work before the next
  // notice opens.
  connect(&TMessageService::Signals(), &TMessageServiceSignals::AllBoxesClosed, this,
          &TNoticeQueue::ShowWaiting, Qt::QueuedConnection);
}

void TNoticeQueue::Post(std::function<void()> notice) {
  FNotices.push_back(std::move(notice));
  ShowWaiting();
}

bool TNoticeQueue::MayShow() const {
  return !FShowing && FOwner->isVisible() && TMessageService::OpenBoxes() == 0 && !(FBusy && FBusy());
}

void TNoticeQueue::ShowWaiting() {
  while (!FNotices.empty() && MayShow()) {
    const std::function<void()> notice = std::move(FNotices.front());
    FNotices.pop_front();
    // FShowing blocks a nested ShowWaiting, such as a Post made from inside the notice, until this
    // one returns; the catch clears it before rethrowing so later notices can still run.
    FShowing = true;
    try {
      notice();
    } catch (...) {
      FShowing = false;
      throw;
    }
    FShowing = false;
  }
}

}  // namespace sonalyne
