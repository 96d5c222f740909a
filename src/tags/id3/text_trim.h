#pragma once

#include <string>
#include <string_view>

namespace sonalyne {

// Removes leading and trailing characters up to code 32 (blanks and control
// characters). Safe on UTF-8: such bytes never occur inside a sequence.
inline std::string TrimControlAndBlanks(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 32)
    ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32)
    --end;
  return std::string(text.substr(begin, end - begin));
}

}  // namespace sonalyne
