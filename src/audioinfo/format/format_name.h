#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace sonalyne {

// The format name of a channel type code ("MPEG I Layer 3", "WAV PCM"); for a
// code without a name, the file's extension without its dot in ASCII upper
// case ("M4A"), empty when there is none.
std::string FormatNameFor(uint32_t channelType, const std::filesystem::path& fileName);

// The format name of the file as its decoding stream reports it. A file that
// cannot be decoded gives the extension rule. Never throws.
std::string AudioFormatName(const std::filesystem::path& fileName) noexcept;

}  // namespace sonalyne
