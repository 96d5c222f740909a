#include "search/cleanup/protected_folders.h"

#include <algorithm>
#include <string>
#include <system_error>

namespace sonalyne {
namespace {

constexpr const char* kSection = "Protected folders";
constexpr const char* kCountKey = "Count";
// More entries than anyone keeps by hand; a larger count is damage.
constexpr int32_t kMaxFolders = 1000;

std::filesystem::path WithoutTrailingSeparator(std::filesystem::path path) {
  path = path.lexically_normal();
  if (path.has_relative_path() && !path.has_filename()) path = path.parent_path();
  return path;
}

bool IsInside(const std::filesystem::path& fileName, const std::filesystem::path& folder) {
  auto file = fileName.begin();
  for (auto part = folder.begin(); part != folder.end(); ++part, ++file) {
    if (file == fileName.end() || *file != *part) return false;
  }
  // The folder itself is no file inside it.
  return file != fileName.end();
}

}  // namespace

TProtectedFolders::TProtectedFolders(const std::vector<std::filesystem::path>& folders) {
  for (const auto& folder : folders) {
    if (folder.empty()) continue;
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    if (error) continue;
    FFolders.push_back(WithoutTrailingSeparator(absolute));
    const std::filesystem::path real = std::filesystem::weakly_canonical(absolute, error);
    if (!error) FFolders.push_back(WithoutTrailingSeparator(real));
  }
  std::sort(FFolders.begin(), FFolders.end());
  FFolders.erase(std::unique(FFolders.begin(), FFolders.end()), FFolders.end());
}

bool TProtectedFolders::Contains(const std::filesystem::path& fileName) const {
  if (FFolders.empty() || fileName.empty()) return false;
  std::error_code error;
  std::filesystem::path file = std::filesystem::absolute(fileName, error);
  if (error) return false;
  file = file.lexically_normal();
  return std::any_of(FFolders.begin(), FFolders.end(),
                     [&](const std::filesystem::path& folder) { return IsInside(file, folder); });
}

std::vector<std::filesystem::path> ReadProtectedFolders(const TIniFile& ini) {
  std::vector<std::filesystem::path> folders;
  const int32_t count = std::clamp(ini.ReadInteger(kSection, kCountKey, 0), 0, kMaxFolders);
  for (int32_t n = 0; n < count; ++n) {
    const std::string folder = ini.ReadString(kSection, "Folder " + std::to_string(n), "");
    if (!folder.empty()) folders.emplace_back(folder);
  }
  return folders;
}

void WriteProtectedFolders(TIniFile& ini, const std::vector<std::filesystem::path>& folders) {
  const int32_t before = std::clamp(ini.ReadInteger(kSection, kCountKey, 0), 0, kMaxFolders);
  int32_t count = 0;
  for (const auto& folder : folders) {
    if (folder.empty() || count >= kMaxFolders) continue;
    ini.WriteString(kSection, "Folder " + std::to_string(count++), folder.native());
  }
  // Entries beyond the new count are emptied, so a shorter list stays shorter.
  for (int32_t n = count; n < before; ++n)
    ini.WriteString(kSection, "Folder " + std::to_string(n), "");
  ini.WriteInteger(kSection, kCountKey, count);
}

}  // namespace sonalyne
