// The window's command line: folders given (as paths or file URLs) and
// --search, and what they do to a shown window.
#include "ui/app/window_arguments.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <set>

#include "support/temp_dir.h"
#include "ui/common/display_text.h"
#include "ui/location/form_select_location.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"
#include "ui/support/stand_in_decoder.h"
#include "ui/support/ui_test_environment.h"

namespace sonalyne {
namespace {

// In milliseconds, as QSignalSpy::wait takes them: 300000 ms is five minutes for one search to
// finish.
constexpr int kSearchTimeout = 300000;

// Turns each QString into UTF-8 bytes, in the same order, because ParseWindowArguments takes a
// vector of std::string.
std::vector<std::string> Utf8List(const QStringList& list) {
  std::vector<std::string> out;
  for (const QString& item : list)
    out.push_back(item.toStdString());
  return out;
}

}  // namespace

// The table-driven Parses test checks the parser alone; the other tests hand ready-made
// TWindowArguments to ApplyWindowArguments on a real, shown TFormMain.
class TWindowArgumentsTest : public QObject {
  Q_OBJECT

 private slots:
  // The command is kept as an int so the column needs no registered enum type; an empty error
  // means the row must parse.
  void Parses_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArrayList>("folders");  // file-system bytes; "CWD" stands for the working folder
    QTest::addColumn<bool>("search");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("error");
    const int window = static_cast<int>(TWindowArguments::TCommand::Window);
    QTest::newRow("nothing") << QStringList{} << QByteArrayList{} << false << window << QString();
    // A trailing slash and "." parts are dropped and a relative path is put under the working
    // folder: "rock/./old" becomes CWD/rock/old. The same folder given twice stays twice.
    QTest::newRow("folders, made absolute and plain")
        << QStringList{"/music/", "rock/./old", "/music/."}
        << QByteArrayList{"/music", "CWD/rock/old", "/music"} << false << window << QString();
    // Both the empty host and "localhost" count as this computer. Escapes become raw bytes, and
    // %FF gives a byte that is not valid UTF-8, which is why the expected folders are QByteArrays.
    QTest::newRow("file URLs of this computer, their bytes percent-encoded")
        << QStringList{"file:///music/Caf%C3%A9", "file://localhost/odd/%FF%20name"}
        << QByteArrayList{"/music/Caf\xC3\xA9", "/odd/\xFF name"} << false << window << QString();
    QTest::newRow("--search") << QStringList{"--search", "/music"} << QByteArrayList{"/music"} << true
                              << window << QString();
    // "--" ends the options, so the "--search" after it is read as a relative folder name.
    QTest::newRow("after --, options are folders")
        << QStringList{"--", "--search"} << QByteArrayList{"CWD/--search"} << false << window << QString();
    // --help after a folder still keeps the folder that came before it; only the command changes.
    QTest::newRow("--help") << QStringList{"/music", "--help"} << QByteArrayList{"/music"} << false
                            << static_cast<int>(TWindowArguments::TCommand::Help) << QString();
    QTest::newRow("-h") << QStringList{"-h"} << QByteArrayList{} << false
                        << static_cast<int>(TWindowArguments::TCommand::Help) << QString();
    QTest::newRow("--version") << QStringList{"--version"} << QByteArrayList{} << false
                               << static_cast<int>(TWindowArguments::TCommand::Version) << QString();
    // On any failing row, Parses returns before it looks at folders, so the empty folder list here
    // is never compared.
    QTest::newRow("unknown option") << QStringList{"/music", "--bogus"} << QByteArrayList{} << false << window
                                    << QStringLiteral("unknown option '--bogus'");
    QTest::newRow("--search without a folder")
        << QStringList{"--search"} << QByteArrayList{} << false << window
        << QStringLiteral("--search needs a folder to search");
    // Any scheme other than file, and a file URL naming another host, are refused with the
    // argument quoted.
    QTest::newRow("a remote URL") << QStringList{"sftp://host/music"} << QByteArrayList{} << false << window
                                  << QStringLiteral("'sftp://host/music' is not a folder of this computer");
    QTest::newRow("a file URL of another computer")
        << QStringList{"file://host/music"} << QByteArrayList{} << false << window
        << QStringLiteral("'file://host/music' is not a folder of this computer");
  }

  // The error text is compared first, then success must match an empty error; a failing parse
  // returns before the folders are compared.
  void Parses() {
    QFETCH(QStringList, args);
    QFETCH(QByteArrayList, folders);
    QFETCH(bool, search);
    QFETCH(int, command);
    QFETCH(QString, error);
    TWindowArguments arguments;
    std::string problem;
    const bool parsed = ParseWindowArguments(Utf8List(args), arguments, problem);
    QCOMPARE(QString::fromStdString(problem), error);
    QCOMPARE(parsed, error.isEmpty());
    if (!parsed) return;
    const std::string cwd = std::filesystem::current_path().native();
    std::vector<std::string> expected;
    // The loop takes each entry by value, so replace edits a copy and the table row is left as it
    // was.
    for (QByteArray folder : folders)
      expected.push_back(folder.replace("CWD", QByteArray::fromStdString(cwd)).toStdString());
    std::vector<std::string> actual;
    // native() gives the path's bytes unchanged, so a byte that is not UTF-8 is compared exactly.
    for (const auto& folder : arguments.Folders)
      actual.push_back(folder.native());
    QCOMPARE(actual, expected);
    QCOMPARE(arguments.Search, search);
    QCOMPARE(static_cast<int>(arguments.Command), command);
  }

  // A folder passed without --search must override every stored location setting, fill the edit
  // box and leave the search stopped.
  void AFolderGivenIsSelectedOverTheStoredOneAndNothingStarts() {
    const test::TUiTestEnvironment environment;
    // The stored settings choose My Documents and another folder, so each check below shows the
    // argument winning over all three.
    environment.WriteSettings(
        "[Options]\nLocation My Documents=1\nLocation specified folder=0\nFind folder=/elsewhere\n");
    // The folder name holds a byte that is not valid UTF-8 on its own, which is also why the test
    // removes the folder itself at the end.
    const std::filesystem::path folder = environment.MakeFolder("Music/caf\xE9");
    TFormMain window;
    window.show();
    TMessageService::ClearScript();  // what the start said (a test machine may have no sound)
    TWindowArguments arguments;
    arguments.Folders = {folder};
    // ClearScript ran just before, so any message seen afterwards came from ApplyWindowArguments.
    ApplyWindowArguments(arguments, window);

    const TFormSelectLocation& location = window.FormSelectLocation();
    QVERIFY(location.RadioButtonFolder->isChecked());
    QVERIFY(!location.RadioButtonMyDocuments->isChecked());
    // The edit box shows the same PathToDisplay text that the status label checked below ends
    // with.
    QCOMPARE(location.EditFolder->text(), PathToDisplay(folder));
    QVERIFY(location.EditFolder->isEnabled());
    QVERIFY(!window.Searching());
    QVERIFY(TMessageService::Shown().isEmpty());
    // The window says which folder Start will search.
    QCOMPARE(window.LabelCurrentFileNameValue->text(),
             QStringLiteral("Press Start to search ") + PathToDisplay(folder));
    // Qt's own removal of the temporary folder cannot name this folder.
    std::filesystem::remove(folder);
  }

  // With Search set, ApplyWindowArguments starts the search itself, without asking for a location.
  // The two files hold the same bytes, so they must form one group.
  void SearchStartsTheFolderGivenAtOnce() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path library = environment.MakeFolder("library");
    test::WriteFile(library / "one.mp3", "same");
    test::WriteFile(library / "two.mp3", "same");
    TFormMain window;
    test::TStandInDecoder decoder;
    decoder.HoldAll = false;
    // The decoder is installed in the window's search run before anything can start a search.
    decoder.InstallIn(window.SearchRun());
    window.show();
    TMessageService::ClearScript();
    // The spy is made before ApplyWindowArguments so that an early SearchFinished is not missed.
    QSignalSpy finished(&window, &TFormMain::SearchFinished);
    TWindowArguments arguments;
    arguments.Folders = {library};
    arguments.Search = true;
    ApplyWindowArguments(arguments, window);

    // Searching is already true when ApplyWindowArguments returns, so the search began inside the
    // call.
    QVERIFY(window.Searching());
    QVERIFY(finished.wait(kSearchTimeout));
    // No location window was asked: the search ran on the folder given.
    QVERIFY(TMessageService::Shown().isEmpty());
    QCOMPARE(window.ListViewMatches->topLevelItemCount(), 1);
    // File names go into a set, so the order of the rows within the group does not matter.
    std::set<std::filesystem::path> listed;
    QTreeWidgetItem* group = window.ListViewMatches->topLevelItem(0);
    for (int r = 0; r < group->childCount(); ++r)
      listed.insert(AsMatchRow(group->child(r))->Data().FileName);
    QCOMPARE(listed, (std::set<std::filesystem::path>{library / "one.mp3", library / "two.mp3"}));
  }

  // Each message ends in CRLF, and the test appends the display path after it.
  void APathThatIsNotAFolderIsReportedAndChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << QStringLiteral("missing")
                             << QStringLiteral("The folder to search does not exist:\r\n");
    QTest::newRow("a file") << QStringLiteral("song.mp3")
                            << QStringLiteral("Only folders can be searched:\r\n");
  }

  // With Search set, a path that is not a folder gives exactly one error, leaves
  // RadioButtonMyMusic checked and starts no search.
  void APathThatIsNotAFolderIsReportedAndChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    const test::TUiTestEnvironment environment;
    // song.mp3 is written for both rows, so "a file" finds a regular file while "missing" names
    // nothing.
    test::WriteFile(environment.Home() / "song.mp3", "not a folder");
    const std::filesystem::path path = environment.Home() / name.toStdString();
    TFormMain window;
    window.show();
    TMessageService::ClearScript();
    TWindowArguments arguments;
    arguments.Folders = {path};
    arguments.Search = true;
    ApplyWindowArguments(arguments, window);

    QCOMPARE(test::ShownTexts(TMessageKind::Error), QStringList{message + PathToDisplay(path)});
    QVERIFY(window.FormSelectLocation().RadioButtonMyMusic->isChecked());
    QVERIFY(!window.Searching());
  }
};

}  // namespace sonalyne

// QTEST_MAIN makes the application and runs every private slot; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(sonalyne::TWindowArgumentsTest)
#include "window_arguments_test.moc"
