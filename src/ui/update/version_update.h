#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QWidget;

namespace sonalyne {

class TIniFile;

// Asks a small plain-text version file on the web whether a newer version of
// the program exists and offers to open the download page. Both addresses are
// settings ("Update" / "Version file URL" and "Download URL"); while either is
// empty nothing is ever sent. The request runs in the background on this
// thread's event loop, so a slow or absent server never holds up the window,
// and every failure is silent.
class TVersionUpdate : public QObject {
  Q_OBJECT

 public:
  // Bytes of the version file read at most; a longer answer is no version file.
  static constexpr qsizetype kMaxVersionFileBytes = 512;
  static constexpr int kTransferTimeoutMilliseconds = 10000;
  // Where the two addresses are kept in the settings file.
  static constexpr const char* kSettingsSection = "Update";
  static constexpr const char* kVersionFileKey = "Version file URL";
  static constexpr const char* kDownloadKey = "Download URL";

  // owner: the window the dialog belongs to.
  explicit TVersionUpdate(QWidget* owner);
  ~TVersionUpdate() override;
  TVersionUpdate(const TVersionUpdate&) = delete;
  TVersionUpdate& operator=(const TVersionUpdate&) = delete;

  const QString& URLVersionFile() const { return FURLVersionFile; }
  const QString& URLDownload() const { return FURLDownload; }
  void SetURLVersionFile(const QString& url) { FURLVersionFile = url; }
  void SetURLDownload(const QString& url) { FURLDownload = url; }
  // The two addresses from the settings file.
  void LoadSettings(const TIniFile& ini);

  // The program's own version ("0.1.0.0"), description and maker.
  static QString FileVersion();
  static QString FileDescription();
  static QString CompanyName();

  // Starts fetching the version file. `answer` runs on this thread when the
  // fetch ended: newer tells whether the file names a later version than
  // FileVersion, offered is the file's text (empty after any failure). False,
  // and no answer, when no check starts: an address is missing or not http or
  // https, or a check is running.
  using TAnswer = std::function<void(bool newer, const QString& offered)>;
  bool IsNewerVersionAvailable(TAnswer answer);
  // Tells the user about the offered version: when it is newer, asks whether
  // to open the download page and opens it on Yes; otherwise says that no
  // update is available. Returns whether it was newer.
  bool IsNewerVersionAvailableDialog(const QString& offered);
  // A fetch is under way.
  bool Checking() const { return FReply != nullptr; }

 private:
  void ReplyReadyRead();
  void ReplyFinished();
  // Reads what the reply holds, up to one byte past the limit.
  void ReadBody();

  QWidget* FOwner;
  QString FURLVersionFile;
  QString FURLDownload;
  QNetworkAccessManager* FNetwork;  // child of this object
  QNetworkReply* FReply = nullptr;  // the running fetch, child of FNetwork
  QByteArray FBody;
  TAnswer FAnswer;
};

}  // namespace sonalyne
