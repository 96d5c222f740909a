/*
 * Reads text-bearing ID3v2 frames. Each getter reads the encoding byte, then its strings one after
 * another with a shared UTF-16 order. ReadRemainingStrings joins each further terminated string to
 * the text with separators, and the tag's TrimText switch then trims the result. Plain and
 * user-defined texts join values with CR LF. List frames alternate "=" and CR LF, so key and value
 * pairs become "key=value" lines, which SplitLines then splits. The URL getters reuse
 * GetUnicodeText.
 */
#include "tags/id3/frames/frame_text_decoding.h"
#include "tags/id3/text_trim.h"

namespace sonalyne {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

// Splits text into lines at CR LF, CR or LF, as a string list takes a text:
// no line for a final break, none at all for empty text.
std::vector<std::string> SplitLines(std::string_view text) {
  // "a\r\nb\n" gives "a" and "b"; "a\r\rb" gives "a", "" and "b", because a CR followed by another
  // CR counts as one break.
  std::vector<std::string> lines;
  size_t i = 0;
  while (i < text.size()) {
    const size_t start = i;
    while (i < text.size() && text[i] != '\r' && text[i] != '\n')
      ++i;
    lines.emplace_back(text.substr(start, i - start));
    if (i < text.size() && text[i] == '\r') ++i;
    if (i < text.size() && text[i] == '\n') ++i;
  }
  return lines;
}

}  // namespace

std::string ReadRemainingStrings(TFrameBodyReader& reader, TID3v2TextEncoding encoding, TUtf16Order& order,
                                 const TTextDecoding& decoding, std::string text, bool terminated,
                                 std::string_view oddSeparator, std::string_view evenSeparator) {
  size_t count = 1;
  // Goes on only after a terminated string and while bytes remain, so a trailing terminator adds
  // no empty value. With CR LF, "a\0b\0" gives "a\r\nb".
  while (terminated && !reader.AtEnd()) {
    // count is the number of strings already in text: oddSeparator goes before the 2nd string,
    // evenSeparator before the 3rd, and so on. With "=" and CR LF, "k1\0v1\0k2\0v2" gives
    // "k1=v1\r\nk2=v2".
    text += count % 2 == 1 ? oddSeparator : evenSeparator;
    text += reader.ReadString(encoding, order, decoding, &terminated);
    ++count;
  }
  return text;
}

std::string TID3v2Frames::GetUnicodeText(int32_t frameIndex, bool returnNativeText) const {
  const TID3v2Frame* frame = FrameAt(frameIndex);
  if (!frame || frame->Body().empty()) return {};
  const TTextDecoding decoding = TextDecodingOf(*Root);
  TFrameBodyReader reader(frame->Body());
  TID3v2TextEncoding encoding = reader.ReadEncoding();
  // For native text, UTF-8 bodies are decoded as ANSI instead; other encodings are unaffected.
  if (returnNativeText && encoding == TID3v2TextEncoding::Utf8) encoding = TID3v2TextEncoding::Ansi;
  TUtf16Order order = TUtf16Order::LittleEndian;
  bool terminated = false;
  std::string first = reader.ReadString(encoding, order, decoding, &terminated);
  std::string text = ReadRemainingStrings(reader, encoding, order, decoding, std::move(first), terminated,
                                          kLineBreak, kLineBreak);
  return Root->TrimText ? TrimControlAndBlanks(text) : text;
}

std::string TID3v2Frames::GetUnicodeText(std::string_view frameID, bool returnNativeText) const {
  return GetUnicodeText(IndexOf(frameID), returnNativeText);
}

std::string TID3v2Frames::GetURL(int32_t frameIndex) const {
  // A URL body has no encoding byte. A first byte above 3 is left in place by ReadEncoding, and
  // the body is read as Latin-1 text.
  return GetUnicodeText(frameIndex, false);
}

std::string TID3v2Frames::GetURL(std::string_view frameID) const {
  return GetUnicodeText(IndexOf(frameID), false);
}

std::string TID3v2Frames::GetUnicodeUserDefinedTextInformation(int32_t frameIndex,
                                                               std::string& description) const {
  description.clear();
  const TID3v2Frame* frame = FrameAt(frameIndex);
  if (!frame || frame->Body().empty()) return {};
  const TTextDecoding decoding = TextDecodingOf(*Root);
  TFrameBodyReader reader(frame->Body());
  const TID3v2TextEncoding encoding = reader.ReadEncoding();
  TUtf16Order order = TUtf16Order::LittleEndian;
  // The description is a single string; only the value may hold several joined strings.
  description = reader.ReadString(encoding, order, decoding);
  bool terminated = false;
  std::string first = reader.ReadString(encoding, order, decoding, &terminated);
  std::string value = ReadRemainingStrings(reader, encoding, order, decoding, std::move(first), terminated,
                                           kLineBreak, kLineBreak);
  return Root->TrimText ? TrimControlAndBlanks(value) : value;
}

int32_t TID3v2Frames::FindTXXXByDescription(std::string_view description, std::string& text) const {
  text.clear();
  for (int32_t i = 0; i < GetFrameCount(); ++i) {
    if (!IsSameFrameID(Frames[static_cast<size_t>(i)]->ID, "TXXX")) continue;
    std::string candidate;
    std::string value = GetUnicodeUserDefinedTextInformation(i, candidate);
    // ASCII case is ignored, and the first matching "TXXX" frame wins.
    if (EqualsIgnoreAsciiCase(candidate, description)) {
      text = std::move(value);
      return i;
    }
  }
  return -1;
}

bool TID3v2Frames::GetUnicodeListFrame(int32_t frameIndex, std::vector<std::string>& list) const {
  list.clear();
  const TID3v2Frame* frame = FrameAt(frameIndex);
  if (!frame || frame->Body().empty()) return false;
  const TTextDecoding decoding = TextDecodingOf(*Root);
  TFrameBodyReader reader(frame->Body());
  const TID3v2TextEncoding encoding = reader.ReadEncoding();
  TUtf16Order order = TUtf16Order::LittleEndian;
  bool terminated = false;
  std::string first = reader.ReadString(encoding, order, decoding, &terminated);
  std::string text =
      ReadRemainingStrings(reader, encoding, order, decoding, std::move(first), terminated, "=", kLineBreak);
  if (Root->TrimText) text = TrimControlAndBlanks(text);
  // An empty text, or one that trims to nothing, gives an empty list and false.
  list = SplitLines(text);
  return !list.empty();
}

bool TID3v2Frames::GetUnicodeListFrame(std::string_view frameID, std::vector<std::string>& list) const {
  return GetUnicodeListFrame(IndexOf(frameID), list);
}

}  // namespace sonalyne
