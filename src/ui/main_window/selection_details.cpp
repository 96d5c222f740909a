/*
 * Reads a file's format, tags and decoded cover on a single-thread pool and hands the result back
 * to the reader's thread through a queued call. A shared counter numbers the requests; both the
 * worker and the queued delivery compare their number with it, so only the newest request is
 * delivered.
 */
#include "ui/main_window/selection_details.h"

#include <QMetaObject>
#include <memory>

#include "audioinfo/format/format_name.h"
#include "ui/cover/cover_decoder.h"

namespace sonalyne {

TSelectionDetails ReadSelectionDetails(const std::filesystem::path& fileName) {
  TSelectionDetails details;
  details.FileName = fileName;
  details.Format = AudioFormatName(fileName);
  details.Tags = ReadTagDisplay(fileName);
  // A picture of unknown format is not passed to the decoder, so Cover stays null.
  if (details.Tags.Cover.Found && details.Tags.Cover.Format != TCoverPictureFormat::Unknown)
    details.Cover = DecodeCoverPicture(details.Tags.Cover);
  return details;
}

TSelectionDetailsReader::TSelectionDetailsReader(QObject* parent, TDeliver deliver, TRead read)
    : QObject(parent), FDeliver(std::move(deliver)), FRead(std::move(read)) {
  FPool.setMaxThreadCount(1);
}

TSelectionDetailsReader::~TSelectionDetailsReader() {
  // Cancelling first makes a queued task that has not started return at once, so the wait covers
  // only a read already under way.
  Cancel();
  FPool.waitForDone();
}

void TSelectionDetailsReader::Request(const std::filesystem::path& fileName) {
  const uint64_t request = ++*FLatest;
  FBusy = true;
  FPool.start([this, latest = FLatest, request, fileName, read = FRead] {
    // Passed over by a later request before it began.
    if (latest->load() != request) return;
    auto details = std::make_shared<TSelectionDetails>();
    try {
      *details = read(fileName);
    } catch (...) {
      // Out of memory: the file shows nothing but its row.
      details->FileName = fileName;
    }
    QMetaObject::invokeMethod(
        this,
        [this, latest, request, details] {
          if (latest->load() != request) return;
          FBusy = false;
          FDeliver(std::move(*details));
        },
        Qt::QueuedConnection);
  });
}

void TSelectionDetailsReader::Cancel() {
  ++*FLatest;
  FBusy = false;
}

}  // namespace sonalyne
