/*
 * Tests mount table parsing: ParseMountInfo takes mountinfo text and a lookup from a device's
 * major and minor numbers to block-device facts, and returns, in input order, one entry per
 * well-formed line with its mount point, source, file system and drive kind. The second test reads
 * the running system's table through ListMounts.
 */
#include "platform/fs/mount_table.h"

#include <gtest/gtest.h>

namespace sonalyne {
namespace {

TEST(MountTableTest, ClassifiesASampleMountInfo) {
  const std::string text =
      "22 1 8:2 / / rw,relatime shared:1 - ext4 /dev/sda2 rw\n"
      "23 22 0:21 / /proc rw,nosuid - proc proc rw\n"
      "24 22 0:22 / /sys rw - sysfs sysfs rw\n"
      "25 24 0:23 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n"
      "26 22 0:5 / /dev rw - devtmpfs udev rw\n"
      "27 22 0:25 / /run rw - tmpfs tmpfs rw\n"
      "28 22 8:3 / /home rw shared:2 master:1 - xfs /dev/sda3 rw\n"
      "29 22 8:17 / /media/u/USB\\040STICK rw - vfat /dev/sdb1 rw\n"
      "30 22 11:0 / /media/u/CD rw - iso9660 /dev/sr0 ro\n"
      "31 22 0:40 / /mnt/nas rw - nfs4 nas:/export rw\n"
      "32 22 0:41 / /mnt/ssh rw - fuse.sshfs u@host:/ rw\n"
      "33 22 0:42 / /data rw - btrfs /dev/nonexistent-test-device rw\n"
      "34 22 7:1 / /snap/core/1 ro - squashfs /dev/loop1 ro\n"
      "35 22 0:43 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
      "damaged line without fields\n";
  // Every device is known; only 8:17 is removable and major 11 optical, so the vfat mount turns
  // out Removable and the iso9660 one CdRom, while the other 8:x disks stay Fixed.
  const auto lookup = [](uint32_t major, uint32_t minor) {
    TBlockDevice device;
    device.Known = true;
    device.Removable = major == 8 && minor == 17;
    device.Optical = major == 11;
    return device;
  };
  const auto mounts = ParseMountInfo(text, lookup);
  // Fifteen lines give fourteen entries: the damaged line is skipped rather than failing the
  // parse.
  ASSERT_EQ(mounts.size(), 14u);
  struct TExpected {
    const char* MountPoint;
    TDriveKind Kind;
  };
  // The escaped \040 must come back as a space; network file systems are Remote, tmpfs a RamDisk,
  // and kernel, loop squashfs and gvfs mounts Pseudo; btrfs on a device that does not exist is
  // still Fixed.
  const TExpected expected[] = {
      {"/", TDriveKind::Fixed},
      {"/proc", TDriveKind::Pseudo},
      {"/sys", TDriveKind::Pseudo},
      {"/sys/fs/cgroup", TDriveKind::Pseudo},
      {"/dev", TDriveKind::Pseudo},
      {"/run", TDriveKind::RamDisk},
      {"/home", TDriveKind::Fixed},
      {"/media/u/USB STICK", TDriveKind::Removable},
      {"/media/u/CD", TDriveKind::CdRom},
      {"/mnt/nas", TDriveKind::Remote},
      {"/mnt/ssh", TDriveKind::Remote},
      {"/data", TDriveKind::Fixed},
      {"/snap/core/1", TDriveKind::Pseudo},
      {"/run/user/1000/gvfs", TDriveKind::Pseudo},
  };
  for (size_t i = 0; i < mounts.size(); ++i) {
    EXPECT_EQ(mounts[i].MountPoint, expected[i].MountPoint);
    EXPECT_EQ(mounts[i].Kind, expected[i].Kind) << expected[i].MountPoint;
  }
  // Entry 6 is /home; its source and file system lie after the "-" separator, past a varying
  // number of optional fields (shared:2 master:1).
  EXPECT_EQ(mounts[6].Source, "/dev/sda3");
  EXPECT_EQ(mounts[6].FileSystem, "xfs");
}

// Relies on the machine running the test having a root mount that classifies as Fixed.
TEST(MountTableTest, TheRootOfThisMachineIsListedAsFixed) {
  const auto mounts = ListMounts();
  const auto root =
      std::find_if(mounts.begin(), mounts.end(), [](const auto& m) { return m.MountPoint == "/"; });
  ASSERT_NE(root, mounts.end());
  EXPECT_EQ(root->Kind, TDriveKind::Fixed);
}

}  // namespace
}  // namespace sonalyne
