/*
 * Builds a TTagSet by running each tag reader in turn against one stream, every one rewound to
 * position 0 first, so where one reader stops never shifts the next. The stream overload catches
 * everything and gives null only when the set itself cannot be built; the path overload opens the
 * file and falls back to an empty set.
 */
#include "tags/tag_set.h"

#include <algorithm>

#include "platform/io/file_stream.h"

namespace sonalyne {
namespace {

// Runs one reader from the stream's start; the readers are independent, so
// a reader that throws costs only its own tag.
template <typename TLoad>
void LoadFromStart(TStream& stream, TLoad&& load) {
  // A rewind that fails skips the reader, leaving its tag as default-constructed.
  try {
    if (stream.SetPosition(0)) load();
  } catch (...) {
  }
}

}  // namespace

std::unique_ptr<TTagSet> LoadTagSet(TStream& stream) noexcept {
  try {
    auto set = std::make_unique<TTagSet>();
    set->FileSize = std::max<int64_t>(stream.GetSize(), 0);
    LoadFromStart(stream, [&] { set->ID3v1.LoadFromStream(stream); });
    LoadFromStart(stream, [&] { set->ID3v2.LoadFromStream(stream, true); });
    LoadFromStart(stream, [&] { set->APEv2.LoadFromStream(stream); });
    LoadFromStart(stream, [&] { set->Flac.LoadFromStream(stream, true); });
    LoadFromStart(stream, [&] { set->MP4.LoadFromStream(stream, true); });
    LoadFromStart(stream, [&] { set->Ogg.LoadFromStream(stream); });
    LoadFromStart(stream, [&] { set->WMAResult = set->WMA.LoadFromStream(stream); });
    return set;
  } catch (...) {
    return nullptr;
  }
}

std::unique_ptr<TTagSet> LoadTagSet(const std::filesystem::path& fileName) noexcept {
  try {
    const auto file = TFileStream::Open(fileName);
    if (file) return LoadTagSet(*file);
    return std::make_unique<TTagSet>();
  } catch (...) {
    return nullptr;
  }
}

}  // namespace sonalyne
