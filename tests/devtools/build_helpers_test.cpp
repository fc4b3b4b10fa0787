/*
 * Drives the Git wrapper against a real repository in a temporary folder, and gives the ad network
 * parser both well-formed and wrong files. Plain git calls through Inspect prepare the repository
 * and check the outcome, so the wrapper is not judged by its own answers.
 */
#include <gmock/gmock.h>

#include "core/error.h"
#include "core/files.h"
#include "devtools/build_helpers/git.h"
#include "devtools/build_helpers/sk_ad_network_xml_parser.h"
#include "platform/process.h"

namespace kivo {
namespace {

using std::filesystem::exists;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class GitTest : public testing::Test {
 protected:
  GitTest() {
    Inspect({"init", "--initial-branch=harvest"});
    Inspect({"config", "user.name", "Farmer"});
    Inspect({"config", "user.email", "farmer@example.com"});
    Inspect({"config", "commit.gpgsign", "false"});
    // Two of these names are also git options, so a wrapper that passed them on as options would
    // act on far more than one file.
    for (const char* name : {"two words", "-xd", "--all"}) WriteFile(root / name, "sown");
  }

  std::string Inspect(CommandLine command) {
    command.insert(command.begin(), "git");
    return RunProcess(command, root).output;
  }

  // Members are initialised in this order: root needs folder, and git needs root.
  TemporaryFolder folder, remote;
  const std::filesystem::path root = folder.Path();
  Git git{root};
};

TEST_F(GitTest, CommitsRestoresAndPushesExactlyWhatItIsGiven) {
  // An empty list must add nothing; ls-files below confirms it, since "-xd" stays untracked.
  git.GitAdd({});
  git.GitAdd({"two words", "--all"});
  git.GitCommit("--amend $(the) field");
  EXPECT_EQ(Inspect({"ls-files"}), "--all\ntwo words\n");
  EXPECT_EQ(git.GetBranchName(), "harvest");

  WriteFile(root / "--all", "trampled");
  git.GitRestore({"--all"});
  EXPECT_EQ(ReadFile(root / "--all"), "sown");

  Inspect({"init", "--bare", remote.Path()});
  Inspect({"remote", "add", "origin", remote.Path()});
  // With "current", git pushes to a branch of the same name and needs no upstream to be set.
  Inspect({"config", "push.default", "current"});
  git.GitPush();
  EXPECT_EQ(Inspect({"-C", remote.Path(), "log", "--format=%s", "harvest"}), "--amend $(the) field\n");
}

TEST_F(GitTest, CleansOnlyTheNamedFiles) {
  // All three files are untracked here, so "two words" would vanish if an empty list meant
  // everything or if "-xd" were read as flags.
  git.GitClean({});
  git.GitClean({"-xd"});
  EXPECT_FALSE(exists(root / "-xd"));
  EXPECT_TRUE(exists(root / "two words"));
}

TEST_F(GitTest, AFailureCarriesGitsOwnWords) {
  EXPECT_THAT([&] { git.GitAdd({"absent"}); }, ThrowsMessage<Error>(HasSubstr("absent")));
  // Nothing is staged, and git explains its refusal by listing the untracked files, hence the file
  // name.
  EXPECT_THAT([&] { git.GitCommit("Empty"); }, ThrowsMessage<Error>(HasSubstr("two words")));
  EXPECT_THROW(git.GitPush(), Error);
}

TEST(AdNetworkList, YieldsEachEntrysIdentifierAndRefusesOtherFiles) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "networks.xml";
  // The file has not been written yet, so this is the case of a missing file.
  EXPECT_THROW(SKAdNetworkXmlParser::GetAdNetworkIds(file), Error);
  for (const char* wrong : {"<array><dicts>", "<list><dicts/></list>"}) {
    WriteFile(file, wrong);
    EXPECT_THROW(SKAdNetworkXmlParser::GetAdNetworkIds(file), Error) << wrong;
  }
  // A dict without a string yields nullopt instead of being dropped, the note element is passed
  // over, and the escaped ampersand is decoded.
  WriteFile(file,
            "<array><dicts><dict><key>k</key><string>a</string></dict><note/><dict/>"
            "<dict><string>b&amp;c</string></dict></dicts></array>");
  EXPECT_THAT(SKAdNetworkXmlParser::GetAdNetworkIds(file), ElementsAre("a", std::nullopt, "b&c"));
}

}  // namespace
}  // namespace kivo
