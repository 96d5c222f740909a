/*
 * Reads comment and lyrics frames, which share one layout: an encoding byte, a language ID, a
 * description and the text. GetUnicodeContent does all the parsing. The Comment and Lyrics
 * overloads forward to it, and the forms that take a frame ID first resolve it with IndexOf.
 * FindUnicodeCommentByDescription parses each "COMM" frame in turn until its description matches.
 */
#include "tags/id3/frames/frame_text_decoding.h"

namespace sonalyne {

std::string TID3v2Frames::GetUnicodeContent(int32_t frameIndex, TLanguageID& languageID,
                                            std::string& description) const {
  // The outputs are cleared first, so every early return leaves them empty.
  languageID = {};
  description.clear();
  const TID3v2Frame* frame = FrameAt(frameIndex);
  if (!frame || frame->Body().empty()) return {};
  const TTextDecoding decoding = TextDecodingOf(*Root);
  TFrameBodyReader reader(frame->Body());
  const TID3v2TextEncoding encoding = reader.ReadEncoding();
  std::span<const uint8_t> language;
  // A body too short for the language ID returns empty text, with languageID still zeroed.
  if (!reader.ReadBytes(languageID.size(), language)) return {};
  // Exactly the ID's size was read; copying element by element keeps the
  // optimiser from seeing a copy of unknown length.
  for (size_t i = 0; i < languageID.size(); ++i)
    languageID[i] = language[i];
  // One order serves both strings, so a byte-order mark on the description also sets the order for
  // a text that lacks its own mark.
  TUtf16Order order = TUtf16Order::LittleEndian;
  description = reader.ReadString(encoding, order, decoding);
  // The text runs to its terminator or the body's end; bytes after a terminator are not read.
  return reader.ReadString(encoding, order, decoding);
}

std::string TID3v2Frames::GetUnicodeContent(std::string_view frameID, TLanguageID& languageID,
                                            std::string& description) const {
  return GetUnicodeContent(IndexOf(frameID), languageID, description);
}

std::string TID3v2Frames::GetUnicodeComment(int32_t frameIndex, TLanguageID& languageID,
                                            std::string& description) const {
  return GetUnicodeContent(frameIndex, languageID, description);
}

std::string TID3v2Frames::GetUnicodeComment(std::string_view frameID, TLanguageID& languageID,
                                            std::string& description) const {
  return GetUnicodeContent(IndexOf(frameID), languageID, description);
}

std::string TID3v2Frames::GetUnicodeLyrics(int32_t frameIndex, TLanguageID& languageID,
                                           std::string& description) const {
  return GetUnicodeContent(frameIndex, languageID, description);
}

std::string TID3v2Frames::GetUnicodeLyrics(std::string_view frameID, TLanguageID& languageID,
                                           std::string& description) const {
  return GetUnicodeContent(IndexOf(frameID), languageID, description);
}

int32_t TID3v2Frames::FindUnicodeCommentByDescription(std::string_view description, TLanguageID& languageID,
                                                      std::string& comment) const {
  languageID = {};
  comment.clear();
  // Frames are checked in order and the first match wins. Without a match the result is -1 and the
  // outputs stay cleared.
  for (int32_t i = 0; i < GetFrameCount(); ++i) {
    if (!IsSameFrameID(Frames[static_cast<size_t>(i)]->ID, "COMM")) continue;
    TLanguageID language;
    std::string candidate;
    std::string text = GetUnicodeContent(i, language, candidate);
    // Only ASCII letters are compared without regard to case.
    if (EqualsIgnoreAsciiCase(candidate, description)) {
      languageID = language;
      comment = std::move(text);
      return i;
    }
  }
  return -1;
}

}  // namespace sonalyne
