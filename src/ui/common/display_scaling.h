#pragma once

#include <QByteArray>
#include <QSize>
#include <filesystem>

class QWidget;

namespace sonalyne {

// Designed sizes are pixels at 96 pixels per inch. Qt already draws logical
// pixels at the screen's device pixel ratio, so a designed pixel is one
// logical pixel as long as DisplayScaling is 96 x that ratio; only a window
// that had to be fitted to a smaller monitor makes them differ.
constexpr int kDesignedPpi = 96;
// Room left for the desktop's panel when a window is fitted to its monitor.
constexpr int kPanelReserve = 48;

// The scaling all windows use, in pixels per inch (one per process). Until it
// is set it is 96 x the primary screen's device pixel ratio.
int DisplayScaling();
void SetDisplayScaling(int ppi);
// 96 x the primary screen's device pixel ratio.
int DisplayScalingFromScreen();

// "Display"/"Scaling" of the settings file: pixels per inch, 0 = from the display.
int ReadDisplayScalingSetting(const std::filesystem::path& settingsFile);
// QT_SCALE_FACTOR for a non-zero setting ("1.5" for 144).
QByteArray ScaleFactorText(int ppi);
// Makes Qt draw at the setting instead of the screen's own ratio; must run
// before the application object exists. A setting of 0 changes nothing.
void ApplyDisplayScalingSetting(int ppi);

// The scaling a window of `designed` size (at 96 ppi) can use on a monitor of
// `monitor` device pixels: ppi when the scaled window fits (its height with
// room for the panel), else the largest that fits. 96 is kept as it is.
int FitScalingToMonitor(QSize designed, int ppi, QSize monitor);

// Round(value * numerator / denominator), the integer scaling of sizes.
int MulDiv(int value, int numerator, int denominator);

// Designed pixels as logical pixels at the current DisplayScaling. Windows are
// built at designed pixels and scaled by ScaleFormForDisplay; this is for
// sizes computed after that.
int DesignedToLogical(int designed);

// Column widths are stored at 96 ppi: a width of `pixels` device pixels at
// `ppi` is stored as round(pixels x 96 / ppi), and comes back as
// stored x ppi / 96.
int ColumnWidthToStored(int pixels, int ppi);
int StoredColumnWidthToPixels(int stored, int ppi);

// Scales one window for the display and returns the scaling used: fits ppi to
// the monitor under the pointer, shrinks the window's size, fonts, tool-bar
// images, list columns and fixed-size controls when the fitted value is below
// what Qt draws at, and centres the window on that monitor. 96 does nothing.
int ScaleFormForDisplay(QWidget& form, QSize designed, int ppi);

}  // namespace sonalyne
