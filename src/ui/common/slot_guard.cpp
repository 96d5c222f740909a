#include "ui/common/slot_guard.h"

#include <QCoreApplication>
#include <QString>

#include "ui/common/message_service.h"

namespace sonalyne {

void ReportSlotFailure(QWidget* parent, const char* what, const char* reason) noexcept {
  try {
    //: %1 names the part of the program that failed, %2 says why.
    TMessageService::Error(parent, QCoreApplication::translate("SlotGuard", "%1 failed:\r\n%2")
                                       .arg(QString::fromUtf8(what), QString::fromUtf8(reason)));
  } catch (...) {
    // Out of memory while reporting: nothing more can be shown.
  }
}

}  // namespace sonalyne
