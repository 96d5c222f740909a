#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "search/model/audio_object.h"

namespace sonalyne::bench {

// Frames and acoustic items a second at the default settings.
constexpr double kFramesPerSecond = 44100.0 / 256.0;
double ItemsPerSecond();

// One decoded piece of music.
struct TTrack {
  std::filesystem::path File;
  TFFTFrameStats Peaks;
  TAcousticFingerprint Items;
  double PlayTime = 0;
};

// A stretch of a track.
struct TSegment {
  size_t Track = 0;
  double Start = 0;  // seconds
  double Length = 0;
};

// How one record's fingerprints are made from the tracks; the same plan
// always makes the same fingerprints, so they can be made when needed.
struct TRecordPlan {
  std::vector<TSegment> Segments;
  double PlayTime = 0;
  int64_t Frames = 0;
  int32_t FrameShift = 0;  // frames left out at the start (below 0: silent frames put in front)
  int32_t ItemShift = 0;   // acoustic items likewise (below 0: random items put in front)
  double PeakNoise = 0;    // share of peaks moved by one bin
  double BitFlips = 0;     // share of acoustic bits flipped
  uint64_t Seed = 0;
  int64_t CopyOf = -1;  // the record this one copies, if any
};

// Decodes a music file as a search does (both fingerprints); exits the
// program when it cannot.
TTrack DecodeTrack(const std::filesystem::path& file);

// `count` records of realistic playtimes (a log-normal around 230 s, from 20
// s to 20 minutes) whose fingerprints are pieced together from stretches of
// 5 to 30 seconds of the tracks; about one in ten a copy of an earlier
// record: a playtime up to a second longer or shorter, shifted by up to
// three items (and the peaks by as many frames, give or take ten), with bits
// flipped at a re-encode's rate (one of copyRates, or 2 to 10 % without
// them) and a tenth of the peaks moved by one bin. The first records of a
// longer list are those of a shorter one.
std::vector<TRecordPlan> MakePlans(const std::vector<TTrack>& tracks, size_t count,
                                   const std::vector<double>& copyRates);

TFFTFrameStats MakePeaks(const std::vector<TTrack>& tracks, const TRecordPlan& plan);
TAcousticFingerprint MakeItems(const std::vector<TTrack>& tracks, const TRecordPlan& plan);

}  // namespace sonalyne::bench
