// scale_library --records N [--from K] --library DIR --cache FILE TRACK...:
// makes records K to N - 1 of the realistic records for N (pieced together
// from the music TRACKs, one in ten a copy) as small placeholder files in DIR
// and as the rows of the fingerprint cache FILE that a search decoding them
// would have left (fingerprints, hash, details), so the command line
// searches a library of that size without decoding anything. The first
// records of a larger N are those of a smaller one, so a second call with
// --from adds new records to the same library. Prints what decoding the
// tracks cost (CPU seconds per hour of audio), the yardstick of the compare.
//
// scale_library --forget-pairs --cache FILE: empties the cache's pair memory.
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/database/database.h"
#include "platform/hash/sha256.h"
#include "realistic_records.h"
#include "search/cache/cached_file.h"
#include "search/cache/fingerprint_cache.h"
#include "search/fingerprint/peak_extraction.h"
#include "search/text/text.h"
#include "search/workers/thread_priority.h"

namespace {

using namespace sonalyne;
using namespace sonalyne::bench;

// Rows made at once and handed to the cache's writer in one go: few enough
// that its queue never drops one.
constexpr size_t kBatch = 200;
constexpr size_t kFilesPerFolder = 250;

std::filesystem::path PathOf(const std::filesystem::path& library, size_t record) {
  char folder[32];
  char name[32];
  std::snprintf(folder, sizeof folder, "d%04zu", record / kFilesPerFolder);
  std::snprintf(name, sizeof name, "r%07zu.mp3", record);
  return library / folder / name;
}

bool WritePlaceholder(const std::filesystem::path& file, size_t record) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fprintf(out, "scale benchmark record %07zu\n", record) > 0;
  return std::fclose(out) == 0 && written;
}

TCachedFile MakeRow(const std::vector<TTrack>& tracks, const TRecordPlan& plan,
                    const std::filesystem::path& file) {
  TCachedFile row;
  row.FileName = file;
  if (!ReadFileIdentity(file, row.Identity)) {
    std::fprintf(stderr, "%s: cannot examine the file\n", file.c_str());
    std::exit(1);
  }
  auto stats = std::make_unique<TFFTFrameStatsObject>();
  stats->FFTFrameStats = MakePeaks(tracks, plan);
  FillFrameStatsSummary(*stats);
  row.PlayTime = plan.PlayTime;
  row.DataLength = static_cast<int64_t>(stats->FFTFrameStats.size());
  row.DataFrameSize = 128;
  row.ChannelInfo = TSourceChannelInfo{44100, 2, 0, 0, 16};
  row.LoadedSampleRate = 44100;
  row.FrameStats = std::move(stats);
  row.HasAcoustic = true;
  row.Acoustic = MakeItems(tracks, plan);
  // Every placeholder has the size of the others, so a search hashes them.
  row.Hash = FileSha256(file);
  TFileDetails details;
  details.FileName = file;
  details.FileSize = row.Identity.Size;
  details.PlayTime = plan.PlayTime;
  details.BitRate = "128 kbps";
  details.Format = "MPEG I Layer 3";
  details.AudioSize = row.Identity.Size;
  details.BitRateValue = 128000;
  details.ModifiedNs = row.Identity.ModifiedNs;
  row.Details = details;
  return row;
}

int Usage() {
  std::fprintf(stderr,
               "usage: scale_library --records N [--from K] --library DIR --cache FILE TRACK...\n"
               "       scale_library --forget-pairs --cache FILE\n");
  return 2;
}

double ProcessCpuSeconds() {
  timespec now{};
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

int ForgetPairs(const std::filesystem::path& cacheFile) {
  TDatabaseError error = TDatabaseError::None;
  TDatabase database = TDatabase::Open(cacheFile, false, 5000, error);
  if (!database.Valid() ||
      database.Execute("DROP TABLE IF EXISTS pair_matches; DROP TABLE IF EXISTS pair_files;"
                       " DROP TABLE IF EXISTS pair_keys") != TDatabaseError::None) {
    std::fprintf(stderr, "%s: cannot empty the pair memory\n", cacheFile.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  size_t count = 0;
  size_t from = 0;
  std::filesystem::path library;
  std::filesystem::path cacheFile;
  std::vector<std::filesystem::path> files;
  bool forgetPairs = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--forget-pairs") {
      forgetPairs = true;
    } else if (arg == "--records" && i + 1 < argc) {
      count = static_cast<size_t>(std::atoll(argv[++i]));
    } else if (arg == "--from" && i + 1 < argc) {
      from = static_cast<size_t>(std::atoll(argv[++i]));
    } else if (arg == "--library" && i + 1 < argc) {
      library = argv[++i];
    } else if (arg == "--cache" && i + 1 < argc) {
      cacheFile = argv[++i];
    } else if (arg.starts_with("--")) {
      return Usage();
    } else {
      files.emplace_back(arg);
    }
  }
  if (forgetPairs && !cacheFile.empty()) return ForgetPairs(cacheFile);
  if (files.empty() || count == 0 || from >= count || library.empty() || cacheFile.empty()) return Usage();

  std::vector<TTrack> tracks;
  const double decodeStart = ProcessCpuSeconds();
  double music = 0;
  for (const auto& file : files) {
    tracks.push_back(DecodeTrack(file));
    music += tracks.back().PlayTime;
  }
  const double decodeSeconds = ProcessCpuSeconds() - decodeStart;
  std::printf("decoding the music: %.1f CPU s for %.0f s of audio, %.1f CPU s per hour of audio\n",
              decodeSeconds, music, decodeSeconds / (music / 3600));
  std::fflush(stdout);
  const std::vector<TRecordPlan> plans = MakePlans(tracks, count, {});
  const std::string settingsKey = CacheSettingsKey(TARDecodeSettings{256, 44100, false, true});
  const int32_t workers = ProcessorCount();
  double audio = 0;
  for (size_t start = from; start < count; start += kBatch) {
    const size_t end = std::min(count, start + kBatch);
    std::vector<TCachedFile> rows(end - start);
    std::atomic<size_t> next{start};
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < workers; ++t) {
      threads.emplace_back([&] {
        for (size_t record; (record = next++) < end;) {
          const std::filesystem::path file = PathOf(library, record);
          if (!WritePlaceholder(file, record)) {
            std::fprintf(stderr, "%s: cannot write the file\n", file.c_str());
            std::exit(1);
          }
          rows[record - start] = MakeRow(tracks, plans[record], file);
        }
      });
    }
    for (auto& thread : threads)
      thread.join();
    TText notice;
    std::unique_ptr<TFingerprintCache> cache = TFingerprintCache::Open(cacheFile, settingsKey, notice);
    if (!cache || cache->ReadOnly()) {
      std::fprintf(stderr, "%s: cannot write the cache\n", cacheFile.c_str());
      return 1;
    }
    for (TCachedFile& row : rows) {
      audio += row.PlayTime;
      cache->Store(std::move(row));
    }
    cache->Close(notice);
    if ((end - from) % (50 * kBatch) == 0 || end == count)
      std::fprintf(stderr, "%zu of %zu records made\n", end - from, count - from);
  }
  std::printf("records made: %zu (%.1f hours of audio)\n", count - from, audio / 3600);
  return 0;
}
