/*
 * Lays out the Albums view: a label, a vertical splitter with the pairs list above the tracks
 * list, and two mark buttons, over a TAlbumPairsModel and a TAlbumTracksModel it owns. Selecting a
 * pair drives the tracks model through PairSelected. Around a reset of the pairs model,
 * RememberSelection and RestoreSelection carry the selection over by the pair's two folders and
 * bring back the tracks' scroll position. The buttons and clicks on tracks only emit
 * MarksRequested and FileChosen; applying them is up to whoever listens. UpdateControls keeps the
 * label and the buttons' enabled state in step with the pairs and the selection.
 */
#include "ui/albums/albums_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "ui/albums/album_pairs_model.h"
#include "ui/albums/album_tracks_model.h"

namespace sonalyne {
namespace {

// Designed widths of the pairs' columns at 96 pixels per inch.
constexpr int kPairColumnWidths[TAlbumPairsModel::kColumnCount] = {170, 150, 250, 90, 150, 60, 220, 130};
// Set as the buttons' minimum width, this takes the place of the minimum their captions would ask
// for.
constexpr int kNarrowestButton = 40;
// Widths in the order of TAlbumTracksModel's columns. MakeList reads one entry per model column,
// so each array needs an entry for every column.
constexpr int kTrackColumnWidths[TAlbumTracksModel::kColumnCount] = {180, 110, 70, 180, 110, 70};

// Builds a flat, read-only list that selects one whole row at a time. With the last section not
// stretched, the widths given here hold until the user drags them.
QTreeView* MakeList(const char* name, QAbstractItemModel* model, const int* widths, QWidget* parent) {
  auto* list = new QTreeView(parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setModel(model);
  list->setRootIsDecorated(false);
  list->setItemsExpandable(false);
  list->setUniformRowHeights(true);
  list->setAllColumnsShowFocus(true);
  list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  list->header()->setStretchLastSection(false);
  // A long folder keeps its start and its end in view.
  list->setTextElideMode(Qt::ElideMiddle);
  for (int c = 0; c < model->columnCount(); ++c)
    list->header()->resizeSection(c, widths[c]);
  return list;
}

}  // namespace

TAlbumsView::TAlbumsView(QWidget* parent)
    : QWidget(parent), FPairs(new TAlbumPairsModel(this)), FTracks(new TAlbumTracksModel(*FPairs, this)) {
  setObjectName(QStringLiteral("AlbumsView"));
  LabelAlbumPairs = new QLabel(this);
  LabelAlbumPairs->setObjectName(QStringLiteral("LabelAlbumPairs"));
  LabelAlbumPairs->setTextFormat(Qt::PlainText);
  LabelAlbumPairs->setWordWrap(true);
  ListViewAlbumPairs = MakeList("ListViewAlbumPairs", FPairs, kPairColumnWidths, this);
  ListViewAlbumPairs->setAccessibleName(tr("Album pairs"));
  ListViewAlbumTracks = MakeList("ListViewAlbumTracks", FTracks, kTrackColumnWidths, this);
  ListViewAlbumTracks->setAccessibleName(tr("Tracks of the selected album pair"));
  ButtonMarkOtherFolder = new QPushButton(tr("Mark the other folder"), this);
  ButtonMarkOtherFolder->setObjectName(QStringLiteral("ButtonMarkOtherFolder"));
  ButtonMarkOtherFolder->setToolTip(
      tr("Checkmark the files of folder B that are also in folder A; tracks only folder B holds stay"));
  ButtonMarkEveryPair = new QPushButton(tr("Mark the other folder in every album pair"), this);
  ButtonMarkEveryPair->setObjectName(QStringLiteral("ButtonMarkEveryPair"));

  // The view shares the switch with the results list: its buttons may
  // narrow rather than widen the list's side of the window.
  for (QPushButton* button : {ButtonMarkOtherFolder, ButtonMarkEveryPair})
    button->setMinimumWidth(kNarrowestButton);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(ButtonMarkOtherFolder);
  buttons->addWidget(ButtonMarkEveryPair);
  buttons->addStretch();
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->setObjectName(QStringLiteral("SplitterAlbums"));
  splitter->addWidget(ListViewAlbumPairs);
  splitter->addWidget(ListViewAlbumTracks);
  splitter->setChildrenCollapsible(false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(LabelAlbumPairs);
  layout->addWidget(splitter, 1);
  layout->addLayout(buttons);

  // Each change of the selected pair rebuilds the tracks list.
  connect(ListViewAlbumPairs->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { PairSelected(); });
  // New pairs (the list changed, or the album match): the same pair stays selected.
  connect(FPairs, &QAbstractItemModel::modelAboutToBeReset, this, [this] { RememberSelection(); });
  // The tracks model also empties itself on modelAboutToBeReset. RememberSelection has to read the
  // folders before the reset, while the old rows are still valid; RestoreSelection finds the row
  // in the new set after it.
  connect(FPairs, &QAbstractItemModel::modelReset, this, [this] { RestoreSelection(); });
  connect(ListViewAlbumTracks, &QTreeView::clicked, this, [this](const QModelIndex& index) {
    // Only a file that sits in a group is reported; a click on an empty side or on an ungrouped
    // file does nothing.
    if (const auto file = FTracks->GroupedFileAt(index)) emit FileChosen(*file);
  });
  connect(ButtonMarkOtherFolder, &QPushButton::clicked, this, [this] { ButtonMarkOtherFolderClick(); });
  connect(ButtonMarkEveryPair, &QPushButton::clicked, this, [this] { ButtonMarkEveryPairClick(); });
  // Sets the label and disables the buttons for the empty start.
  UpdateControls();
}

void TAlbumsView::SetInput(TAlbumsInput input) {
  FPairs->SetInput(std::move(input));
}

void TAlbumsView::RememberSelection() {
  // Cleared first, so that with no selection the folders are empty, which RestoreSelection reads
  // as no pair.
  FSelectedFolders = {};
  if (const TAlbumPair* pair = FPairs->PairAt(SelectedPair()))
    FSelectedFolders = {FPairs->Albums().FolderA(*pair).Folder, FPairs->Albums().FolderB(*pair).Folder};
  FTracksScrolled = ListViewAlbumTracks->verticalScrollBar()->value();
}

void TAlbumsView::RestoreSelection() {
  // The pair is known by its folders, which survive a new set of rows; a mark
  // set from the tracks leaves them where they were.
  const int row = FSelectedFolders.first.empty()
                      ? -1
                      : FPairs->RowOfPair(FSelectedFolders.first, FSelectedFolders.second);
  SelectPair(row);
  // This runs after SelectPair: selecting the row refills the tracks through PairSelected, and
  // only then is there something to scroll.
  if (row >= 0) ListViewAlbumTracks->verticalScrollBar()->setValue(FTracksScrolled);
  // The number of pairs may have changed, and with it the label and the buttons.
  UpdateControls();
}

int TAlbumsView::SelectedPair() const {
  // The list allows a single selection, so the first selected row is the only one.
  const QModelIndexList rows = ListViewAlbumPairs->selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void TAlbumsView::SelectPair(int row) {
  // After a reset nothing is selected, so clearSelection may send no selectionChanged.
  // PairSelected is called directly so that the tracks still show none.
  if (row < 0) {
    ListViewAlbumPairs->clearSelection();
    PairSelected();
    return;
  }
  const QModelIndex index = FPairs->index(row, 0);
  // Selecting the whole row sends selectionChanged, which runs PairSelected.
  ListViewAlbumPairs->selectionModel()->setCurrentIndex(
      index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  ListViewAlbumPairs->scrollTo(index);
}

void TAlbumsView::PairSelected() {
  FTracks->ShowPair(SelectedPair());
  UpdateControls();
}

void TAlbumsView::UpdateControls() {
  const int pairs = FPairs->rowCount();
  LabelAlbumPairs->setText(pairs == 0
                               ? tr("No album pairs: no two folders hold the same music.")
                               : tr("Folders that hold the same music, the largest space to free first. "
                                    "Folder A is the one the quality rules keep."));
  const TAlbumPair* pair = FPairs->PairAt(SelectedPair());
  // Marking one pair needs a selected pair; marking every pair needs at least one pair.
  ButtonMarkOtherFolder->setEnabled(pair != nullptr);
  ButtonMarkEveryPair->setEnabled(pairs > 0);
}

void TAlbumsView::ButtonMarkOtherFolderClick() {
  const TAlbumPair* pair = FPairs->PairAt(SelectedPair());
  if (pair == nullptr) return;
  // The pair already holds which files to mark and which to keep; the view only passes them on.
  emit MarksRequested(TAlbumMarks{pair->Marked, pair->Kept});
}

void TAlbumsView::ButtonMarkEveryPairClick() {
  // The button is disabled when there are no pairs, but the method is public and can be called
  // directly.
  if (FPairs->rowCount() == 0) return;
  emit MarksRequested(MarksOfEveryPair(FPairs->Albums()));
}

}  // namespace sonalyne
