// The location window, the lot-of-files notice and the crash report, driven
// through the main window that shows them.
#include <unistd.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <fstream>
#include <memory>

#include "platform/settings/ini_file.h"
#include "search/run/search_notices.h"
#include "search/run/search_run.h"
#include "search/workers/debug_file.h"
#include "search/workers/thread_priority.h"
#include "support/temp_dir.h"
#include "ui/common/display_text.h"
#include "ui/common/link_label.h"
#include "ui/location/form_dialog_debug_load.h"
#include "ui/location/form_dialog_lot_of_files.h"
#include "ui/location/form_select_location.h"
#include "ui/main_window/form_main.h"
#include "ui/support/stand_in_decoder.h"
#include "ui/support/ui_test_environment.h"

namespace sonalyne {
namespace {

// Drives the location window, the notice shown before a search of more than 5000 audio files, and
// the crash report, mostly through a shown main window whose settings, folders and debug file come
// from a per-test environment. Dialogs never block: each test queues, through the message service,
// a handler that fills in the next dialog and returns its result, or an answer for the next
// question. The service records each shown text by kind, and the tests compare those records
// afterwards. Searches run on their own, so the tests wait for the main window's finished signal
// or poll a decoder's call count.
std::unique_ptr<TFormMain> ShownWindow() {
  auto window = std::make_unique<TFormMain>();
  window->show();
  return window;
}

// Answers the location window with a folder and Start.
void AnswerLocationWithFolder(const std::filesystem::path& folder) {
  // The handler is used by the next dialog shown, so it must be queued before the click that opens
  // the location window.
  TMessageService::SetNextDialogHandler([folder](QDialog& dialog) {
    auto& location = dynamic_cast<TFormSelectLocation&>(dialog);
    location.RadioButtonFolder->setChecked(true);
    location.EditFolder->setText(QString::fromStdString(folder.native()));
    return static_cast<int>(QDialog::Accepted);
  });
}

void MakeEmptyFiles(const std::filesystem::path& folder, int count) {
  std::filesystem::create_directories(folder);
  // Each loop writes an empty file named f0.mp3, f1.mp3 and so on; only the count matters to the
  // lot-of-files check.
  for (int i = 0; i < count; ++i)
    std::ofstream(folder / ("f" + std::to_string(i) + ".mp3"));
}

}  // namespace

class TLocationTest : public QObject {
  Q_OBJECT

 private slots:
  // Constructed with no parent and no main window, so the defaults checked here come from the form
  // itself rather than from stored settings.
  void TheFolderBoxIsEnabledOnlyForTheFolderChoice() {
    const test::TUiTestEnvironment environment;
    TFormSelectLocation location(nullptr);
    QCOMPARE(location.windowTitle(), QStringLiteral("Location to search"));
    QVERIFY(location.RadioButtonMyMusic->isChecked());
    QCOMPARE(location.EditFolder->text(), QStringLiteral("/"));
    QVERIFY(!location.CheckBoxDebugMode->isChecked());
    // The folder choice appears twice, so the boxes are seen to be enabled, disabled by the other
    // choices, enabled again, and finally disabled by My Music.
    for (QRadioButton* choice :
         {location.RadioButtonFolder, location.RadioButtonWholeComputer, location.RadioButtonMyDocuments,
          location.RadioButtonFolder, location.RadioButtonMyMusic}) {
      choice->click();
      const bool folder = choice == location.RadioButtonFolder;
      QCOMPARE(location.EditFolder->isEnabled(), folder);
      QCOMPARE(location.ButtonSelectFolder->isEnabled(), folder);
    }
  }

  void TheFolderPickerOpensWhereTheUserLastWas() {
    const test::TUiTestEnvironment environment;
    const QString start = PathToDisplay(environment.MakeFolder("start"));
    const QString chosen = PathToDisplay(environment.MakeFolder("chosen/deeper"));
    TFormSelectLocation location(nullptr);
    location.RadioButtonFolder->click();
    location.EditFolder->setText(start);
    // The picker answers with this folder only once; the next click gets no folder, as if the user
    // cancelled.
    TMessageService::SetNextFolder(chosen);
    location.ButtonSelectFolder->click();
    QCOMPARE(location.EditFolder->text(), chosen);
    location.ButtonSelectFolder->click();  // cancelled
    QCOMPARE(location.EditFolder->text(), chosen);
    // A typed folder that is not there: the nearest folder above it.
    location.EditFolder->setText(chosen + QStringLiteral("/typo/more"));
    location.ButtonSelectFolder->click();
    // Nothing of it left: the folder picked last.
    location.EditFolder->setText(QStringLiteral("nowhere"));
    location.ButtonSelectFolder->click();
    // The recorded texts are the folders the picker opened in: start from the box, chosen after
    // the first pick, chosen as the nearest existing folder above typo/more, and chosen again
    // because nothing of "nowhere" exists.
    QCOMPARE(test::ShownTexts(TMessageKind::Folder), (QStringList{start, chosen, chosen, chosen}));
  }

  // Each row gives the Options keys written to the settings file and the object name of the radio
  // button that must end up checked.
  void TheStoredChoiceIsLoadedAtTheFirstShowing_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("selected");
    QTest::newRow("nothing stored") << ""
                                    << "RadioButtonMyMusic";
    QTest::newRow("all four off: the designed choice")
        << "Location My Music=0\nLocation My Documents=0\nLocation Computer=0\nLocation specified folder=0\n"
        << "RadioButtonMyMusic";
    // My Documents and Computer are both on, and Computer is read after it, so the whole computer
    // choice wins.
    QTest::newRow("two on: the last read")
        << "Location My Music=0\nLocation My Documents=1\nLocation Computer=1\nLocation specified folder=0\n"
        << "RadioButtonWholeComputer";
    QTest::newRow("folder") << "Location My Music=0\nLocation specified folder=1\n"
                            << "RadioButtonFolder";
    QTest::newRow("documents") << "Location My Music=0\nLocation My Documents=1\n"
                               << "RadioButtonMyDocuments";
  }

  void TheStoredChoiceIsLoadedAtTheFirstShowing() {
    QFETCH(QString, keys);
    QFETCH(QString, selected);
    const test::TUiTestEnvironment environment;
    // Keys are appended under an Options section; with an empty row the section has no keys.
    environment.WriteSettings("[Options]\n" + keys.toStdString());
    const auto window = ShownWindow();
    const TFormSelectLocation& location = window->FormSelectLocation();
    const auto* button = location.findChild<QRadioButton*>(selected);
    // The folder box must follow the loaded choice, enabled only when the folder choice was
    // stored.
    QVERIFY(button->isChecked());
    QCOMPARE(location.EditFolder->isEnabled(), selected == QStringLiteral("RadioButtonFolder"));
  }

  void TheFolderDefaultsToTheDocumentsFolderAndIsStored() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path documents = environment.MakeFolder("Documents");
    {
      const auto window = ShownWindow();
      TFormSelectLocation& location = window->FormSelectLocation();
      QCOMPARE(location.EditFolder->text(), QString::fromStdString(documents.native()));
      location.RadioButtonFolder->setChecked(true);
      // Spaces and an ampersand check that the folder is stored and read back unchanged.
      location.EditFolder->setText(QStringLiteral("/some/where & else"));
      window->close();
    }
    const TIniFile ini = environment.ReadSettings();
    QCOMPARE(ini.ReadString("Options", "Find folder", ""), std::string("/some/where & else"));
    QCOMPARE(ini.ReadBool("Options", "Location specified folder", false), true);
    QCOMPARE(ini.ReadBool("Options", "Location My Music", true), false);
    const auto window = ShownWindow();
    QCOMPARE(window->FormSelectLocation().EditFolder->text(), QStringLiteral("/some/where & else"));
  }

  void AHugeSettingsFileIsNamedAndNeverWrittenOver() {
    const test::TUiTestEnvironment environment;
    environment.WriteSettings("[Options]\nLocation Computer=1\n");
    // Zeros after the settings, sparse: costs no disk.
    QCOMPARE(::truncate(environment.SettingsFile().c_str(), off_t{3} << 30), 0);
    {
      const auto window = ShownWindow();
      // The stored choice is not believed either: the file was not read.
      QVERIFY(window->FormSelectLocation().RadioButtonMyMusic->isChecked());
      const QString notice = QString::fromStdString(IniFileTooLargeText(environment.SettingsFile()));
      QCOMPARE(window->findChild<QLabel*>(QStringLiteral("LabelCurrentFileNameValue"))->text(), notice);
      window->close();
    }
    // Closing tries to save and fails with an error, and the size check below shows the file was
    // left as it was.
    QVERIFY(test::ShownTexts(TMessageKind::Error)
                .last()
                .startsWith(QStringLiteral("The settings could not be saved:\r\n")));
    QCOMPARE(std::filesystem::file_size(environment.SettingsFile()), uint64_t{3} << 30);
  }

  void AFolderThatIsNotThereStartsNothing_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("message");
    QTest::newRow("no music folder") << "RadioButtonMyMusic"
                                     << ""
                                     << "There is no music folder to search (XDG_MUSIC_DIR or ~/Music).";
    QTest::newRow("no documents folder")
        << "RadioButtonMyDocuments"
        << ""
        << "There is no documents folder to search (XDG_DOCUMENTS_DIR or ~/Documents).";
    QTest::newRow("empty folder box") << "RadioButtonFolder"
                                      << ""
                                      << "Please select the folder to search.";
    QTest::newRow("missing folder") << "RadioButtonFolder"
                                    << "/no/such/folder"
                                    << "The folder to search does not exist:\r\n/no/such/folder";
  }

  // The handler answers the location window with the row's choice and folder; the music and
  // documents rows rely on the environment having no such folders.
  void AFolderThatIsNotThereStartsNothing() {
    QFETCH(QString, choice);
    QFETCH(QString, folder);
    QFETCH(QString, message);
    const test::TUiTestEnvironment environment;
    const auto window = ShownWindow();
    TMessageService::SetNextDialogHandler([&](QDialog& dialog) {
      dialog.findChild<QRadioButton*>(choice)->setChecked(true);
      dialog.findChild<QLineEdit*>(QStringLiteral("EditFolder"))->setText(folder);
      return static_cast<int>(QDialog::Accepted);
    });
    window->ToolButtonFind->click();
    // Only the last error is checked, so earlier messages in the same test do not matter.
    QCOMPARE(test::ShownTexts(TMessageKind::Error).last(), message);
    QVERIFY(!window->Searching());
    QVERIFY(!window->SearchRun().Running());
  }

  void MoreThanFiveThousandFilesAskFirst() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path library = environment.MakeFolder("library");
    // 5001 is one more than the count that still starts without asking.
    MakeEmptyFiles(library, 5001);
    const auto window = ShownWindow();
    // The decoder installed in the search run counts its calls, which shows whether any file was
    // decoded.
    const test::TStandInDecoder decoder;
    decoder.InstallIn(window->SearchRun());
    AnswerLocationWithFolder(library);
    QString noticeText;
    QString heading;
    bool defaultIsYes = false;
    // Queued after the location answer, so this handler takes the second dialog, the lot-of-files
    // notice.
    TMessageService::SetNextDialogHandler([&](QDialog& dialog) {
      auto& notice = dynamic_cast<TFormDialogLotOfFiles&>(dialog);
      noticeText = notice.Label3->text();
      heading = notice.LabelDays->text();
      // Yes must be the default button and OK must not, so pressing Enter goes on with the search.
      defaultIsYes = notice.Button1->isDefault() && !notice.ButtonOK->isDefault();
      return static_cast<int>(QDialog::Rejected);  // Cancel
    });
    QSignalSpy finished(window.get(), &TFormMain::SearchFinished);
    window->ToolButtonFind->click();
    // Cancelling the notice still ends the search, so the finished signal is the point to check
    // the outcome.
    QVERIFY(finished.wait(60000));
    QCOMPARE(heading, QStringLiteral("More than 5000 audio files detected."));
    QVERIFY(noticeText.startsWith(QStringLiteral("5001 audio files found.")));
    QCOMPARE(noticeText, QString::fromStdString(LotOfFilesText(5001, ProcessorCount()).English()));
    // The expected time, never advice to split the library.
    QVERIFY(noticeText.contains(QStringLiteral(" processor")));
    QVERIFY(noticeText.contains(QStringLiteral("fingerprint cache")));
    QVERIFY(!noticeText.contains(QStringLiteral("group"), Qt::CaseInsensitive));
    QVERIFY(defaultIsYes);
    QCOMPARE(window->LabelCurrentFileNameValue->text(), QStringLiteral("Search aborted."));
    QCOMPARE(window->LabelPicturesFoundValue->text(), QStringLiteral("5001"));
    // No call at all: the files were counted but none was decoded before the cancel.
    QCOMPARE(decoder.Calls->load(), 0);
    QVERIFY(window->ToolButtonFind->isEnabled());
  }

  void FiveThousandFilesStartAtOnce() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path library = environment.MakeFolder("library");
    MakeEmptyFiles(library, 5000);
    const auto window = ShownWindow();
    const test::TStandInDecoder decoder;
    decoder.InstallIn(window->SearchRun());
    AnswerLocationWithFolder(library);
    window->ToolButtonFind->click();
    // Decoding has begun, so any notice would already have been shown.
    QTRY_VERIFY_WITH_TIMEOUT(decoder.Calls->load() > 0, 60000);
    // Only the location window was shown: no notice.
    QCOMPARE(test::ShownTexts(TMessageKind::Dialog), QStringList{QStringLiteral("FormSelectLocation")});
    // Stopping asks a question; answering Yes lets the search stop and signal finished.
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    QSignalSpy finished(window.get(), &TFormMain::SearchFinished);
    window->ToolButtonStop->click();
    QVERIFY(finished.wait(60000));
  }

  void TheCrashReportNamesTheFileAndMovesItToTheTrash() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path library = environment.MakeFolder("library");
    // The name holds markup-like characters to check that the report shows it as plain text, not
    // as rich text.
    const std::filesystem::path crashed = library / "crashed <b>a & b<i>.mp3";
    std::ofstream(crashed) << "x";
    std::filesystem::create_directories(environment.SettingsFolder());
    const std::filesystem::path debugFile = environment.SettingsFolder() / kDebugFileBaseName;
    AppendDebugFileName(debugFile, library / "decoded fine.mp3");
    // The crashed file is added last, after a file that decoded, and it is the one the report must
    // name.
    AppendDebugFileName(debugFile, crashed);

    bool reported = false;
    TMessageService::SetNextDialogHandler([&](QDialog& dialog) {
      auto& report = dynamic_cast<TFormDialogDebugLoad&>(dialog);
      reported = true;
      // QCOMPARE and QVERIFY return from the enclosing function on failure, so they sit in a
      // lambda returning void while the handler itself must return an int.
      [&] {
        QCOMPARE(report.windowTitle(), QStringLiteral("Reminder"));
        QCOMPARE(report.LabelFileName->text(), QString::fromStdString(crashed.native()));
        QCOMPARE(report.LabelFileName->textFormat(), Qt::PlainText);
        // Cancel on the confirmation must leave the file in place; only the following Yes moves
        // it.
        TMessageService::SetNextAnswer(QMessageBox::Cancel);
        emit report.LabelDelete->clicked();
        QVERIFY(std::filesystem::exists(crashed));
        TMessageService::SetNextAnswer(QMessageBox::Yes);
        emit report.LabelDelete->clicked();
      }();
      return static_cast<int>(QDialog::Accepted);
    });
    const auto window = ShownWindow();
    // The report is opened by the main window on its own after it is shown, so the test polls for
    // the handler to run.
    QTRY_VERIFY_WITH_TIMEOUT(reported, 10000);
    QCOMPARE(test::ShownTexts(TMessageKind::Question).last(),
             "Are you sure you want to move the following file to the trash?\r\n" +
                 QString::fromStdString(crashed.native()));
    QVERIFY(!std::filesystem::exists(crashed));
    // Once the file is moved, the debug file that named it is gone too.
    QVERIFY(!std::filesystem::exists(debugFile));
    // In the trash, where it can be restored from, never deleted for good.
    const std::filesystem::path trashed = environment.DataHome() / "Trash" / "files" / crashed.filename();
    QCOMPARE(test::ReadFile(trashed), std::string("x"));
  }

  void AFileTheTrashCannotTakeStaysAndKeepsTheReminder() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path crashed = environment.MakeFolder("library") / "stuck.mp3";
    std::ofstream(crashed) << "x";
    // A file where the trash's folder should be: nothing can be moved there.
    std::filesystem::create_directories(environment.DataHome());
    // A plain file named Trash stands where the trash folder would be, so the move must fail.
    std::ofstream(environment.DataHome() / "Trash") << "not a folder";
    std::filesystem::create_directories(environment.SettingsFolder());
    const std::filesystem::path debugFile = environment.SettingsFolder() / kDebugFileBaseName;
    AppendDebugFileName(debugFile, crashed);
    // The report is built directly on the debug file, without a main window.
    TFormDialogDebugLoad report(nullptr, debugFile);
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    report.LabelDeleteClick();
    const QStringList errors = test::ShownTexts(TMessageKind::Error);
    // Exactly one error: the failed move, with nothing else reported.
    QCOMPARE(errors.size(), 1);
    QVERIFY(errors.front().startsWith("The file could not be moved to the trash:\r\n" +
                                      QString::fromStdString(crashed.native())));
    QVERIFY(std::filesystem::exists(crashed));
    // The debug file is kept too, so the reminder shows again next time.
    QVERIFY(std::filesystem::exists(debugFile));
  }

  void ADebugFileWithoutAnEntryShowsNoReport() {
    const test::TUiTestEnvironment environment;
    std::filesystem::create_directories(environment.SettingsFolder());
    // The debug file is written with bytes but no file name entry.
    const std::string onlyALineEnd("\xFF\xFE\r\0\n\0", 6);
    std::ofstream(environment.SettingsFolder() / kDebugFileBaseName, std::ios::binary) << onlyALineEnd;
    const auto window = ShownWindow();
    // The splash timer handler is called directly, rather than waited for, to run the check for a
    // debug file.
    window->TimerSplashTimer();
    QVERIFY(test::ShownTexts(TMessageKind::Dialog).isEmpty());
  }
};

}  // namespace sonalyne

// Runs each private slot as a test, feeding the slots ending in _data as row tables to the slot of
// the same name.
QTEST_MAIN(sonalyne::TLocationTest)
#include "location_test.moc"
