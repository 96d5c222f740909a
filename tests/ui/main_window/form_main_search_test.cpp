// Searches from the Start button, on a small generated library.
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <chrono>
#include <set>
#include <thread>

#include "search/compare/fingerprint_compare.h"
#include "search/run/search_run.h"
#include "support/audio_fixtures.h"
#include "support/temp_dir.h"
#include "ui/common/display_text.h"
#include "ui/common/link_label.h"
#include "ui/failed_files/form_failed_files.h"
#include "ui/location/form_select_location.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"
#include "ui/support/stand_in_decoder.h"
#include "ui/support/ui_test_environment.h"

namespace sonalyne {
namespace {

constexpr int kSearchTimeout = 300000;

// Shows the window before returning it, because several checks below depend on visibility, such as
// whether the failed-files link or the window itself is visible.
std::unique_ptr<TFormMain> ShownWindow() {
  auto window = std::make_unique<TFormMain>();
  window->show();
  return window;
}

// Each Find click opens the location dialog, so a test calls this before the click. The handler
// ticks the folder option, sets debug mode and the path, and accepts. The dynamic_cast on a
// reference throws std::bad_cast if the next dialog is some other type.
void AnswerLocationWithFolder(const std::filesystem::path& folder, bool debugMode = false) {
  TMessageService::SetNextDialogHandler([folder, debugMode](QDialog& dialog) {
    auto& location = dynamic_cast<TFormSelectLocation&>(dialog);
    location.RadioButtonFolder->setChecked(true);
    location.CheckBoxDebugMode->setChecked(debugMode);
    location.EditFolder->setText(QString::fromStdString(folder.native()));
    return static_cast<int>(QDialog::Accepted);
  });
}

// The groups of the list as sets of paths, in list order.
std::vector<std::set<std::filesystem::path>> ListedGroups(const TFormMain& window) {
  // Groups keep list order, but each group's files go into a set, so the order of rows within a
  // group does not matter when comparing.
  std::vector<std::set<std::filesystem::path>> groups;
  for (int g = 0; g < window.ListViewMatches->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = window.ListViewMatches->topLevelItem(g);
    std::set<std::filesystem::path>& files = groups.emplace_back();
    for (int r = 0; r < group->childCount(); ++r)
      files.insert(AsMatchRow(group->child(r))->Data().FileName);
  }
  return groups;
}

void CopyFixture(const std::filesystem::path& fixture, const std::filesystem::path& target) {
  // copy_file does not create parent folders, so they are made first. With default options,
  // copy_file fails if the target already exists.
  std::filesystem::create_directories(target.parent_path());
  std::filesystem::copy_file(fixture, target);
}

// A details reader that holds every batch until the job is cancelled.
struct THeldDetailsReader {
  // Both counters are shared pointers, and the lambda holds its own copies, so the test reads the
  // same counters the window's reader updates. They stay valid even if the reader struct goes out
  // of scope first.
  std::shared_ptr<std::atomic<int>> Calls = std::make_shared<std::atomic<int>>(0);
  std::shared_ptr<std::atomic<bool>> Cancelled = std::make_shared<std::atomic<bool>>(false);

  void InstallIn(TFormMain& window) const {
    // Replaces the window's reader for the rest of its life. Each call counts itself, then polls
    // the job's cancel flag every 2 ms, so a batch is never answered until the job is cancelled.
    window.DetailsReader = [calls = Calls, cancelled = Cancelled](const std::vector<std::filesystem::path>&,
                                                                  const std::atomic<bool>* cancel) {
      ++*calls;
      while (!cancel->load())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      *cancelled = true;
      // An empty result, since the details are never needed once the job is cancelled.
      return std::vector<TFileDetails>{};
    };
  }
};

// Two files of equal content: one group, found by their hashes.
std::unique_ptr<TFormMain> WindowReadingDetails(const test::TUiTestEnvironment& environment,
                                                const THeldDetailsReader& reader) {
  // The two files have the same bytes, so hashing alone puts them in one group, and the search
  // reaches the details reading.
  const std::filesystem::path library = environment.MakeFolder("library");
  test::WriteFile(library / "one.mp3", "same");
  test::WriteFile(library / "two.mp3", "same");
  auto window = ShownWindow();
  test::TStandInDecoder decoder;
  decoder.HoldAll = false;
  decoder.InstallIn(window->SearchRun());
  reader.InstallIn(*window);
  AnswerLocationWithFolder(library);
  window->ToolButtonFind->click();
  // Returns nullptr if the reader is not called within the timeout. Callers turn that into a test
  // failure with QVERIFY.
  if (!QTest::qWaitFor([&] { return reader.Calls->load() > 0; }, kSearchTimeout)) return nullptr;
  return window;
}

// Where a search is when the window is closed.
enum class TPhase { Counting, LotOfFilesNotice, Loading, Comparing, ReadingDetails, FillingTheList };

}  // namespace

class TFormMainSearchTest : public QObject {
  Q_OBJECT

 private slots:
  void SearchesALibraryFromStartToTheFilledList() {
    // Two sets of duplicates in other formats, and one file like no other.
    const std::filesystem::path tone = test::EncodeFixture(
        "ui_tone_440_16s.wav", {"-f", "lavfi", "-i", "sine=frequency=440:duration=16", "-ac", "1"});
    const std::filesystem::path toneMp3 =
        test::EncodeFixture("ui_tone_440_16s_tagged.mp3",
                            {"-f", "lavfi", "-i", "sine=frequency=440:duration=16", "-ac", "1", "-metadata",
                             "artist=Tone & Co", "-metadata", "title=<A>", "-metadata", "album=Tests"});
    const std::filesystem::path chirp = test::EncodeFixture(
        "ui_chirp_16s.ogg", {"-f", "lavfi", "-i", "aevalsrc=sin(2*PI*(300+40*t)*t):d=16", "-ac", "1"});
    const std::filesystem::path chirpFlac = test::EncodeFixture(
        "ui_chirp_16s.flac", {"-f", "lavfi", "-i", "aevalsrc=sin(2*PI*(300+40*t)*t):d=16", "-ac", "1"});
    const std::filesystem::path other = test::EncodeFixture(
        "ui_tone_1000_16s.wav", {"-f", "lavfi", "-i", "sine=frequency=1000:duration=16", "-ac", "1"});
    // EncodeFixture yields an empty path when it cannot make a fixture, so the test stops here
    // rather than copying nothing.
    for (const auto& fixture : {tone, toneMp3, chirp, chirpFlac, other})
      QVERIFY(!fixture.empty());

    const test::TUiTestEnvironment environment;
    const std::filesystem::path library = environment.MakeFolder("library");
    const std::filesystem::path files[] = {library / "a/tone.wav", library / "b/Tone.MP3",
                                           library / "c/chirp & co.ogg", library / "c/chirp.flac",
                                           library / "d/other.wav"};
    // The WAV and the MP3 share the 440 Hz tone, and the OGG and the FLAC share the chirp. The
    // 1000 Hz WAV should match neither pair, and the text file is not audio.
    CopyFixture(tone, files[0]);
    CopyFixture(toneMp3, files[1]);
    CopyFixture(chirp, files[2]);
    CopyFixture(chirpFlac, files[3]);
    CopyFixture(other, files[4]);
    test::WriteFile(library / "d/notes.txt", "not audio");
    // A second name of the WAV, met after the first: listed once, named in its tooltip.
    std::filesystem::create_directories(library / "z");
    // The link is the same file under a second name in a later folder. The search counts it as
    // skipped, so it adds neither a row nor a found file.
    std::filesystem::create_hard_link(files[0], library / "z/tone link.wav");

    const auto window = ShownWindow();
    // The spy must exist before the click, or a fast search could emit SearchFinished before
    // anyone listens.
    QSignalSpy finished(window.get(), &TFormMain::SearchFinished);
    AnswerLocationWithFolder(library);
    window->ToolButtonFind->click();
    // These three checks run right after the click, while the search is still going: Find is
    // disabled and Stop is enabled until the finish.
    QVERIFY(window->Searching());
    QVERIFY(!window->ToolButtonFind->isEnabled());
    QVERIFY(window->ToolButtonStop->isEnabled());
    QVERIFY(finished.wait(kSearchTimeout));

    const auto expected =
        std::vector<std::set<std::filesystem::path>>{{files[0], files[1]}, {files[2], files[3]}};
    QCOMPARE(ListedGroups(*window), expected);
    // Each header says what the marking rules would free: one copy each.
    const QRegularExpression header(QStringLiteral("^Match %1: 1 file, [0-9.]+ KB can be freed$"));
    // The pattern's %1 is filled with the one-based group number, so the first header must read
    // "Match 1: 1 file, … KB can be freed".
    for (int g = 0; g < 2; ++g)
      QVERIFY2(QRegularExpression(header.pattern().arg(g + 1))
                   .match(window->ListViewMatches->topLevelItem(g)->text(0))
                   .hasMatch(),
               qPrintable(window->ListViewMatches->topLevelItem(g)->text(0)));
    const QRegularExpression completed(
        QStringLiteral("^Search completed in \\d\\d:\\d\\d:\\d\\d\\. 1 path was skipped as a hard link or "
                       "repeated mount\\.$"));
    // The elapsed time must have two digits per field. The message must report exactly one skipped
    // path, namely the hard link.
    QVERIFY2(completed.match(window->LabelCurrentFileNameValue->text()).hasMatch(),
             qPrintable(window->LabelCurrentFileNameValue->text()));
    QCOMPARE(window->StatusBarPanel0->text(), window->LabelCurrentFileNameValue->text());
    QCOMPARE(window->LabelEstimatedTimeValue->text(), QStringLiteral("00:00:00"));
    QCOMPARE(window->LabelWorkLeftValue->text(), QStringLiteral("0"));
    // Five audio files were found: the link and the text file are not counted. Four of them are in
    // groups.
    QCOMPARE(window->LabelPicturesFoundValue->text(), QStringLiteral("5"));
    QCOMPARE(window->LabelSimilarPicturesFoundValue->text(), QStringLiteral("4"));
    // When the search completes, the progress bar shows 100, the time left is zero, and the Find
    // and Stop buttons are back in their idle states.
    QCOMPARE(window->ProgressBar->value(), 100);
    QVERIFY(window->ToolButtonFind->isEnabled());
    QVERIFY(!window->ToolButtonStop->isEnabled());

    // Every row has its file's details, read before the rows were added.
    const auto row = [&](const std::filesystem::path& file) -> QTreeWidgetItem* {
      // Searches every group for the row of the given file. It returns nullptr if the file is in
      // no group, as for the 1000 Hz WAV.
      for (int g = 0; g < window->ListViewMatches->topLevelItemCount(); ++g)
        for (int r = 0; r < window->ListViewMatches->topLevelItem(g)->childCount(); ++r)
          if (AsMatchRow(window->ListViewMatches->topLevelItem(g)->child(r))->Data().FileName == file)
            return window->ListViewMatches->topLevelItem(g)->child(r);
      return nullptr;
    };
    const QTreeWidgetItem* mp3 = row(files[1]);
    QVERIFY(mp3 != nullptr);
    // Folders below the one searched, the whole path in the tooltip.
    QCOMPARE(mp3->text(0), QStringLiteral("b/"));
    QCOMPARE(mp3->toolTip(0), PathToDisplay(files[1]));
    QCOMPARE(row(files[3])->text(0), QStringLiteral("c/"));
    // Column 1's tooltip for the linked WAV names the other path at the very end.
    const QString linkTip = row(files[0])->toolTip(1);
    QVERIFY2(
        linkTip.contains(QStringLiteral("This file has 1 other name (a hard link).")) &&
            linkTip.endsWith(QStringLiteral("Also named:\n") + PathToDisplay(library / "z/tone link.wav")),
        qPrintable(linkTip));
    // The window keeps the searched folder in canonical form, so it is compared with
    // canonical(library), not with the path as typed.
    QCOMPARE(window->SearchedFolder(), std::filesystem::canonical(library));
    // Columns 3 to 8 come from the MP3's details: playtime, artist, title, album, format and
    // bitrate. The tag values keep their ampersand and angle brackets as plain text.
    QVERIFY2(mp3->text(3).startsWith(QStringLiteral("00:00:16.")), qPrintable(mp3->text(3)));
    QCOMPARE(mp3->text(4), QStringLiteral("Tone & Co"));
    QCOMPARE(mp3->text(5), QStringLiteral("<A>"));
    QCOMPARE(mp3->text(6), QStringLiteral("Tests"));
    QCOMPARE(mp3->text(7), QStringLiteral("MPEG I Layer 3"));
    QVERIFY2(mp3->text(8).endsWith(QStringLiteral(" kbps")), qPrintable(mp3->text(8)));
    // Why each file is in its group, in the last column.
    const QRegularExpression reason(QStringLiteral("^(Same content|(Fingerprint|Acoustic) \\d+ %)$"));
    // The loop skips files without a row. Each listed row's column 9 must give a reason in one of
    // the three forms.
    for (const std::filesystem::path& file : files)
      if (const QTreeWidgetItem* item = row(file))
        QVERIFY2(reason.match(item->text(9)).hasMatch(), qPrintable(item->text(9)));
    // The untagged files still get a playtime, a format and a bitrate, but an empty artist.
    for (const std::filesystem::path& file : {files[0], files[2], files[3]}) {
      const QTreeWidgetItem* item = row(file);
      QVERIFY(item != nullptr);
      QVERIFY2(item->text(3).startsWith(QStringLiteral("00:00:16.")), qPrintable(item->text(3)));
      QVERIFY(!item->text(7).isEmpty());
      QVERIFY(!item->text(8).isEmpty());
      QVERIFY(item->text(4).isEmpty());
    }

    // A second search asks before the list is emptied; Cancel keeps it.
    AnswerLocationWithFolder(library);
    // Cancel on the question must leave the previous four rows in place and start no search.
    TMessageService::SetNextAnswer(QMessageBox::Cancel);
    window->ToolButtonFind->click();
    QCOMPARE(test::ShownTexts(TMessageKind::Question).last(),
             QStringLiteral("Clear the current results and search again?"));
    QVERIFY(!window->Searching());
    QCOMPARE(window->RowCount(), 4);

    // Yes empties it and searches again, numbering the groups from 1.
    AnswerLocationWithFolder(library);
    // Yes clears the old results at once: the count of similar files is zero and the status bar is
    // empty, before the new search ends.
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    window->ToolButtonFind->click();
    QCOMPARE(window->LabelSimilarPicturesFoundValue->text(), QStringLiteral("0"));
    // The last search's outcome is gone from the status bar.
    QCOMPARE(window->StatusBarPanel0->text(), QString());
    QVERIFY(finished.wait(kSearchTimeout));
    QCOMPARE(ListedGroups(*window), expected);
    // The rebuilt list starts again at group 1 instead of continuing from the earlier numbering.
    QVERIFY(window->ListViewMatches->topLevelItem(0)->text(0).startsWith(QStringLiteral("Match 1: ")));
  }

  void FilesThatCouldNotBeComparedAreListedBehindALink() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path library = environment.MakeFolder("library");
    // None of them is audio.
    const std::filesystem::path files[] = {library / "one.mp3", library / "two.mp3", library / "x\xE9.ogg"};
    test::WriteFile(files[0], "same");
    test::WriteFile(files[1], "same");
    test::WriteFile(files[2], "other");
    const auto window = ShownWindow();
    QSignalSpy finished(window.get(), &TFormMain::SearchFinished);
    AnswerLocationWithFolder(library);
    window->ToolButtonFind->click();
    QVERIFY(finished.wait(kSearchTimeout));
    // The link is shown once the search ends, and its text counts all three files that could not
    // be compared.
    QVERIFY(window->LabelFailedFiles->isVisible());
    QCOMPARE(window->LabelFailedFiles->text(), QStringLiteral("3 files could not be compared"));

    // The link opens the list: every file with its reason, copied as lines.
    QString allCopied;
    QString oneCopied;
    QStringList said;
    int rows = 0;
    // The handler runs while the failed-files dialog is open. It first copies with nothing
    // selected, which gives every row, then selects the third row and copies again, which gives
    // only that row. After each step it records the caption or status text.
    TMessageService::SetNextDialogHandler([&](QDialog& dialog) {
      auto& list = dynamic_cast<TFormFailedFiles&>(dialog);
      rows = list.ListViewFailedFiles->topLevelItemCount();
      said << list.LabelCaption->text();
      list.ButtonCopyClick();
      allCopied = QGuiApplication::clipboard()->text();
      said << list.LabelStatus->text();
      list.ListViewFailedFiles->topLevelItem(2)->setSelected(true);
      list.ButtonCopyClick();
      oneCopied = QGuiApplication::clipboard()->text();
      said << list.LabelStatus->text();
      return static_cast<int>(QDialog::Accepted);
    });
    // A click on the label opens the dialog, which runs the handler above before the click
    // returns.
    QTest::mouseClick(window->LabelFailedFiles, Qt::LeftButton);
    QCOMPARE(rows, 3);
    QString expected;
    // Each copied line is the displayed path, a tab, the reason, and a newline, in the same order
    // as the files.
    for (const auto& file : files)
      expected += PathToDisplay(file) + QStringLiteral("\tnot an audio file\n");
    QCOMPARE(allCopied, expected);
    QCOMPARE(oneCopied, PathToDisplay(files[2]) + QStringLiteral("\tnot an audio file\n"));
    // What the list means, and what Copy did, in plain sentences.
    QCOMPARE(said,
             (QStringList{"3 files could not be compared: their sound could not be read in full. What was "
                          "read of them was compared, and so were their contents and their tags.",
                          "Copied 3 files with their reasons to the clipboard.",
                          "Copied 1 file with its reason to the clipboard."}));

    // The next search starts without them.
    AnswerLocationWithFolder(environment.MakeFolder("empty"));
    // The link is already hidden just after the click, before the new search ends, and stays
    // hidden afterwards. The list of failed files is empty as well.
    window->ToolButtonFind->click();
    QVERIFY(!window->LabelFailedFiles->isVisible());
    QVERIFY(finished.wait(kSearchTimeout));
    QVERIFY(!window->LabelFailedFiles->isVisible());
    QVERIFY(window->FailedFiles().empty());
  }

  void AnEmptyFolderFindsNothing() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path library = environment.MakeFolder("library");
    test::WriteFile(library / "readme.txt", "x");
    const auto window = ShownWindow();
    // This decoder is installed only to count calls. A folder with only a text file must never
    // reach decoding.
    const test::TStandInDecoder decoder;
    decoder.InstallIn(window->SearchRun());
    QSignalSpy finished(window.get(), &TFormMain::SearchFinished);
    AnswerLocationWithFolder(library);
    window->ToolButtonFind->click();
    QVERIFY(finished.wait(kSearchTimeout));
    QCOMPARE(window->LabelCurrentFileNameValue->text(), QStringLiteral("No audio files found."));
    QCOMPARE(window->LabelPicturesFoundValue->text(), QStringLiteral("0"));
    QCOMPARE(decoder.Calls->load(), 0);
  }

  void StopDuringStageOneAsksAndEndsTheSearch() {
    // Skipped on machines with fewer than two hardware threads, because one file must finish while
    // another is held.
    if (std::thread::hardware_concurrency() < 2) QSKIP("needs one worker free while another holds its file");
    const test::TUiTestEnvironment environment;
    const std::filesystem::path library = environment.MakeFolder("library");
    test::WriteFile(library / "one.mp3", "1");
    test::WriteFile(library / "z hold.mp3", "3");
    const auto window = ShownWindow();
    test::TStandInDecoder decoder;
    // HoldAll is off here, and the checks below expect one of the two files to finish while the
    // other stays held.
    decoder.HoldAll = false;
    decoder.InstallIn(window->SearchRun());
    QSignalSpy finished(window.get(), &TFormMain::SearchFinished);
    AnswerLocationWithFolder(library);
    window->ToolButtonFind->click();
    // One file done, the other held: the bar and the work left say the same.
    QTRY_VERIFY_WITH_TIMEOUT(window->LabelWorkLeftValue->text() == QStringLiteral("1"), kSearchTimeout);
    QTRY_COMPARE_WITH_TIMEOUT(window->ProgressBar->value(), 50, kSearchTimeout);
    QTRY_VERIFY_WITH_TIMEOUT(
        window->LabelCurrentFileNameValue->text().startsWith(QStringLiteral("Stage 1 of 2")), kSearchTimeout);

    // No on the abort question keeps the search running, so the second Stop click asks again.
    TMessageService::SetNextAnswer(QMessageBox::No);
    window->ToolButtonStop->click();
    QCOMPARE(test::ShownTexts(TMessageKind::Question).last(),
             QStringLiteral("Are you sure you want to abort processing?"));
    QVERIFY(window->SearchRun().Running());

    TMessageService::SetNextAnswer(QMessageBox::Yes);
    window->ToolButtonStop->click();
    QVERIFY(finished.wait(kSearchTimeout));
    QVERIFY(decoder.Terminated->load());
    QVERIFY(!window->SearchRun().Running());
    QCOMPARE(window->LabelCurrentFileNameValue->text(), QStringLiteral("Search aborted."));
    QCOMPARE(window->StatusBarPanel0->text(), QStringLiteral("Search aborted."));
    // Both show where the search stopped; no time is left to estimate.
    QCOMPARE(window->ProgressBar->value(), 50);
    QCOMPARE(window->LabelWorkLeftValue->text(), QStringLiteral("1"));
    QCOMPARE(window->LabelEstimatedTimeValue->text(), QString());
    QCOMPARE(window->RowCount(), 0);
    QVERIFY(window->ToolButtonFind->isEnabled());
  }

  void TheStopQuestionClosesItselfWhenTheSearchEndsMeanwhile() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path library = environment.MakeFolder("library");
    test::WriteFile(library / "one.mp3", "same");
    test::WriteFile(library / "two.mp3", "same");
    const auto window = ShownWindow();
    test::TStandInDecoder decoder;
    decoder.HoldAll = false;
    decoder.InstallIn(window->SearchRun());
    AnswerLocationWithFolder(library);
    window->ToolButtonFind->click();
    QVERIFY(window->Searching());
    bool endedWhileOpen = false;
    // The user reads the question; meanwhile the search completes. The Yes
    // that comes too late stops nothing.
    TMessageService::SetNextQuestionHandler([&] {
      // qWaitFor runs the event loop while the question is notionally open, so the search can
      // finish meanwhile. The Yes returned afterwards must not turn the completed result into an
      // abort.
      endedWhileOpen = QTest::qWaitFor([&] { return !window->Searching(); }, kSearchTimeout);
      return QMessageBox::Yes;
    });
    window->ToolButtonStop->click();
    QVERIFY(endedWhileOpen);
    QVERIFY2(window->LabelCurrentFileNameValue->text().startsWith(QStringLiteral("Search completed in ")),
             qPrintable(window->LabelCurrentFileNameValue->text()));
    // Both identical files remain listed as one group, showing the completed result was kept.
    QCOMPARE(window->RowCount(), 2);
  }

  void TheLoadingNoticeShowsThePathAsItIs() {
    // Load worker 0 names the file it starts at most every 250 ms; every name
    // here has an ampersand and markup, and the last one holds stage 1 open.
    // Debug mode runs one worker, so files are left to name after 250 ms
    // however many processors there are. Larger files are loaded first, so
    // all are one size and keep their list order.
    const test::TUiTestEnvironment environment;
    const std::filesystem::path library = environment.MakeFolder("library");
    QStringList paths;
    for (const std::string name : {"<b>0 & x<i>.mp3", "<b>1 & x<i>.mp3", "<b>2 & x<i>.mp3", "<b>3 & x<i>.mp3",
                                   "<b>4 & x<i>.mp3", "<b>5 & x<i>.mp3", "z <b>hold & x<i>.mp3"}) {
      // Every file is padded to 32 bytes, so all have the same size and keep their list order.
      // Their contents still differ, so no groups form.
      std::string content = name;
      content.resize(32, ' ');
      test::WriteFile(library / name, content);
      paths << QString::fromStdString((library / name).native());
    }
    const auto window = ShownWindow();
    test::TStandInDecoder decoder;
    decoder.HoldAll = false;
    // A 150 ms delay per file, with debug mode's single worker, keeps the loading stage running
    // long enough for a file name to be shown.
    decoder.DelayMs = 150;
    decoder.InstallIn(window->SearchRun());
    AnswerLocationWithFolder(library, true);
    window->ToolButtonFind->click();
    const QString prefix = QStringLiteral("Stage 1 of 2 - Loading: ");
    QTRY_VERIFY_WITH_TIMEOUT(window->LabelCurrentFileNameValue->text().startsWith(prefix), kSearchTimeout);
    // The text after the prefix must equal one full path exactly, with no escaping. The plain-text
    // format keeps the markup in the names from being rendered.
    QVERIFY(paths.contains(window->LabelCurrentFileNameValue->text().mid(prefix.size())));
    QCOMPARE(window->LabelCurrentFileNameValue->textFormat(), Qt::PlainText);
    // Closing ends the still-running search before the window is destroyed.
    window->close();
  }

  void StopWhileTheDetailsAreReadEndsTheSearch() {
    const test::TUiTestEnvironment environment;
    const THeldDetailsReader reader;
    const auto window = WindowReadingDetails(environment, reader);
    QVERIFY(window != nullptr);
    QVERIFY(window->Searching());
    // The spy is made only after the helper returns, so a SearchFinished emitted during the Stop
    // click is what it can catch.
    QSignalSpy finished(window.get(), &TFormMain::SearchFinished);
    TMessageService::SetNextAnswer(QMessageBox::Yes);
    window->ToolButtonStop->click();
    // Right after the click, the held reader has already seen the cancel, so Stop waits for the
    // reading to end.
    QVERIFY(reader.Cancelled->load());
    // SearchFinished may already have been emitted during the click, so the test only waits if the
    // spy has not caught it yet.
    QVERIFY(finished.count() == 1 || finished.wait(kSearchTimeout));
    QVERIFY(!window->Searching());
    QCOMPARE(window->LabelCurrentFileNameValue->text(), QStringLiteral("Search aborted."));
    QCOMPARE(window->RowCount(), 0);
    QVERIFY(window->ToolButtonFind->isEnabled());
    QVERIFY(!window->ToolButtonStop->isEnabled());
  }

  void ClosingWhileTheDetailsAreReadEndsTheReading() {
    const test::TUiTestEnvironment environment;
    const THeldDetailsReader reader;
    auto window = WindowReadingDetails(environment, reader);
    QVERIFY(window != nullptr);
    // Closing cancels the held reading and returns only once the reader has ended. No rows are
    // added.
    QVERIFY(window->close());
    QVERIFY(reader.Cancelled->load());
    QVERIFY(!window->Searching());
    QCOMPARE(window->RowCount(), 0);
    // A window destroyed without closing waits for the reading as well.
    const THeldDetailsReader second;
    window = WindowReadingDetails(environment, second);
    QVERIFY(window != nullptr);
    // Destroying the window without close() must still cancel the reading and wait for it.
    window.reset();
    QVERIFY(second.Cancelled->load());
  }

  // One row per phase, stored as an int because TPhase has no QMetaType registration here.
  void ClosingInEveryPhaseStopsTheSearchAndCloses_data() {
    QTest::addColumn<int>("phase");
    QTest::newRow("counting") << int(TPhase::Counting);
    QTest::newRow("lot-of-files notice open") << int(TPhase::LotOfFilesNotice);
    QTest::newRow("loading") << int(TPhase::Loading);
    QTest::newRow("comparing") << int(TPhase::Comparing);
    QTest::newRow("reading details") << int(TPhase::ReadingDetails);
    QTest::newRow("filling the list") << int(TPhase::FillingTheList);
  }

  void ClosingInEveryPhaseStopsTheSearchAndCloses() {
    QFETCH(int, phase);
    const auto when = static_cast<TPhase>(phase);
    const test::TUiTestEnvironment environment;
    const std::filesystem::path library = environment.MakeFolder("library");
    // Pairs of equal files make groups; the notice needs more than 5000 files.
    const int pairs = when == TPhase::LotOfFilesNotice ? 2501 : (when == TPhase::Comparing ? 40 : 100);
    for (int i = 0; i < pairs; ++i) {
      // The a and b files of each pair share the number as their content, so each pair is one
      // group.
      test::WriteFile(library / ("a" + std::to_string(i) + ".mp3"), std::to_string(i));
      test::WriteFile(library / ("b" + std::to_string(i) + ".mp3"), std::to_string(i));
    }
    const auto window = ShownWindow();
    test::TStandInDecoder decoder;
    // Only the loading phase holds every decode, so the window is closed with files still being
    // loaded.
    decoder.HoldAll = when == TPhase::Loading;
    decoder.InstallIn(window->SearchRun());
    const auto compares = std::make_shared<std::atomic<int>>(0);
    if (when == TPhase::Comparing) {
      // Slow enough that the stage lasts, short enough that stopping is quick.
      window->SearchRun().Compare = [compares](const TCompactPeaks&, const TCompactPeaks&,
                                               const TARCompareSettings&, TARCompareResult& result) {
        ++*compares;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        result.Match = false;
        return 0;
      };
    }
    const THeldDetailsReader reader;
    if (when == TPhase::ReadingDetails) reader.InstallIn(*window);
    QSignalSpy finished(window.get(), &TFormMain::SearchFinished);
    bool closedInNotice = false;
    bool noticeBlocksTheWindow = true;
    AnswerLocationWithFolder(library);
    if (when == TPhase::LotOfFilesNotice) {
      // The close request comes while the notice waits for its answer; a
      // notice that blocked the window would make the desktop drop it.
      TMessageService::SetNextDialogHandler([&](QDialog& notice) {
        // The handler records whether the notice blocks the window, then closes the window while
        // the notice is still open.
        noticeBlocksTheWindow = notice.windowModality() != Qt::NonModal;
        closedInNotice = window->close();
        return static_cast<int>(QDialog::Accepted);
      });
    }
    window->ToolButtonFind->click();
    QVERIFY(window->Searching());
    switch (when) {
      // Counting and the notice need no wait. The window is closed at once, or from inside the
      // notice handler.
      case TPhase::Counting:
      case TPhase::LotOfFilesNotice:
        break;
      case TPhase::Loading:
        QTRY_VERIFY_WITH_TIMEOUT(decoder.Calls->load() > 0, kSearchTimeout);
        break;
      case TPhase::Comparing:
        QTRY_VERIFY_WITH_TIMEOUT(compares->load() > 0, kSearchTimeout);
        break;
      case TPhase::ReadingDetails:
        QTRY_VERIFY_WITH_TIMEOUT(reader.Calls->load() > 0, kSearchTimeout);
        break;
      case TPhase::FillingTheList:
        break;
    }
    if (when == TPhase::LotOfFilesNotice) {
      QTRY_VERIFY_WITH_TIMEOUT(closedInNotice, kSearchTimeout);
      QVERIFY(!noticeBlocksTheWindow);
    } else if (when == TPhase::FillingTheList) {
      // Between two steps of the filling, as a close request from outside comes.
      bool closed = false;
      // The queued connection runs the close after control returns to the event loop, between two
      // steps of the filling. The rows inserted so far stay in the list.
      const auto connection = connect(
          window->ListViewMatches->model(), &QAbstractItemModel::rowsInserted, window.get(),
          [&] { closed = window->close(); }, Qt::QueuedConnection);
      QTRY_VERIFY_WITH_TIMEOUT(closed, kSearchTimeout);
      // Disconnected so that no further inserted rows try to close the window again.
      disconnect(connection);
      QVERIFY(window->RowCount() > 0);
      // Fewer rows than 2 × pairs shows that the filling was cut off by the close rather than
      // finished.
      QVERIFY(window->RowCount() < 2 * pairs);
    } else {
      QVERIFY(window->close());
    }

    // After the close, the window is hidden, the search is stopped and the progress timer is
    // inactive, whatever phase the close came in.
    QVERIFY(!window->isVisible());
    QVERIFY(!window->SearchRun().Running());
    QVERIFY(!window->Searching());
    QVERIFY(!window->TimerSearchProgress.isActive());
    // Nothing of the search comes back afterwards.
    const int64_t rows = window->RowCount();
    // For 300 ms, no SearchFinished arrives and the row count stays the same, so nothing from the
    // stopped search is delivered later.
    QVERIFY(!finished.wait(300));
    QCOMPARE(window->RowCount(), rows);
    QVERIFY(!window->isVisible());
    QVERIFY(!window->SearchRun().Running());
  }

  void ClosingDuringASearchStopsItBeforeTheSettingsAreWritten() {
    const test::TUiTestEnvironment environment;
    const std::filesystem::path library = environment.MakeFolder("library");
    test::WriteFile(library / "one.mp3", "1");
    test::WriteFile(library / "two.mp3", "2");
    const auto window = ShownWindow();
    const test::TStandInDecoder decoder;
    decoder.InstallIn(window->SearchRun());
    AnswerLocationWithFolder(library);
    window->ToolButtonFind->click();
    // The close comes while decoding is under way, shown by the decoder having been called at
    // least once.
    QTRY_VERIFY_WITH_TIMEOUT(decoder.Calls->load() > 0, kSearchTimeout);
    QVERIFY(window->close());
    QVERIFY(decoder.Terminated->load());
    QVERIFY(!window->SearchRun().Running());
    QVERIFY(!window->TimerSearchProgress.isActive());
    QVERIFY(!window->Searching());
    QCOMPARE(window->RowCount(), 0);
    // The settings read back hold the folder option and the searched path. That means they were
    // written after the close stopped the search.
    const TIniFile ini = environment.ReadSettings();
    QCOMPARE(ini.ReadBool("Options", "Location specified folder", false), true);
    QCOMPARE(ini.ReadString("Options", "Find folder", ""), library.native());
  }
};

}  // namespace sonalyne

// QTEST_MAIN provides main() and runs every private slot. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(sonalyne::TFormMainSearchTest)
#include "form_main_search_test.moc"
