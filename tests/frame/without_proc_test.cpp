// The save store where /proc is not mounted, as in some containers and sandboxes. Each case runs in a child process
// with a mount namespace of its own, in which an empty file system lies over /proc.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "core/file_descriptor.h"
#include "core/files.h"
#include "core/singleton.h"
#include "frame/save/database_service.h"
#include "frame/save/save_file.h"
#include "frame/save/save_health.h"

namespace kivo {
namespace {

namespace fs = std::filesystem;

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr const char* kKeptName = R"(gameDB\.original-[0-9]{8}T[0-9]{6}Z)";

// What a child exits with when it cannot hide /proc from itself.
constexpr int kCannotHide = 77;
constexpr const char* kWhyNotHidden =
    "hiding /proc takes a mount namespace of the test's own, which takes root or a user namespace of the test's own";

bool WriteAll(const char* path, const std::string& text) {
  const FileDescriptor file(open(path, O_WRONLY | O_CLOEXEC));
  return file && write(file.Get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// Where the child is not root, a user namespace of its own lets it make a mount namespace, keeping its ids.
bool OwnUserNamespace() {
  const uid_t user = geteuid();
  const gid_t group = getegid();
  return unshare(CLONE_NEWUSER) == 0 && WriteAll("/proc/self/setgroups", "deny") &&
         WriteAll("/proc/self/uid_map", fmt::format("{0} {0} 1", user)) &&
         WriteAll("/proc/self/gid_map", fmt::format("{0} {0} 1", group));
}

// Gives up what the user namespace lent, so that permissions bind the child as they bind the test.
bool DropCapabilities() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3]{};
  return syscall(SYS_capset, &header, none) == 0;
}

class WithoutProcTest : public testing::Test {
 protected:
  struct Ended {
    int status = 0;     // as waitpid tells it
    std::string error;  // what the body threw
  };

  // Runs `body` in a child that sees no /proc, with files of at most `largestFile` bytes: a write beyond it kills the
  // child, as a kill in the middle of that write would.
  static Ended WithoutProc(const std::function<void()>& body, rlim_t largestFile = RLIM_INFINITY) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw Error("no pipe");
    const FileDescriptor reading(pipeEnds[0]);
    FileDescriptor writing(pipeEnds[1]);
    const pid_t child = fork();
    if (child == 0) {
      const bool root = geteuid() == 0;
      if ((!root && !OwnUserNamespace()) || unshare(CLONE_NEWNS) != 0 ||
          mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
          mount("none", "/proc", "tmpfs", 0, nullptr) != 0 || (!root && !DropCapabilities())) {
        _exit(kCannotHide);
      }
      const rlimit noCore{0, 0};
      const rlimit files{largestFile, largestFile};
      setrlimit(RLIMIT_CORE, &noCore);
      setrlimit(RLIMIT_FSIZE, &files);
      try {
        body();
      } catch (const std::exception& error) {
        const std::string_view what = error.what();
        (void)!write(writing.Get(), what.data(), what.size());
        _exit(1);
      }
      _exit(0);
    }
    writing = FileDescriptor();
    Ended ended;
    char chunk[4096];
    for (ssize_t count; (count = read(reading.Get(), chunk, sizeof chunk)) > 0;) ended.error.append(chunk, count);
    waitpid(child, &ended.status, 0);
    return ended;
  }

  static bool Hidden(const Ended& ended) {
    return !WIFEXITED(ended.status) || WEXITSTATUS(ended.status) != kCannotHide;
  }

  fs::path File() const { return folder_.Path() / "gameDB"; }

  std::vector<std::string> Others() const {
    std::vector<std::string> names;
    for (const fs::path& file : fs::directory_iterator(folder_.Path())) {
      if (file != File()) names.push_back(file.filename().string());
    }
    return names;
  }

  AppScope app_;
  TemporaryFolder folder_;
};

// The copy kept of a file that a record was read otherwise from failed, and with it every save.
TEST_F(WithoutProcTest, AChangedRecordKeepsTheFileAsItWasAndEverySaveSucceeds) {
  DatabaseService(folder_.Path()).Set("meta_data", 1, true);
  const std::string saved = ReadFile(File()).value();
  const Ended ended = WithoutProc([&] {
    DatabaseService store(folder_.Path());
    Singleton<SaveHealth>().NoteAltered("meta_data", "an unknown component");
    store.Set("meta_data", 2, true);
    store.Set("meta_data", 3, true);
  });
  if (!Hidden(ended)) GTEST_SKIP() << kWhyNotHidden;
  ASSERT_TRUE(WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == 0) << ended.error;
  ASSERT_THAT(Others(), ElementsAre(MatchesRegex(kKeptName)));
  EXPECT_EQ(ReadFile(folder_.Path() / Others()[0]), saved);
  EXPECT_EQ(DatabaseService(folder_.Path()).Get("meta_data", 0), 3);
}

// A kill in the middle of the copy leaves a draft, which is no kept copy, and which the next copy clears, as does a
// reset.
TEST_F(WithoutProcTest, ACopyCutShortLeavesNothingThatLooksKept) {
  DatabaseService(folder_.Path()).Set("meta_data", std::string(300'000, 'a'), true);
  const std::string saved = ReadFile(File()).value();
  const auto keep = [&] { SaveFile::KeepCopy(File(), SaveFile::kOriginal); };
  const Ended killed = WithoutProc(keep, saved.size() / 2);
  if (!Hidden(killed)) GTEST_SKIP() << kWhyNotHidden;
  ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGXFSZ) << killed.status << killed.error;
  EXPECT_THAT(SaveFile::KeptCopies(File(), SaveFile::kOriginal), testing::IsEmpty());
  EXPECT_THAT(Others(), ElementsAre("gameDB.copy"));

  const Ended kept = WithoutProc(keep);
  ASSERT_TRUE(WIFEXITED(kept.status) && WEXITSTATUS(kept.status) == 0) << kept.error;
  ASSERT_THAT(Others(), ElementsAre(MatchesRegex(kKeptName)));
  EXPECT_EQ(ReadFile(folder_.Path() / Others()[0]), saved);

  DatabaseService store(folder_.Path());
  store.Set("meta_data", std::string(300'001, 'b'), true);
  EXPECT_TRUE(WIFSIGNALED(WithoutProc(keep, saved.size() / 2).status));
  EXPECT_EQ(Others().size(), 2u);
  store.RemoveAll();
  EXPECT_THAT(Others(), testing::IsEmpty()) << "a reset erases the draft with the copies";
}

// SQLite opens no path longer than 512 bytes, and such a one is reached through /proc.
TEST_F(WithoutProcTest, ASaveFileOfATooLongPathIsRefusedSayingWhy) {
  fs::path folder = folder_.Path();
  while (folder.string().size() < 600) folder /= std::string(100, 'f');
  fs::create_directories(folder);
  const Ended ended = WithoutProc([&] { SqliteDatabase database(folder / "gameDB"); });
  if (!Hidden(ended)) GTEST_SKIP() << kWhyNotHidden;
  EXPECT_THAT(ended.error,
              AllOf(HasSubstr((folder / "gameDB").string()), HasSubstr("too long for SQLite"), HasSubstr("/proc")));
}

}  // namespace
}  // namespace kivo
