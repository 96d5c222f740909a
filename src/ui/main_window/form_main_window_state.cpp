// The main window's size, place and maximised state, kept between starts.
#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

#include "platform/settings/ini_file.h"
#include "platform/settings/settings_folder.h"
#include "ui/main_window/form_main.h"

namespace sonalyne {
namespace {

constexpr const char* kWindowSection = "Main window";
// Room the window's frame and the tool bar's own margins take.
constexpr int kFrameAllowance = 32;
// Room a task bar or panel usually takes from the screen's height.
constexpr int kPanelAllowance = 48;

QRect AvailableArea(const QWidget& window) {
  const QScreen* screen = window.screen() != nullptr ? window.screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
}

// True when enough of the rectangle lies on some screen to be grabbed.
bool OnSomeScreen(const QRect& rect) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect shared = screen->availableGeometry().intersected(rect);
    if (shared.width() >= 100 && shared.height() >= 50) return true;
  }
  return false;
}

}  // namespace

QSize TFormMain::DefaultWindowSize() const {
  // Wide enough for every tool-bar button, and never larger than the screen.
  const QRect area = AvailableArea(*this);
  const int width = std::max(size().width(), ToolBar1->sizeHint().width() + kFrameAllowance);
  const int height = size().height();
  return {std::min(width, area.width()), std::min(height, std::max(area.height() - kPanelAllowance, 1))};
}

void TFormMain::ShowAsLastTime() {
  const TIniFile ini(SettingsFileName());
  const QRect area = AvailableArea(*this);
  // The first start opens maximised; un-maximised, the window has the
  // default size in the middle of the screen.
  const bool maximized = ini.ReadBool(kWindowSection, "Maximized", true);
  QRect rect(QPoint(), DefaultWindowSize());
  rect.moveCenter(area.center());
  const QRect stored(ini.ReadInteger(kWindowSection, "Left", rect.left()),
                     ini.ReadInteger(kWindowSection, "Top", rect.top()),
                     ini.ReadInteger(kWindowSection, "Width", rect.width()),
                     ini.ReadInteger(kWindowSection, "Height", rect.height()));
  // A place on a screen that is no longer there, or a size that no longer
  // fits, gives way to the default.
  if (stored.width() >= 200 && stored.height() >= 150 && stored.width() <= area.width() &&
      stored.height() <= area.height() && OnSomeScreen(stored))
    rect = stored;
  setGeometry(rect);
  if (maximized)
    showMaximized();
  else
    showNormal();
}

void TFormMain::SaveWindowState(TIniFile& ini) const {
  // The size to return to from maximised is the one worth keeping.
  const QRect rect = isMaximized() ? normalGeometry() : geometry();
  if (rect.isValid()) {
    ini.WriteInteger(kWindowSection, "Left", rect.left());
    ini.WriteInteger(kWindowSection, "Top", rect.top());
    ini.WriteInteger(kWindowSection, "Width", rect.width());
    ini.WriteInteger(kWindowSection, "Height", rect.height());
  }
  ini.WriteBool(kWindowSection, "Maximized", isMaximized());
}

}  // namespace sonalyne
