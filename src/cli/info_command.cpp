/*
 * Runs the info subcommand. It parses its arguments, reads each file's details with the search's
 * reader and prints them as "Field: value" blocks separated by blank lines, optionally followed by
 * every tag and the cover picture. Each file is first opened as a regular file and then by the
 * decoder, as a search opens it. Either failure is reported on standard error and sets the exit
 * status to 1, but the file's block is still printed.
 */
#include "cli/info_command.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "cli/output_escape.h"
#include "cli/search_command.h"
#include "platform/audio/audio_error.h"
#include "platform/audio/decode_stream.h"
#include "platform/io/file_stream.h"
#include "platform/io/open_file.h"
#include "search/results/file_details.h"
#include "search/tag_pages/tag_display.h"
#include "search/text/search_texts.h"

namespace sonalyne {
namespace {

constexpr const char* kInfoUsage =
    "Usage: sonalyne-cli info [--tags] FILE...\n"
    "Prints what Sonalyne reads from each audio file: format, playtime, bit rate, audio size\n"
    "(bytes that are not tags), artist, title and album.\n"
    "\n"
    "      --tags     also print every tag of the file as the window's tag pages show it: a\n"
    "                 [heading] per tag kind (ID3v1, ID3v2, APE, Flac Vorbis comments, MP4, Ogg,\n"
    "                 WMA), then one \"Field: value\" line per field, or the kind's \"No ... found.\"\n"
    "                 line; last the cover picture the window would show\n";

// Tag texts come from the file: control characters could drive the terminal,
// so they become U+FFFD; line breaks inside a value continue on an indented line.
std::string Printable(std::string_view text, const char* continuation) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r' || c == '\n') {
      // A CR LF pair counts as one line break: "a\r\nb" becomes "a", a line end, the continuation,
      // then "b".
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += '\n';
      out += continuation;
    } else if (c < 0x20 && c != '\t') {
      out += "\uFFFD";
    } else if (c == 0x7F) {
      out += "\uFFFD";
    } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      // C1 control characters, which some terminals obey as well.
      out += "\uFFFD";
      // Both bytes of the two-byte UTF-8 form are consumed, so each of U+0080 to U+009F (bytes
      // 0xC2 0x80 to 0xC2 0x9F) gives one replacement character.
      ++i;
    } else {
      // Every other byte passes through unchanged, including bytes that are not valid UTF-8.
      out += static_cast<char>(c);
    }
  }
  return out;
}

void PrintTagDisplay(const TTagDisplay& display) {
  for (const TTagPage& page : display.Pages) {
    std::printf("[%s]\n", page.Caption.Text);
    for (const TTagRow& row : page.Rows) {
      if (row.IsNotice)
        std::printf("  %s\n", Printable(row.Caption.English(), "  ").c_str());
      else
        std::printf("  %s: %s\n", Printable(row.Caption.English(), "    ").c_str(),
                    Printable(row.Value.English(), "    ").c_str());
    }
  }
  const TCoverPicture& cover = display.Cover;
  std::printf("[Cover picture]\n");
  if (!cover.Found) {
    std::printf("  No picture\n");
    return;
  }
  // An unknown format shows the picture's own MIME type, which comes from the file and so passes
  // through Printable.
  const std::string format = cover.Format == TCoverPictureFormat::Unknown
                                 ? "no decoder for '" + Printable(cover.MimeType, "") + "'"
                                 : CoverPictureFormatName(cover.Format);
  std::printf("  From: %s\n  Format: %s\n  Size: %s\n  Description: %s\n", TagPageCaption(cover.Source).Text,
              format.c_str(), FileSizeToText(static_cast<int64_t>(cover.Bytes.size())).c_str(),
              Printable(cover.Description.English(), "    ").c_str());
}

// Whether the decoder, as a search opens it, finds no audio in the file;
// `reason` then says what it found instead.
bool NotAnAudioFile(const std::filesystem::path& fileName, std::string& reason) {
  // Cleared first so that the code read after a failed Open belongs to this file, not an earlier
  // one.
  ClearAudioError();
  if (TDecodeStream::Open(fileName, kOpenDecode)) return false;
  const auto error = static_cast<TAudioError>(AudioErrorCode());
  // Only a file format or codec error counts as "not audio". Any other failure returns false here
  // and leaves the file's block as ReadFileDetails gave it.
  if (error != TAudioError::FileFormat && error != TAudioError::Codec) return false;
  reason = AudioErrorText();
  return true;
}

}  // namespace

int RunInfoCommand(const std::vector<std::string>& args) {
  std::vector<std::filesystem::path> files;
  bool onlyFiles = false;
  bool tags = false;
  for (const auto& arg : args) {
    // Options are recognised anywhere before "--", so "info a.mp3 --tags" also prints tags. --help
    // prints the usage and ends at once with status 0, ignoring the other arguments.
    if (!onlyFiles && (arg == "--help" || arg == "-h")) {
      std::fputs(kInfoUsage, stdout);
      return kExitOk;
    }
    if (!onlyFiles && arg == "--tags") {
      tags = true;
      continue;
    }
    if (!onlyFiles && arg == "--") {
      onlyFiles = true;
      continue;
    }
    // A lone "-" passes this test and is taken as a file name.
    if (!onlyFiles && arg.size() > 1 && arg[0] == '-') {
      std::fprintf(stderr, "sonalyne-cli info: unknown option '%s'\n%s", EscapeField(arg).c_str(),
                   kInfoUsage);
      return kExitUsage;
    }
    files.emplace_back(arg);
  }
  if (files.empty()) {
    std::fprintf(stderr, "sonalyne-cli info: no file given\n%s", kInfoUsage);
    return kExitUsage;
  }
  // Details are read for all files first, then each file is checked and printed in the order
  // given.
  auto details = ReadFileDetails(files);
  int status = kExitOk;
  for (size_t i = 0; i < details.size(); ++i) {
    TFileDetails& file = details[i];
    int error = 0;
    std::string notAudio;
    if (!TFileStream::Open(file.FileName, &error)) {
      // A FIFO or a device is never read: one would block, the other never end.
      if (error == kNotRegularFile)
        std::fprintf(stderr, "sonalyne-cli info: '%s' is not a regular file\n",
                     EscapeField(file.FileName.native()).c_str());
      else
        std::fprintf(stderr, "sonalyne-cli info: cannot read '%s': %s\n",
                     EscapeField(file.FileName.native()).c_str(), std::strerror(error));
      status = kExitFailure;
    } else if (NotAnAudioFile(file.FileName, notAudio)) {
      // What a search would not compare is no audio file here either; its
      // extension names no format.
      std::fprintf(stderr, "sonalyne-cli info: '%s' is not an audio file (%s)\n",
                   EscapeField(file.FileName.native()).c_str(), EscapeField(notAudio).c_str());
      // The format is emptied so that the block printed next shows none for this file.
      file.Format.clear();
      status = kExitFailure;
    }
    // Only blocks after the first start with a blank line, so there is exactly one blank line
    // between blocks.
    std::printf(
        "%sFile: %s\nFormat: %s\nPlaytime: %s\nBit rate: %s\nAudio size: %lld\nArtist: %s\nTitle: %s\n"
        "Album: %s\n",
        i == 0 ? "" : "\n", EscapeField(file.FileName.native()).c_str(), file.Format.c_str(),
        SecondsToTimeText(file.PlayTime).c_str(), file.BitRate.c_str(),
        static_cast<long long>(file.AudioSize), Printable(file.Artist, "  ").c_str(),
        Printable(file.Title, "  ").c_str(), Printable(file.Album, "  ").c_str());
    // Tags are printed even for a file that failed a check above.
    if (tags) PrintTagDisplay(ReadTagDisplay(file.FileName));
  }
  return status;
}

}  // namespace sonalyne
