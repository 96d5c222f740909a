#pragma once

#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "search/albums/album_pairs.h"

class QStackedWidget;
class QTabBar;
class QTreeWidget;

namespace sonalyne {

class TAlbumsView;

// The two views of the results behind a "Files" / "Albums" switch: the
// results list itself, and the album pairs made from its groups. The Albums
// view follows the list (its rows and marks) while it is shown, and is made
// anew when it is shown after the list changed; its marks are set on the
// list's rows, so Delete checkmarked and the status line work as with any
// other marks, and a protected row never gets one. Choosing a file among
// the tracks selects its row, so the details beside show it.
class TResultsSwitch : public QWidget {
  Q_OBJECT

 public:
  // `files` becomes a child of the switch; it stays the window's list.
  TResultsSwitch(QTreeWidget* files, QWidget* parent);
  ~TResultsSwitch() override;

  void ShowFiles();
  void ShowAlbums();
  bool ShowingAlbums() const;
  TAlbumsView& Albums() { return *AlbumsView; }

  // A search of `root` (empty: every drive) starts, and completes with the
  // audio files of its grouped files' folders.
  void SearchStarted(const std::filesystem::path& root);
  void SearchCompleted(TFolderFiles listed);
  void SetAlbumOptions(int32_t matchPercent, const std::vector<std::string>& preferredFormats);
  // Makes the Albums view from the list now (it otherwise follows a change
  // once the window is idle).
  void RefreshAlbums();

  QTabBar* TabBarResults;
  QStackedWidget* StackResults;
  TAlbumsView* AlbumsView;

 private:
  void ListChanged();
  void ApplyMarks(const TAlbumMarks& marks);
  void ChooseFile(TAlbumFileRef file);

  QTreeWidget* FFiles;
  std::filesystem::path FRoot;   // of the last search; empty: every drive
  bool FStale = true;            // the list changed since the Albums view was made
  bool FRefreshPending = false;  // a refresh waits for the window to be idle
};

}  // namespace sonalyne
