#include "ui/app/auto_search.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

#include "ui/albums/album_pairs_model.h"
#include "ui/albums/album_tracks_model.h"
#include "ui/albums/albums_view.h"
#include "ui/albums/results_switch.h"
#include "ui/common/display_text.h"
#include "ui/common/message_service.h"
#include "ui/location/form_select_location.h"
#include "ui/main_window/agreement_strip.h"
#include "ui/main_window/form_main.h"
#include "ui/main_window/match_items.h"

namespace sonalyne {

std::unique_ptr<TAutoSearch> TAutoSearch::FromEnvironment() {
  const QString folder = qEnvironmentVariable("SONALYNE_AUTOSEARCH_FOLDER");
  if (folder.isEmpty()) return nullptr;
  TMessageService::SetMode(TMessageService::TMode::Unattended);
  return std::make_unique<TAutoSearch>(
      folder, qEnvironmentVariable("SONALYNE_SCREENSHOT"),
      qEnvironmentVariable("SONALYNE_SCREENSHOT_VIEW") == QStringLiteral("albums"));
}

TAutoSearch::TAutoSearch(QString folder, QString screenshot, bool albums)
    : FFolder(std::move(folder)), FScreenshot(std::move(screenshot)), FAlbums(albums) {}

void TAutoSearch::Start(TFormMain& window) {
  // A screen without a window manager does not maximize; the picture shows
  // the window as a desktop would.
  if (!FScreenshot.isEmpty() && window.screen() != nullptr)
    window.setGeometry(window.screen()->availableGeometry());
  connect(&window, &TFormMain::SearchFinished, this, [this, &window] { Finished(window); });
  // After the window's first showing has loaded the stored location.
  QTimer::singleShot(0, this, [this, &window] { Search(window); });
}

void TAutoSearch::Search(TFormMain& window) {
  TFormSelectLocation& location = window.FormSelectLocation();
  location.RadioButtonFolder->setChecked(true);
  location.EditFolder->setText(FFolder);
  window.ToolButtonFindClick();
  if (!window.Searching()) {
    std::fprintf(stderr, "sonalyne: the search of %s did not start\n", ToUtf8(FFolder).c_str());
    QApplication::exit(1);
  }
}

void TAutoSearch::Finished(TFormMain& window) {
  std::fprintf(stderr, "sonalyne: %s, %lld files in groups\n", ToUtf8(window.StatusBarPanel0->text()).c_str(),
               static_cast<long long>(window.RowCount()));
  if (FScreenshot.isEmpty()) return;
  if (FAlbums && ShowAlbums(window)) {
    WaitForDetails(window);
    return;
  }
  // The copies marked as a clean-up would, and the first marked file
  // selected, so the information box and the agreement strip show what they
  // do (else the first file); its tag pages, cover and agreement are worked
  // out in the background, and the picture waits for them. Groups that need
  // no look are folded, as a person works through a long list.
  window.MarkAllButBestCopy1Click();
  QTreeWidgetItem* chosen = nullptr;
  for (int g = 0; g < window.ListViewMatches->topLevelItemCount() && chosen == nullptr; ++g) {
    QTreeWidgetItem* group = window.ListViewMatches->topLevelItem(g);
    for (int r = 0; r < group->childCount() && chosen == nullptr; ++r)
      if (group->child(r)->checkState(0) == Qt::Checked) chosen = group->child(r);
  }
  if (chosen == nullptr && window.ListViewMatches->topLevelItem(0) != nullptr)
    chosen = window.ListViewMatches->topLevelItem(0)->child(0);
  for (int g = 0; g < window.ListViewMatches->topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = window.ListViewMatches->topLevelItem(g);
    const bool needsReview =
        group->type() == TMatchGroupItem::kType && static_cast<const TMatchGroupItem*>(group)->NeedsReview();
    group->setExpanded(needsReview || (chosen != nullptr && chosen->parent() == group));
  }
  if (chosen != nullptr) window.ListViewMatches->setCurrentItem(chosen);
  WaitForDetails(window);
}

bool TAutoSearch::ShowAlbums(TFormMain& window) {
  TResultsSwitch& results = *window.ResultsSwitch;
  results.ShowAlbums();
  results.RefreshAlbums();
  TAlbumsView& albums = results.Albums();
  if (albums.Pairs().rowCount() == 0) return false;
  albums.SelectPair(0);
  albums.ButtonMarkOtherFolderClick();
  results.RefreshAlbums();
  const TAlbumTracksModel& tracks = albums.Tracks();
  for (int row = 0; row < tracks.rowCount(); ++row) {
    const auto file = tracks.GroupedFileAt(tracks.index(row, TAlbumTracksModel::kColumnFileB));
    if (file && albums.Pairs().IsMarked(*file)) {
      emit albums.FileChosen(*file);
      break;
    }
  }
  return true;
}

void TAutoSearch::WaitForDetails(TFormMain& window) {
  if (window.ReadingSelectionDetails() || window.AgreementStrip->Busy()) {
    QTimer::singleShot(50, this, [this, &window] { WaitForDetails(window); });
    return;
  }
  SaveScreenshot(window);
}

void TAutoSearch::SaveScreenshot(TFormMain& window) {
  const bool saved = window.grab().save(FScreenshot, "PNG");
  if (!saved) std::fprintf(stderr, "sonalyne: could not save %s\n", ToUtf8(FScreenshot).c_str());
  QApplication::exit(saved ? 0 : 1);
}

}  // namespace sonalyne
