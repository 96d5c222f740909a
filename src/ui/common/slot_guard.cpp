#include "ui/common/slot_guard.h"

#include <QString>

#include "ui/common/message_service.h"

namespace sonalyne {

void ReportSlotFailure(QWidget* parent, const char* what, const char* reason) noexcept {
  try {
    TMessageService::Error(
        parent, QString::fromUtf8(what) + QStringLiteral(" failed:\r\n") + QString::fromUtf8(reason));
  } catch (...) {
    // Out of memory while reporting: nothing more can be shown.
  }
}

}  // namespace sonalyne
