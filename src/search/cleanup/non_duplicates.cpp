/*
 * Keeps the pairs of files the user said are no duplicates, stores them on disk, and takes them
 * out of a search's matches. Each file is a TRememberedFile taken from stat by IdentityOf.
 * TNonDuplicates holds the pairs oldest first in FPairs, plus two hash indexes, by number key and
 * by path, that map to positions pair × 2 + side; these must be rebuilt whenever pairs shift.
 * ToText and FromText give a line format with a header, hex-coded paths and a closing count. The
 * load and save functions wrap them with file checks and an atomic write.
 */
#include "search/cleanup/non_duplicates.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "platform/io/atomic_file.h"
#include "platform/settings/settings_folder.h"

namespace sonalyne {
namespace {

constexpr const char* kFileBaseName = "non-duplicates.txt";
// FromText accepts a text only when its first line is exactly this.
constexpr std::string_view kHeader = "Sonalyne non-duplicates 1";
constexpr std::string_view kTrailer = "end";

// Joins the four numbers with colons: device 1, inode 2, size 3, time 4 give "1:2:3:4". Indexed
// only for sides whose numbers are known.
std::string NumbersKey(const TRememberedFile& file) {
  return std::to_string(file.Device) + ':' + std::to_string(file.Inode) + ':' + std::to_string(file.Size) +
         ':' + std::to_string(file.ModifiedNs);
}

// Paths are stored as hex digits of their bytes: any byte (a line end
// included) survives, and no encoding is assumed.
std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  // Each byte gives its high nibble then its low one, so byte 10 becomes "0a".
  for (const unsigned char c : bytes) {
    text.push_back(kDigits[c >> 4]);
    text.push_back(kDigits[c & 15]);
  }
  return text;
}

bool FromHex(const std::string& text, std::string& bytes) {
  // An odd length cannot be pairs of digits.
  if (text.size() % 2 != 0) return false;
  bytes.clear();
  bytes.reserve(text.size() / 2);
  for (size_t i = 0; i < text.size(); i += 2) {
    unsigned value = 0;
    // Parses exactly two characters; the end check refuses a pair where only the first is a hex
    // digit.
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
    if (error != std::errc() || end != text.data() + i + 2) return false;
    bytes.push_back(static_cast<char>(value));
  }
  return true;
}

template <typename T>
bool ParseNumber(const std::string& text, T& value) {
  // The whole text must be consumed: "12x" and an empty text both fail.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

// One side of a line: "known device inode size mtime hexpath".
std::string SideText(const TRememberedFile& file) {
  // Hex paths hold no spaces, so each side is six words that ParseSide reads back with >>.
  return std::string(file.Known ? "1" : "0") + ' ' + std::to_string(file.Device) + ' ' +
         std::to_string(file.Inode) + ' ' + std::to_string(file.Size) + ' ' +
         std::to_string(file.ModifiedNs) + ' ' + Hex(file.FileName.native());
}

bool ParseSide(std::istringstream& fields, TRememberedFile& file) {
  std::string known, device, inode, size, modified, path, bytes;
  if (!(fields >> known >> device >> inode >> size >> modified >> path)) return false;
  // Refuses a known flag other than 0 or 1, any number that does not parse, and an empty path.
  if ((known != "0" && known != "1") || !ParseNumber(device, file.Device) ||
      !ParseNumber(inode, file.Inode) || !ParseNumber(size, file.Size) ||
      !ParseNumber(modified, file.ModifiedNs) || !FromHex(path, bytes) || bytes.empty())
    return false;
  file.Known = known == "1";
  file.FileName = bytes;
  return true;
}

}  // namespace

bool TRememberedFile::SameFile(const TRememberedFile& other) const {
  // With both sides known all four numbers must agree, so a file edited since (new size or time)
  // no longer counts as the same; when either side is unknown the paths decide.
  if (Known && other.Known)
    return Device == other.Device && Inode == other.Inode && Size == other.Size &&
           ModifiedNs == other.ModifiedNs;
  return FileName == other.FileName;
}

TRememberedFile IdentityOf(const std::filesystem::path& fileName) {
  TRememberedFile file;
  file.FileName = fileName;
  struct stat status {};
  // When stat fails, only the path is filled and Known stays false.
  if (::stat(fileName.c_str(), &status) != 0) return file;
  file.Known = true;
  file.Device = static_cast<uint64_t>(status.st_dev);
  file.Inode = static_cast<uint64_t>(status.st_ino);
  file.Size = static_cast<int64_t>(status.st_size);
  // Seconds and nanoseconds folded into one nanosecond count.
  file.ModifiedNs = static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
  return file;
}

void TNonDuplicates::Add(const TRememberedFile& a, const TRememberedFile& b) {
  // Pairs of a file with itself and pairs already held are skipped; Contains finds a stored pair
  // in either order.
  if (a.SameFile(b) || Contains(a, b)) return;
  FPairs.emplace_back(a, b);
  // Over the limit the oldest pairs are erased from the front, which shifts every position, so
  // both indexes are rebuilt: with a limit of 3 and 3 held, a fourth drops pair 0.
  if (FPairs.size() > FMaxPairs) {
    FPairs.erase(FPairs.begin(), FPairs.begin() + static_cast<std::ptrdiff_t>(FPairs.size() - FMaxPairs));
    Reindex();
    return;
  }
  // Otherwise appending shifts nothing and only the new pair is indexed.
  Index(FPairs.size() - 1);
}

void TNonDuplicates::Index(size_t pair) {
  const TRememberedFile* sides[2] = {&FPairs[pair].first, &FPairs[pair].second};
  for (size_t side = 0; side < 2; ++side) {
    if (sides[side]->Known) FByNumbers.emplace(NumbersKey(*sides[side]), pair * 2 + side);
    // Every side goes into the path index, known or not; only known ones go into the number index.
    FByPath.emplace(sides[side]->FileName.native(), pair * 2 + side);
  }
}

void TNonDuplicates::Reindex() {
  FByNumbers.clear();
  FByPath.clear();
  for (size_t pair = 0; pair < FPairs.size(); ++pair)
    Index(pair);
}

void TNonDuplicates::Clear() {
  FPairs.clear();
  FByNumbers.clear();
  FByPath.clear();
}

std::vector<size_t> TNonDuplicates::Candidates(const TRememberedFile& file) const {
  std::vector<size_t> found;
  if (file.Known) {
    // A position can come up twice, once by numbers and once by path; Contains only tests each
    // one, so repeats do no harm.
    const auto [first, last] = FByNumbers.equal_range(NumbersKey(file));
    for (auto it = first; it != last; ++it)
      found.push_back(it->second);
  }
  const auto [first, last] = FByPath.equal_range(file.FileName.native());
  for (auto it = first; it != last; ++it)
    found.push_back(it->second);
  return found;
}

bool TNonDuplicates::Contains(const TRememberedFile& a, const TRememberedFile& b) const {
  for (const size_t position : Candidates(a)) {
    const auto& [first, second] = FPairs[position / 2];
    // Position / 2 is the pair, position % 2 the side that matched a; the other side must then be
    // b.
    const TRememberedFile& stored = position % 2 == 0 ? first : second;
    const TRememberedFile& other = position % 2 == 0 ? second : first;
    if (stored.SameFile(a) && other.SameFile(b)) return true;
  }
  return false;
}

std::string TNonDuplicates::ToText() const {
  // The header comes first so FromText can tell the format.
  std::string text(kHeader);
  text += '\n';
  for (const auto& [a, b] : FPairs)
    text += SideText(a) + ' ' + SideText(b) + '\n';
  // The count closes the file, so a cut-off file is told from a short one.
  text += std::string(kTrailer) + ' ' + std::to_string(FPairs.size()) + '\n';
  return text;
}

bool TNonDuplicates::FromText(const std::string& text) {
  // Cleared first, so a text that fails to parse leaves an empty store.
  Clear();
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != kHeader) return false;
  std::vector<std::pair<TRememberedFile, TRememberedFile>> pairs;
  bool closed = false;
  while (std::getline(lines, line)) {
    // Any line after the closing count makes the text invalid.
    if (closed) return false;
    // Side lines begin with 0 or 1, so a line starting with the trailer word can only be the
    // closing line.
    if (line.rfind(kTrailer, 0) == 0) {
      size_t count = 0;
      // Needs "end", a space and a count equal to the pairs read so far.
      if (line.size() <= kTrailer.size() + 1 || line[kTrailer.size()] != ' ' ||
          !ParseNumber(line.substr(kTrailer.size() + 1), count) || count != pairs.size())
        return false;
      closed = true;
      continue;
    }
    std::istringstream fields(line);
    TRememberedFile a, b;
    std::string rest;
    // A line holds exactly two sides and nothing after them.
    if (!ParseSide(fields, a) || !ParseSide(fields, b) || (fields >> rest)) return false;
    pairs.emplace_back(std::move(a), std::move(b));
  }
  if (!closed) return false;
  // A text with more pairs than this store's limit keeps the newest ones.
  if (pairs.size() > FMaxPairs)
    pairs.erase(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(pairs.size() - FMaxPairs));
  FPairs = std::move(pairs);
  Reindex();
  return true;
}

std::filesystem::path NonDuplicatesFileName(bool create) {
  return SettingsFolder(create) / kFileBaseName;
}

TNonDuplicates LoadNonDuplicates(const std::filesystem::path& fileName, TText& notice) {
  notice = TText();
  TNonDuplicates store;
  std::error_code error;
  // A missing file is an empty store and no notice.
  if (!std::filesystem::exists(fileName, error)) return store;
  const auto size = std::filesystem::file_size(fileName, error);
  if (error) {
    //: %1 is the system's reason, %2 the file.
    notice = TText::Message(SONALYNE_TEXT("NonDuplicates",
                                          "The remembered non-duplicates could not be read (%1) from %2; no "
                                          "pair is left out of this search."),
                            {error.message(), fileName.native()});
    return store;
  }
  if (static_cast<int64_t>(size) > TNonDuplicates::kMaxFileBytes) {
    notice =
        TText::Message(SONALYNE_TEXT("NonDuplicates",
                                     "The file of remembered non-duplicates is too large to be one and is "
                                     "ignored: %1"),
                       {fileName.native()});
    return store;
  }
  std::ifstream file(fileName, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  // A failure other than reaching the end of the file counts as unreadable.
  if (!file.good() && !file.eof()) {
    notice = TText::Message(SONALYNE_TEXT("NonDuplicates",
                                          "The remembered non-duplicates could not be read "
                                          "from %1; no pair is left out of this search."),
                            {fileName.native()});
    return store;
  }
  // FromText has emptied the store, so a damaged file yields an empty store along with the notice.
  if (!store.FromText(bytes.str()))
    notice =
        TText::Message(SONALYNE_TEXT("NonDuplicates",
                                     "The file of remembered non-duplicates is damaged and is ignored: %1 "
                                     "(it is replaced when you next mark a file as not a duplicate)."),
                       {fileName.native()});
  return store;
}

bool SaveNonDuplicates(const TNonDuplicates& store, const std::filesystem::path& fileName,
                       std::string& error) {
  return WriteFileAtomically(fileName, store.ToText(), &error);
}

size_t LeaveOutNonDuplicates(TMatchesList& matches, const TNonDuplicates& store) {
  // An empty store removes nothing, so no file is looked up.
  if (store.Count() == 0) return 0;
  // Each file is looked at once, however many pairs it is in.
  std::map<std::filesystem::path, TRememberedFile> identities;
  // Caches one identity per path, so each file is looked up once however many matches name it.
  const auto identityOf = [&](const std::filesystem::path& fileName) -> const TRememberedFile& {
    auto it = identities.find(fileName);
    if (it == identities.end()) it = identities.emplace(fileName, IdentityOf(fileName)).first;
    return it->second;
  };
  size_t left = 0;
  for (TMatchItem& item : matches) {
    // Items already emptied, here or earlier, are passed over.
    if (item.FileName1.empty() || item.FileName2.empty()) continue;
    if (!store.Contains(identityOf(item.FileName1), identityOf(item.FileName2))) continue;
    // Emptying both names makes grouping pass over the item.
    item.FileName1.clear();
    item.FileName2.clear();
    ++left;
  }
  return left;
}

}  // namespace sonalyne
