/*
 * Puts the files tree and an Albums view in a stack under a two-tab bar and keeps the view's album
 * pairs in step with the tree. Every change in the tree's model only sets FStale. While Albums is
 * shown, one refresh is queued on the event loop; while it is hidden, the refresh waits until the
 * Albums tab is chosen. SearchStarted and SearchCompleted pass the root and the listed folder
 * files to the pairs model. ApplyMarks and ChooseFile carry the view's requests back to tree rows
 * through RowOfAlbumFile.
 */
#include "ui/albums/results_switch.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/albums/album_pairs_model.h"
#include "ui/albums/albums_view.h"
#include "ui/common/slot_guard.h"
#include "ui/main_window/match_items.h"

namespace sonalyne {
namespace {

// The tab index is also used as the stack index, so these must follow the order of both addTab and
// addWidget.
constexpr int kFilesTab = 0;
constexpr int kAlbumsTab = 1;

}  // namespace

TResultsSwitch::TResultsSwitch(QTreeWidget* files, QWidget* parent) : QWidget(parent), FFiles(files) {
  setObjectName(QStringLiteral("ResultsSwitch"));
  TabBarResults = new QTabBar(this);
  TabBarResults->setObjectName(QStringLiteral("TabBarResults"));
  TabBarResults->addTab(tr("Files"));
  TabBarResults->addTab(tr("Albums"));
  TabBarResults->setTabToolTip(kFilesTab, tr("The groups of duplicate files"));
  TabBarResults->setTabToolTip(kAlbumsTab, tr("Folders that hold the same music"));
  TabBarResults->setAccessibleName(tr("Results view"));
  TabBarResults->setDrawBase(false);
  TabBarResults->setExpanding(false);
  StackResults = new QStackedWidget(this);
  StackResults->setObjectName(QStringLiteral("StackResults"));
  AlbumsView = new TAlbumsView(StackResults);
  // The tree is added first so that it sits at stack index kFilesTab.
  StackResults->addWidget(files);
  StackResults->addWidget(AlbumsView);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(TabBarResults);
  layout->addWidget(StackResults, 1);

  connect(TabBarResults, &QTabBar::currentChanged, this, [this](int tab) {
    GuardSlot(this, "TabBarResultsChange", [this, tab] {
      StackResults->setCurrentIndex(tab);
      // Changes made while the Albums tab was hidden are caught up when it is shown.
      if (tab == kAlbumsTab && FStale) RefreshAlbums();
    });
  });
  QAbstractItemModel* model = FFiles->model();
  // Rows coming or going, changed data (checkmarks among them) and a reset all make the pairs
  // stale.
  for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(model, signal, this, [this] { ListChanged(); });
  connect(model, &QAbstractItemModel::dataChanged, this, [this] { ListChanged(); });
  connect(model, &QAbstractItemModel::modelReset, this, [this] { ListChanged(); });
  connect(AlbumsView, &TAlbumsView::MarksRequested, this, [this](const TAlbumMarks& marks) {
    GuardSlot(this, "ApplyAlbumMarks", [&] { ApplyMarks(marks); });
  });
  connect(AlbumsView, &TAlbumsView::FileChosen, this,
          [this](TAlbumFileRef file) { GuardSlot(this, "ChooseAlbumFile", [&] { ChooseFile(file); }); });
}

TResultsSwitch::~TResultsSwitch() {
  // The list tells of its rows going while the base class deletes it, when
  // this part of the switch is gone already.
  FFiles->model()->disconnect(this);
}

void TResultsSwitch::ShowFiles() {
  TabBarResults->setCurrentIndex(kFilesTab);
}

void TResultsSwitch::ShowAlbums() {
  TabBarResults->setCurrentIndex(kAlbumsTab);
}

bool TResultsSwitch::ShowingAlbums() const {
  return TabBarResults->currentIndex() == kAlbumsTab;
}

void TResultsSwitch::SearchStarted(const std::filesystem::path& root) {
  FRoot = root;
  // At the start of a search there are no listed files yet; FStale makes the Albums tab refresh
  // the next time it is shown.
  AlbumsView->Pairs().SetSearch(FRoot, TFolderFiles());
  FStale = true;
}

void TResultsSwitch::SearchCompleted(TFolderFiles listed) {
  AlbumsView->Pairs().SetSearch(FRoot, std::move(listed));
  // Goes through ListChanged so that a shown Albums view refreshes with the listed files.
  ListChanged();
}

void TResultsSwitch::SetAlbumOptions(int32_t matchPercent, const std::vector<std::string>& preferredFormats) {
  AlbumsView->Pairs().SetOptions(matchPercent, preferredFormats);
}

void TResultsSwitch::RefreshAlbums() {
  // Clearing the pending flag here lets a timer that is still queued skip its refresh when a tab
  // switch has already refreshed.
  FRefreshPending = false;
  FStale = false;
  // The input is built from the tree as it is at this moment.
  AlbumsView->SetInput(AlbumsInputOfList(*FFiles));
}

void TResultsSwitch::ListChanged() {
  FStale = true;
  // Marking a hundred rows is one refresh, not a hundred; hidden, the view
  // waits until it is shown.
  if (!ShowingAlbums() || FRefreshPending) return;
  // For example, marking a hundred rows in one pass sends a hundred dataChanged signals. The first
  // queues the timer, the other 99 return at the pending check, and one refresh runs when control
  // returns to the event loop.
  FRefreshPending = true;
  QTimer::singleShot(0, this, [this] {
    GuardSlot(this, "RefreshAlbums", [this] {
      if (FRefreshPending) RefreshAlbums();
    });
  });
}

void TResultsSwitch::ApplyMarks(const TAlbumMarks& marks) {
  const TAlbumsInput& input = AlbumsView->Pairs().Input();
  // Each checkmark changed here comes back through dataChanged into ListChanged, so all of them
  // together queue one refresh. Rows already in the wanted state are skipped and send no change.
  const auto set = [&](const std::vector<TAlbumFileRef>& files, Qt::CheckState state) {
    for (const TAlbumFileRef& file : files) {
      // The refs index the input the pairs were built from, and RowOfAlbumFile uses that same
      // input to find the tree row.
      TMatchRow* row = RowOfAlbumFile(*FFiles, input, file);
      // A protected row never gets a checkmark.
      if (row == nullptr || row->Data().Protected || row->checkState(0) == state) continue;
      row->setCheckState(0, state);
    }
  };
  // The kept copies first: a file some pair marks ends marked.
  set(marks.Unmarked, Qt::Unchecked);
  set(marks.Marked, Qt::Checked);
}

void TResultsSwitch::ChooseFile(TAlbumFileRef file) {
  TMatchRow* row = RowOfAlbumFile(*FFiles, AlbumsView->Pairs().Input(), file);
  if (row == nullptr) return;
  // Only the tree's current row moves; the tab shown stays as it is.
  FFiles->setCurrentItem(row);
}

}  // namespace sonalyne
