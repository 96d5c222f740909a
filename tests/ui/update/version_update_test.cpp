// The update check at start, against a small web server on this computer.
#include "ui/update/version_update.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QToolButton>
#include <map>

#include "search/workers/debug_file.h"
#include "support/temp_dir.h"
#include "ui/common/display_text.h"
#include "ui/location/form_select_location.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/notice_queue.h"
#include "ui/support/stand_in_decoder.h"
#include "ui/support/ui_test_environment.h"

namespace sonalyne {
namespace {

// The upper bound on every waiting check below, in milliseconds; the QTRY macros return as soon as
// their condition holds.
constexpr int kWaitMs = 20000;

// Answers GET requests on 127.0.0.1 from a table of paths; a path without an
// answer is left waiting, as a server that never replies.
class TVersionServer : public QObject {
  Q_OBJECT

 public:
  // The key is the second word of the request line, such as "/version.txt". The value is written
  // back byte for byte, status line and headers included.
  std::map<QByteArray, QByteArray> Answers;  // path -> the whole response
  QList<QByteArray> Requests;                // what came in, headers included

  // With no port given, listen takes a free port on the loopback address. Each accepted socket is
  // parented to this object, so it is destroyed with the server.
  TVersionServer() {
    FServer.listen(QHostAddress::LocalHost);
    connect(&FServer, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
      }
    });
  }

  QString Url(const char* path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(FServer.serverPort()).arg(QLatin1String(path));
  }

  static QByteArray Ok(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  }

 private:
  // A request can arrive in several chunks, so bytes pile up per socket until the blank line that
  // ends the headers. "GET /old HTTP/1.1" splits on spaces to the path "/old". A path without an
  // answer gets nothing back, and the connection stays open.
  void Read(QTcpSocket* socket) {
    QByteArray& request = FPending[socket];
    request += socket->readAll();
    if (!request.contains("\r\n\r\n")) return;
    Requests << request;
    const QByteArray path = request.split(' ').value(1);
    const auto answer = Answers.find(path);
    if (answer == Answers.end()) return;
    socket->write(answer->second);
    socket->disconnectFromHost();
  }

  QTcpServer FServer;
  std::map<QTcpSocket*, QByteArray> FPending;
};

// The download address lies under the reserved .invalid domain, so it never resolves to a real
// host.
void WriteUpdateSettings(const test::TUiTestEnvironment& environment, const QString& versionFile) {
  environment.WriteSettings("[Update]\r\nVersion file URL=" + versionFile.toStdString() +
                            "\r\nDownload URL=https://example.invalid/download\r\n");
}

}  // namespace

class TVersionUpdateTest : public QObject {
  Q_OBJECT

 private slots:
  void ANewerVersionIsOffered() {
    const test::TUiTestEnvironment environment;
    TVersionServer server;
    server.Answers["/version.txt"] = TVersionServer::Ok("99.0.0.0\r\n");
    WriteUpdateSettings(environment, server.Url("/version.txt"));
    TFormMain window;
    // ClearScript is called after the window is built, so only messages raised from here on are
    // recorded.
    TMessageService::ClearScript();
    window.show();
    // No is the answer: the download page is not opened.
    QTRY_COMPARE_WITH_TIMEOUT(test::ShownTexts(TMessageKind::Question).size(), 1, kWaitMs);
    QCOMPARE(test::ShownTexts(TMessageKind::Question).front(),
             QStringLiteral("New version available for Korvath's ") + TVersionUpdate::FileDescription() +
                 QStringLiteral("\r\nCurrent version: ") + TVersionUpdate::FileVersion() +
                 QStringLiteral("\r\nNewer version: 99.0.0.0\r\nDo you want to download the update now?"));
    // The offer must let the user refuse; Yes and No are the only buttons.
    QCOMPARE(TMessageService::Shown().front().Buttons, QMessageBox::Yes | QMessageBox::No);
    // One plain GET that says nothing about the user.
    QCOMPARE(server.Requests.size(), 1);
    const QByteArray& request = server.Requests.front();
    QVERIFY(request.startsWith("GET /version.txt HTTP/1.1\r\n"));
    QVERIFY(request.contains("User-Agent: Sonalyne\r\n"));
    QVERIFY(request.contains("Accept-Language: *\r\n"));
  }

  void AnOfferThatArrivesWhileABoxIsOpenWaitsForIt() {
    const test::TUiTestEnvironment environment;
    TVersionServer server;
    server.Answers["/version.txt"] = TVersionServer::Ok("99.0.0.0");
    WriteUpdateSettings(environment, server.Url("/version.txt"));
    {
      // Answered before the window is on screen: kept, not dropped.
      TFormMain window;
      TMessageService::ClearScript();
      // The check finishes before the window is shown, and the offer waits in the notice queue
      // instead of being shown on a hidden window.
      QTRY_VERIFY_WITH_TIMEOUT(!window.VersionUpdate->Checking(), kWaitMs);
      QVERIFY(TMessageService::Shown().isEmpty());
      QCOMPARE(window.Notices().Waiting(), size_t{1});
      window.show();
      QTRY_COMPARE_WITH_TIMEOUT(test::ShownTexts(TMessageKind::Question).size(), 1, kWaitMs);
    }
    {
      // Answered during a search: shown when the search ends, never over it.
      const std::filesystem::path library = environment.MakeFolder("library");
      // The library holds one file, so the search has something to hand to the decoder.
      test::WriteFile(library / "one.mp3", "1");
      TFormMain window;
      window.show();
      const test::TStandInDecoder decoder;
      decoder.InstallIn(window.SearchRun());
      TMessageService::ClearScript();
      // The search asks for a location first. The handler picks the folder option with the library
      // path and accepts, so the search starts without a real dialog.
      TMessageService::SetNextDialogHandler([&](QDialog& dialog) {
        auto& location = dynamic_cast<TFormSelectLocation&>(dialog);
        location.RadioButtonFolder->setChecked(true);
        location.EditFolder->setText(PathToDisplay(library));
        return static_cast<int>(QDialog::Accepted);
      });
      window.ToolButtonFind->click();
      QTRY_VERIFY_WITH_TIMEOUT(!window.VersionUpdate->Checking(), kWaitMs);
      // A decoder call shows the search is running after the version answer came in, so a question
      // shown now would have appeared over the search.
      QTRY_VERIFY_WITH_TIMEOUT(decoder.Calls->load() > 0, kWaitMs);
      QVERIFY(test::ShownTexts(TMessageKind::Question).isEmpty());
      QSignalSpy finished(&window, &TFormMain::SearchFinished);
      // Stopping asks a question, and this Yes answers it. That is why two questions are expected
      // below, with the offer as the later one.
      TMessageService::SetNextAnswer(QMessageBox::Yes);
      window.ToolButtonStop->click();
      QVERIFY(finished.wait(kWaitMs));
      QTRY_COMPARE_WITH_TIMEOUT(test::ShownTexts(TMessageKind::Question).size(), 2, kWaitMs);
      QVERIFY(test::ShownTexts(TMessageKind::Question).last().contains(QStringLiteral("Newer version")));
    }
    // Answered while the crash report is open: shown once it has closed.
    std::filesystem::create_directories(environment.SettingsFolder());
    // Recording a file name in the debug file under the settings folder makes the next start open
    // the crash report; its text is the first shown entry checked below.
    AppendDebugFileName(environment.SettingsFolder() / kDebugFileBaseName,
                        environment.Home() / "crashed.mp3");
    TFormMain window;
    TMessageService::ClearScript();
    bool answeredWhileOpen = false;
    // This starts true so that the test fails if the dialog handler never runs.
    bool offeredWhileOpen = true;
    TMessageService::SetNextDialogHandler([&](QDialog&) {
      // The handler keeps the crash report open, pumping events until the version answer has
      // arrived, then records whether the offer appeared meanwhile.
      answeredWhileOpen = QTest::qWaitFor([&] { return !window.VersionUpdate->Checking(); }, kWaitMs);
      offeredWhileOpen = !test::ShownTexts(TMessageKind::Question).isEmpty();
      return static_cast<int>(QDialog::Accepted);
    });
    window.show();
    // Calling the splash timer's handler directly runs the start-up steps at once, without waiting
    // for the timer.
    window.TimerSplashTimer();
    QVERIFY(answeredWhileOpen);
    QVERIFY(!offeredWhileOpen);
    QTRY_COMPARE_WITH_TIMEOUT(test::ShownTexts(TMessageKind::Question).size(), 1, kWaitMs);
    QCOMPARE(TMessageService::Shown().front().Text, QStringLiteral("FormDialogDebugLoad"));
    QVERIFY(
        test::ShownTexts(TMessageKind::Question).front().contains(QStringLiteral("Newer version: 99.0.0.0")));
  }

  void ARedirectIsFollowed() {
    const test::TUiTestEnvironment environment;
    TVersionServer server;
    // The Location header is relative, so the client must resolve it against the same server to
    // reach "/new".
    server.Answers["/old"] =
        "HTTP/1.1 302 Found\r\nLocation: /new\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    server.Answers["/new"] = TVersionServer::Ok("99.1.0.0");
    WriteUpdateSettings(environment, server.Url("/old"));
    TFormMain window;
    window.show();
    QTRY_COMPARE_WITH_TIMEOUT(test::ShownTexts(TMessageKind::Question).size(), 1, kWaitMs);
    QVERIFY(
        test::ShownTexts(TMessageKind::Question).front().contains(QStringLiteral("Newer version: 99.1.0.0")));
  }

  void NothingIsShownWithoutANewerVersion_data() {
    QTest::addColumn<QByteArray>("response");
    QTest::newRow("the same version with a line break")
        << TVersionServer::Ok(TVersionUpdate::FileVersion().toUtf8() + "\r\n");
    QTest::newRow("an older version") << TVersionServer::Ok("0.0.0.1");
    // The body names a newer version, but the 404 status means it must be ignored.
    QTest::newRow("an error status") << QByteArray(
        "HTTP/1.1 404 Not Found\r\nContent-Length: 8\r\nConnection: close\r\n\r\n99.0.0.0");
    // The body is the length limit plus 10 bytes, because the limit's worth of blanks follows the
    // 10-byte version line.
    QTest::newRow("an answer too long for a version file")
        << TVersionServer::Ok("99.0.0.0\r\n" + QByteArray(TVersionUpdate::kMaxVersionFileBytes, ' '));
  }

  void NothingIsShownWithoutANewerVersion() {
    QFETCH(QByteArray, response);
    const test::TUiTestEnvironment environment;
    TVersionServer server;
    server.Answers["/version.txt"] = response;
    WriteUpdateSettings(environment, server.Url("/version.txt"));
    TFormMain window;
    // Without an audio device the window reports that; only the check counts here.
    TMessageService::ClearScript();
    window.show();
    // The answer can only arrive through the event loop, so the check is still running right after
    // show.
    QVERIFY(window.VersionUpdate->Checking());
    QTRY_VERIFY_WITH_TIMEOUT(!window.VersionUpdate->Checking(), kWaitMs);
    // Exactly one request shows that a refused answer is not retried.
    QCOMPARE(server.Requests.size(), 1);
    QVERIFY(TMessageService::Shown().isEmpty());
  }

  void NoServerShowsNothingAndDelaysNothing() {
    const test::TUiTestEnvironment environment;
    QString url;
    {
      // A port that was just free: nobody listens on it any more.
      TVersionServer gone;
      url = gone.Url("/version.txt");
    }
    WriteUpdateSettings(environment, url);
    TFormMain window;
    TMessageService::ClearScript();
    // The window was made without waiting for the answer.
    QVERIFY(window.VersionUpdate->Checking());
    window.show();
    QTRY_VERIFY_WITH_TIMEOUT(!window.VersionUpdate->Checking(), kWaitMs);
    QVERIFY(TMessageService::Shown().isEmpty());
  }

  void AServerThatNeverAnswersHoldsNothingUp() {
    const test::TUiTestEnvironment environment;
    TVersionServer server;
    // "/silent" has no entry in Answers, so the request is never answered.
    WriteUpdateSettings(environment, server.Url("/silent"));
    {
      TFormMain window;
      TMessageService::ClearScript();
      window.show();
      QTRY_COMPARE_WITH_TIMEOUT(server.Requests.size(), 1, kWaitMs);
      // The window works while the request waits, and closes with it open.
      QVERIFY(window.VersionUpdate->Checking());
      // The item count message appears while the request is still open, showing that the window
      // does not wait on it.
      window.Itemcount1->trigger();
      QCOMPARE(test::ShownTexts(TMessageKind::Information), QStringList{"List view item count: 0"});
      QVERIFY(window.close());
    }
    QCOMPARE(test::ShownTexts(TMessageKind::Question).size(), 0);
  }

  void WithoutAddressesNothingIsSent() {
    const test::TUiTestEnvironment environment;
    TVersionServer server;
    // The three settings are: no settings at all, a version address without a download address,
    // and a file: address. The test expects none of them to start a check.
    for (const std::string& settings :
         {std::string(), "[Update]\r\nVersion file URL=" + server.Url("/version.txt").toStdString() + "\r\n",
          std::string("[Update]\r\nVersion file URL=file:///etc/hostname\r\nDownload "
                      "URL=https://example.invalid/\r\n")}) {
      environment.WriteSettings(settings);
      TFormMain window;
      QVERIFY(!window.VersionUpdate->Checking());
    }
    QVERIFY(server.Requests.isEmpty());
  }

  // No update settings are written, so no check starts when the window is built; the dialog is
  // called directly.
  void TheDialogOnRequestSaysWhenThereIsNoUpdate() {
    const test::TUiTestEnvironment environment;
    TFormMain window;
    TMessageService::ClearScript();
    // Comparing against the running version finds nothing newer, so the call returns false and
    // shows an information box.
    QVERIFY(!window.VersionUpdate->IsNewerVersionAvailableDialog(TVersionUpdate::FileVersion()));
    QCOMPARE(test::ShownTexts(TMessageKind::Information), QStringList{"No update available."});
    QVERIFY(window.VersionUpdate->IsNewerVersionAvailableDialog(QStringLiteral("99.0.0.0")));
  }
};

}  // namespace sonalyne

// QTEST_MAIN creates the application object and runs every private slot in declaration order, with
// each _data slot feeding its test.
QTEST_MAIN(sonalyne::TVersionUpdateTest)
#include "version_update_test.moc"
