/*
 * Reads what the results list shows about a file (size, modification time, audio format, tags,
 * whether a cover exists), for one file or for a list spread over threads. The list version
 * pre-fills the file names, then each thread claims the next index from a shared atomic counter
 * and writes only that slot, so no lock is needed and results keep the input order.
 */
#include "search/results/file_details.h"

#include <sys/stat.h>

#include <algorithm>
#include <thread>

#include "audioinfo/format/audio_format_info.h"
#include "search/results/file_tags.h"
#include "search/tag_pages/cover_picture_loaders.h"
#include "search/text/tag_text_limit.h"
#include "search/workers/file_size.h"
#include "search/workers/thread_priority.h"

namespace sonalyne {
namespace {

// Tries each tag kind's picture loader in turn; the || stops at the first that reports a picture.
bool HasCoverPicture(const TTagSet& tags) {
  TCoverPicture picture;
  return LoadID3v2Picture(tags.ID3v2, 1, picture) || LoadFlacTagPicture(tags.Flac, 1, picture) ||
         LoadMP4TagPicture(tags.MP4, 1, picture) || LoadAPEv2Picture(tags.APEv2, 1, picture) ||
         LoadOggTagPicture(tags.Ogg, 1, picture) || LoadWMATagPicture(tags.WMA, 1, picture);
}

// On a stat failure the time is 0, the field's default; e.g. 5 s and 250 ns give 5000000250.
int64_t ModifiedNsOf(const std::filesystem::path& fileName) {
  struct stat status {};
  if (::stat(fileName.c_str(), &status) != 0) return 0;
  return static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

}  // namespace

TFileDetails ReadFileDetails(const std::filesystem::path& fileName) {
  TFileDetails details;
  details.FileName = fileName;
  try {
    details.FileSize = FileSizeOf(fileName);
    details.ModifiedNs = ModifiedNsOf(fileName);
    // One load of the tags serves the audio size, the bit rate and the texts.
    const auto tagSet = LoadTagSet(fileName);
    const TAudioFormatInfo format =
        tagSet ? ReadAudioFormatInfo(fileName, *tagSet) : ReadAudioFormatInfo(fileName);
    details.PlayTime = format.PlayTime;
    details.BitRate = format.BitRateText;
    details.Format = format.FormatName;
    details.AudioSize = format.DataSize;
    details.BitRateValue = format.BitRateKbps * 1000;
    const TFileTags tags = tagSet ? ReadFileTags(*tagSet) : TFileTags();
    details.Artist = tags.Artist;
    details.Title = tags.Title;
    details.Album = tags.Album;
    details.HasCover = tagSet && HasCoverPicture(*tagSet);
  } catch (...) {
    // What was read before the failure stays.
  }
  // Kept for the list, the cache and the document of every search: a text
  // inflated to megabytes is kept as its beginning.
  for (std::string* text :
       {&details.Artist, &details.Title, &details.Album, &details.Format, &details.BitRate})
    CutTagText(*text);
  return details;
}

std::vector<TFileDetails> ReadFileDetails(const std::vector<std::filesystem::path>& fileNames,
                                          int32_t threads, const std::atomic<bool>* cancel) {
  std::vector<TFileDetails> details(fileNames.size());
  for (size_t i = 0; i < fileNames.size(); ++i)
    details[i].FileName = fileNames[i];
  // Worker count is threads, or the processor count when threads is 0 or less, kept between 1 and
  // the number of files; e.g. 8 threads for 3 files gives 3, and an empty list still gets 1.
  const auto workers =
      static_cast<size_t>(std::clamp<int64_t>(threads > 0 ? threads : ProcessorCount(), 1,
                                              std::max<int64_t>(1, static_cast<int64_t>(fileNames.size()))));
  std::atomic<size_t> next{0};
  const auto work = [&] {
    LowerCurrentThreadPriority();
    // next++ hands each index to one thread only; a thread stops once its index passes the end.
    for (size_t i = next++; i < fileNames.size(); i = next++) {
      // Cancel is checked before each file, so a file already being read is finished.
      if (cancel && cancel->load()) return;
      details[i] = ReadFileDetails(fileNames[i]);
    }
  };
  std::vector<std::thread> pool;
  for (size_t t = 0; t < workers; ++t)
    pool.emplace_back(work);
  for (auto& thread : pool)
    thread.join();
  return details;
}

}  // namespace sonalyne
