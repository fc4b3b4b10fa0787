/*
 * Tests the lock on the data folder, the preferences, the device id and the local reports on real
 * files in a temporary folder. Restart acts as closing and reopening the game: it replaces the
 * AppScope with its singletons while the folder stays, so what is read afterwards has come from
 * disk. Two of the tests depend on what the Linux system offers, and skip themselves where it does
 * not.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/filter.h>
#include <linux/magic.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>

#include "core/app_info.h"
#include "core/files.h"
#include "core/log.h"
#include "core/singleton.h"
#include "platform/device.h"
#include "platform/local_reports.h"
#include "platform/preferences.h"

namespace kivo {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DataFolderTest : public testing::Test {
 protected:
  DataFolderTest() { Restart(); }

  // The old scope ends before the new one begins, which is when buffered reports are written.
  // AppInfo is new as well, so the path must be set before anything uses the folder.
  void Restart() {
    app_.emplace();
    Singleton<AppInfo>().dataPath = folder_.Path();
    Singleton<LogStream>().echo = false;
  }

  // Declared before app_ and so destroyed after it: what the singletons write at their end still
  // finds the folder.
  TemporaryFolder folder_;
  std::optional<AppScope> app_;
};

TEST_F(DataFolderTest, OnlyOneGameAtATimeHoldsTheFolder) {
  const fs::path path = folder_.Path() / "not/there/yet";
  std::optional<DataFolderLock> first(path);
  EXPECT_THAT([&] { DataFolderLock second(path); },
              testing::ThrowsMessage<Error>(testing::HasSubstr("already running")));
  first.reset();
  EXPECT_NO_THROW(DataFolderLock{path});

  // A regular file where a parent folder should be stops everyone, root included.
  WriteFile(folder_.Path() / "file", "");
  EXPECT_THAT([&] { DataFolderLock{folder_.Path() / "file/saves"}; },
              ThrowsMessage<Error>(HasSubstr("Cannot write to the data folder " +
                                             (folder_.Path() / "file/saves").string() + ": Not a directory")))
      << "says why";
}

// Root may make a folder anywhere but in such a file system as /sys, so that is where anyone sees a reason: for root
// that the file system makes none, for others that they may not write there.
TEST_F(DataFolderTest, AFolderThatCannotBeMadeSaysWhy) {
  struct statfs system {};
  if (statfs("/sys", &system) != 0 || system.f_type != SYSFS_MAGIC) GTEST_SKIP() << "/sys is not sysfs here";
  const fs::path folder = "/sys/kivo-farm";
  // The reason differs between users, so the system is asked for it first and its own words are
  // expected in both errors.
  std::error_code refused;
  fs::create_directory(folder, refused);
  ASSERT_TRUE(refused) << folder << " could be made";
  const std::string why = ": " + refused.message();
  EXPECT_THAT([&] { DataFolderLock{folder}; }, ThrowsMessage<Error>(HasSubstr(folder.string() + why)));
  EXPECT_THAT([&] { WriteFile(folder / "preferences.json", "{}"); }, ThrowsMessage<Error>(HasSubstr(why)));
}

// Makes every unnamed file fail from now on in this process, as on a file system that has none.
bool RefuseUnnamedFiles() {
  // The arguments start at byte 16 of seccomp_data and take 8 bytes each, so the third is at 16 +
  // 2 * 8 = 32. A filter loads 32 bits at a time, and the flags fit into the low half, which comes
  // first on a little-endian machine.
  constexpr unsigned kFlags = offsetof(seccomp_data, args) + 2 * sizeof(std::uint64_t);  // openat's, low half
  // A call other than openat jumps three ahead, to the last line, and is allowed. For openat the
  // flags are tested, and a match falls through to the error while the rest skip it. O_TMPFILE
  // contains O_DIRECTORY, which has to be taken out because BPF_JSET matches on any shared bit:
  // otherwise opening an ordinary folder would fail too.
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat, 0, 3),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kFlags),
      BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_TMPFILE & ~O_DIRECTORY, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  // Without the first call, the kernel takes a filter only from a privileged process.
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Where no unnamed file can be made, the check makes a named one, which must not fail for a folder of its name.
TEST_F(DataFolderTest, AFolderThatTakesNoUnnamedFileIsCheckedByANameThatIsFree) {
  fs::create_directories(folder_.Path() / "lock.probe/kept");
  // A filter cannot be removed again, so only a child process gets it and the other tests keep
  // their unnamed files.
  const pid_t child = fork();
  if (child == 0) {
    // The child leaves by _exit, which runs no destructors; its copy of the fixture would
    // otherwise delete the folder that the parent still looks at.
    if (!RefuseUnnamedFiles()) _exit(77);
    // Makes sure that the filter works, as the test would otherwise pass without trying the named
    // file.
    if (open(folder_.Path().c_str(), O_TMPFILE | O_WRONLY, 0600) >= 0 || errno != EOPNOTSUPP) _exit(2);
    try {
      DataFolderLock lock(folder_.Path());
    } catch (const std::exception&) {
      _exit(1);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "the system takes no filter of its calls";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the lock refused the folder, 2: unnamed files were still made";
  std::vector<std::string> names;
  for (const fs::path& entry : fs::directory_iterator(folder_.Path())) names.push_back(entry.filename().string());
  EXPECT_THAT(names, testing::UnorderedElementsAre("lock", "lock.probe")) << "no probe is left";
  EXPECT_TRUE(fs::is_directory(folder_.Path() / "lock.probe/kept"));
}

TEST_F(DataFolderTest, PreferencesAndTheDeviceIdLastUntilDeleted) {
  Singleton<Preferences>().SetInt("number", -7);
  Singleton<Preferences>().SetString("text", "two\n\"lines\"");
  const std::string device = DeviceUniqueIdentifier();
  Restart();
  EXPECT_EQ(Singleton<Preferences>().GetInt("number"), -7);
  EXPECT_EQ(Singleton<Preferences>().GetString("text"), "two\n\"lines\"");
  // A text asked for as a number gives the default.
  EXPECT_EQ(Singleton<Preferences>().GetInt("text", 3), 3);
  EXPECT_EQ(DeviceUniqueIdentifier(), device);

  // The device id goes with the preferences, so the next start makes up another one.
  Singleton<Preferences>().DeleteAll();
  Restart();
  EXPECT_TRUE(fs::is_empty(folder_.Path()));
  EXPECT_NE(DeviceUniqueIdentifier(), device);
}

TEST_F(DataFolderTest, DamagedPreferencesCountAsEmpty) {
  // An object that is cut off, valid JSON that is no object, and an empty file.
  for (const char* content : {"{\"number\": 1", "[1]", ""}) {
    // Comes before the file is written, so that new preferences read it and not those of the round
    // before.
    Restart();
    WriteFile(folder_.Path() / "preferences.json", content);
    EXPECT_FALSE(Singleton<Preferences>().HasKey("number")) << content;
  }
}

// Opening a named pipe would wait for ever for the other end.
TEST_F(DataFolderTest, DataFilesThatAreNotRegularFilesCountAsDamaged) {
  const auto pipe = [&](const fs::path& file) {
    fs::create_directories(file.parent_path());
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << file;
  };
  const fs::path preferences = folder_.Path() / "preferences.json";
  pipe(preferences);
  std::vector<std::string> warnings;
  // Connected before the preferences are first used, since the warning comes when they read the
  // file.
  const Connection listening = Singleton<LogStream>().received.Connect([&](const LogMessage& message) {
    if (message.level == LogLevel::Warning) warnings.push_back(message.text);
  });
  EXPECT_FALSE(Singleton<Preferences>().HasKey("number"));
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("is not a regular file")));
  // Saving puts a regular file in the place of the pipe, or the value would not last through the
  // restart.
  Singleton<Preferences>().SetInt("number", 4);
  Restart();
  EXPECT_EQ(Singleton<Preferences>().GetInt("number"), 4);

  const fs::path report = folder_.Path() / "Reports/events.jsonl";
  pipe(report);
  // Neither this nor the flush may hang or throw: the line is lost, and only Read reports the
  // file.
  Singleton<LocalReports>().Append("events", "dropped");
  Singleton<LocalReports>().Flush();
  EXPECT_THAT([&] { Singleton<LocalReports>().Read("events"); }, ThrowsMessage<Error>(HasSubstr("events.jsonl")));

  const fs::path file = folder_.Path() / "LevelStats.csv";
  // WriteFile has to get past a pipe under the file's own name and one under that name with .new
  // added.
  for (const fs::path& name : {file, fs::path(file.string() + ".new")}) pipe(name);
  WriteFile(file, "written");
  EXPECT_EQ(ReadFile(file), "written");
}

TEST_F(DataFolderTest, ReportsAreBufferedAndBoundedAndKeepTheNewestLines) {
  Singleton<LocalReports>().Append("events", "first");
  // So far the line is only in memory.
  EXPECT_TRUE(fs::is_empty(folder_.Path()));
  for (int i = 1; i <= 3000; ++i) {
    // Over three million bytes in all, far more than the reports may keep.
    Singleton<LocalReports>().Append("events", "bulk", Json::Object({{"i", i}, {"padding", std::string(1000, 'x')}}));
  }
  Restart();

  EXPECT_EQ(Singleton<LocalReports>().Read("events").back().At("i"), Json(3000));
  std::vector<uintmax_t> sizes;
  for (const auto& file : fs::directory_iterator(folder_.Path() / "Reports")) sizes.push_back(file.file_size());
  // Two files remain, neither above the limit, and the last line read is still number 3000.
  EXPECT_THAT(sizes, testing::AllOf(testing::SizeIs(2), testing::Each(testing::Le(LocalReports::kFileBytes))));
}

TEST_F(DataFolderTest, DeletedReportsDoNotComeBackDuringShutdown) {
  Singleton<LocalReports>().Append("events", "written");
  Singleton<LocalReports>().Flush();
  // One line is on disk, one in the buffer and one comes after the deletion; none may be written
  // when the scope ends.
  Singleton<LocalReports>().Append("events", "buffered");
  DeleteLocalReports();
  Singleton<LocalReports>().Append("events", "late");
  Restart();
  EXPECT_TRUE(fs::is_empty(folder_.Path()));
}

}  // namespace
}  // namespace kivo
