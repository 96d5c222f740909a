#include "ui/common/icons.h"

#include <QApplication>
#include <QFileInfo>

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
  if (!theme.isEmpty() && theme != QLatin1String("hicolor")) return false;
  for (const QString& folder : QIcon::themeSearchPaths()) {
    if (QFileInfo::exists(folder + QStringLiteral("/Adwaita/index.theme"))) {
      QIcon::setThemeName(QStringLiteral("Adwaita"));
      return true;
    }
  }
  return false;
}

}  // namespace

QIcon ApplicationIcon() {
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
