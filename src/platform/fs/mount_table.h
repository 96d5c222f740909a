#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sonalyne {

// What kind of drive a mounted file system is, in the sense a user means when
// choosing which drives to search.
enum class TDriveKind { Fixed, Removable, Remote, CdRom, RamDisk, Pseudo };

struct TMountEntry {
  std::filesystem::path MountPoint;
  std::string FileSystem;  // e.g. "ext4", "nfs4", "fuse.sshfs"
  std::string Source;      // e.g. "/dev/sda1", "server:/export"
  uint32_t Major = 0;
  uint32_t Minor = 0;
  TDriveKind Kind = TDriveKind::Pseudo;
};

// What the block-device layer says about the disk behind a device number.
struct TBlockDevice {
  bool Known = false;      // the device exists in the block layer
  bool Removable = false;  // the disk's "removable" attribute is 1
  bool Optical = false;    // a CD/DVD/BD drive
};

using TBlockDeviceLookup = std::function<TBlockDevice(uint32_t major, uint32_t minor)>;

// Parses a /proc/self/mountinfo text and classifies every mount. The root file
// system is always Fixed; proc, sysfs, cgroup and other file systems without
// files of the user's are Pseudo and never walked.
std::vector<TMountEntry> ParseMountInfo(std::string_view text, const TBlockDeviceLookup& lookup);

// The mounts of this process, read from /proc/self/mountinfo and /sys/dev/block.
std::vector<TMountEntry> ListMounts();

// The block-device facts from /sys/dev/block/MAJOR:MINOR.
TBlockDevice LookupBlockDevice(uint32_t major, uint32_t minor);

}  // namespace sonalyne
