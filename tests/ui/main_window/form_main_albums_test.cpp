// The main window's Albums view after a search: the pairs of the searched
// folder's albums, and marks that are the results list's own.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <tuple>

#include "search/fingerprint/decode_result.h"
#include "search/run/search_run.h"
#include "support/temp_dir.h"
#include "ui/albums/album_pairs_model.h"
#include "ui/albums/album_settings.h"
#include "ui/albums/albums_view.h"
#include "ui/albums/results_switch.h"
#include "ui/location/form_select_location.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"
#include "ui/settings_dialog/form_settings.h"
#include "ui/support/match_rows.h"
#include "ui/support/ui_test_environment.h"

namespace sonalyne {
namespace {

using std::filesystem::path;

// Searches a folder holding two albums that share three tracks, lowers the album match in the
// settings so they pair, and checks the pair's text and marking the other folder; a second test
// sets preferred formats and checks which copy of a song is kept. Results are read through the
// main window's results switch and rows found by file path. Each settings change goes through a
// queued dialog handler that presses OK. The timeout, 300000 milliseconds, is five minutes for the
// search's finished signal.
constexpr int kSearchTimeout = 300000;

// The handler answers the next dialog, the location window, with the folder choice and the given
// folder.
void AnswerLocationWithFolder(const path& folder) {
  TMessageService::SetNextDialogHandler([folder](QDialog& dialog) {
    auto& location = dynamic_cast<TFormSelectLocation&>(dialog);
    location.RadioButtonFolder->setChecked(true);
    location.EditFolder->setText(QString::fromStdString(folder.native()));
    return static_cast<int>(QDialog::Accepted);
  });
}

}  // namespace

class TFormMainAlbumsTest : public QObject {
  Q_OBJECT

 private slots:
  void ASearchPairsAlbumsAndMarkingTheOtherFolderMarksItsRows() {
    const test::TUiTestEnvironment environment;
    const path library = environment.MakeFolder("library");
    // Three tracks in both folders (equal contents group them), one more in each.
    for (int n = 1; n <= 3; ++n) {
      // Files of the same number in A and B share the text "track n", so they have equal contents.
      test::WriteFile(library / "A" / ("0" + std::to_string(n) + ".mp3"), "track " + std::to_string(n));
      test::WriteFile(library / "B" / ("0" + std::to_string(n) + ".mp3"), "track " + std::to_string(n));
    }
    test::WriteFile(library / "A" / "04.mp3", "track 4");
    test::WriteFile(library / "B" / "05.mp3", "track 5");

    TFormMain window;
    window.show();
    // A decoder that reads every file in full without sound: equal contents
    // make the groups.
    window.SearchRun().Decode = [](TARObject& record, const TARDecodeSettings&, const std::atomic<bool>*) {
      record.FFTFrameStatsObject = std::make_unique<TFFTFrameStatsObject>();
      record.PlayTime = 30;
      return kDecodeOk;
    };
    QSignalSpy finished(&window, &TFormMain::SearchFinished);
    AnswerLocationWithFolder(library);
    window.ToolButtonFind->click();
    QVERIFY(finished.wait(kSearchTimeout));
    // Three shared tracks make three groups of two files; 04 and 05 have no copy and are not
    // listed.
    QCOMPARE(window.RowCount(), 6);  // the files of three groups

    TResultsSwitch& results = *window.ResultsSwitch;
    QVERIFY(!results.ShowingAlbums());
    // Tab index 1 switches the results to the albums view.
    results.TabBarResults->setCurrentIndex(1);
    QVERIFY(results.ShowingAlbums());
    TAlbumsView& albums = results.Albums();
    const TAlbumPairsModel& pairs = albums.Pairs();
    // Three of four is below the album match as it comes; the settings lower it.
    QCOMPARE(pairs.rowCount(), 0);
    TMessageService::SetNextDialogHandler([](QDialog& dialog) {
      auto& settings = dynamic_cast<TFormSettings&>(dialog);
      // At 75, three of four is enough for the pair.
      settings.AlbumSettings->SpinEditAlbumMatch->setValue(75);
      settings.ButtonOKClick();
      return static_cast<int>(QDialog::Accepted);
    });
    window.ToolButtonSettings->click();
    // Pressing OK in the settings refreshes the pairs model at once, with no new search.
    QCOMPARE(pairs.rowCount(), 1);
    QCOMPARE(pairs.index(0, TAlbumPairsModel::kColumnFolderA).data().toString(), QStringLiteral("A"));
    QCOMPARE(pairs.index(0, TAlbumPairsModel::kColumnFolderB).data().toString(), QStringLiteral("B"));
    QCOMPARE(pairs.index(0, TAlbumPairsModel::kColumnTracks).data().toString(),
             QStringLiteral("3 of 5 in both; only in A: 04; only in B: 05"));

    albums.SelectPair(0);
    // Marking the other folder checks the B copies of the three shared tracks and leaves the A
    // copies unchecked.
    albums.ButtonMarkOtherFolder->click();
    for (int n = 1; n <= 3; ++n) {
      QCOMPARE(test::RowOf(window, library / "B" / ("0" + std::to_string(n) + ".mp3"))->checkState(0),
               Qt::Checked);
      QCOMPARE(test::RowOf(window, library / "A" / ("0" + std::to_string(n) + ".mp3"))->checkState(0),
               Qt::Unchecked);
    }
    // Each marked file holds the seven bytes of "track n", so three files make 21 bytes.
    QTRY_COMPARE(window.StatusBarMarks->text(), QStringLiteral("3 files marked (21 Byte)"));
  }

  void PreferredFormatsChooseTheCopyMarkCopiesKeeps() {
    const test::TUiTestEnvironment environment;
    const path music = environment.MakeFolder("music");
    TFormMain window;
    window.show();
    TDuplicateGroup group;
    std::vector<TFileDetails> details;
    for (const auto& [name, format, bitRate] :
         {std::tuple{"a/song.flac", "Free Lossless Audio Codec", 900000},
          {"b/song.mp3", "MPEG I Layer 3", 320000}}) {
      test::WriteFile(music / name, name);
      TFileDetails& file = details.emplace_back();
      file.FileName = music / name;
      // Size and play time are equal for both files, so they do not settle which copy is kept.
      file.FileSize = 100;
      file.PlayTime = 200;
      file.Format = format;
      file.BitRateValue = bitRate;
      group.Members.emplace_back().FileName = file.FileName;
    }
    // The group goes straight into the results list; no search is run in this test.
    window.AddMatchGroupToList(group, details);
    TMessageService::SetNextDialogHandler([](QDialog& dialog) {
      auto& settings = dynamic_cast<TFormSettings&>(dialog);
      settings.AlbumSettings->EditPreferredFormats->setText(QStringLiteral("mp3"));
      settings.ButtonOKClick();
      return static_cast<int>(QDialog::Accepted);
    });
    window.ToolButtonSettings->click();
    // Marking all but the best copy must mark the FLAC file and keep the MP3 file, following the
    // preferred format.
    window.MarkAllButBestCopy1Click();
    QCOMPARE(test::RowOf(window, music / "a/song.flac")->checkState(0), Qt::Checked);
    QCOMPARE(test::RowOf(window, music / "b/song.mp3")->checkState(0), Qt::Unchecked);
  }
};

}  // namespace sonalyne

QTEST_MAIN(sonalyne::TFormMainAlbumsTest)
#include "form_main_albums_test.moc"
