#include "search/run/search_stand_ins.h"

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

namespace sonalyne::test {

int32_t DecodeTestFile(TARObject& record, const TARDecodeSettings& settings, const std::atomic<bool>*) {
  std::istringstream in(ReadFile(*record.FileName));
  std::string field;
  // The stream facts the decoder gives every file it reads.
  record.BASSChannelInfo = TSourceChannelInfo{44100, 2, 0, 0, 0};
  record.LoadedSampleRate = settings.SampleRate;
  record.DataFrameSize = settings.FFTSize / 2;
  record.FFTFrameStatsObject = std::make_unique<TFFTFrameStatsObject>();
  // Fields are split on whitespace, so a peak list holds no spaces. Any other field (such as "#3"
  // or "copy") is passed over, which lets tests make the bytes differ while the decoded result
  // stays the same.
  while (in >> field) {
    if (field.rfind("t=", 0) == 0) record.PlayTime = std::stod(field.substr(2));
    if (field.rfind("p=", 0) == 0) {
      std::istringstream peaks(field.substr(2));
      std::string peak;
      while (std::getline(peaks, peak, ','))
        record.FFTFrameStatsObject->FFTFrameStats.push_back({std::stoi(peak)});
    }
  }
  // One frame per peak, so "p=5,5,6,7" gives a data length of 4.
  record.DataLength = static_cast<int64_t>(record.FFTFrameStatsObject->FFTFrameStats.size());
  return kDecodeOk;
}

int32_t CompareEqualPeaks(const TCompactPeaks& a, const TCompactPeaks& b, const TARCompareSettings&,
                          TARCompareResult& result) {
  TFFTFrameStats x, y;
  ExpandPeaks(a, x);
  ExpandPeaks(b, y);
  // The sizes are checked first because std::equal with three iterators reads only as far as x.
  // Only PeakFreq is compared.
  result.Match = x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(),
                                                    [](auto p, auto q) { return p.PeakFreq == q.PeakFreq; });
  return 0;
}

void ReadTestTags(TMetaDatas& metaDatas) {
  const std::string text = ReadFile(metaDatas.FileName);
  const size_t artist = text.find("artist=");
  // With no "artist=" the tags are left as they were.
  if (artist == std::string::npos) return;
  const size_t title = text.find(" title=");
  // The artist runs from after the seven characters of "artist=" up to " title=": "artist=Abc Band
  // title=Song One" gives "Abc Band" and "Song One".
  metaDatas.Artist = text.substr(artist + 7, title - artist - 7);
  metaDatas.Title = text.substr(title + 7);
}

}  // namespace sonalyne::test
