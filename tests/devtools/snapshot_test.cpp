#include "devtools/developer_tools_test.h"
#include "devtools/snapshot/kivo_snapshot.h"
#include "devtools/snapshot/snapshot_bundle.h"
#include "devtools/snapshot/text_snapshots.h"
#include "engine/draw/renderer.h"
#include "platform/preferences.h"
#include "platform/process.h"

namespace kivo {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

fs::path LastBundle() { return Singleton<Preferences>().GetString("last_snapshot_path"); }

// With the system's own gzip and base64, so that the format is checked and not only a round trip.
std::string Unpack(const std::string& part) {
  const TemporaryFolder folder;
  // There are two layers: the file is a gzipped JSON object, and each part in it is text that was
  // gzipped and then written as base64.
  const Json bundle = Json::Parse(RunProcess({"gzip", "-dc", LastBundle()}).output);
  WriteFile(folder.Path() / "text", bundle.At(part).AsString());
  return RunProcess({"sh", "-c", "base64 -d text | gzip -dc"}, folder.Path()).output;
}

// The test owns the promise and so decides when the part arrives or fails. A promise gives out its
// future just once, so such a part can be taken for one snapshot only.
struct LatePart final : ISnapshot {
  LatePart(std::string name, std::promise<std::string>& bytes) : name(std::move(name)), bytes(bytes) {}
  std::string FileName() const override { return name; }
  std::future<std::string> Take() override { return bytes.get_future(); }
  std::string name;
  std::promise<std::string>& bytes;
};

// Writes through a reference because KivoSnapshot takes ownership of the writer, while the test
// still needs the path.
struct RecordingWriter final : ISnapshotWriter {
  explicit RecordingWriter(fs::path& written) : written(written) {}
  std::string Name() const override { return "Record"; }
  void Write(const fs::path& filePath) override { written = filePath; }
  fs::path& written;
};

using SnapshotTest = DeveloperToolsTest;

TEST_F(SnapshotTest, TheCommandWritesABundleAndOffersItToTheWriters) {
  fs::path written;
  KivoSnapshot::Instance().AddWriter(std::make_unique<RecordingWriter>(written));
  // Both writers are called "Record", and a second one of the same name is refused.
  EXPECT_THROW(KivoSnapshot::Instance().AddWriter(std::make_unique<RecordingWriter>(written)), Error);
  Object::Create("Second").Add<Camera>();
  Singleton<Preferences>().SetInt("tutorial_disabled", 1);
  Log::Info("Grüße");

  ASSERT_EQ(KivoConsole::Instance().Execute("snapshot").error, "");
  EXPECT_EQ(Unpack("App.txt"), "Version: " + Singleton<AppInfo>().version);
  EXPECT_THAT(Unpack("Logs.txt"), EndsWith("] [Log] Grüße\n\n"));
  EXPECT_EQ(Unpack("Database.txt"), "tutorial_disabled\n1\n\n");
  // The first 12 bytes of a PNG are its signature and the length of the first chunk. After IHDR
  // come the width 0x0870, the height 0x0780, the depth 8 and the colour type 2. The explicit
  // length 14 keeps the zero bytes, at which the string would otherwise end.
  EXPECT_EQ(Unpack("Screenshot.png").substr(12, 14), std::string("IHDR\0\0\x08\x70\0\0\x07\x80\x08\x02", 14))
      << "2160 x 1920, 8 bits to each of red, green and blue";

  Frames();
  Tap(Find("Writers").Child(1));
  EXPECT_EQ(written, LastBundle());
  EXPECT_FALSE(IsShown("WriterWindow"));
}

TEST_F(SnapshotTest, ACamerasPictureHoldsOnlyWhatThatCameraShows) {
  Camera& second = Object::Create("Second").Add<Camera>();
  Make(R"({"Canvas": {}, "Image": {"color": "#FF0000"}})").Get<Canvas>().SetCamera(&second);
  // The pixel (4, 8) is in the middle of a picture of 9 by 16.
  const auto middleOf = [](const Camera& camera) { return Renderer::Current().RenderCamera(camera, {9, 16}).At(4, 8); };
  const Pixel red{255, 0, 0, 255};
  EXPECT_EQ(middleOf(second), red);
  EXPECT_NE(middleOf(*Camera::Main()), red);
}

TEST_F(SnapshotTest, AnErrorOffersASnapshotWhichWaitsForLatePartsAndSurvivesFailingOnes) {
  std::promise<std::string> failing, late;
  // The stored exception is thrown again when the part's result is fetched; its message then takes
  // the place of the part's content, and the bundle is still written.
  failing.set_exception(std::make_exception_ptr(Error("no hens")));
  KivoSnapshot::Instance().AddSnapshot(std::make_unique<LatePart>("Failing.txt", failing));
  KivoSnapshot::Instance().AddSnapshot(std::make_unique<LatePart>("Late.txt", late));
  Log::Error("a fox");
  Frames();
  Tap(Find("ErrorWindow/Take"));
  // One part is still missing, so the writers are not offered until the promise is fulfilled
  // below.
  EXPECT_FALSE(IsShown("WriterWindow"));

  late.set_value("eggs");
  Frames();
  EXPECT_TRUE(IsShown("WriterWindow"));
  EXPECT_EQ(Unpack("Failing.txt"), "Cannot take snapshot because of an error.\nno hens");
  EXPECT_EQ(Unpack("Late.txt"), "eggs");
  EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(SnapshotTest, ABundleReplacesTheOneBeforeButNoOtherFile) {
  // A fixed clock makes the number in the file name predictable.
  Singleton<WallClock>().simulated = DateTime::FromCivil({1970});
  const fs::path first = SnapshotBundle().WriteToDisk();
  EXPECT_EQ(first.filename(), "Snapshot116444736000000000.kivo");
  Frames();
  EXPECT_TRUE(fs::exists(SnapshotBundle().WriteToDisk()));
  EXPECT_FALSE(fs::exists(first));

  // Each name misses the form of a bundle's name or place: no number, a letter after the number,
  // another ending, or a folder below. The preference points at each in turn, so a cleanup that
  // trusted the path alone would delete it.
  for (const char* name : {"gameDB", "Snapshot.kivo", "Snapshot1x.kivo", "Snapshot1.db", "below/Snapshot1.kivo"}) {
    const fs::path other = first.parent_path() / name;
    WriteFile(other, "precious");
    Singleton<Preferences>().SetString("last_snapshot_path", other);
    SnapshotBundle().WriteToDisk();
    EXPECT_TRUE(fs::exists(other)) << name;
  }
}

TEST_F(SnapshotTest, TheLogKeepsThirtyErrorsAndEverythingElse) {
  // Created before the messages, since it has to be there to collect them.
  LogSnapshot log;
  for (int i = 1; i <= 31; ++i) Log::Error("error {}", i);
  Log::Warning("still here");
  TakeErrors();
  const std::string text = log.Take().get();
  EXPECT_THAT(text,
              AllOf(HasSubstr("[Error] error 30"), Not(HasSubstr("error 31")), HasSubstr("[Warning] still here")));
  // If the notice were missing, find would give npos, which is greater than any position and equal
  // to rfind, so these two checks would pass; the last one rules that out.
  EXPECT_GT(text.find("Too much errors"), text.find("error 30"));
  EXPECT_EQ(text.find("Too much errors"), text.rfind("Too much errors"));
  EXPECT_THAT(text, HasSubstr("Too much errors"));
}

}  // namespace
}  // namespace kivo
