/*
 * Lookup tables for AAC header fields: sample rates by index, and display texts by identifier
 * code. Each lookup guards against an index past its table.
 */
#include "audioinfo/aac/aac_tables.h"

#include <array>

namespace sonalyne {

namespace {

// Indices 12 to 15 hold 0, and AACSampleRate also returns 0 for any index past 15.
constexpr std::array<int32_t, 16> kSampleRates = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050,
                                                  16000, 12000, 11025, 8000,  0,     0,     0,     0};

constexpr std::array<std::string_view, 3> kHeaderTypes = {"Unknown", "ADIF", "ADTS"};
constexpr std::array<std::string_view, 3> kVersions = {"Unknown", "MPEG-2", "MPEG-4"};
constexpr std::array<std::string_view, 5> kProfiles = {"Unknown", "AAC Main", "AAC LC", "AAC SSR", "AAC LTP"};
constexpr std::array<std::string_view, 3> kBitRateTypes = {"Unknown", "CBR", "VBR"};

template <size_t N>
std::string_view TextOf(const std::array<std::string_view, N>& texts, uint8_t id) {
  // An id past the table falls back to entry 0, the "Unknown" text.
  return id < N ? texts[id] : texts[0];
}

}  // namespace

int32_t AACSampleRate(uint32_t index) {
  return index < kSampleRates.size() ? kSampleRates[index] : 0;
}

std::string_view AACHeaderTypeText(uint8_t id) {
  return TextOf(kHeaderTypes, id);
}

std::string_view AACVersionText(uint8_t id) {
  return TextOf(kVersions, id);
}

std::string_view AACProfileText(uint8_t id) {
  return TextOf(kProfiles, id);
}

std::string_view AACBitRateTypeText(uint8_t id) {
  return TextOf(kBitRateTypes, id);
}

}  // namespace sonalyne
