#pragma once

#include <QImage>
#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

#include "search/tag_pages/tag_display.h"

namespace sonalyne {

// What the window shows about the selected file beyond its row: the format
// name, the seven tag pages and the cover picture, already decoded.
struct TSelectionDetails {
  std::filesystem::path FileName;
  std::string Format;
  TTagDisplay Tags;
  QImage Cover;  // null when there is no picture or its bytes do not decode
};

// Reads one file's details; safe on any thread.
TSelectionDetails ReadSelectionDetails(const std::filesystem::path& fileName);

// Reads the details of the selected file on a thread of its own, so neither
// a large cover picture nor a slow disk holds up the window. Only the latest
// request counts: one made meanwhile, or Cancel, drops the earlier one's
// result, and a request not yet started is never read.
class TSelectionDetailsReader : public QObject {
  Q_OBJECT

 public:
  using TRead = std::function<TSelectionDetails(const std::filesystem::path&)>;
  using TDeliver = std::function<void(TSelectionDetails)>;

  // `deliver` runs on this object's thread with the result of the latest request.
  TSelectionDetailsReader(QObject* parent, TDeliver deliver, TRead read = ReadSelectionDetails);
  // Waits for a read under way.
  ~TSelectionDetailsReader() override;

  void Request(const std::filesystem::path& fileName);
  void Cancel();
  // A request whose result has not arrived yet.
  bool Busy() const { return FBusy; }

 private:
  TDeliver FDeliver;
  TRead FRead;
  std::shared_ptr<std::atomic<uint64_t>> FLatest = std::make_shared<std::atomic<uint64_t>>(0);
  bool FBusy = false;
  QThreadPool FPool;  // last: waited for before the rest goes
};

}  // namespace sonalyne
