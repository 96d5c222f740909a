#pragma once

#include <memory>

#include "id3_test_bytes.h"
#include "platform/io/memory_stream.h"
#include "tags/id3/id3v2_tag.h"

namespace sonalyne::test {

struct TLoadedID3v2 {
  int32_t Result = -1;
  std::unique_ptr<TID3v2Tag> Tag;
};

// Loads bytes through the buffered path, as the program does.
inline TLoadedID3v2 LoadID3v2(const TBytes& bytes, const TID3v2Settings& settings = {}) {
  TLoadedID3v2 loaded{-1, std::make_unique<TID3v2Tag>(settings)};
  TMemoryStream stream(bytes);
  loaded.Result = loaded.Tag->LoadFromStream(stream, true);
  return loaded;
}

// A tag with one frame of the given body, in the given version.
inline TLoadedID3v2 LoadOneFrame(int version, std::string_view id, const TBytes& body,
                                 const TID3v2Settings& settings = {}) {
  return LoadID3v2(ID3v2Tag(version, ID3v2Frame(version, id, body)), settings);
}

inline std::string AsString(const TBytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

inline std::string AsString(std::span<const uint8_t> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace sonalyne::test
