// The Albums view of the results: album pairs from the groups of a results
// list, the tracks of a pair side by side, and the marks "Mark the other
// folder" sets on the list's rows. The list is made here from details (no
// audio is decoded).
#include "ui/albums/albums_view.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>
#include <fstream>
#include <map>

#include "ui/albums/album_pairs_model.h"
#include "ui/albums/album_settings.h"
#include "ui/albums/album_tracks_model.h"
#include "ui/albums/results_switch.h"
#include "ui/main_window/match_items.h"
#include "ui/main_window/result_rows.h"
#include "ui/settings_dialog/form_settings.h"
#include "ui/support/ui_test_environment.h"

namespace sonalyne {
namespace {

using std::filesystem::path;

// A track of an album: its path, its group (0: in none) and its format.
struct TTrack {
  path File;
  int Group = 0;
  bool Lossless = false;
};

// "<folder>/NN - name.ext" for tracks first .. last, each in group n.
std::vector<TTrack> Album(const std::string& folder, int first, int last, bool lossless,
                          const std::vector<std::string>& names = {}) {
  std::vector<TTrack> tracks;
  for (int n = first; n <= last; ++n) {
    const std::string name =
        static_cast<size_t>(n - first) < names.size() ? names[static_cast<size_t>(n - first)] : "a";
    tracks.push_back(TTrack{path(folder) / ((n < 10 ? "0" : "") + std::to_string(n) + " - " + name +
                                            (lossless ? ".flac" : ".mp3")),
                            n, lossless});
  }
  return tracks;
}

// Empty files in a folder of the test's own, a results list of them as the
// main window makes it, the listing of their folders, and the switch over
// them (which owns the list). Paths in tracks are relative to the folder.
struct TResults {
  QTemporaryDir Folder;
  const path Root = path(Folder.path().toStdString()) / "music";
  QTreeWidget* List = new QTreeWidget;
  TResultsSwitch View{List, nullptr};
  TFolderFiles Listed;

  // Tracks of one group number form one group; tracks of group 0 are only listed.
  void Fill(std::vector<TTrack> tracks, const std::vector<path>& protectedFolders = {}) {
    std::map<int, std::vector<const TTrack*>> groups;
    for (TTrack& track : tracks) {
      track.File = Root / track.File;
      std::filesystem::create_directories(track.File.parent_path());
      std::ofstream(track.File).put('x');
      Listed.Add(track.File, 1000);
      if (track.Group != 0) groups[track.Group].push_back(&track);
    }
    for (const auto& [number, members] : groups) {
      auto* group = new TMatchGroupItem(List->topLevelItemCount());
      group->setText(0, GroupCaption(List->topLevelItemCount()));
      List->addTopLevelItem(group);
      for (const TTrack* track : members) {
        TFileData data;
        data.FileName = track->File;
        data.FileSize = 1000;
        data.Format = track->Lossless ? "Free Lossless Audio Codec" : "MPEG I Layer 3";
        data.BitRateValue = track->Lossless ? 900000 : 320000;
        auto* row = new TMatchRow(data);
        row->setText(0, QString::fromStdString(track->File.parent_path().string()));
        group->addChild(row);
        bool isProtected = false;
        for (const path& folder : protectedFolders)
          isProtected = isProtected || track->File.parent_path() == Root / folder;
        ShowRowProtection(*row, isProtected);
      }
    }
  }

  // The search of Root completed with the list filled; the Albums view shown.
  void Complete() {
    View.SearchStarted(Root);
    View.SearchCompleted(Listed);
    View.ShowAlbums();
  }

  TMatchRow* Row(const path& file) {
    for (TMatchRow* row : MatchRowsInListOrder(*List))
      if (row->Data().FileName == Root / file) return row;
    return nullptr;
  }
  bool Marked(const path& file) { return Row(file)->checkState(0) == Qt::Checked; }
};

std::vector<TTrack> Join(std::initializer_list<std::vector<TTrack>> parts) {
  std::vector<TTrack> all;
  for (const auto& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

class TAlbumsViewTest : public QObject {
  Q_OBJECT

 private slots:
  void PairsSayWhatBothHoldAndWhatOnlyOneDoes() {
    TResults results;
    // Twelve tracks in FLAC, ten of them in MP3 too.
    std::vector<std::string> names(10, "a");
    names.insert(names.end(), {"x", "y"});
    std::vector<TTrack> tracks = Album("Band/Album", 1, 12, true, names);
    for (int n = 11; n <= 12; ++n)
      tracks[static_cast<size_t>(n - 1)].Group = 0;
    results.Fill(Join({tracks, Album("Phone/Album", 1, 10, false)}));
    results.Complete();
    TResultsSwitch* view = &results.View;
    TAlbumsView& albums = view->Albums();
    QCOMPARE(view->TabBarResults->tabText(0), QStringLiteral("Files"));
    QCOMPARE(view->TabBarResults->tabText(1), QStringLiteral("Albums"));

    const TAlbumPairsModel& pairs = albums.Pairs();
    QCOMPARE(pairs.rowCount(), 1);
    const auto cell = [&](int column) { return pairs.index(0, column).data().toString(); };
    QCOMPARE(cell(TAlbumPairsModel::kColumnFolderA), QStringLiteral("Band/Album"));
    QCOMPARE(cell(TAlbumPairsModel::kColumnFolderB), QStringLiteral("Phone/Album"));
    QCOMPARE(cell(TAlbumPairsModel::kColumnTracks),
             QStringLiteral("10 of 12 in both; only in A: 11 - x, 12 - y"));
    QCOMPARE(cell(TAlbumPairsModel::kColumnFiles), QStringLiteral("12 / 10"));
    QCOMPARE(cell(TAlbumPairsModel::kColumnFormats),
             QStringLiteral("Free Lossless Audio Codec / MPEG I Layer 3"));
    QCOMPARE(cell(TAlbumPairsModel::kColumnBitRates), QStringLiteral("900 kbps / 320 kbps"));

    // Side by side, row to row; what only A holds on rows of its own.
    QVERIFY(!albums.ButtonMarkOtherFolder->isEnabled());
    albums.SelectPair(0);
    QVERIFY(albums.ButtonMarkOtherFolder->isEnabled());
    const TAlbumTracksModel& tracksModel = albums.Tracks();
    QCOMPARE(tracksModel.rowCount(), 12);
    const auto track = [&](int row, int column) { return tracksModel.index(row, column).data().toString(); };
    QCOMPARE(track(0, TAlbumTracksModel::kColumnFileA), QStringLiteral("01 - a.flac"));
    QCOMPARE(track(0, TAlbumTracksModel::kColumnFileB), QStringLiteral("01 - a.mp3"));
    QCOMPARE(track(11, TAlbumTracksModel::kColumnFileA), QStringLiteral("12 - y.flac"));
    QCOMPARE(track(11, TAlbumTracksModel::kColumnFileB), QString());
    QVERIFY(tracksModel.index(11, TAlbumTracksModel::kColumnFileA).data(Qt::ForegroundRole).isValid());
    QVERIFY(!tracksModel.index(0, TAlbumTracksModel::kColumnFileA).data(Qt::ForegroundRole).isValid());
    // A screen reader hears what the grey shows.
    QCOMPARE(tracksModel.index(11, TAlbumTracksModel::kColumnFileA).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("12 - y.flac, only in folder A"));
    QCOMPARE(tracksModel.index(0, TAlbumTracksModel::kColumnFileB).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("01 - a.mp3, not marked"));
  }

  void MarkingTheOtherFolderMarksTheSharedTracksOfTheListsRows() {
    TResults results;
    // B holds a track of its own; A's first copy carries a mark it loses.
    results.Fill(
        Join({Album("A", 1, 4, true), Album("B", 1, 4, false), {TTrack{path("B") / "bonus.mp3", 0}}}));
    results.Row(path("A") / "01 - a.flac")->setCheckState(0, Qt::Checked);
    results.Complete();
    TResultsSwitch* view = &results.View;
    TAlbumsView& albums = view->Albums();
    albums.SelectPair(0);
    albums.ButtonMarkOtherFolder->click();
    for (int n = 1; n <= 4; ++n) {
      QVERIFY(results.Marked(path("B") / ("0" + std::to_string(n) + " - a.mp3")));
      QVERIFY(!results.Marked(path("A") / ("0" + std::to_string(n) + " - a.flac")));
    }
    // The tracks follow the marks once the window is idle, the pair still selected.
    QTRY_COMPARE(albums.Tracks().index(0, TAlbumTracksModel::kColumnFileB).data(Qt::CheckStateRole).toInt(),
                 static_cast<int>(Qt::Checked));
    QCOMPARE(albums.SelectedPair(), 0);
  }

  void MarkingEveryPairKeepsTheBestFolderAndNeverMarksAProtectedOne() {
    TResults results;
    // The same album three times; the worst copy is in a protected folder.
    results.Fill(Join({Album("flac", 1, 3, true), Album("mp3", 1, 3, false), Album("kept", 1, 3, false)}),
                 {path("kept")});
    for (int n = 1; n <= 3; ++n)
      results.Row(path("kept") / ("0" + std::to_string(n) + " - a.mp3"))->Data().BitRateValue = 128000;
    results.Complete();
    TResultsSwitch* view = &results.View;
    QCOMPARE(view->Albums().Pairs().rowCount(), 3);
    view->Albums().ButtonMarkEveryPair->click();
    for (int n = 1; n <= 3; ++n) {
      const std::string track = "0" + std::to_string(n) + " - a";
      QVERIFY(!results.Marked(path("flac") / (track + ".flac")));
      QVERIFY(results.Marked(path("mp3") / (track + ".mp3")));
      QCOMPARE(results.Row(path("kept") / (track + ".mp3"))->data(0, Qt::CheckStateRole), QVariant());
    }
  }

  void TheViewFollowsTheListAndTheAlbumMatch() {
    TResults results;
    // Four of five files of the smaller folder: 80 %.
    results.Fill(
        Join({Album("A", 1, 6, true), Album("B", 1, 4, false), {TTrack{path("B") / "bonus.mp3", 0}}}));
    results.Complete();
    TResultsSwitch* view = &results.View;
    TAlbumPairsModel& pairs = view->Albums().Pairs();
    QCOMPARE(pairs.rowCount(), 1);
    view->SetAlbumOptions(81, {});
    QCOMPARE(pairs.rowCount(), 0);
    QCOMPARE(view->Albums().LabelAlbumPairs->text(),
             QStringLiteral("No album pairs: no two folders hold the same music."));
    view->SetAlbumOptions(80, {});
    QCOMPARE(pairs.rowCount(), 1);
    // Hidden, the view waits; shown again, it is made from the list as it is.
    view->ShowFiles();
    delete results.List->takeTopLevelItem(0);
    QCOMPARE(pairs.rowCount(), 1);
    view->ShowAlbums();
    QCOMPARE(pairs.rowCount(), 0);  // three of five
    // Files moved to the trash leave their folders; one that only left the
    // list (no duplicate after all) still counts.
    std::filesystem::remove(results.Root / "A" / "02 - a.flac");
    std::filesystem::remove(results.Root / "B" / "02 - a.mp3");
    delete results.List->takeTopLevelItem(0);
    view->RefreshAlbums();
    view->SetAlbumOptions(50, {});
    QCOMPARE(pairs.rowCount(), 1);  // two of four
    QCOMPARE(pairs.index(0, TAlbumPairsModel::kColumnFiles).data().toString(), QStringLiteral("5 / 4"));
    // Preferred formats decide which folder is A.
    TResults again;
    again.Fill(Join({Album("A", 1, 3, true), Album("B", 1, 3, false)}));
    again.Complete();
    TResultsSwitch* other = &again.View;
    QCOMPARE(other->Albums().Pairs().index(0, 0).data().toString(), QStringLiteral("A"));
    other->SetAlbumOptions(80, {"mp3"});
    QCOMPARE(other->Albums().Pairs().index(0, 0).data().toString(), QStringLiteral("B"));
  }

  void TheSettingsDialogKeepsTheAlbumMatchAndThePreferredFormats() {
    const test::TUiTestEnvironment environment;
    {
      TFormSettings dialog(nullptr);
      QCOMPARE(dialog.AlbumSettings->SpinEditAlbumMatch->value(), 80);
      QCOMPARE(dialog.AlbumSettings->EditPreferredFormats->text(), QString());
      dialog.AlbumSettings->SpinEditAlbumMatch->setValue(65);
      dialog.AlbumSettings->EditPreferredFormats->setText(QStringLiteral("FLAC, .opus,mp3"));
      dialog.ButtonOKClick();
    }
    const TIniFile stored = environment.ReadSettings();
    QCOMPARE(stored.ReadInteger("Clean-up", "Album match", 0), 65);
    QCOMPARE(stored.ReadString("Clean-up", "Preferred formats", ""), std::string("flac,opus,mp3"));
    // Shown again at the next start, and kept by an OK that changes other things.
    TFormSettings dialog(nullptr);
    QCOMPARE(dialog.AlbumSettings->EditPreferredFormats->text(), QStringLiteral("flac, opus, mp3"));
    QCOMPARE(dialog.CurrentSettings().AlbumMatchPercent, 65);
    dialog.CheckBoxTrimSilence->setChecked(true);
    dialog.ButtonOKClick();
    QCOMPARE(environment.ReadSettings().ReadString("Clean-up", "Preferred formats", ""),
             std::string("flac,opus,mp3"));
    // A name that is no format: OK says which and stores nothing.
    dialog.AlbumSettings->EditPreferredFormats->setText(QStringLiteral("flac, vinyl"));
    dialog.ButtonOKClick();
    QCOMPARE(test::ShownTexts(TMessageKind::Error).last(),
             QStringLiteral(
                 "\"vinyl\" is no format Sonalyne knows. Preferred formats are named like the file types, "
                 "for example flac, opus or mp3."));
    QCOMPARE(environment.ReadSettings().ReadString("Clean-up", "Preferred formats", ""),
             std::string("flac,opus,mp3"));
  }

  void ChoosingATrackSelectsItsRowInTheList() {
    TResults results;
    results.Fill(Join({Album("A", 1, 3, true), Album("B", 1, 3, false)}));
    results.Complete();
    TResultsSwitch* view = &results.View;
    view->resize(900, 600);
    view->show();
    TAlbumsView& albums = view->Albums();
    albums.SelectPair(0);
    QTreeView* tracks = albums.ListViewAlbumTracks;
    const QModelIndex cell = albums.Tracks().index(1, TAlbumTracksModel::kColumnFileB);
    QTest::mouseClick(tracks->viewport(), Qt::LeftButton, {}, tracks->visualRect(cell).center());
    QCOMPARE(results.List->currentItem(),
             static_cast<QTreeWidgetItem*>(results.Row(path("B") / "02 - a.mp3")));
  }
};

}  // namespace
}  // namespace sonalyne

QTEST_MAIN(sonalyne::TAlbumsViewTest)
#include "albums_view_test.moc"
