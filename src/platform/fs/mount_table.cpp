/*
 * Reads this process's mount table and turns each line into an entry with its mount point, file
 * system type, source and device number, then assigns each mount a drive kind. Classification goes
 * by name first: the root mount, remote file system types and memory-backed types. After that it
 * resolves the device number, either from the line or, when the line says major 0, from a /dev/
 * source, and asks the lookup function what the block device is. ListMounts reads
 * /proc/self/mountinfo and passes LookupBlockDevice, which answers from /sys/dev/block; a caller
 * of ParseMountInfo can pass another lookup or an empty one.
 */
#include "platform/fs/mount_table.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <system_error>

namespace sonalyne {
namespace {

// Matched exactly and case-sensitively against the type field, so every variant such as "nfs4"
// must be listed on its own.
constexpr std::array<std::string_view, 14> kRemoteFileSystems = {"nfs",   "nfs4",  "cifs", "smb3",  "smbfs",
                                                                 "ncpfs", "9p",    "afs",  "ceph",  "coda",
                                                                 "davfs", "ocfs2", "gfs2", "lustre"};
// A FUSE mount reports "fuse." plus its helper's name, so only the helpers listed here count as
// remote; any other fuse type goes on to the device checks.
constexpr std::array<std::string_view, 6> kRemoteFuse = {"fuse.sshfs",     "fuse.rclone", "fuse.s3fs",
                                                         "fuse.glusterfs", "fuse.davfs",  "fuse.curlftpfs"};
// File systems that keep files on a disk. A btrfs or zfs mount reports an
// anonymous device number, so the disk is found through the mount source.
constexpr std::array<std::string_view, 19> kDiskFileSystems = {
    "ext2",  "ext3",  "ext4", "xfs",   "btrfs",   "zfs", "f2fs",    "jfs",    "reiserfs", "vfat",
    "msdos", "exfat", "ntfs", "ntfs3", "fuseblk", "hfs", "hfsplus", "nilfs2", "bcachefs"};

template <size_t N>
bool OneOf(const std::array<std::string_view, N>& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Mount points escape space, tab, line feed and backslash as three octal digits.
std::string Unescape(std::string_view field) {
  std::string out;
  for (size_t i = 0; i < field.size(); ++i) {
    // A backslash needs three more characters after it to be decoded; one nearer the end is copied
    // as it is.
    if (field[i] == '\\' && i + 3 < field.size()) {
      const std::string_view digits = field.substr(i + 1, 3);
      int value = 0;
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 8);
      // All three characters must be octal digits, so "\040" becomes a space (octal 40 is 32),
      // while "\04x" keeps its backslash and is copied unchanged.
      if (error == std::errc() && end == digits.data() + 3) {
        out.push_back(static_cast<char>(value));
        i += 3;
        continue;
      }
    }
    out.push_back(field[i]);
  }
  return out;
}

// Only spaces separate fields, and runs of them give no empty fields, so "a  b" yields "a" and
// "b".
std::vector<std::string_view> SplitSpaces(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (start < line.size()) {
    while (start < line.size() && line[start] == ' ')
      ++start;
    size_t end = line.find(' ', start);
    if (end == std::string_view::npos) end = line.size();
    if (end > start) fields.push_back(line.substr(start, end - start));
    start = end;
  }
  return fields;
}

// The order of the tests decides the result: the root is Fixed whatever its type, and remote and
// memory-backed types are known by name before any device is looked at.
TDriveKind Classify(const TMountEntry& entry, const TBlockDeviceLookup& lookup) {
  if (entry.MountPoint == "/") return TDriveKind::Fixed;
  const std::string& fs = entry.FileSystem;
  if (OneOf(kRemoteFileSystems, fs) || OneOf(kRemoteFuse, fs)) return TDriveKind::Remote;
  if (fs == "tmpfs" || fs == "ramfs") return TDriveKind::RamDisk;
  uint32_t major = entry.Major, minor = entry.Minor;
  // Some mounts, such as btrfs, report an anonymous 0:N device; a block-device source such as
  // /dev/sda2 gives the real number (8:2 here) through stat.
  if (major == 0 && entry.Source.rfind("/dev/", 0) == 0) {
    struct stat info {};
    if (::stat(entry.Source.c_str(), &info) == 0 && S_ISBLK(info.st_mode)) {
      major = ::major(info.st_rdev);
      minor = ::minor(info.st_rdev);
    }
  }
  const bool onDisk = OneOf(kDiskFileSystems, fs) || fs == "iso9660" || fs == "udf";
  // Without a block device, a disk file system (for example a zfs pool whose source is not under
  // /dev) is Fixed, and anything else, such as proc or overlay, is Pseudo.
  if (major == 0) return onDisk ? TDriveKind::Fixed : TDriveKind::Pseudo;
  // With no lookup, every device reads as unknown, so only disk file systems stay Fixed.
  const TBlockDevice device = lookup ? lookup(major, minor) : TBlockDevice{};
  // Optical wins over removable, because an optical drive may also report itself as removable.
  if (device.Optical) return TDriveKind::CdRom;
  if (!onDisk && !device.Known) return TDriveKind::Pseudo;
  // This runs before the squashfs test, so a squashfs image on a removable disk is Removable.
  if (device.Removable) return TDriveKind::Removable;
  // Snap packages and other loop-mounted images are software, not music.
  if (fs == "squashfs") return TDriveKind::Pseudo;
  return TDriveKind::Fixed;
}

// Only the first line is kept, without its line feed, so a sysfs value of "1\n" compares equal to
// "1"; a missing file gives an empty string.
std::string ReadSmallFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text;
  std::getline(in, text);
  return text;
}

}  // namespace

std::vector<TMountEntry> ParseMountInfo(std::string_view text, const TBlockDeviceLookup& lookup) {
  std::vector<TMountEntry> mounts;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // The last line may lack a line feed; start then passes the end and the loop stops.
    start = end + 1;
    // id parent major:minor root mount-point options [optional fields...] - fstype source super-options
    const auto fields = SplitSpaces(line);
    // The first "-" field ends the variable number of optional fields, so the type and source are
    // found relative to it rather than at fixed positions.
    const auto separator = std::find(fields.begin(), fields.end(), std::string_view("-"));
    // Lines too short or without type and source after the separator are skipped, not reported.
    if (fields.size() < 6 || separator == fields.end() || fields.end() - separator < 3) continue;
    TMountEntry entry;
    const std::string_view device = fields[2];
    const size_t colon = device.find(':');
    if (colon == std::string_view::npos) continue;
    // "8:2" gives Major 8 and Minor 2; a part that does not parse leaves 0, which Classify treats
    // as no block device.
    std::from_chars(device.data(), device.data() + colon, entry.Major);
    std::from_chars(device.data() + colon + 1, device.data() + device.size(), entry.Minor);
    // The fifth field is the mount point; the fourth, the root inside the file system, is not
    // used.
    entry.MountPoint = Unescape(fields[4]);
    entry.FileSystem = Unescape(separator[1]);
    entry.Source = Unescape(separator[2]);
    entry.Kind = Classify(entry, lookup);
    mounts.push_back(std::move(entry));
  }
  return mounts;
}

TBlockDevice LookupBlockDevice(uint32_t major, uint32_t minor) {
  TBlockDevice device;
  std::error_code error;
  const std::filesystem::path link =
      std::filesystem::path("/sys/dev/block") / (std::to_string(major) + ":" + std::to_string(minor));
  // canonical follows the sysfs link to the device's folder; a number with no entry fails here and
  // gives a device that is all false.
  std::filesystem::path node = std::filesystem::canonical(link, error);
  if (error) return device;
  device.Known = true;
  // A partition's attributes live on its disk, the folder above it.
  if (std::filesystem::exists(node / "partition", error)) node = node.parent_path();
  device.Removable = ReadSmallFile(node / "removable") == "1";
  // SCSI type 5 is a CD/DVD drive; sr* is the kernel's name for them.
  device.Optical =
      node.filename().string().rfind("sr", 0) == 0 || ReadSmallFile(node / "device" / "type") == "5";
  return device;
}

std::vector<TMountEntry> ListMounts() {
  std::ifstream in("/proc/self/mountinfo", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened gives empty text and so an empty list.
  return ParseMountInfo(text, LookupBlockDevice);
}

}  // namespace sonalyne
