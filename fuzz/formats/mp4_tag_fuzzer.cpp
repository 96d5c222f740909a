// Loads MP4 items and audio attributes from the input and reads everything loaded.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/io/memory_stream.h"
#include "tags/formats/mp4/mp4_tag.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace sonalyne;
  TMemoryStream stream(std::span(data, size));
  TMP4Tag tag;
  // The low two bits of the input size pick the options: bit 0 turns cover-art parsing on for even
  // sizes, and bit 1 sets the second argument of LoadFromStream, so all four combinations are
  // reached from the same bytes.
  tag.ParseCoverArts = (size & 1) == 0;
  tag.LoadFromStream(stream, (size & 2) == 0);
  for (const auto& atom : tag.Atoms) {
    // The atom's ID bytes become the name for the lookups, so FindAtom and GetText are given names
    // that the reader itself loaded.
    const std::string name(atom->ID.begin(), atom->ID.end());
    tag.FindAtom(name);
    tag.GetText(name);
    atom->GetAsText();
    atom->mean.GetAsText();
    atom->name.GetAsText();
    for (const auto& value : atom->Datas) {
      uint64_t number = 0;
      value->GetAsText();
      value->GetAsInteger(number);
      value->GetAsInteger8();
      value->GetAsInteger16();
      value->GetAsInteger32();
      value->GetAsInteger48();
      value->GetAsInteger64();
      value->GetAsBool();
    }
  }
  for (const auto& xtra : tag.Xtras) {
    xtra->GetAsText();
    for (const auto& property : xtra->Properties)
      property->GetAsText();
  }
  tag.CalculateSize();
  tag.Playtime();
  tag.BitRate();
  tag.AudioSampleRate();
  return 0;
}
