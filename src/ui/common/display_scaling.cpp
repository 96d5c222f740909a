/*
 * Keeps the one pixels-per-inch value all windows use, reads and applies the user's setting before
 * Qt starts, and scales windows designed at 96 ppi. The setting is read and put into Qt's
 * environment before the application object exists; SetDisplayScaling then records it, and
 * ScaleFormForDisplay later fits it to a monitor and, through ScaleControls, resizes what layouts
 * do not derive from the font. Column widths are kept at 96 ppi and converted with MulDiv.
 */
#include "ui/common/display_scaling.h"

#include <QCursor>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QToolBar>
#include <QTreeWidget>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/settings/ini_file.h"

namespace sonalyne {
namespace {

int GDisplayScaling = 0;  // 0 until set or first asked; user-interface thread only

QScreen* ScreenUnderPointer() {
  // A pointer over no screen falls back to the primary screen.
  QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

double PixelRatio(const QScreen* screen) {
  return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

int ScaledSize(int size, double factor) {
  // Never below 1: a size of 1 at factor 0.4 rounds to 0 and is kept at 1.
  return std::max(1, static_cast<int>(std::lround(size * factor)));
}

// The proportional part of scaling: everything Qt's layouts do not derive
// from the font is multiplied by factor.
void ScaleControls(QWidget& form, double factor) {
  QFont font = form.font();
  // A point size is scaled exactly; a pixel-sized font in whole pixels; a font with neither is set
  // back unchanged.
  if (font.pointSizeF() > 0)
    font.setPointSizeF(font.pointSizeF() * factor);
  else if (font.pixelSize() > 0)
    font.setPixelSize(ScaledSize(font.pixelSize(), factor));
  form.setFont(font);
  for (QToolBar* toolBar : form.findChildren<QToolBar*>()) {
    const QSize icon = toolBar->iconSize();
    toolBar->setIconSize(QSize(ScaledSize(icon.width(), factor), ScaledSize(icon.height(), factor)));
  }
  for (QTreeWidget* list : form.findChildren<QTreeWidget*>()) {
    QHeaderView* header = list->header();
    for (int i = 0; i < header->count(); ++i)
      header->resizeSection(i, ScaledSize(header->sectionSize(i), factor));
  }
  for (QWidget* control : form.findChildren<QWidget*>()) {
    // Only fixed-size controls (minimum equals maximum, not zero); others follow their layouts.
    if (control->minimumSize() == control->maximumSize() && control->minimumSize() != QSize(0, 0)) {
      const QSize fixed = control->minimumSize();
      control->setFixedSize(ScaledSize(fixed.width(), factor), ScaledSize(fixed.height(), factor));
    }
  }
}

}  // namespace

int DisplayScaling() {
  // Worked out on first use when nothing was set.
  if (GDisplayScaling == 0) GDisplayScaling = DisplayScalingFromScreen();
  return GDisplayScaling;
}

void SetDisplayScaling(int ppi) {
  GDisplayScaling = ppi;
}

int DisplayScalingFromScreen() {
  // A device pixel ratio of 1.5 gives 144.
  return static_cast<int>(std::lround(kDesignedPpi * PixelRatio(QGuiApplication::primaryScreen())));
}

int ReadDisplayScalingSetting(const std::filesystem::path& settingsFile) {
  const TIniFile ini(settingsFile);
  const int ppi = ini.ReadInteger("Display", "Scaling", 0);
  // Values Qt cannot draw at count as "from the display".
  return ppi >= 24 && ppi <= 960 ? ppi : 0;
}

QByteArray ScaleFactorText(int ppi) {
  // 120 gives "1.25", 144 gives "1.5".
  return QByteArray::number(static_cast<double>(ppi) / kDesignedPpi, 'g', 6);
}

void ApplyDisplayScalingSetting(int ppi) {
  if (ppi == 0) return;
  // The screen's own ratio would multiply with the factor; the setting replaces it.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qputenv("QT_SCALE_FACTOR", ScaleFactorText(ppi));
}

int MulDiv(int value, int numerator, int denominator) {
  if (denominator == 0) return -1;
  // In double, so value times numerator cannot overflow an int: MulDiv(300, 144, 96) is 450.
  const double exact = static_cast<double>(value) * numerator / denominator;
  return static_cast<int>(std::lround(exact));
}

int FitScalingToMonitor(QSize designed, int ppi, QSize monitor) {
  // 96 is returned even when the window does not fit.
  if (ppi == kDesignedPpi) return ppi;
  if (designed.width() <= 0 || designed.height() <= 0) return ppi;
  const int room = monitor.height() - kPanelReserve;
  if (monitor.width() >= MulDiv(designed.width(), ppi, kDesignedPpi) &&
      room >= MulDiv(designed.height(), ppi, kDesignedPpi))
    return ppi;
  // Designed 1000x700 at 192 on a 1366x768 monitor: room 720, 2000x1400 does not fit; by width
  // trunc(131.1) is 131, by height trunc(98.7) is 98, so 98. Truncation keeps the result at or
  // below what fits.
  const auto byWidth =
      static_cast<int>(std::trunc(static_cast<double>(monitor.width()) / designed.width() * kDesignedPpi));
  const auto byHeight =
      static_cast<int>(std::trunc(static_cast<double>(room) / designed.height() * kDesignedPpi));
  return std::min(byWidth, byHeight);
}

int DesignedToLogical(int designed) {
  const double logicalPpi = kDesignedPpi * PixelRatio(QGuiApplication::primaryScreen());
  // Scaling 120 at ratio 1.5 (logical 144) turns 100 designed pixels into 83 logical ones.
  return static_cast<int>(std::lround(designed * DisplayScaling() / logicalPpi));
}

int ColumnWidthToStored(int pixels, int ppi) {
  return MulDiv(pixels, kDesignedPpi, ppi);
}

int StoredColumnWidthToPixels(int stored, int ppi) {
  return MulDiv(stored, ppi, kDesignedPpi);
}

int ScaleFormForDisplay(QWidget& form, QSize designed, int ppi) {
  if (ppi == kDesignedPpi) return ppi;
  QScreen* screen = ScreenUnderPointer();
  const double ratio = PixelRatio(screen);
  // The screen's geometry is logical, so it is multiplied by the ratio to compare in device
  // pixels.
  const QSize monitor = screen != nullptr ? screen->geometry().size() * ratio : designed;
  const int fitted = FitScalingToMonitor(designed, ppi, monitor);
  // Qt already draws at ratio x 96; only the rest is left to scale here.
  const double factor = fitted / (kDesignedPpi * ratio);
  // Within half a percent the controls are left as they are.
  if (std::abs(factor - 1.0) > 0.005) ScaleControls(form, factor);
  const QSize size(ScaledSize(designed.width(), fitted / (kDesignedPpi * ratio)),
                   ScaledSize(designed.height(), fitted / (kDesignedPpi * ratio)));
  // Never smaller than the layout's minimum.
  form.resize(size.expandedTo(form.minimumSizeHint()));
  if (screen != nullptr) {
    QRect frame(QPoint(0, 0), form.size());
    // Centred on the area the desktop's panels leave free.
    frame.moveCenter(screen->availableGeometry().center());
    form.move(frame.topLeft());
  }
  return fitted;
}

}  // namespace sonalyne
