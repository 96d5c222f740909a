#include "ui/common/desktop_open.h"

#include <QDesktopServices>
#include <QUrl>

#include "ui/common/display_text.h"

namespace sonalyne {

bool OpenWithDesktop(const std::filesystem::path& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(PathToDisplay(path)));
}

}  // namespace sonalyne
