/*
 * Runs the update check. LoadSettings reads the two addresses, and IsNewerVersionAvailable starts
 * one asynchronous GET of the version file. The reply's readyRead and finished signals collect at
 * most kMaxVersionFileBytes of body. The stored answer callback then receives whether the offered
 * text is newer, together with the text itself. IsNewerVersionAvailableDialog tells the user the
 * result and, on Yes, opens the download page. A non-null FReply marks a check in progress.
 */
#include "ui/update/version_update.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QWidget>

#include "platform/settings/ini_file.h"
#include "sonalyne/version.h"
#include "ui/common/display_text.h"
#include "ui/common/message_service.h"
#include "ui/update/version_compare.h"

namespace sonalyne {
namespace {

// Only web addresses are fetched or opened; a file or other scheme in the
// settings file is no address of a version file.
bool IsWebAddress(const QUrl& url) {
  // Requiring a host rejects texts such as "https:" or relative paths, which can still parse as
  // valid URLs.
  return url.isValid() && !url.host().isEmpty() &&
         (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

}  // namespace

TVersionUpdate::TVersionUpdate(QWidget* owner)
    : QObject(owner), FOwner(owner), FNetwork(new QNetworkAccessManager(this)) {
  setObjectName(QStringLiteral("VersionUpdate"));
}

TVersionUpdate::~TVersionUpdate() {
  // Disconnecting first keeps the finished signal that abort emits from reaching an object being
  // destroyed.
  if (FReply != nullptr) {
    FReply->disconnect(this);
    FReply->abort();
  }
}

void TVersionUpdate::LoadSettings(const TIniFile& ini) {
  FURLVersionFile = ToQString(ini.ReadString(kSettingsSection, kVersionFileKey, "")).trimmed();
  FURLDownload = ToQString(ini.ReadString(kSettingsSection, kDownloadKey, "")).trimmed();
}

QString TVersionUpdate::FileVersion() {
  return QStringLiteral(SONALYNE_VERSION);
}

QString TVersionUpdate::FileDescription() {
  return QCoreApplication::translate("sonalyne::TFormAbout", SONALYNE_DESCRIPTION);
}

QString TVersionUpdate::CompanyName() {
  return QStringLiteral("Korvath");
}

bool TVersionUpdate::IsNewerVersionAvailable(TAnswer answer) {
  const QUrl url(FURLVersionFile, QUrl::StrictMode);
  // Returns false without ever calling answer while a check is running or when either address is
  // not a web address.
  if (FReply != nullptr || !IsWebAddress(url) || !IsWebAddress(QUrl(FURLDownload, QUrl::StrictMode)))
    return false;
  QNetworkRequest request(url);
  // Redirects are followed, but never from https to http.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setTransferTimeout(kTransferTimeoutMilliseconds);
  // Nothing about the user goes with the request: a fixed agent and no
  // language preference (Qt would send the desktop's languages).
  request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Sonalyne"));
  request.setRawHeader("Accept", "text/plain");
  request.setRawHeader("Accept-Language", "*");
  FBody.clear();
  FAnswer = std::move(answer);
  FReply = FNetwork->get(request);
  connect(FReply, &QNetworkReply::readyRead, this, &TVersionUpdate::ReplyReadyRead);
  connect(FReply, &QNetworkReply::finished, this, &TVersionUpdate::ReplyFinished);
  return true;
}

void TVersionUpdate::ReadBody() {
  // Reads at most one byte beyond the limit, so an oversized body is detected without buffering
  // all of it; once over the limit, nothing more is read.
  if (FBody.size() <= kMaxVersionFileBytes) FBody += FReply->read(kMaxVersionFileBytes + 1 - FBody.size());
}

void TVersionUpdate::ReplyReadyRead() {
  if (FReply == nullptr) return;
  ReadBody();
  // No version file is this long: stop the transfer (finished follows).
  if (FBody.size() > kMaxVersionFileBytes) FReply->abort();
}

void TVersionUpdate::ReplyFinished() {
  if (FReply == nullptr) return;
  ReadBody();
  QNetworkReply* reply = FReply;
  // FReply is cleared before the callback runs so the answer may start a new check; deleteLater
  // keeps the reply readable for the status and error read below.
  FReply = nullptr;
  reply->deleteLater();
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // A missing status counts as 0 and so fails, as does a transfer aborted for length.
  const bool fetched = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300 &&
                       FBody.size() <= kMaxVersionFileBytes;
  const QString offered = fetched ? QString::fromUtf8(FBody) : QString();
  const bool newer = fetched && IsVersionNewer(SONALYNE_VERSION, FBody.toStdString());
  FBody.clear();
  // The answer is moved out and cleared before the call, so a check started from inside it keeps
  // its own callback.
  TAnswer answer = std::move(FAnswer);
  FAnswer = nullptr;
  if (answer) answer(newer, offered);
}

bool TVersionUpdate::IsNewerVersionAvailableDialog(const QString& offered) {
  // Compares again from the text alone, so the text passed to the answer can be handed straight
  // in.
  const bool newer = IsVersionNewer(SONALYNE_VERSION, ToUtf8(offered));
  if (!newer) {
    TMessageService::Information(FOwner, tr("No update available."));
    return false;
  }
  //: %1 is the maker's name, %2 the program's description, %3 and %4 versions such as 0.2.0.0.
  const QString text = tr("New version available for %1's %2\r\nCurrent version: %3\r\nNewer version: %4\r\n"
                          "Do you want to download the update now?")
                           .arg(CompanyName(), FileDescription(), FileVersion(), offered.trimmed());
  if (TMessageService::Question(FOwner, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
                                QMessageBox::Information) == QMessageBox::Yes) {
    const QUrl download(FURLDownload, QUrl::StrictMode);
    if (IsWebAddress(download)) QDesktopServices::openUrl(download);
  }
  return true;
}

}  // namespace sonalyne
