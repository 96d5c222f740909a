/*
 * Checks the characters of frame identifiers and maps version 2.2 three-letter identifiers to
 * their four-letter version 2.3 forms through a fixed table searched in order.
 */
#include "tags/id3/id3v2_frame_id.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace sonalyne {
namespace {

// In every entry V22 has three characters and V23 four, which the three-byte compare and four-byte
// copy below depend on.
struct TIDPair {
  std::string_view V22;
  std::string_view V23;
};

// Each V22 identifier appears once, so the first match of the linear search is the only one.
constexpr std::array<TIDPair, 73> kV22Pairs = {{
    {"BUF", "RBUF"}, {"CNT", "PCNT"}, {"COM", "COMM"}, {"CRA", "AENC"}, {"ETC", "ETCO"}, {"EQU", "EQUA"},
    {"GEO", "GEOB"}, {"GP1", "GRP1"}, {"IPL", "TIPL"}, {"LNK", "LINK"}, {"MCI", "MCDI"}, {"MLL", "MLLT"},
    {"MVI", "MVIN"}, {"MVN", "MVNM"}, {"POP", "POPM"}, {"REV", "RVRB"}, {"RVA", "RVAD"}, {"SLT", "SYLT"},
    {"STC", "SYTC"}, {"TAL", "TALB"}, {"TBP", "TBPM"}, {"TCM", "TCOM"}, {"TCO", "TCON"}, {"TCP", "TCMP"},
    {"TCR", "TCOP"}, {"TDA", "TDAT"}, {"TDY", "TDLY"}, {"TEN", "TENC"}, {"TFT", "TFLT"}, {"TIM", "TIME"},
    {"TKE", "TKEY"}, {"TLA", "TLAN"}, {"TLE", "TLEN"}, {"TMT", "TMED"}, {"TOA", "TOPE"}, {"TOF", "TOFN"},
    {"TOL", "TOLY"}, {"TOR", "TORY"}, {"TOT", "TOAL"}, {"TP1", "TPE1"}, {"TP2", "TPE2"}, {"TP3", "TPE3"},
    {"TP4", "TPE4"}, {"TPA", "TPOS"}, {"TPB", "TPUB"}, {"TRC", "TSRC"}, {"TRD", "TRDA"}, {"TRK", "TRCK"},
    {"TRN", "TRSN"}, {"TRO", "TRSO"}, {"TS2", "TSO2"}, {"TSA", "TSOA"}, {"TSC", "TSOC"}, {"TSI", "TSIZ"},
    {"TSP", "TSOP"}, {"TSS", "TSSE"}, {"TST", "TSOT"}, {"TT1", "TIT1"}, {"TT2", "TIT2"}, {"TT3", "TIT3"},
    {"TXT", "TEXT"}, {"TXX", "TXXX"}, {"TYE", "TYER"}, {"UFI", "UFID"}, {"ULT", "USLT"}, {"WAF", "WOAF"},
    {"WAR", "WOAR"}, {"WAS", "WOAS"}, {"WCM", "WCOM"}, {"WCP", "WCOP"}, {"WPB", "WPUB"}, {"WXX", "WXXX"},
    {"PIC", "APIC"},
}};

}  // namespace

// Lower-case letters, spaces and zero bytes fail, which is how LoadFrame recognises padding; a
// length of 0 yields true because all_of over no bytes holds.
bool IsValidFrameID(const uint8_t* id, int32_t length) {
  return std::all_of(id, id + length,
                     [](uint8_t c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

TFrameID ConvertV22FrameID(const TFrameID& id) {
  // A non-zero fourth byte means a four-character identifier such as "TIT2", returned as it is.
  if (id[3] != 0) return id;
  for (const TIDPair& pair : kV22Pairs) {
    // Only three bytes are compared, so "TT2" with its 0 byte matches and becomes "TIT2".
    if (std::memcmp(id.data(), pair.V22.data(), 3) == 0) {
      TFrameID converted;
      std::memcpy(converted.data(), pair.V23.data(), 4);
      return converted;
    }
  }
  // An unknown three-letter identifier keeps its 0 fourth byte, so IsSameFrameID with a
  // three-character text still finds it.
  return id;
}

}  // namespace sonalyne
