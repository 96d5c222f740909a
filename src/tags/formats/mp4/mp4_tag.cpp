/*
 * Resets every field of the MP4 tag reader before a load, finds items by their four type bytes and
 * estimates how large the kept items would be as an ilst atom.
 */
#include "tags/formats/mp4/mp4_tag.h"

#include "platform/text/text_encoding.h"

namespace sonalyne {

TMP4Tag::TMP4Tag() {
  Atoms.reserve(256);
  Xtras.reserve(256);
}

void TMP4Tag::Clear() {
  Atoms.clear();
  ItemsLeftOut = 0;
  FKeptBytes = 0;
  Xtras.clear();
  Version = 0;
  Flags = 0;
  FLoaded = false;
  FFileSize = 0;
  // -1 marks that no mdat atom was found.
  FAtommdatPosition = -1;
  FAtommdatSize = 0;
  FPlaytime = 0;
  FAudioChannelCount = 0;
  FAudioResolution = 0;
  FAudioSampleRate = 0;
  FBitRate = 0;
  FVideoWidth = 0;
  FVideoHeight = 0;
  FAudioFormat = mp4afUnknown;
  FAtommoovPosition = FAtommoovSize = 0;
  FAtomudtaPosition = FAtomudtaSize = 0;
  FAtommetaPosition = FAtommetaSize = 0;
  FAtomilstPosition = FAtomilstSize = 0;
}

const TMP4Atom* TMP4Tag::FindAtom(std::string_view name) const {
  const std::u16string characters = Utf8ToUtf16(name);
  TAtomName id{};
  for (size_t i = 0; i < id.size() && i < characters.size(); ++i)
    id[i] = static_cast<uint8_t>(characters[i] & 0xFF);
  for (const auto& atom : Atoms)
    if (atom->ID == id) return atom.get();
  return nullptr;
}

std::string TMP4Tag::GetText(std::string_view name) const {
  const TMP4Atom* atom = FindAtom(name);
  return atom == nullptr ? std::string() : atom->GetAsText();
}

int64_t TMP4Tag::CalculateSize() const {
  int64_t size = 0;
  for (const auto& atom : Atoms) {
    size += 8;
    if (const auto n = atom->mean.Data.Bytes().size(); n > 0) size += static_cast<int64_t>(n) + 8;
    if (const auto n = atom->name.Data.Bytes().size(); n > 0) size += static_cast<int64_t>(n) + 8;
    for (const auto& data : atom->Datas)
      size += static_cast<int64_t>(data->Data.Bytes().size()) + 16;
  }
  // One item with a single 5-byte data value: 8 + 21 = 29, plus 8 for the ilst header gives 37.
  if (size > 0) size += 8;
  // From 2^32 on, the ilst header needs the 64-bit size field.
  if (size >= int64_t{1} << 32) size += 8;
  return size;
}

}  // namespace sonalyne
