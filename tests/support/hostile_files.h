#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace sonalyne::test {

// Builders of the crafted files that cost careless readers gigabytes of
// memory or minutes of time. Each is small on disk (large ones are sparse).

// A zlib stream that inflates to `zeros` zero bytes; about 1 KB per MiB, made
// without ever holding the zeros.
std::string ZlibOfZeros(uint64_t zeros);

// An ID3v2.4 tag with one TXXX frame flagged compressed with a data length of
// 0x0FFFFFFF, holding ZlibOfZeros(zeros).
std::string CompressedFrameBombTag(uint64_t zeros);

// An ID3v2.3 tag of `count` TXXX frames, each with a description of its own.
std::string ManyUserTextFramesTag(int count);

// The FLAC file with its Vorbis comment block replaced by one of `count`
// comments, each with a name of its own.
std::string FlacWithComments(std::string_view flac, int count);

// The Ogg Vorbis file with its comment packet replaced by one of `count`
// comments (paged again, checksums and all).
std::string OggVorbisWithComments(std::string_view ogg, int count);

// An ID3v2.4 tag with one TIT2 frame flagged compressed holding `text`, which
// zlib shrinks to a few thousandth of its size when it is one letter repeated.
std::string CompressedTitleTag(std::string_view text);

// The MP4 file (its moov atom last, with udta/meta/ilst) with `count` empty
// "©nam" items added to its item list.
std::string Mp4WithEmptyItems(std::string_view mp4, int count);

// The FLAC file with `count` empty padding blocks after its STREAMINFO block.
std::string FlacWithPaddingBlocks(std::string_view flac, int count);

// The WAV file with `count` empty JUNK chunks before its data chunk.
std::string WaveWithJunkChunks(std::string_view wave, int count);

// A sparse file of `size` bytes that starts with `head` and is zeros after it.
void WriteSparseFile(const std::filesystem::path& path, std::string_view head, uint64_t size);

// A RIFF WAVE header and "fmt " chunk, then nothing but zeros to `size`.
void WriteZeroChunkWave(const std::filesystem::path& path, uint64_t size);

// Folders `levels` deep under root, each named `name`, and a file holding
// `bytes` at the bottom; returns the file's path (longer than the system's
// path limit when levels * (name + 1) is). Made relative to open folders, as
// such paths cannot be opened whole.
std::filesystem::path MakeDeepTree(const std::filesystem::path& root, int levels, const std::string& name,
                                   const std::string& fileName, std::string_view bytes);

}  // namespace sonalyne::test
