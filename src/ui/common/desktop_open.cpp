#include "ui/common/desktop_open.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>

namespace sonalyne {

QString FileUri(const std::filesystem::path& fileName) {
  const std::string& bytes = fileName.native();
  const QByteArray encoded = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()))
                                 .toPercentEncoding(QByteArrayLiteral("/"));
  return QStringLiteral("file://") + QString::fromLatin1(encoded);
}

bool OpenWithDesktop(const std::filesystem::path& path) {
  // Percent-encoded bytes that are not UTF-8 stay encoded in the URL, so the
  // desktop gets the name exactly; a URL made from text would replace them.
  return QDesktopServices::openUrl(QUrl::fromEncoded(FileUri(path).toLatin1(), QUrl::StrictMode));
}

}  // namespace sonalyne
