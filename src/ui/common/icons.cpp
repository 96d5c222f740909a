/*
 * Supplies the program's icons: the application icon from compiled-in resources, theme icons with
 * a Qt standard-icon fallback, and a padlock drawn by hand when the theme has none. Each function
 * that looks up theme icons runs UseCommonThemeWhenNoneIsSet once before its first lookup, and
 * that call may switch the theme name so action icons can be found. The resources are registered
 * once, on the first call of ApplicationIcon.
 */
#include "ui/common/icons.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

// Resources of a static library are registered by name, outside any namespace.
static void RegisterSonalyneResources() {
  Q_INIT_RESOURCE(sonalyne);
}

namespace sonalyne {
namespace {

// A desktop session without a theme of its own leaves only "hicolor", which
// has no action icons; the common desktop theme has them when installed.
bool UseCommonThemeWhenNoneIsSet() {
  const QString theme = QIcon::themeName();
  // A theme that is set and is not the bare fallback is left alone; otherwise the search stops at
  // the first search path holding the theme named below.
  if (!theme.isEmpty() && theme != QLatin1String("hicolor")) return false;
  for (const QString& folder : QIcon::themeSearchPaths()) {
    if (QFileInfo::exists(folder + QStringLiteral("/Adwaita/index.theme"))) {
      QIcon::setThemeName(QStringLiteral("Adwaita"));
      return true;
    }
  }
  return false;
}

// A closed padlock drawn for one size: a shackle over a body with a keyhole.
QPixmap DrawLock(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Shapes are laid out on a 16-unit grid scaled to the pixmap: at size 32 one unit is 2 pixels.
  const double unit = size / 16.0;
  QPen shackle(QColor(90, 90, 96), 1.8 * unit);
  painter.setPen(shackle);
  painter.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree, so 0 to 180*16 draws the upper half of the
  // ellipse as the shackle's curve.
  painter.drawArc(QRectF(4.5 * unit, 1.5 * unit, 7 * unit, 9 * unit), 0, 180 * 16);
  painter.drawLine(QPointF(4.5 * unit, 6 * unit), QPointF(4.5 * unit, 7.5 * unit));
  painter.drawLine(QPointF(11.5 * unit, 6 * unit), QPointF(11.5 * unit, 7.5 * unit));
  painter.setPen(QPen(QColor(120, 88, 20), unit));
  painter.setBrush(QColor(222, 176, 60));
  painter.drawRoundedRect(QRectF(2.5 * unit, 7 * unit, 11 * unit, 8 * unit), 1.5 * unit, 1.5 * unit);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(90, 64, 12));
  painter.drawEllipse(QPointF(8 * unit, 10.3 * unit), 1.3 * unit, 1.3 * unit);
  painter.drawRect(QRectF(7.4 * unit, 10.5 * unit, 1.2 * unit, 2.8 * unit));
  return pixmap;
}

bool HasThemeIcon(const char* freedesktopName) {
  // The static makes only the first call of this function run the theme choice.
  static const bool themeChosen = UseCommonThemeWhenNoneIsSet();
  (void)themeChosen;
  const QIcon themed = QIcon::fromTheme(QString::fromLatin1(freedesktopName));
  // An icon counts as present only if it is not null and lists at least one size.
  return !themed.isNull() && !themed.availableSizes().isEmpty();
}

}  // namespace

QIcon ApplicationIcon() {
  // The comma expression registers the resources on the first call only, before any file is added.
  static const bool registered = (RegisterSonalyneResources(), true);
  (void)registered;
  QIcon icon;
  for (const int size : {16, 24, 32, 48, 64, 256})
    icon.addFile(QStringLiteral(":/sonalyne/icons/sonalyne-%1.png").arg(size), QSize(size, size));
  return icon;
}

QIcon ThemeIcon(const char* freedesktopName, QStyle::StandardPixmap fallback) {
  static const bool themeChosen = UseCommonThemeWhenNoneIsSet();
  (void)themeChosen;
  const QIcon themed = QIcon::fromTheme(QString::fromLatin1(freedesktopName));
  if (!themed.isNull() && !themed.availableSizes().isEmpty()) return themed;
  return QApplication::style()->standardIcon(fallback);
}

}  // namespace sonalyne

namespace sonalyne {

QIcon LockIcon() {
  // Otherwise the padlock is drawn at four sizes, and QIcon picks the pixmap nearest the size
  // asked for.
  if (HasThemeIcon("object-locked")) return QIcon::fromTheme(QStringLiteral("object-locked"));
  QIcon icon;
  for (const int size : {16, 22, 32, 48})
    icon.addPixmap(DrawLock(size));
  return icon;
}

QIcon ReviewIcon() {
  return ThemeIcon("dialog-warning", QStyle::SP_MessageBoxWarning);
}

QIcon OtherNamesIcon() {
  return ThemeIcon("emblem-symbolic-link", QStyle::SP_FileLinkIcon);
}

}  // namespace sonalyne
