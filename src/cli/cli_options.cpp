/*
 * Parses the command-line arguments into TCliOptions on top of the settings file's values, and
 * builds the --help text. ParseCliOptions walks the arguments once. Plain words and everything
 * after "--" become folders, and known flags set a field. Valued options take their value after
 * '=' or from the next argument and pass it to a parser that checks it and writes the setting. The
 * first failure stops the walk with a message in `error`. Checks that involve several options run
 * after the walk, and a lone --clear-cache becomes a command of its own.
 */
#include "cli/cli_options.h"

#include <charconv>
#include <functional>
#include <map>

#include "platform/text/text_encoding.h"
#include "search/cleanup/preferred_formats.h"

namespace sonalyne {
namespace {

// Accepts only a decimal number that fills the whole text. from_chars rejects leading spaces and
// '+', and the end check rejects trailing characters, so "12x" fails. Empty text fails, and so
// does a number outside the int32_t range.
bool ParseNumber(const std::string& text, int32_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// "--name=value" or "--name value"; false when the value is missing.
bool TakeValue(const std::vector<std::string>& args, size_t& i, const std::string& inlineValue,
               bool hasInline, std::string& value) {
  // With "--name=value" the value has already been split off, even when it is empty, so "--xml="
  // hands an empty string to the option's parser.
  if (hasInline) {
    value = inlineValue;
    return true;
  }
  // At the last argument there is no value to take. Otherwise i moves onto the value so the
  // caller's loop does not read it again as an argument.
  if (i + 1 >= args.size()) return false;
  value = args[++i];
  return true;
}

bool ParseRanged(const std::string& name, const std::string& text, TSettingRange range, int32_t& value,
                 std::string& error) {
  // Both ends of the range are inclusive. The message quotes the option name and the text exactly
  // as they were given.
  if (!ParseNumber(text, value) || value < range.Min || value > range.Max) {
    error = "option " + name + " needs a whole number from " + std::to_string(range.Min) + " to " +
            std::to_string(range.Max) + ", not '" + text + "'";
    return false;
  }
  return true;
}

// Stores the position of the size in the table of FFT sizes, not the size itself. A number that
// parses but is not in the table, such as 1000, fails with the same message as text that is not a
// number.
bool ParseFftSize(const std::string& text, int32_t& position, std::string& error) {
  int32_t size = 0;
  if (ParseNumber(text, size)) {
    // Tries positions 0 to kFFTSizeCount - 1 and takes the first whose size equals the number.
    for (int32_t p = 0; p < kFFTSizeCount; ++p) {
      if (FFTSizeAtPosition(p) == size) {
        position = p;
        return true;
      }
    }
  }
  error = "option --fft-size needs one of 256, 512, 1024, 2048, 4096, 8192, 16384, not '" + text + "'";
  return false;
}

// Reads a comma-separated list without regard to case, with an optional leading dot on each name.
// Empty items, as in "mp3,,flac" or after a trailing comma, are skipped.
bool ParseTypes(const std::string& text, std::array<bool, kFileTypeCount>& types, std::string& error) {
  // Built separately and copied into `types` only on success, so a failing list leaves the
  // settings' types unchanged. A list that succeeds replaces the earlier choice instead of adding
  // to it.
  std::array<bool, kFileTypeCount> chosen{};
  size_t start = 0;
  bool any = false;
  // Runs while start <= size so the item after the last comma is read. For "mp3,flac" (size 8),
  // start goes 0, 4, 9 and the loop stops. Empty text gives one empty item, which is skipped, so
  // `any` stays false.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string name = UpperCaseAscii(text.substr(start, end - start));
    start = end + 1;
    if (name.empty()) continue;
    if (name.front() == '.') name.erase(0, 1);
    bool known = false;
    for (size_t n = 0; n < kFileTypeCount; ++n) {
      // Compares the upper-cased name with each entry's extension text from its third character
      // on. Every entry that matches is chosen, not only the first.
      if (name == kFileTypes[n].Extension + 2) {
        chosen[n] = known = any = true;
      }
    }
    if (!known) {
      error = "unknown file type '" + name + "' in --types (see --help for the list)";
      return false;
    }
  }
  // A list made only of commas or empty items fails here, not silently.
  if (!any) {
    error = "option --types needs at least one file type";
    return false;
  }
  types = chosen;
  return true;
}

}  // namespace

// The list of types is built from the same table and the same offset that ParseTypes matches
// against, comma-separated in table order. The help therefore names exactly the forms --types
// compares with.
std::string CliUsageText() {
  std::string types;
  for (const auto& type : kFileTypes)
    types += std::string(types.empty() ? "" : ",") + (type.Extension + 2);
  return "Usage: sonalyne-cli [OPTIONS] [FOLDER...]\n"
         "       sonalyne-cli info [--tags] FILE...\n"
         "Finds duplicate audio files in the folders given (default: your music folder) and prints\n"
         "them in groups on standard output, one file per line with tab-separated fields: path, size,\n"
         "playtime, format, bit rate, artist, title, match reason, similarity (percent, empty where the\n"
         "reason has none). Progress and errors go to standard error. All output is in English in every\n"
         "locale, so scripts can read it; only the window follows the desktop's language.\n"
         "'info' prints what Sonalyne reads from each file given, with --tags every tag and the cover\n"
         "picture too (see 'sonalyne-cli info --help').\n"
         "\n"
         "Where to search:\n"
         "  FOLDER...                  folders to search, with their subfolders\n"
         "      --whole-computer       search every fixed drive\n"
         "      --follow-symlinks      follow symbolic links to files and folders (a file reached\n"
         "                             by several paths still counts once)\n"
         "      --no-follow-symlinks\n"
         "\n"
         "How to compare (defaults come from the settings the window saved):\n"
         "      --fft-size N           samples per spectrum: 256, 512, ... 16384\n"
         "      --frequency-variation HZ  how far two peaks may lie apart, 0-500\n"
         "      --frame-variation N    frames searched either side of the aligned frame, 0-5\n"
         "      --tolerance PERCENT    share of frames that may disagree, 0-50\n"
         "      --playtime-limit SECONDS  compare only files whose playtimes differ by at most this, 1-60\n"
         "      --no-playtime-limit    compare files of any playtime (much slower)\n"
         "      --min-playtime SECONDS files shorter than this match only by their tags, 10-60\n"
         "      --trim-silence         leave digital silence at both ends out (lossless files)\n"
         "      --no-trim-silence\n"
         "      --acoustic             also match recordings that sound the same when aligned (robust to\n"
         "                             encoders and trimmed silence)\n"
         "      --no-acoustic\n"
         "      --acoustic-similarity PERCENT  how alike the acoustic fingerprints must be, 60-99\n"
         "      --fast-compare         compare only the pairs an index of the acoustic fingerprints finds\n"
         "                             likely to match: for large libraries, far faster, but a copy near\n"
         "                             the similarity limit may be missed\n"
         "      --no-fast-compare\n"
         "      --types LIST           file types to include, e.g. mp3,flac; known types:\n"
         "                             " +
         types +
         "\n"
         "\n"
         "Output:\n"
         "      --xml FILE             also save the groups with every file's details as an XML document\n"
         "                             (the extension becomes .xml); '--xml -' writes it to standard\n"
         "                             output instead of the listing\n"
         "      --json                 write the whole result (groups, files that could not be compared,\n"
         "                             summary) as one JSON document to standard output instead of the\n"
         "                             listing\n"
         "      --albums               print album pairs instead of the groups: folders that hold the same\n"
         "                             music, one line each with tab-separated fields: folder A (the one\n"
         "                             to keep), folder B, shared tracks, tracks in A, tracks in B, size\n"
         "                             of A, size of B\n"
         "      --removable            print, instead of the groups, the files that marking all but the\n"
         "                             best copy of each group would mark, one per line (with --albums:\n"
         "                             those marking the other folder of every album pair would mark)\n"
         "  -0, --null                 with --removable: end each path with a NUL byte instead of a line\n"
         "                             end, safe for any file name (xargs -0)\n"
         "\n"
         "Clean-up:\n"
         "      --protect DIR          never list files in DIR as removable (repeatable; added to the\n"
         "                             protected folders of the settings for this run)\n"
         "      --prefer LIST          the formats to keep first, best first, e.g. flac,opus,mp3 (names\n"
         "                             of file types; decides before lossless over lossy; '' for none)\n"
         "      --album-match PERCENT  two folders are an album pair when this share of the smaller\n"
         "                             one's audio files have a duplicate in the other, 50-100\n"
         "\n"
         "Fingerprint cache (what each file's decoding gave, kept while the file is unchanged):\n"
         "      --no-cache             neither use nor update the cache for this search\n"
         "      --clear-cache          empty the cache first; without folders, only that\n"
         "\n"
         "Running:\n"
         "      --threads N            workers per stage (default: one per processor)\n"
         "      --debug-mode           decode on one thread and keep the name of the file being decoded\n"
         "                             in the settings folder, to find a file that crashes the decoder\n"
         "  -y, --yes                  go on without asking when more than 5000 files are found\n"
         "  -q, --quiet                no progress output\n"
         "  -h, --help                 show this help\n"
         "      --version              show the version\n"
         "\n"
         "In the listing, tabs, line ends, backslashes and other control characters in any field (the\n"
         "path too) are written as \\t, \\n, \\r, \\\\ and \\xHH, as are bytes that are not UTF-8.\n"
         "\n"
         "Exit status: 0 when the search completed, 1 on an I/O error (standard output too) or when a\n"
         "folder or audio file inside the search could not be read or compared (the summary says how\n"
         "many), 2 on a usage error or a folder given that cannot be read, 130 when interrupted\n"
         "(Ctrl-C; a second one ends at once), 143 on SIGTERM.\n";
}

bool ParseCliOptions(const std::vector<std::string>& args, const TSearchSettings& defaults,
                     TCliOptions& options, std::string& error) {
  // Resets every field first so nothing from an earlier call survives, then starts the settings
  // from the defaults. Options then override them in argument order, and a later option wins over
  // an earlier one: "--acoustic --no-acoustic" leaves acoustic matching off.
  options = TCliOptions();
  options.Settings = defaults;
  TSearchSettings& s = options.Settings;
  bool onlyFolders = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // An empty argument and a lone "-" count as folder names, not options.
    if (onlyFolders || arg.empty() || arg[0] != '-' || arg == "-") {
      options.Folders.emplace_back(arg);
      continue;
    }
    // "--" ends option parsing: every later argument, even one starting with '-', is a folder.
    if (arg == "--") {
      onlyFolders = true;
      continue;
    }
    std::string name = arg, inlineValue;
    bool hasInline = false;
    // Only arguments starting with "--" are split at '='. A short option such as "-q=1" keeps its
    // whole text as its name and is reported as unknown.
    if (const size_t equals = arg.find('='); arg.rfind("--", 0) == 0 && equals != std::string::npos) {
      name = arg.substr(0, equals);
      inlineValue = arg.substr(equals + 1);
      hasInline = true;
    }
    // Both tables are rebuilt for every option, and their lambdas capture by reference.
    // ParseRanged's message therefore uses the name of the current option, and each parser writes
    // into `options` or `s` and reports through `error`.
    const std::map<std::string, std::function<bool(const std::string&)>> valued = {
        {"--fft-size", [&](const std::string& v) { return ParseFftSize(v, s.FFTSizePosition, error); }},
        {"--frequency-variation",
         [&](const std::string& v) {
           return ParseRanged(name, v, kFrequencyVariationRange, s.AllowedFrequencyVariation, error);
         }},
        {"--frame-variation",
         [&](const std::string& v) {
           return ParseRanged(name, v, kFrameVariationRange, s.AllowedFrameVariation, error);
         }},
        {"--tolerance",
         [&](const std::string& v) {
           return ParseRanged(name, v, kDifferenceToleranceRange, s.DifferenceTolerancePercent, error);
         }},
        {"--playtime-limit",
         [&](const std::string& v) {
           // The limit is switched on before the number is checked, so "--playtime-limit 30"
           // undoes an earlier --no-playtime-limit and sets 30 seconds.
           s.PlaytimeLimit = true;
           return ParseRanged(name, v, kPlaytimeLimitRange, s.PlaytimeLimitSeconds, error);
         }},
        {"--min-playtime",
         [&](const std::string& v) {
           return ParseRanged(name, v, kMinimumPlaytimeRange, s.MinimumPlaytime, error);
         }},
        {"--acoustic-similarity",
         [&](const std::string& v) {
           return ParseRanged(name, v, kAcousticSimilarityRange, s.AcousticMinimumSimilarity, error);
         }},
        {"--types", [&](const std::string& v) { return ParseTypes(v, s.FileTypes, error); }},
        {"--album-match",
         [&](const std::string& v) {
           return ParseRanged(name, v, kAlbumMatchRange, s.AlbumMatchPercent, error);
         }},
        {"--prefer",
         [&](const std::string& v) {
           // ParsePreferredFormats writes its own message into `error`, which is then prefixed
           // with the option name.
           if (!ParsePreferredFormats(v, s.PreferredFormats, error)) {
             error = "option --prefer: " + error;
             return false;
           }
           return true;
         }},
        {"--xml",
         [&](const std::string& v) {
           // The value is stored before it is checked. An empty value still makes the whole parse
           // return false.
           options.XmlFile = v;
           if (!v.empty()) return true;
           error = "option --xml needs a file name";
           return false;
         }},
        {"--protect",
         [&](const std::string& v) {
           // Each --protect adds one folder, so the option can be repeated. An empty value fails
           // the parse after being stored.
           options.ProtectFolders.emplace_back(v);
           if (!v.empty()) return true;
           error = "option --protect needs a folder";
           return false;
         }},
        {"--threads",
         [&](const std::string& v) {
           // The thread count has a fixed range of 1 to 1024. The default 0 can only come from
           // leaving the option out.
           return ParseRanged(name, v, TSettingRange{1, 1024}, options.Threads, error);
         }},
    };
    const std::map<std::string, std::function<void()>> flags = {
        {"--whole-computer", [&] { options.WholeComputer = true; }},
        {"--follow-symlinks", [&] { s.FollowSymbolicLinks = true; }},
        {"--no-follow-symlinks", [&] { s.FollowSymbolicLinks = false; }},
        {"--no-playtime-limit", [&] { s.PlaytimeLimit = false; }},
        {"--trim-silence", [&] { s.TrimSilence = true; }},
        {"--no-trim-silence", [&] { s.TrimSilence = false; }},
        {"--acoustic", [&] { s.AcousticMatch = true; }},
        {"--no-acoustic", [&] { s.AcousticMatch = false; }},
        {"--fast-compare", [&] { s.FastCompare = true; }},
        {"--no-fast-compare", [&] { s.FastCompare = false; }},
        {"--debug-mode", [&] { options.DebugMode = true; }},
        {"--json", [&] { options.Json = true; }},
        {"--no-cache", [&] { options.NoCache = true; }},
        {"--clear-cache", [&] { options.ClearCache = true; }},
        {"--removable", [&] { options.Removable = true; }},
        {"--albums", [&] { options.Albums = true; }},
        {"--null", [&] { options.NullTerminated = true; }},
        {"-0", [&] { options.NullTerminated = true; }},
        {"--yes", [&] { options.AssumeYes = true; }},
        {"-y", [&] { options.AssumeYes = true; }},
        {"--quiet", [&] { options.Quiet = true; }},
        {"-q", [&] { options.Quiet = true; }},
        {"--help", [&] { options.Command = TCliOptions::TCommand::Help; }},
        {"-h", [&] { options.Command = TCliOptions::TCommand::Help; }},
        {"--version", [&] { options.Command = TCliOptions::TCommand::Version; }},
    };
    // A flag given with "=value", such as "--quiet=1", skips this branch. It is not a valued
    // option either, so it ends up as an unknown option.
    if (const auto flag = flags.find(name); flag != flags.end() && !hasInline) {
      flag->second();
    } else if (const auto option = valued.find(name); option != valued.end()) {
      std::string value;
      // A valued option given as the last argument without '=' has nothing to take.
      if (!TakeValue(args, i, inlineValue, hasInline, value)) {
        error = "option " + name + " needs a value";
        return false;
      }
      // The option's parser has already written the message into `error`.
      if (!option->second(value)) return false;
    } else {
      error = "unknown option '" + arg + "'";
      return false;
    }
  }
  // These checks run after the loop because options may come in any order.
  if (options.NullTerminated && !options.Removable) {
    error = "option --null only goes with --removable";
    return false;
  }
  // XmlToStandardOutput is true only for the file name "-". A real XML file name goes together
  // with --removable.
  if (options.Removable && (options.Json || options.XmlToStandardOutput())) {
    error =
        "--removable and a document on standard output (--json, --xml -) both write to standard output: "
        "choose one";
    return false;
  }
  if (options.Albums && options.XmlToStandardOutput()) {
    error = "--albums and --xml - both write to standard output: choose one";
    return false;
  }
  if (options.Json && options.XmlToStandardOutput()) {
    error = "--json and --xml - both write to standard output: choose one";
    return false;
  }
  // An empty folder list without --whole-computer is allowed.
  if (options.WholeComputer && !options.Folders.empty()) {
    error = "give folders or --whole-computer, not both";
    return false;
  }
  // Clearing the cache alone is a command of its own, not a search of the
  // music folder.
  if (options.ClearCache && options.Command == TCliOptions::TCommand::Search && options.Folders.empty() &&
      !options.WholeComputer)
    options.Command = TCliOptions::TCommand::ClearCache;
  return true;
}

}  // namespace sonalyne
