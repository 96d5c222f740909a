/*
 * Copies a valid TAC3's attributes into a TAC3Info. An unreadable or invalid file, or an
 * exception, gives the default record with Valid false.
 */
#include "audioinfo/ac3/ac3_info.h"

#include "audioinfo/ac3/ac3_file.h"

namespace sonalyne {

namespace {

TAC3Info InfoFrom(const TAC3& ac3) {
  TAC3Info info;
  if (!ac3.Valid()) return info;
  info.Valid = true;
  info.Channels = ac3.Channels();
  info.SampleRate = ac3.SampleRate();
  info.Bits = ac3.Bits();
  info.Duration = ac3.Duration();
  // The 16-bit kbit/s value widens into the record's int32_t.
  info.Bitrate = ac3.Bitrate();
  info.Ratio = ac3.Ratio();
  return info;
}

}  // namespace

TAC3Info ReadAC3Info(const std::filesystem::path& fileName) noexcept {
  try {
    TAC3 ac3;
    return ac3.ReadFromFile(fileName) ? InfoFrom(ac3) : TAC3Info();
  } catch (...) {
    return {};
  }
}

TAC3Info ReadAC3Info(TStream& stream) noexcept {
  try {
    TAC3 ac3;
    return ac3.ReadFromStream(stream) ? InfoFrom(ac3) : TAC3Info();
  } catch (...) {
    return {};
  }
}

}  // namespace sonalyne
