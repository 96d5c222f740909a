#pragma once

#include <QWidget>
#include <filesystem>
#include <utility>

#include "search/albums/album_pairs.h"
#include "ui/albums/album_list_rows.h"

class QLabel;
class QPushButton;
class QTreeView;

namespace sonalyne {

class TAlbumPairsModel;
class TAlbumTracksModel;

// The Albums view of the results: the album pairs over the tracks of the
// selected pair side by side, with "Mark the other folder" and "Mark the
// other folder in every album pair". The view only asks for marks (through
// MarksRequested); the marks themselves are the results list's.
class TAlbumsView : public QWidget {
  Q_OBJECT

 public:
  explicit TAlbumsView(QWidget* parent = nullptr);

  TAlbumPairsModel& Pairs() { return *FPairs; }
  TAlbumTracksModel& Tracks() { return *FTracks; }
  // The list as it is now. Whenever the pairs are made anew, the selected
  // pair stays selected while its two folders still pair.
  void SetInput(TAlbumsInput input);
  // The row of the selected pair; -1 when none is selected.
  int SelectedPair() const;
  void SelectPair(int row);

  // Marks every file of the selected pair's folder B that has a duplicate in
  // folder A, and takes the marks off those copies in A.
  void ButtonMarkOtherFolderClick();
  // The same for every pair; a file some pair marks keeps its mark.
  void ButtonMarkEveryPairClick();

  QLabel* LabelAlbumPairs;
  QTreeView* ListViewAlbumPairs;
  QTreeView* ListViewAlbumTracks;
  QPushButton* ButtonMarkOtherFolder;
  QPushButton* ButtonMarkEveryPair;

 signals:
  void MarksRequested(const sonalyne::TAlbumMarks& marks);
  // A file of the tracks was chosen (clicked); in the groups at `file`.
  void FileChosen(sonalyne::TAlbumFileRef file);

 private:
  void PairSelected();
  void UpdateControls();
  void RememberSelection();
  void RestoreSelection();

  TAlbumPairsModel* FPairs;    // child of this view
  TAlbumTracksModel* FTracks;  // likewise
  // The selected pair's folders and how far its tracks were scrolled, while
  // the pairs are made anew.
  std::pair<std::filesystem::path, std::filesystem::path> FSelectedFolders;
  int FTracksScrolled = 0;
};

}  // namespace sonalyne
