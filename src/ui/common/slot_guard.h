#pragma once

#include <exception>

class QWidget;

namespace sonalyne {

// Shows that `what` failed in an error box; never throws.
void ReportSlotFailure(QWidget* parent, const char* what, const char* reason) noexcept;

// Runs the body of a slot or event handler: no exception crosses into Qt's
// event loop; one that comes out of the body is shown in an error box that
// names the handler.
template <typename TBody>
void GuardSlot(QWidget* parent, const char* what, TBody&& body) noexcept {
  try {
    body();
  } catch (const std::exception& error) {
    ReportSlotFailure(parent, what, error.what());
  } catch (...) {
    ReportSlotFailure(parent, what, "unknown error");
  }
}

}  // namespace sonalyne
