#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "search/results/file_details.h"

namespace sonalyne {

// What the quality of one copy of a recording is judged by. The same facts
// serve any comparison of copies: files of one group, or whole folders of
// them, and a list of preferred formats can rank them too.
struct TQualityFacts {
  std::filesystem::path FileName;
  std::string Format;      // the format name the details give
  bool Lossless = false;   // FLAC, WAV, AIFF, APE, WavPack, TTA or ALAC
  int64_t BitRate = 0;     // bits per second; 0 when not known
  double PlayTime = 0;     // seconds
  int32_t TagsFilled = 0;  // how many of artist, title and album are filled
  bool HasCover = false;   // a cover picture in the tags
  int64_t ModifiedNs = 0;  // modification time; 0 when not known
};

// Whether a format holds the audio without loss: by the format name the
// details give, and by the extension when the name says nothing (a file that
// could not be read has its extension as format).
bool IsLosslessFormat(const std::string& formatName, const std::filesystem::path& fileName);

TQualityFacts QualityFactsOf(const TFileDetails& details);

// One rule of the quality order: negative when a is the better copy by it,
// positive when b is, 0 when the rule does not tell them apart.
using TQualityRule = std::function<int(const TQualityFacts& a, const TQualityFacts& b)>;

// The rules in order, each only breaking the ties of the ones before:
// lossless over lossy; among two lossy copies the higher bit rate (among
// lossless ones it says how well the encoder packed the same samples,
// nothing about the sound); the longer playtime in whole seconds; more of
// artist, title and album filled; a cover picture; the shorter path; the
// older modification time (an unknown time counts as newest). A rule that
// must decide before them (a preferred format) goes in front.
const std::vector<TQualityRule>& QualityRules();

// Negative when a is the better copy, positive when b is, 0 when no rule
// tells them apart.
int CompareQuality(const TQualityFacts& a, const TQualityFacts& b,
                   const std::vector<TQualityRule>& rules = QualityRules());

}  // namespace sonalyne
