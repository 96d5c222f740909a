// The file actions of the main window: the trash, the file manager and the
// context menu of a row, on files in a test home whose trash is its own.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <fstream>
#include <map>
#include <set>

#include "support/run_command.h"
#include "support/temp_dir.h"
#include "ui/common/display_text.h"
#include "ui/file_actions/file_manager.h"
#include "ui/file_actions/form_rename.h"
#include "ui/file_actions/form_trash_progress.h"
#include "ui/file_actions/trash_job.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"
#include "ui/support/match_rows.h"
#include "ui/support/ui_test_environment.h"

namespace sonalyne {
namespace {

using std::filesystem::path;
using test::RowOf;

// Creates or truncates the file with `size` 'x' bytes. The temporary stream closes at the end of
// the statement, so the file is complete before the next line.
void WriteBytes(const path& file, size_t size) {
  std::ofstream(file, std::ios::binary) << std::string(size, 'x');
}

// What the trash says it holds: each trashed file's original path, by the
// name it has in the trash.
std::map<std::string, std::string> TrashedFiles(const path& dataHome) {
  std::map<std::string, std::string> trashed;
  // Each trashed file has an info file Trash/info/<name>.trashinfo next to Trash/files/<name>.
  const path info = dataHome / "Trash" / "info";
  // With no info folder the map stays empty.
  if (!std::filesystem::is_directory(info)) return trashed;
  for (const auto& entry : std::filesystem::directory_iterator(info)) {
    const std::string text = test::ReadFile(entry.path());
    // The key is searched after a newline, so it must start a line below the header.
    const size_t start = text.find("\nPath=");
    if (start == std::string::npos) continue;
    // If no newline follows, end is npos and substr takes the rest of the text.
    const size_t end = text.find('\n', start + 1);
    // stem() drops ".trashinfo", leaving the name the file has in Trash/files.
    const std::string name = entry.path().stem().native();
    // 6 skips the six characters of "\nPath=".
    trashed[name] = text.substr(start + 6, end - start - 6);
  }
  return trashed;
}

// Percent-encodes the display path but keeps "/" as it is, matching the Path= value in an info
// file; "a b 100%" becomes "a%20b%20100%25".
std::string TrashInfoPath(const path& original) {
  return QUrl::toPercentEncoding(PathToDisplay(original), "/").toStdString();
}

// Checks column 0 of the row that RowOf finds for each file.
void Checkmark(const TFormMain& window, const std::vector<path>& files) {
  for (const path& file : files)
    RowOf(window, file)->setCheckState(0, Qt::Checked);
}

// The point is in viewport coordinates. The event is sent synchronously, so any menu and its
// command are done when this returns.
void RightClick(TFormMain& window, QPoint point) {
  QWidget* viewport = window.ListViewMatches->viewport();
  QContextMenuEvent event(QContextMenuEvent::Mouse, point, viewport->mapToGlobal(point));
  QCoreApplication::sendEvent(viewport, &event);
}

// Aims a third of the way across the viewport, at the vertical centre of the item's rect, which is
// also in viewport coordinates.
void RightClick(TFormMain& window, QTreeWidgetItem* item) {
  const QWidget* viewport = window.ListViewMatches->viewport();
  RightClick(window,
             QPoint(viewport->width() / 3, window.ListViewMatches->visualItemRect(item).center().y()));
}

// Chooses `command` from every context menu, recording what each offered.
struct TMenuScript {
  // The text of the action to choose; when no action has this text, nullptr is returned and no
  // command runs.
  QString Command;
  // Counts the menus the window asked for.
  int Menus = 0;
  // The texts of the latest menu only; a separator gives an empty string.
  QStringList Offered;
  // Runs after the actions are listed and before one is returned, so a test can change files while
  // the menu is open.
  std::function<void()> BeforeChoosing;

  // The lambda captures this, so the script must outlive the window's use of the chooser. When
  // several actions share the text, the last one wins.
  TFormMain::TMenuChooser Chooser() {
    return [this](QMenu& menu, const QPoint&) -> QAction* {
      ++Menus;
      Offered.clear();
      QAction* chosen = nullptr;
      for (QAction* action : menu.actions()) {
        Offered << action->text();
        if (action->text() == Command) chosen = action;
      }
      if (BeforeChoosing) BeforeChoosing();
      return chosen;
    };
  }
};

// The main window, with what its making showed forgotten (a machine without
// an audio device gets "Error initializing audio!").
class TTestWindow : public TFormMain {
 public:
  // The base TFormMain is built first, so ClearScript forgets whatever its constructor showed.
  TTestWindow() { TMessageService::ClearScript(); }
};

}  // namespace

// Receives the URLs the window asks the desktop to open.
class TUrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> Urls;

 public slots:
  // Its name matches the "Open" given to QDesktopServices::setUrlHandler, which calls it for each
  // file URL.
  void Open(const QUrl& url) { Urls << url; }
};

// Stands in for the desktop's file manager on a private session bus.
class TFileManagerStandIn : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

 public:
  // The URIs of every ShowItems call, in the order they arrived.
  QStringList Shown;

 public slots:
  // Exported through ExportAllSlots under the FileManager1 service and object path; startupId is
  // ignored.
  void ShowItems(const QStringList& uris, const QString& startupId) {
    Q_UNUSED(startupId);
    Shown << uris;
  }
};

class TFileActionsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    // Never the real desktop's file manager, however the program is started.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/sonalyne-test-bus");
    // From here on, every file URL the window opens lands in FCatcher.Urls instead of reaching the
    // desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &FCatcher, "Open");
  }
  void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
  // Each test starts in the C locale with no caught URLs.
  void init() {
    QLocale::setDefault(QLocale::c());
    FCatcher.Urls.clear();
  }
  // Undoes the locale a data row may have set.
  void cleanup() { QLocale::setDefault(QLocale::c()); }

  void CheckmarkedFilesGoToTheTrashAndTheGainIsShown_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("size");
    // 3,000,000 bytes / 1,048,576 = 2.861, shown as 2.86 MB with the locale's decimal sign.
    QTest::newRow("period") << QLocale::c() << "2.86 MB";
    QTest::newRow("comma") << QLocale(QLocale::German, QLocale::Germany) << "2,86 MB";
  }

  void CheckmarkedFilesGoToTheTrashAndTheGainIsShown() {
    QFETCH(QLocale, locale);
    QFETCH(QString, size);
    QLocale::setDefault(locale);
    const test::TUiTestEnvironment environment;
    // The space and "%" in the folder name make TrashInfoPath's percent-encoding matter below.
    const path folder = environment.MakeFolder("music/a b 100%");
    WriteBytes(folder / "one.mp3", 1000000);
    WriteBytes(folder / "two.mp3", 2000000);
    WriteBytes(folder / "keep.mp3", 100);
    WriteBytes(folder / "keep too.mp3", 100);
    TTestWindow window;
    window.AddMatchGroupToList({folder / "one.mp3", folder / "two.mp3"});
    window.AddMatchGroupToList({folder / "keep.mp3", folder / "one.mp3", folder / "keep too.mp3"});
    // The same file checkmarked in two groups is moved and counted once.
    Checkmark(window, {folder / "two.mp3"});
    // one.mp3 has a row in both groups, so these rows are picked by position: child 0 of the first
    // group and child 1 of the second.
    window.ListViewMatches->topLevelItem(0)->child(0)->setCheckState(0, Qt::Checked);
    window.ListViewMatches->topLevelItem(1)->child(1)->setCheckState(0, Qt::Checked);

    // The answer is set before the click; the whole delete runs inside click().
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    window.ToolButtonDelete->click();

    // Every file of the first group is checkmarked: the question says so.
    QCOMPARE(test::ShownTexts(TMessageKind::Question),
             QStringList{QStringLiteral("Move 2 checkmarked files (%1) to the trash?\r\n\r\n"
                                        "1 group would keep no copy: Match 1.")
                             .arg(size)});
    QCOMPARE(
        test::ShownTexts(TMessageKind::Information),
        QStringList{QStringLiteral("Moved 2 files (%1) to the trash. The space is freed when the trash is "
                                   "emptied.")
                        .arg(size)});
    QVERIFY(test::ShownTexts(TMessageKind::Error).isEmpty());
    QVERIFY(!std::filesystem::exists(folder / "one.mp3"));
    QVERIFY(!std::filesystem::exists(folder / "two.mp3"));
    // Two info entries, each with its file under Trash/files by the same name.
    const auto trashed = TrashedFiles(environment.DataHome());
    QCOMPARE(trashed.size(), size_t{2});
    std::set<std::string> origins;
    for (const auto& [name, origin] : trashed) {
      origins.insert(origin);
      QVERIFY(std::filesystem::exists(environment.DataHome() / "Trash" / "files" / name));
    }
    QCOMPARE(origins,
             (std::set<std::string>{TrashInfoPath(folder / "one.mp3"), TrashInfoPath(folder / "two.mp3")}));
    // Their rows went, and the emptied group with them; the group after it
    // is the first now.
    QCOMPARE(window.ListViewMatches->topLevelItemCount(), 1);
    QVERIFY(window.ListViewMatches->topLevelItem(0)->text(0).startsWith(QStringLiteral("Match 1: ")));
    // Both remaining rows are the keep files; the row of one.mp3 went from this group as well.
    QCOMPARE(window.ListViewMatches->topLevelItem(0)->childCount(), 2);
    QVERIFY(RowOf(window, folder / "keep.mp3") != nullptr);
    QCOMPARE(window.RowCount(), 2);
    // The label's count matches RowCount.
    QCOMPARE(window.LabelSimilarPicturesFoundValue->text(), QStringLiteral("2"));
    QVERIFY(std::filesystem::exists(folder / "keep.mp3"));
  }

  void CancelTouchesNothingAndNoCheckmarkAsksForOne() {
    const test::TUiTestEnvironment environment;
    const path folder = environment.MakeFolder("music");
    WriteBytes(folder / "one.mp3", 10);
    WriteBytes(folder / "two.mp3", 20);
    TTestWindow window;
    window.AddMatchGroupToList({folder / "one.mp3", folder / "two.mp3"});

    // With nothing checkmarked, the click only asks for a checkmark and never puts the question.
    window.ToolButtonDelete->click();
    QCOMPARE(test::ShownTexts(TMessageKind::Information),
             QStringList{QStringLiteral("Please checkmark the files you want to delete first!")});
    QVERIFY(test::ShownTexts(TMessageKind::Question).isEmpty());

    Checkmark(window, {folder / "one.mp3"});
    // Even a row whose file is gone stays: nothing happens without a Yes.
    std::filesystem::remove(folder / "two.mp3");
    // Drops the first message so the checks below see only this click's.
    TMessageService::ClearScript();
    TMessageService::SetNextAnswer(QMessageBox::Cancel);
    window.ToolButtonDelete->click();
    // No "would keep no copy" paragraph appears, because two.mp3 stays unchecked and its group
    // keeps a copy.
    QCOMPARE(test::ShownTexts(TMessageKind::Question),
             QStringList{QStringLiteral("Move 1 checkmarked file (10 Byte) to the trash?")});
    QVERIFY(test::ShownTexts(TMessageKind::Information).isEmpty());
    QVERIFY(std::filesystem::exists(folder / "one.mp3"));
    QCOMPARE(window.RowCount(), 2);
    QVERIFY(TrashedFiles(environment.DataHome()).empty());
  }

  void AFileGoneBehindTheProgramsBackLeavesAtTheNextDelete() {
    const test::TUiTestEnvironment environment;
    const path folder = environment.MakeFolder("music");
    WriteBytes(folder / "checked.mp3", 1000);
    WriteBytes(folder / "vanished.mp3", 24);
    WriteBytes(folder / "checked-vanished.mp3", 500);
    WriteBytes(folder / "stays.mp3", 7);
    WriteBytes(folder / "stays too.mp3", 7);
    TTestWindow window;
    window.AddMatchGroupToList({folder / "checked.mp3", folder / "vanished.mp3",
                                folder / "checked-vanished.mp3", folder / "stays.mp3",
                                folder / "stays too.mp3"});
    // Missing when its row was made: its row goes too, but has no size to count.
    window.AddMatchGroupToList({folder / "never-there.mp3"});
    // Of five files, checked moves, checked-vanished is checkmarked but gone before the delete,
    // and vanished is gone but not checkmarked.
    Checkmark(window, {folder / "checked.mp3", folder / "checked-vanished.mp3"});
    std::filesystem::remove(folder / "vanished.mp3");
    std::filesystem::remove(folder / "checked-vanished.mp3");

    TMessageService::SetNextAnswer(QMessageBox::Yes);
    window.ToolButtonDelete->click();
    // Only what went to the trash counts; rows of files gone otherwise leave.
    QCOMPARE(
        test::ShownTexts(TMessageKind::Information),
        QStringList{QStringLiteral("Moved 1 file (1000 Byte) to the trash. The space is freed when the trash "
                                   "is emptied.")});
    // A checkmarked file that was already gone is not a failure.
    QVERIFY(test::ShownTexts(TMessageKind::Error).isEmpty());
    // Only the two stays rows remain; the never-there group emptied and went.
    QCOMPARE(window.RowCount(), 2);
    QCOMPARE(window.ListViewMatches->topLevelItemCount(), 1);
    QVERIFY(RowOf(window, folder / "stays.mp3") != nullptr);
    QCOMPARE(TrashedFiles(environment.DataHome()).size(), size_t{1});
  }

  void AFileTheTrashCannotTakeStaysWithItsRowAndIsReported_data() {
    QTest::addColumn<QString>("obstacle");
    // Both stop root as well as anyone else.
    QTest::newRow("the data folder is a file") << "data folder";
    QTest::newRow("the trash's files folder is a file") << "files folder";
  }

  void AFileTheTrashCannotTakeStaysWithItsRowAndIsReported() {
    QFETCH(QString, obstacle);
    const test::TUiTestEnvironment environment;
    const path folder = environment.MakeFolder("music");
    WriteBytes(folder / "held.mp3", 300);
    if (obstacle == QLatin1String("data folder")) {
      const path notAFolder = environment.Home() / "data-file";
      WriteBytes(notAFolder, 1);
      // XDG_DATA_HOME now names a regular file, so no trash folder can be made under it;
      // QFile::encodeName gives the file-system bytes.
      qputenv("XDG_DATA_HOME", QFile::encodeName(PathToDisplay(notAFolder)));
    } else {
      std::filesystem::create_directories(environment.DataHome() / "Trash");
      // Trash exists, but its files entry is a regular file.
      WriteBytes(environment.DataHome() / "Trash" / "files", 1);
    }
    TTestWindow window;
    window.AddMatchGroupToList({folder / "held.mp3"});
    Checkmark(window, {folder / "held.mp3"});
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    window.ToolButtonDelete->click();

    QVERIFY(std::filesystem::exists(folder / "held.mp3"));
    QCOMPARE(window.RowCount(), 1);
    const QStringList errors = test::ShownTexts(TMessageKind::Error);
    QCOMPARE(errors.size(), 1);
    const QString lead =
        QStringLiteral("These files could not be moved to the trash and stay where they are:\r\n") +
        PathToDisplay(folder / "held.mp3") + QStringLiteral(" (");
    // The reason inside the parentheses must be at least one character long, hence the length
    // check beyond the lead.
    QVERIFY2(errors.front().startsWith(lead) && errors.front().endsWith(QLatin1Char(')')) &&
                 errors.front().size() > lead.size() + 1,
             qPrintable(errors.front()));
    // Nothing moved, nothing to tell beyond the error.
    QVERIFY(test::ShownTexts(TMessageKind::Information).isEmpty());
  }

  void ManyFilesMoveUnderAProgressDialogThatCanStop() {
    const test::TUiTestEnvironment environment;
    const path folder = environment.MakeFolder("many");
    std::vector<path> files;
    // 25 files of 10 bytes each: f0.mp3 to f24.mp3.
    for (int i = 0; i < 25; ++i) {
      files.push_back(folder / ("f" + std::to_string(i) + ".mp3"));
      WriteBytes(files.back(), 10);
    }
    TTestWindow window;
    window.AddMatchGroupToList(files);
    Checkmark(window, files);

    // Cancel after five files: the rest stay, with their rows.
    int progressShown = 0;
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    // Replaces the modal run of the progress dialog: it records the bar's maximum, runs five steps
    // of the job by hand, then returns Rejected as a cancel would.
    TMessageService::SetNextDialogHandler([&](QDialog& dialog) {
      auto& progress = dynamic_cast<TFormTrashProgress&>(dialog);
      progressShown = progress.ProgressBarFiles->maximum();
      for (int i = 0; i < 5; ++i)
        progress.Job().Step();
      return static_cast<int>(QDialog::Rejected);
    });
    window.ToolButtonDelete->click();
    QCOMPARE(progressShown, 25);
    // Five Step calls left five files in the trash and 20 rows, so each step moved one file.
    QCOMPARE(window.RowCount(), 20);
    QCOMPARE(TrashedFiles(environment.DataHome()).size(), size_t{5});
    QCOMPARE(test::ShownTexts(TMessageKind::Information).last(),
             QStringLiteral(
                 "Moved 5 files (50 Byte) to the trash. The space is freed when the trash is emptied."));

    // Run as a person sees it: the dialog works through the rest and closes itself.
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    // The real exec lets the dialog run its remaining steps and close without help.
    TMessageService::SetNextDialogHandler([](QDialog& dialog) { return dialog.exec(); });
    window.ToolButtonDelete->click();
    QCOMPARE(window.RowCount(), 0);
    QCOMPARE(TrashedFiles(environment.DataHome()).size(), size_t{25});
    QCOMPARE(test::ShownTexts(TMessageKind::Information).last(),
             QStringLiteral(
                 "Moved 20 files (200 Byte) to the trash. The space is freed when the trash is emptied."));
  }

  void OpenFolderShowsTheFirstSelectedRowInListOrder() {
    const test::TUiTestEnvironment environment;
    const path first = environment.MakeFolder("first");
    const path second = environment.MakeFolder("second");
    WriteBytes(first / "a.mp3", 1);
    WriteBytes(second / "b.mp3", 1);
    TTestWindow window;
    window.show();
    window.AddMatchGroupToList({second / "b.mp3"});
    window.AddMatchGroupToList({first / "a.mp3"});

    // With no row selected, nothing is opened.
    window.ToolButton1->click();
    QVERIFY(FCatcher.Urls.isEmpty());

    // Selected last, but first in the list.
    RowOf(window, first / "a.mp3")->setSelected(true);
    RowOf(window, second / "b.mp3")->setSelected(true);
    window.ToolButton1->click();
    // No file manager on the bus: the folder is opened instead.
    QTRY_COMPARE(FCatcher.Urls.size(), 1);
    QCOMPARE(FCatcher.Urls.front(), QUrl::fromLocalFile(PathToDisplay(second) + "/"));
  }

  void ShowItemsAsksTheFileManagerOverDBus() {
    // --print-address=1 writes the bus address to standard output, read as the first line below.
    if (!test::HaveProgram("dbus-daemon")) QSKIP("dbus-daemon is not installed");
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
    QVERIFY(daemon.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(daemon.readLine()).trimmed();
    QVERIFY(!address.isEmpty());
    // The guard runs on every exit, including a failed QVERIFY, closing both named connections and
    // stopping the daemon.
    const auto stopDaemon = qScopeGuard([&] {
      QDBusConnection::disconnectFromBus(QStringLiteral("file-manager"));
      QDBusConnection::disconnectFromBus(QStringLiteral("window"));
      daemon.terminate();
      daemon.waitForFinished(10000);
    });
    // The connection ShowInFileManager talks on; the file manager registers on its own connection
    // to the same bus.
    const QDBusConnection window = QDBusConnection::connectToBus(address, QStringLiteral("window"));
    QVERIFY(window.isConnected());
    QWidget parent;
    const path file = path("/music/caf\xC3\xA9 & co/odd \xE9.mp3");

    // A bus without a file manager: the folder opens instead.
    ShowInFileManager(file, window, &parent);
    QTRY_COMPARE(FCatcher.Urls.size(), 1);
    QCOMPARE(FCatcher.Urls.front().toLocalFile(), PathToDisplay(path("/music/caf\xC3\xA9 & co/")));

    TFileManagerStandIn fileManager;
    QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("file-manager"));
    // From here the call finds a service, and ShowItems is called on the exported object.
    QVERIFY(service.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    QVERIFY(service.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fileManager,
                                   QDBusConnection::ExportAllSlots));
    ShowInFileManager(file, window, &parent);
    // The URI carries the name's bytes, also those that are not UTF-8.
    QTRY_COMPARE(fileManager.Shown, QStringList{"file:///music/caf%C3%A9%20%26%20co/odd%20%E9.mp3"});
    // Waits until the window's pending-call watchers under parent are gone, so the reply has been
    // handled; no second folder URL was opened.
    QTRY_VERIFY(parent.findChildren<QDBusPendingCallWatcher*>().isEmpty());
    QCOMPARE(FCatcher.Urls.size(), 1);
  }

  void TheContextMenuIsForOneFileRow() {
    const test::TUiTestEnvironment environment;
    const path folder = environment.MakeFolder("music");
    WriteBytes(folder / "a.mp3", 5);
    TTestWindow window;
    window.show();
    window.AddMatchGroupToList({folder / "a.mp3"});
    TMenuScript script;
    window.SetContextMenuChooser(script.Chooser());

    // Neither a group header nor the empty space below the rows gets a menu.
    RightClick(window, window.ListViewMatches->topLevelItem(0));
    RightClick(window, QPoint(5, window.ListViewMatches->viewport()->height() - 3));
    QCOMPARE(script.Menus, 0);

    RightClick(window, RowOf(window, folder / "a.mp3"));
    QCOMPARE(script.Menus, 1);
    QCOMPARE(script.Offered,
             (QStringList{"Play", "Open with default application", "Open containing folder", "Copy path",
                          "Rename...", "Move to trash", "", "Not a duplicate of the other files"}));
    // With Command empty, nothing is chosen and the row stays.
    QCOMPARE(window.RowCount(), 1);

    script.Command = QStringLiteral("Open with default application");
    RightClick(window, RowOf(window, folder / "a.mp3"));
    // Opening the file reaches the handler before RightClick returns, so no QTRY is needed here.
    QCOMPARE(FCatcher.Urls, QList<QUrl>{QUrl::fromLocalFile(PathToDisplay(folder / "a.mp3"))});

    script.Command = QStringLiteral("Open containing folder");
    RightClick(window, RowOf(window, folder / "a.mp3"));
    // Opening the folder can finish later, hence the wait.
    QTRY_COMPARE(FCatcher.Urls.size(), 2);
    QCOMPARE(FCatcher.Urls.last(), QUrl::fromLocalFile(PathToDisplay(folder) + "/"));

    // The menu key opens the menu of the current row.
    window.ListViewMatches->setCurrentItem(RowOf(window, folder / "a.mp3"));
    script.Command.clear();
    QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
    QCoreApplication::sendEvent(window.ListViewMatches->viewport(), &key);
    // Three mouse menus before, plus this one from the menu key.
    QCOMPARE(script.Menus, 4);

    // A name that is not UTF-8 reaches the desktop byte for byte.
    const path odd = folder / "odd \xE9.mp3";
    WriteBytes(odd, 5);
    window.AddMatchGroupToList({odd});
    script.Command = QStringLiteral("Open with default application");
    RightClick(window, RowOf(window, odd));
    QCOMPARE(FCatcher.Urls.size(), 3);
    // The non-UTF-8 byte appears percent-encoded in the URL.
    QVERIFY(FCatcher.Urls.last().toEncoded().endsWith("/music/odd%20%E9.mp3"));
  }

  void CopyPathAndTheRowCheckAfterACommand() {
    const test::TUiTestEnvironment environment;
    const path folder = environment.MakeFolder("music");
    WriteBytes(folder / "a.mp3", 5);
    WriteBytes(folder / "b.mp3", 5);
    TTestWindow window;
    window.show();
    window.AddMatchGroupToList({folder / "a.mp3", folder / "b.mp3"});
    TMenuScript script;
    script.Command = QStringLiteral("Copy path");
    window.SetContextMenuChooser(script.Chooser());

    RightClick(window, RowOf(window, folder / "a.mp3"));
    QCOMPARE(QGuiApplication::clipboard()->text(), PathToDisplay(folder / "a.mp3"));
    QCOMPARE(window.RowCount(), 2);

    // Whatever the command, a row whose file is gone afterwards goes; with
    // it goes its group, a file alone being no duplicate.
    script.BeforeChoosing = [&] { std::filesystem::remove(folder / "b.mp3"); };
    RightClick(window, RowOf(window, folder / "b.mp3"));
    QCOMPARE(window.RowCount(), 0);
    // b.mp3 goes with its row; a.mp3, now alone, has its group dropped.
    QVERIFY(RowOf(window, folder / "b.mp3") == nullptr);
    QCOMPARE(window.ListViewMatches->topLevelItemCount(), 0);
  }

  void TheMenuOnScreenRunsTheCommandChosenInIt() {
    const test::TUiTestEnvironment environment;
    const path folder = environment.MakeFolder("music");
    WriteBytes(folder / "a.mp3", 5);
    TTestWindow window;
    window.show();
    window.AddMatchGroupToList({folder / "a.mp3"});
    // Cleared so the text compared below can only come from this menu's command.
    QGuiApplication::clipboard()->clear();
    QString shownAt;
    // With no chooser set, a real QMenu runs its own event loop, and this zero-delay timer fires
    // inside it: it records the menu's objectName, makes Copy path the active action and presses
    // Return. When no popup is found, shownAt stays empty and the test fails.
    QTimer::singleShot(0, this, [&] {
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (popup == nullptr) return;
      shownAt = popup->objectName();
      for (QAction* action : popup->actions())
        if (action->text() == QLatin1String("Copy path")) popup->setActiveAction(action);
      QTest::keyClick(popup, Qt::Key_Return);
    });
    RightClick(window, RowOf(window, folder / "a.mp3"));
    QCOMPARE(shownAt, QStringLiteral("MenuRow"));
    QCOMPARE(QGuiApplication::clipboard()->text(), PathToDisplay(folder / "a.mp3"));
  }

  void MoveToTrashFromTheMenuAsksAndTheRowGoes() {
    const test::TUiTestEnvironment environment;
    const path folder = environment.MakeFolder("music");
    WriteBytes(folder / "a.mp3", 2048);
    TTestWindow window;
    window.show();
    window.AddMatchGroupToList({folder / "a.mp3"});
    TMenuScript script;
    script.Command = QStringLiteral("Move to trash");
    window.SetContextMenuChooser(script.Chooser());

    TMessageService::SetNextAnswer(QMessageBox::Cancel);
    RightClick(window, RowOf(window, folder / "a.mp3"));
    QCOMPARE(test::ShownTexts(TMessageKind::Question),
             QStringList{QStringLiteral("Move \"a.mp3\" (2.00 KB) to the trash?")});
    QVERIFY(std::filesystem::exists(folder / "a.mp3"));
    QCOMPARE(window.RowCount(), 1);

    TMessageService::SetNextAnswer(QMessageBox::Yes);
    RightClick(window, RowOf(window, folder / "a.mp3"));
    QVERIFY(!std::filesystem::exists(folder / "a.mp3"));
    QCOMPARE(TrashedFiles(environment.DataHome()).size(), size_t{1});
    // The single row goes, and its group with it.
    QCOMPARE(window.RowCount(), 0);
  }

  void RenameFollowsTheNewNameAndNeverReplacesAFile() {
    const test::TUiTestEnvironment environment;
    const path folder = environment.MakeFolder("music");
    WriteBytes(folder / "a.mp3", 3);
    WriteBytes(folder / "taken.mp3", 9);
    TTestWindow window;
    window.show();
    window.AddMatchGroupToList({folder / "a.mp3"});
    window.ListViewMatches->setCurrentItem(RowOf(window, folder / "a.mp3"));
    TMenuScript script;
    script.Command = QStringLiteral("Rename...");
    window.SetContextMenuChooser(script.Chooser());
    // The handler types the name and returns Accepted, or -1 when the OK button's enabled state
    // differs from expectOk.
    const auto answerName = [](const QString& name, bool expectOk) {
      TMessageService::SetNextDialogHandler([name, expectOk](QDialog& dialog) {
        auto& rename = dynamic_cast<TFormRename&>(dialog);
        rename.EditNewName->setText(name);
        if (rename.Buttons->button(QDialogButtonBox::Ok)->isEnabled() != expectOk) return -1;
        return static_cast<int>(QDialog::Accepted);
      });
    };

    // A name that is taken: refused, both files as they were.
    answerName(QStringLiteral("taken.mp3"), true);
    RightClick(window, RowOf(window, folder / "a.mp3"));
    QCOMPARE(test::ShownTexts(TMessageKind::Error),
             QStringList{QStringLiteral(
                 "A file named \"taken.mp3\" already exists in this folder. Nothing was renamed.")});
    // Both files keep their own bytes: 9 and 3 'x's.
    QCOMPARE(test::ReadFile(folder / "taken.mp3"), std::string(9, 'x'));
    QCOMPARE(test::ReadFile(folder / "a.mp3"), std::string(3, 'x'));

    // A name with a folder in it cannot be confirmed, and is refused if it is.
    TMessageService::ClearScript();
    // OK must be disabled for a name with "/"; the handler accepts anyway, and the window refuses
    // the name with its own error.
    answerName(QStringLiteral("../b.mp3"), false);
    RightClick(window, RowOf(window, folder / "a.mp3"));
    QCOMPARE(test::ShownTexts(TMessageKind::Error),
             QStringList{QStringLiteral("A file name cannot contain \"/\".")});
    QVERIFY(std::filesystem::exists(folder / "a.mp3"));

    TMessageService::ClearScript();
    answerName(QStringLiteral("r\u00e9nam\u00e9.mp3"), true);
    RightClick(window, RowOf(window, folder / "a.mp3"));
    QVERIFY(test::ShownTexts(TMessageKind::Error).isEmpty());
    // The new name is stored on disk as its UTF-8 bytes.
    const path renamed = folder / "r\xC3\xA9nam\xC3\xA9.mp3";
    QCOMPARE(test::ReadFile(renamed), std::string(3, 'x'));
    QVERIFY(!std::filesystem::exists(folder / "a.mp3"));
    // The row follows the file, and stays.
    const TMatchRow* row = RowOf(window, renamed);
    QVERIFY(row != nullptr);
    QCOMPARE(row->text(1), QStringLiteral("r\u00e9nam\u00e9.mp3"));
    QCOMPARE(row->Data().FileSize, 3);
    QCOMPARE(window.RowCount(), 1);
    // The row was made current at the start, so the file name label follows the rename too.
    QCOMPARE(window.LabelFileNameValue->text(), QStringLiteral("r\u00e9nam\u00e9.mp3"));
  }

  void RenamingANameThatIsNotUtf8RenamesNothingUntilItIsChanged() {
    const test::TUiTestEnvironment environment;
    const path folder = environment.MakeFolder("music");
    // The name holds bytes that are not valid UTF-8, so the editor cannot show it exactly.
    const path odd = folder / "caf\xE9 \xFF.mp3";
    WriteBytes(odd, 5);
    TTestWindow window;
    window.show();
    window.AddMatchGroupToList({odd});
    TMenuScript script;
    script.Command = QStringLiteral("Rename...");
    window.SetContextMenuChooser(script.Chooser());
    QString offered;
    bool noted = false;
    const auto answer = [&](const QString* typed) {
      // typed is copied into the handler as a pointer; offered and noted are captured by reference
      // and outlive the click.
      TMessageService::SetNextDialogHandler([&, typed](QDialog& dialog) {
        auto& rename = dynamic_cast<TFormRename&>(dialog);
        offered = rename.EditNewName->text();
        noted = !rename.LabelInexactName->isHidden();
        if (typed != nullptr) rename.EditNewName->setText(*typed);
        return static_cast<int>(QDialog::Accepted);
      });
    };

    // OK on the name as offered: the file keeps its bytes.
    answer(nullptr);
    RightClick(window, RowOf(window, odd));
    // The offered text holds U+FFFD where bytes could not be shown, and LabelInexactName is
    // visible.
    QVERIFY(offered.contains(QChar(0xFFFD)));
    QVERIFY(noted);
    QVERIFY(test::ShownTexts(TMessageKind::Error).isEmpty());
    // The folder still holds a single entry, the original file, so accepting the offered text
    // unchanged renamed nothing.
    QCOMPARE(
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    QVERIFY(std::filesystem::exists(odd));
    QVERIFY(RowOf(window, odd) != nullptr);

    // A name the user typed is used as typed.
    const QString typed = QStringLiteral("cafe.mp3");
    answer(&typed);
    RightClick(window, RowOf(window, odd));
    QVERIFY(!std::filesystem::exists(odd));
    QCOMPARE(test::ReadFile(folder / "cafe.mp3"), std::string(5, 'x'));
    QVERIFY(RowOf(window, folder / "cafe.mp3") != nullptr);
  }

 private:
  // Registered as the file URL handler in initTestCase; as a member of the test object it lives as
  // long as the handler is set.
  TUrlCatcher FCatcher;
};

}  // namespace sonalyne

// QTEST_MAIN makes the application and runs the private slots, with init and cleanup around each
// test.
QTEST_MAIN(sonalyne::TFileActionsTest)
#include "file_actions_test.moc"
