#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/stream.h"
#include "tags/id3/id3v2_frame.h"

namespace sonalyne {

class TID3v2Tag;

// A list of frames: the tag's own, or the embedded frames of a chapter frame.
// The accessors decode a frame body on request, found by its index in Frames
// or by identifier (the first frame with it); an index outside the list or an
// identifier not present gives the empty result. Texts come out as UTF-8.
// Accessors never change a frame.
class TID3v2Frames {
 public:
  explicit TID3v2Frames(TID3v2Tag* root) : Root(root) {}
  virtual ~TID3v2Frames();
  TID3v2Frames(const TID3v2Frames&) = delete;
  TID3v2Frames& operator=(const TID3v2Frames&) = delete;

  int32_t GetFrameCount() const { return static_cast<int32_t>(Frames.size()); }
  // Index of the first frame with the identifier, or -1.
  int32_t FrameExists(const TFrameID& frameID) const;
  int32_t FrameExists(std::string_view frameID) const;
  // The four identifier bytes equal the first four characters of text (for a
  // three-character text the fourth byte must be 0).
  static bool IsSameFrameID(const TFrameID& frameID, std::string_view text);

  // Text and URL frames: every string of the body, one per line (CR LF),
  // trimmed when the tag's TrimText is set. returnNativeText decodes UTF-8
  // bodies with the ANSI code page.
  std::string GetUnicodeText(std::string_view frameID, bool returnNativeText = false) const;
  std::string GetUnicodeText(int32_t frameIndex, bool returnNativeText = false) const;
  std::string GetURL(std::string_view frameID) const;
  std::string GetURL(int32_t frameIndex) const;

  // "COMM" and "USLT": language, description and text, untrimmed.
  std::string GetUnicodeContent(std::string_view frameID, TLanguageID& languageID,
                                std::string& description) const;
  std::string GetUnicodeContent(int32_t frameIndex, TLanguageID& languageID, std::string& description) const;
  std::string GetUnicodeComment(std::string_view frameID, TLanguageID& languageID,
                                std::string& description) const;
  std::string GetUnicodeComment(int32_t frameIndex, TLanguageID& languageID, std::string& description) const;
  std::string GetUnicodeLyrics(std::string_view frameID, TLanguageID& languageID,
                               std::string& description) const;
  std::string GetUnicodeLyrics(int32_t frameIndex, TLanguageID& languageID, std::string& description) const;
  // The first "COMM" frame whose description equals description ignoring ASCII
  // case: its index, language and text; else -1.
  int32_t FindUnicodeCommentByDescription(std::string_view description, TLanguageID& languageID,
                                          std::string& comment) const;

  // "TXXX": description and value (values joined with CR LF).
  std::string GetUnicodeUserDefinedTextInformation(int32_t frameIndex, std::string& description) const;
  // The first "TXXX" frame whose description equals description ignoring ASCII case.
  int32_t FindTXXXByDescription(std::string_view description, std::string& text) const;

  // "WXXX": description and URL.
  std::string GetUnicodeUserDefinedURLLink(std::string_view frameID, std::string& description) const;
  std::string GetUnicodeUserDefinedURLLink(int32_t frameIndex, std::string& description) const;
  // The first "WXXX" frame whose description equals description exactly.
  int32_t FindUnicodeUserDefinedURLLinkByDescription(std::string_view description, std::string& url) const;

  // "TIPL" and "TMCL": one "role=name" line per entry; true when any.
  bool GetUnicodeListFrame(std::string_view frameID, std::vector<std::string>& list) const;
  bool GetUnicodeListFrame(int32_t frameIndex, std::vector<std::string>& list) const;

  // "POPM": e-mail, rating and the last four bytes of the play counter.
  bool GetPopularimeter(int32_t frameIndex, std::string& email, uint8_t& rating, uint32_t& playCounter) const;
  // The first "POPM" frame with exactly this e-mail, or -1 with rating and counter 0.
  int32_t FindPopularimeter(std::string_view email, uint8_t& rating, uint32_t& playCounter) const;

  // "UFID": the identifier as text (zero bytes dropped) or as bytes.
  std::string GetUFID(std::string_view frameID, std::string& ownerIdentifier) const;
  std::string GetUFID(int32_t frameIndex, std::string& ownerIdentifier) const;
  std::vector<uint8_t> GetUFIDBytes(std::string_view frameID, std::string& ownerIdentifier) const;
  std::vector<uint8_t> GetUFIDBytes(int32_t frameIndex, std::string& ownerIdentifier) const;

  // "APIC": the picture bytes are written to pictureStream from position 0,
  // which is left at 0. True when the body was not empty and all of it read.
  bool GetUnicodeCoverPictureStream(std::string_view frameID, TStream& pictureStream, std::string& mimeType,
                                    std::string& description, int32_t& coverType) const;
  bool GetUnicodeCoverPictureStream(int32_t frameIndex, TStream& pictureStream, std::string& mimeType,
                                    std::string& description, int32_t& coverType) const;

  // Reads one frame at the stream's position into the list. False at padding
  // (no valid identifier) or when the tag's Error is set. depth counts the
  // chapter frames around this list.
  bool LoadFrame(TStream& stream, int32_t depth = 0);

  TID3v2Tag* Root;
  std::vector<std::unique_ptr<TID3v2Frame>> Frames;

 protected:
  // The frame at index, or null when the index is outside the list.
  const TID3v2Frame* FrameAt(int32_t frameIndex) const;
  int32_t IndexOf(std::string_view frameID) const { return FrameExists(frameID); }

 private:
  void ReadFrameHeaderAndBody(TStream& stream, TID3v2Frame& frame, int32_t depth);
};

}  // namespace sonalyne
