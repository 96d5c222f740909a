/*
 * Builds small byte images of malformed or oversized media and writes sparse files and very deep
 * folder trees for tests. The ID3 builders assemble frames with synchsafe sizes. The FLAC, Ogg,
 * MP4 and WAV builders parse a given valid file just far enough to splice in new blocks, packets,
 * atoms or chunks, and then rewrite the enclosing sizes, flags or checksums. ZlibOfZeros deflates
 * one mebibyte once and repeats it, writing the zlib header and Adler-32 trailer by hand.
 */
#include "support/hostile_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace sonalyne::test {
namespace {

std::string BigEndian32(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

std::string LittleEndian32(uint32_t value) {
  return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
          static_cast<char>(value >> 24)};
}

// Seven bits per byte, with the top bit always clear: 200 is 1*128+72, giving bytes 00 00 01 48,
// and 0x0FFFFFFF gives 7F 7F 7F 7F.
std::string Synchsafe(uint32_t value) {
  return {static_cast<char>((value >> 21) & 0x7F), static_cast<char>((value >> 14) & 0x7F),
          static_cast<char>((value >> 7) & 0x7F), static_cast<char>(value & 0x7F)};
}

// A Vorbis comment structure: vendor, count, then "K0000001=v" and so on.
std::string VorbisComments(int count) {
  const std::string vendor = "hostile";
  std::string out = LittleEndian32(static_cast<uint32_t>(vendor.size())) + vendor +
                    LittleEndian32(static_cast<uint32_t>(count));
  char entry[32];
  for (int i = 0; i < count; ++i) {
    // Each entry is 10 bytes ("K0000000=v") while i stays below ten million; past that, %07d
    // prints more digits and the length grows.
    const int length = std::snprintf(entry, sizeof entry, "K%07d=v", i);
    out += LittleEndian32(static_cast<uint32_t>(length));
    out.append(entry, static_cast<size_t>(length));
  }
  return out;
}

// Table-driven, most-significant-bit-first CRC, starting from 0 with no final XOR, over the whole
// page.
uint32_t OggCrc(std::string_view data) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      for (int k = 0; k < 8; ++k)
        r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  uint32_t crc = 0;
  for (unsigned char c : data)
    crc = (crc << 8) ^ table[((crc >> 24) ^ c) & 0xFF];
  return crc;
}

// One Ogg page holding one piece of a packet.
std::string OggPage(uint32_t serial, uint32_t sequence, int64_t granule, uint8_t flags,
                    std::string_view piece, bool packetEnds) {
  // A 300-byte piece gives lacing 255, 45. A piece that does not end a packet gets only 255s, so
  // it must be a multiple of 255. A piece that ends on an exact multiple gets a closing 0.
  std::string lacing;
  size_t left = piece.size();
  while (left >= 255) {
    lacing.push_back(static_cast<char>(255));
    left -= 255;
  }
  if (packetEnds) lacing.push_back(static_cast<char>(left));
  // Header layout: capture pattern, version 0, flags, 8-byte granule, serial at 14, sequence at
  // 18, CRC at 22 (zero for now), segment count at 26, lacing from 27.
  std::string page = "OggS";
  page.push_back(0);
  page.push_back(static_cast<char>(flags));
  for (int i = 0; i < 8; ++i)
    page.push_back(static_cast<char>(static_cast<uint64_t>(granule) >> (8 * i)));
  page += LittleEndian32(serial) + LittleEndian32(sequence) + LittleEndian32(0);
  page.push_back(static_cast<char>(lacing.size()));
  page += lacing;
  page += piece;
  // The CRC is taken with its own field still zero and is then written into bytes 22 to 25.
  const uint32_t crc = OggCrc(page);
  page.replace(22, 4, LittleEndian32(crc));
  return page;
}

}  // namespace

std::string ZlibOfZeros(uint64_t zeros) {
  constexpr size_t kChunk = size_t{1} << 20;
  // One mebibyte of zeros deflated on its own and flushed to a byte boundary:
  // its back references stay inside it, so copies of it follow each other.
  z_stream stream{};
  // Negative window bits give raw deflate with no zlib wrapper, so repeated chunks can be joined
  // under one header written below.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  const std::vector<uint8_t> input(kChunk, 0);
  std::vector<uint8_t> output(kChunk);
  stream.next_in = const_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(kChunk);
  stream.next_out = output.data();
  stream.avail_out = static_cast<uInt>(output.size());
  deflate(&stream, Z_FULL_FLUSH);
  const std::string chunk(reinterpret_cast<const char*>(output.data()), output.size() - stream.avail_out);
  deflateEnd(&stream);

  std::string out = "\x78\xDA";
  // Whole mebibytes only: 3.5 MiB gives 3 chunks, and anything below 1 MiB gives just the empty
  // block and trailer.
  const uint64_t chunks = zeros / kChunk;
  out.reserve(2 + chunk.size() * chunks + 8);
  for (uint64_t i = 0; i < chunks; ++i)
    out += chunk;
  // A final empty fixed block, then the Adler-32 of the zeros: a stays 1, b
  // grows by one for every byte.
  out += std::string("\x03\x00", 2);
  // With a staying 1, b is the byte count modulo 65521. For 3 MiB, 3145728 mod 65521 is 720, so
  // the value is 720 << 16 | 1.
  const uint32_t adler = static_cast<uint32_t>((chunks * kChunk) % 65521) << 16 | 1;
  return out + BigEndian32(adler);
}

std::string CompressedFrameBombTag(uint64_t zeros) {
  // The declared data length is the largest synchsafe value, whatever the zeros really inflate to.
  const std::string body = Synchsafe(0x0FFFFFFF) + ZlibOfZeros(zeros);
  // Version 2.4 flags: compression (0x0008) and data length indicator (0x0001).
  const std::string frame =
      "TXXX" + Synchsafe(static_cast<uint32_t>(body.size())) + std::string("\x00\x09", 2) + body;
  return std::string("ID3\x04\x00\x00", 6) + Synchsafe(static_cast<uint32_t>(frame.size())) + frame;
}

std::string ManyUserTextFramesTag(int count) {
  std::string frames;
  char data[32];
  for (int i = 0; i < count; ++i) {
    const int length = std::snprintf(data + 1, sizeof data - 1, "k%07d", i);
    data[0] = 0;
    // The body is an encoding byte 0, the description "k0000000" with its NUL, then the value "v":
    // 11 bytes.
    const std::string body = std::string(data, static_cast<size_t>(length) + 1) + std::string("\0v", 2);
    // ID3v2.3 frame sizes are plain big-endian, while the tag size below is synchsafe.
    frames += "TXXX" + BigEndian32(static_cast<uint32_t>(body.size())) + std::string(2, '\0') + body;
  }
  return std::string("ID3\x03\x00\x00", 6) + Synchsafe(static_cast<uint32_t>(frames.size())) + frames;
}

std::string FlacWithComments(std::string_view flac, int count) {
  if (flac.substr(0, 4) != "fLaC") throw std::runtime_error("not a FLAC file");
  struct TBlock {
    uint8_t Type;
    std::string Data;
  };
  std::vector<TBlock> blocks;
  size_t position = 4;
  for (;;) {
    // The low 7 bits are the block type, the top bit marks the last block, and the next three
    // bytes are a big-endian length. at() throws on a truncated header.
    const auto header = static_cast<uint8_t>(flac.at(position));
    const size_t size = static_cast<uint8_t>(flac.at(position + 1)) << 16 |
                        static_cast<uint8_t>(flac.at(position + 2)) << 8 |
                        static_cast<uint8_t>(flac.at(position + 3));
    // Type 4 blocks (Vorbis comments) are dropped, and the new one goes right after the first
    // block.
    if ((header & 0x7F) != 4)
      blocks.push_back({static_cast<uint8_t>(header & 0x7F), std::string(flac.substr(position + 4, size))});
    position += 4 + size;
    if (header & 0x80) break;
  }
  blocks.insert(blocks.begin() + 1, TBlock{4, VorbisComments(count)});
  std::string out = "fLaC";
  for (size_t i = 0; i < blocks.size(); ++i) {
    const size_t size = blocks[i].Data.size();
    // The last-block bit is recomputed, so only the final block in the new order carries it.
    out.push_back(static_cast<char>(blocks[i].Type | (i + 1 == blocks.size() ? 0x80 : 0)));
    out.push_back(static_cast<char>(size >> 16));
    out.push_back(static_cast<char>(size >> 8));
    out.push_back(static_cast<char>(size));
    out += blocks[i].Data;
  }
  return out + std::string(flac.substr(position));
}

std::string OggVorbisWithComments(std::string_view ogg, int count) {
  // The three header packets of the (only) stream, and where its pages go on.
  std::vector<std::string> packets;
  std::string packet;
  size_t position = 0;
  uint32_t serial = 0;
  // Packets are joined from lacing values: a value below 255 ends one. Only the first and third
  // are written back; the old comment packet is discarded.
  while (packets.size() < 3) {
    if (ogg.substr(position, 4) != "OggS") throw std::runtime_error("not an Ogg file");
    std::memcpy(&serial, ogg.data() + position + 14, 4);
    const auto segments = static_cast<uint8_t>(ogg[position + 26]);
    size_t offset = position + 27 + segments;
    for (int i = 0; i < segments; ++i) {
      const auto lacing = static_cast<uint8_t>(ogg[position + 27 + i]);
      packet.append(ogg.substr(offset, lacing));
      offset += lacing;
      if (lacing < 255) packets.push_back(std::exchange(packet, {}));
    }
    position = offset;
  }
  // Type byte 3 with "vorbis", the comments, then a framing byte of 1.
  const std::string comment = std::string("\x03vorbis") + VorbisComments(count) + '\x01';
  std::string out = OggPage(serial, 0, 0, 0x02, packets[0], true);
  uint32_t sequence = 1;
  // Pieces of whole 255-byte segments, so each page but the last continues the packet.
  constexpr size_t kPiece = 255 * 254;
  for (size_t at = 0; at < comment.size(); at += kPiece) {
    const bool last = at + kPiece >= comment.size();
    // Granule -1 marks pages on which no packet ends. The first piece has flags 0, later ones 0x01
    // (continued packet). The first page above carries 0x02 (stream start).
    out += OggPage(serial, sequence++, last ? 0 : -1, at == 0 ? 0 : 0x01,
                   std::string_view(comment).substr(at, kPiece), last);
  }
  // Continues the sequence after the last comment page. Everything after the third packet's page
  // is copied unchanged.
  out += OggPage(serial, sequence, 0, 0, packets[2], true);
  return out + std::string(ogg.substr(position));
}

std::string CompressedTitleTag(std::string_view text) {
  // The leading byte is the ID3 text encoding, and compress2 packs the encoding byte and text
  // together.
  std::string plain = std::string(1, '\x03') + std::string(text);  // UTF-8
  uLongf packedSize = compressBound(static_cast<uLong>(plain.size()));
  std::string packed(packedSize, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
            reinterpret_cast<const Bytef*>(plain.data()), static_cast<uLong>(plain.size()),
            Z_BEST_COMPRESSION);
  packed.resize(packedSize);
  const std::string body = Synchsafe(static_cast<uint32_t>(plain.size())) + packed;
  // Version 2.4 flags: compression (0x0008) and data length indicator (0x0001).
  const std::string frame =
      "TIT2" + Synchsafe(static_cast<uint32_t>(body.size())) + std::string("\x00\x09", 2) + body;
  return std::string("ID3\x04\x00\x00", 6) + Synchsafe(static_cast<uint32_t>(frame.size())) + frame;
}

std::string Mp4WithEmptyItems(std::string_view mp4, int count) {
  std::string out(mp4);
  const auto sizeAt = [&](size_t at) {
    return static_cast<uint32_t>(
        static_cast<uint8_t>(out.at(at)) << 24 | static_cast<uint8_t>(out.at(at + 1)) << 16 |
        static_cast<uint8_t>(out.at(at + 2)) << 8 | static_cast<uint8_t>(out.at(at + 3)));
  };
  // The child of type `type` among the atoms from `from` to `to`.
  const auto find = [&](size_t from, size_t to, std::string_view type) {
    // Steps through sibling atoms by their 32-bit sizes. A size below 8 stops the walk and leads
    // to the throw.
    for (size_t at = from; at + 8 <= to && sizeAt(at) >= 8; at += sizeAt(at))
      if (out.compare(at + 4, 4, type) == 0) return at;
    throw std::runtime_error("no " + std::string(type) + " atom");
  };
  std::vector<size_t> path = {find(0, out.size(), "moov")};
  // With moov last, the insertion moves only bytes inside moov and none of the media data before
  // it.
  if (path[0] + sizeAt(path[0]) != out.size()) throw std::runtime_error("moov is not last");
  path.push_back(find(path[0] + 8, path[0] + sizeAt(path[0]), "udta"));
  path.push_back(find(path[1] + 8, path[1] + sizeAt(path[1]), "meta"));
  // meta carries 4 bytes of version and flags after its header, so its children start at 12.
  path.push_back(find(path[2] + 12, path[2] + sizeAt(path[2]), "ilst"));
  std::string items;
  items.reserve(static_cast<size_t>(count) * 8);
  for (int i = 0; i < count; ++i)
    items += BigEndian32(8) + "\xA9nam";
  // Taken before the sizes are rewritten, since the ilst size grows in the loop that follows.
  const size_t end = path[3] + sizeAt(path[3]);
  for (const size_t at : path)
    out.replace(at, 4, BigEndian32(sizeAt(at) + static_cast<uint32_t>(items.size())));
  out.insert(end, items);
  return out;
}

std::string FlacWithPaddingBlocks(std::string_view flac, int count) {
  if (flac.substr(0, 4) != "fLaC") throw std::runtime_error("not a FLAC file");
  // Assumes the 34-byte STREAMINFO is the first block, right after "fLaC" and its 4-byte header.
  const size_t streamInfoEnd = 4 + 4 + 34;
  std::string out(flac.substr(0, streamInfoEnd));
  // Clears STREAMINFO's last-block bit, since padding blocks now follow it.
  out[4] = static_cast<char>(out[4] & 0x7F);
  std::string padding;
  for (int i = 0; i < count; ++i)
    padding += std::string("\x01\x00\x00\x00", 4);
  // Whether STREAMINFO was the last block: then the last padding block is.
  if (static_cast<uint8_t>(flac[4]) & 0x80) padding[padding.size() - 4] = '\x81';
  return out + padding + std::string(flac.substr(streamInfoEnd));
}

std::string WaveWithJunkChunks(std::string_view wave, int count) {
  const size_t data = wave.find("data");
  if (wave.substr(0, 4) != "RIFF" || data == std::string_view::npos)
    throw std::runtime_error("not a WAV file");
  std::string junk;
  junk.reserve(static_cast<size_t>(count) * 8);
  for (int i = 0; i < count; ++i)
    junk += "JUNK" + LittleEndian32(0);
  std::string out = std::string(wave.substr(0, data)) + junk + std::string(wave.substr(data));
  // The RIFF size counts everything after its first 8 bytes: a 44-byte file with 3 junk chunks
  // becomes 68 bytes with size 60.
  out.replace(4, 4, LittleEndian32(static_cast<uint32_t>(out.size() - 8)));
  return out;
}

void WriteSparseFile(const std::filesystem::path& path, std::string_view head, uint64_t size) {
  std::filesystem::create_directories(path.parent_path());
  {
    // The inner scope closes the stream, flushing head before truncate extends the file. Truncate
    // leaves the rest as a hole and cuts head if size is smaller.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(head.data(), static_cast<std::streamsize>(head.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }
  if (::truncate(path.c_str(), static_cast<off_t>(size)) != 0)
    throw std::runtime_error("cannot size " + path.string());
}

void WriteZeroChunkWave(const std::filesystem::path& path, uint64_t size) {
  // No data chunk follows, so a reader walking chunks after "fmt " meets 8-byte headers of zero id
  // and zero size until the end of the file.
  std::string head = "RIFF" + LittleEndian32(0xFFFFFFFF) + "WAVE" + "fmt " + LittleEndian32(16);
  // PCM, 2 channels, 44100 Hz, 176400 bytes a second, 4 bytes a frame, 16 bits.
  head += std::string("\x01\x00\x02\x00", 4) + LittleEndian32(44100) + LittleEndian32(176400) +
          std::string("\x04\x00\x10\x00", 4);
  WriteSparseFile(path, head, size);
}

std::filesystem::path MakeDeepTree(const std::filesystem::path& root, int levels, const std::string& name,
                                   const std::string& fileName, std::string_view bytes) {
  std::filesystem::create_directories(root);
  int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::string path = root.string();
  for (int i = 0; i < levels && fd >= 0; ++i) {
    ::mkdirat(fd, name.c_str(), 0755);
    // mkdirat's result is ignored, for instance when the folder already exists; a failed openat
    // ends the loop and is reported below.
    const int next = ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(fd);
    fd = next;
    path += "/" + name;
  }
  if (fd < 0) throw std::runtime_error("cannot make the deep tree");
  const int file = ::openat(fd, fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ::close(fd);
  if (file < 0 || ::write(file, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
    throw std::runtime_error("cannot write the deep file");
  ::close(file);
  return path + "/" + fileName;
}

}  // namespace sonalyne::test
