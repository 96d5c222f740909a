#include "search/text/tag_text_limit.h"

namespace sonalyne {

void CutTagText(std::string& text) {
  if (text.size() <= kMaxKeptTagTextBytes) return;
  size_t end = kMaxKeptTagTextBytes;
  // Back over continuation bytes to the start of the sequence the cut would split.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
    --end;
  text.resize(end);
  text.shrink_to_fit();
}

}  // namespace sonalyne
