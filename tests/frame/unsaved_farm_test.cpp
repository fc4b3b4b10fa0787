// Saves that fail while the game plays: it goes on, says why until a save succeeds, and damages nothing written.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/mount.h>
#include <unistd.h>

#include <set>
#include <sstream>

#include "core/file_descriptor.h"
#include "core/log.h"
#include "core/singleton.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "drive/sight.h"
#include "engine/input/raycast.h"
#include "engine/object/object.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/save/save_health.h"
#include "frame/save/sqlite_database.h"
#include "frame/script/function_data.h"
#include "meta/warehouse/warehouse_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/panels/save_notice.h"
#include "screens/popups/ui_helper.h"
#include "shop/rewards/reward_helper.h"
#include "ui/framework/ui_popup.h"

namespace kivo {
namespace {

namespace fs = std::filesystem;
using testing::Not;

// Mounts over a folder for as long as it lives. Only root may mount.
class Mount {
 public:
  Mount(const Mount&) = delete;
  Mount& operator=(const Mount&) = delete;
  ~Mount() { umount2(at_.c_str(), MNT_DETACH); }

  static std::unique_ptr<Mount> SmallDisk(const fs::path& at) {
    fs::create_directories(at);
    return Made(at, mount("tmpfs", at.c_str(), "tmpfs", 0, "size=8m"));
  }

  // The bind lets the game keep its open file, as when a folder is made read-only under a running program.
  static std::unique_ptr<Mount> ReadOnly(const fs::path& folder) {
    auto bound = Made(folder, mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr));
    if (bound && mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) return {};
    return bound;
  }

 private:
  explicit Mount(fs::path at) : at_(std::move(at)) {}
  static std::unique_ptr<Mount> Made(const fs::path& at, int result) {
    return result == 0 ? std::unique_ptr<Mount>(new Mount(at)) : nullptr;
  }

  fs::path at_;
};

constexpr std::string_view kNotice = "Your farm can't be saved";
constexpr const char* kNoUnchangeable = "only root can make a file immutable, on a file system that can";
constexpr const char* kWinter = "xmas_world";

MetaEntity& Fair(const std::string& id) { return *ConfigManager::GetMetaEntity(id); }

class UnsavedFarmTest : public testing::Test {
 protected:
  void Play(DateTime now = DriverOptions{}.now) {
    game_.emplace(DriverOptions{.dataFolder = folder_, .now = now});
    game_->AllowError("The save file");
    game_->AllowError("Cannot write");  // the console keeps its history in the preferences
    game_->Start();
    SavePoint();
    EXPECT_FALSE(game_->ShowsText(kNotice));
    saved_ = Records();
  }

  // Losing focus and pausing: the game saves at both.
  void SavePoint() { game_->Away(60); }

  std::vector<SqliteDatabase::Row> Records() const {
    return SqliteDatabase(folder_ / "gameDB").Execute(R"(select "Key", "Data" from "DatabaseItem" order by "Key")");
  }

  // Saving fails until the player mends `cause`, and nothing that was saved before is lost.
  void ExpectNoticeUntilMended(std::string_view cause, const std::function<void()>& mend) {
    std::vector<std::string> logged;
    const Connection listening = Singleton<LogStream>().received.Connect([&](const LogMessage& message) {
      if (message.level == LogLevel::Exception) logged.push_back(message.text);
    });
    SavePoint();
    EXPECT_EQ(Singleton<SaveHealth>().Failure(), cause);
    // A path in the cause may be shown shortened, as a long folder for temporary files makes it: the words before it
    // are shown as they are, and so are the file's name and what follows.
    const size_t path = cause.find('/');
    EXPECT_TRUE(game_->ShowsText(fmt::format("{}: {}", kNotice, cause.substr(0, path))))
        << Sight::DescribeTree("SaveNotice");
    if (path != std::string_view::npos) {
      EXPECT_TRUE(game_->ShowsText(fmt::format("{}.", cause.substr(cause.rfind('/')))));
    }
    EXPECT_FALSE(TakesTouches(*Sight::WithText(kNotice).at(0)));
    EXPECT_TRUE(ShowsWhole(*Sight::WithText(kNotice).at(0))) << "the notice runs out of its banner";
    game_->Console("open_settings");
    game_->Frames(30);
    EXPECT_EQ(game_->TopPopup(), "settings_popup");
    EXPECT_TRUE(game_->ShowsText(kNotice)) << "over the popups too";
    SavePoint();
    EXPECT_TRUE(game_->ShowsText(kNotice));
    EXPECT_THAT(logged, Not(testing::IsEmpty()));
    EXPECT_EQ(std::set(logged.begin(), logged.end()).size(), logged.size()) << "the log repeats itself";

    mend();
    SavePoint();
    EXPECT_FALSE(game_->ShowsText(kNotice));
    EXPECT_THAT(Records(), Not(testing::IsEmpty()));
    EXPECT_NE(Records(), saved_);
    game_->Quit();
  }

  static bool IsRoot() { return geteuid() == 0; }

  fs::path File() const { return folder_ / "gameDB"; }

  // Until Unlock or the end of the test. False where that cannot be done.
  bool MakeUnchangeable() {
    locked_ = IsRoot() && system(fmt::format("chattr +i '{}' 2>/dev/null", File().string()).c_str()) == 0;
    return locked_;
  }
  void Unlock() {
    if (std::exchange(locked_, false)) {
      EXPECT_EQ(system(fmt::format("chattr -i '{}'", File().string()).c_str()), 0);
    }
  }
  void TearDown() override { Unlock(); }  // even when the test stops midway, so that the folder can be removed

  // Visits the winter world while its fair runs, at a level that earns gifts, and leaves its records saved.
  void PlayTheFair() {
    Play(*DateTime::ParseIso("2026-12-13T09:00:00Z"));
    game_->Console("player_level 10");
    game_->Restart();
    game_->Wait(2);
    game_->Away(172'800);
    game_->Wait(2);
    game_->Tap("Winter2026/Visit");
    game_->Wait(0.6);
    game_->TapText("Let's go!");
    game_->Wait(4);
    ASSERT_EQ(MetaCtx().world().id, kWinter);
    game_->Console("player_level 8");  // for gifts at the end
    SavePoint();
    ASSERT_TRUE(HoldsWinter());
  }
  void EndTheFair() {
    game_->Away(2'678'400);
    game_->Wait(5);
    ASSERT_EQ(game_->TopPopup(), "event_end_popup");
  }
  static const std::string& WinterPlant() {
    return WorldHelper::GetWorldConfigEntity(kWinter).worldConfig().plants.at(0);
  }
  bool HoldsWinter() const {
    return std::ranges::any_of(Records(), [](const SqliteDatabase::Row& row) { return row[0].starts_with(kWinter); });
  }

  // The records that the game took out of the save while the file refused it are gone from it once it takes writes.
  void ExpectWinterGoneOnceMended() {
    EXPECT_TRUE(game_->ShowsText(kNotice));
    Unlock();
    EXPECT_TRUE(HoldsWinter()) << "the file keeps the previous save";
    SavePoint();
    EXPECT_FALSE(game_->ShowsText(kNotice));
    EXPECT_FALSE(HoldsWinter());
    game_->Quit();
  }

  // Whether the text's lines lie within its box, where the player reads them, and not cut off at the screen's edge.
  static bool ShowsWhole(const Object& label) {
    const Text& text = *label.Find<Text>();
    const Rect box = text.Rectangle().LocalRect(), lines = text.LocalBounds().value();
    return box.Contains(lines.min + Vec2{1, 1}) && box.Contains(lines.max - Vec2{1, 1});
  }

  // Whether a touch at its middle lands on it or on anything in its layer.
  static bool TakesTouches(const Object& notice) {
    const Object* layer = notice.Parent();
    while (layer && layer->Name() != "Notices") layer = layer->Parent();
    if (!layer) throw Error("The notice is not in its layer");
    for (const Object* touched = Raycast(Sight::ShownRect(notice).Center()); touched; touched = touched->Parent()) {
      if (touched == layer) return true;
    }
    return false;
  }

  TemporaryFolder scratch_;
  fs::path folder_ = scratch_.Path() / "save";
  std::optional<Driver> game_;
  std::vector<SqliteDatabase::Row> saved_;
  bool locked_ = false;
};

TEST_F(UnsavedFarmTest, AFullDisk) {
  if (!IsRoot()) GTEST_SKIP() << "only root can mount a small disk";
  const std::unique_ptr<Mount> disk = Mount::SmallDisk(folder_);
  ASSERT_TRUE(disk) << "mounting a tmpfs failed";
  Play();

  const fs::path filler = folder_ / "filler";
  {
    const FileDescriptor file(open(filler.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    const std::string chunk(1 << 16, 'x');
    while (write(file.Get(), chunk.data(), chunk.size()) > 0) {
    }
  }
  SavePoint();
  EXPECT_EQ(Records(), saved_) << "the save before the disk filled";
  ExpectNoticeUntilMended("the disk is full", [&] { fs::remove(filler); });
}

TEST_F(UnsavedFarmTest, AFolderMadeReadOnly) {
  if (!IsRoot()) GTEST_SKIP() << "only root can mount a folder read-only, and permissions do not bind root";
  Play();
  std::unique_ptr<Mount> readOnly = Mount::ReadOnly(folder_);
  ASSERT_TRUE(readOnly) << "a read-only bind mount failed";
  ExpectNoticeUntilMended("its folder is read-only", [&] { readOnly.reset(); });
}

// Made unchangeable while the game runs: the folder takes files, so the notice names the file, whose path is long.
TEST_F(UnsavedFarmTest, AFileMadeUnchangeable) {
  Play();
  if (!MakeUnchangeable()) GTEST_SKIP() << kNoUnchangeable;
  ExpectNoticeUntilMended(fmt::format("the file {} can't be written", File().string()), [&] { Unlock(); });
}

// The fair's end takes its world's records out of the save at once. Where the file refuses, the rest of the end goes
// on: the reward is shown, the fair's plants leave the barn, and the notice says why until a save succeeds.
TEST_F(UnsavedFarmTest, TheFairEndsWithAFileMadeUnchangeable) {
  ASSERT_NO_FATAL_FAILURE(PlayTheFair());
  ASSERT_NO_FATAL_FAILURE(EndTheFair());
  WarehouseExtensions::AddToWarehouse(WinterPlant(), 3);
  if (!MakeUnchangeable()) GTEST_SKIP() << kNoUnchangeable;
  game_->Tap("EventEnd//Collect");
  game_->Wait(6);
  EXPECT_EQ(game_->TopPopup(), "reward_popup");
  EXPECT_EQ(WarehouseExtensions::CountInWarehouse(WinterPlant()), 0);
  ExpectWinterGoneOnceMended();
}

// The next winter's fair, over the world that this one's player left uncollected, forgets what was left there as it
// starts, and starts where the file refuses too.
TEST_F(UnsavedFarmTest, AFairStartsOverAnUncollectedWorldWithAFileMadeUnchangeable) {
  ASSERT_NO_FATAL_FAILURE(PlayTheFair());
  ASSERT_NO_FATAL_FAILURE(EndTheFair());
  game_->Tap("EventEnd//Close");
  game_->Wait(0.6);
  if (!MakeUnchangeable()) GTEST_SKIP() << kNoUnchangeable;
  game_->Away(335 * 86'400.);
  game_->Wait(3);
  EXPECT_EQ(Fair("qm_event_yearly_xmas_2027").inGameEventStatus().value, InGameEventStatus::Started);
  ExpectWinterGoneOnceMended();
}

// A file takes the folder's place, or the reports of the failure would make it again.
TEST_F(UnsavedFarmTest, AFolderRemoved) {
  Play();
  fs::remove_all(folder_);
  WriteFile(folder_, "");
  ExpectNoticeUntilMended("its folder is gone", [&] {
    fs::remove(folder_);
    fs::create_directories(folder_);
  });
}

// The console's reset_game and the privacy screen's "Erase my data" alike.
TEST_F(UnsavedFarmTest, AResetInAReadOnlyFolderLeavesTheFarmAsItWasAndSaysWhy) {
  if (!IsRoot()) GTEST_SKIP() << "only root can mount a folder read-only, and permissions do not bind root";
  Play();
  game_->Console("add_currency gold 77");
  SavePoint();
  saved_ = Records();
  const std::vector<fs::path> before{fs::directory_iterator(folder_), fs::directory_iterator()};
  std::unique_ptr<Mount> readOnly = Mount::ReadOnly(folder_);
  ASSERT_TRUE(readOnly) << "a read-only bind mount failed";

  game_->AllowError("was not erased");
  game_->Console("reset_game");
  game_->Frames(60);
  ASSERT_FALSE(game_->GetEngine().IsQuitRequested()) << "the game goes on";
  EXPECT_EQ(game_->TopPopup(), "generic_popup");
  EXPECT_TRUE(game_->ShowsText("Your farm can't be erased: its folder is read-only."));
  EXPECT_EQ((std::vector<fs::path>{fs::directory_iterator(folder_), fs::directory_iterator()}), before);
  game_->Tap("Generic//Confirm");
  game_->Frames(60);

  // The privacy screen gives way to the popup that says why, which would otherwise lie hidden beneath it.
  game_->Console("open_settings");
  game_->Frames(60);
  game_->Tap("Links/Privacy");
  game_->Frames(30);
  game_->TapText("Erase my data");
  game_->Frames(60);
  ASSERT_FALSE(game_->GetEngine().IsQuitRequested()) << "the game goes on";
  EXPECT_TRUE(game_->ShowsText("Your farm can't be erased: its folder is read-only."));
  game_->Tap("Generic//Confirm");
  EXPECT_EQ((std::vector<fs::path>{fs::directory_iterator(folder_), fs::directory_iterator()}), before);

  readOnly.reset();
  EXPECT_TRUE(Records() == saved_) << "the farm is as it was";
  game_->Console("reset_game");
  EXPECT_TRUE(game_->GetEngine().IsQuitRequested());
  game_->Quit();
  EXPECT_THAT(Records(), testing::IsEmpty());
}

// Loading may read a record otherwise than it was saved after the start, as at a change of world: the player is
// told then, and the file as it was is beside the one that the game writes.
TEST_F(UnsavedFarmTest, ARecordReadOtherwiseWhilePlayingIsToldOfAndTheFileKept) {
  Play();
  const std::string before = ReadFile(folder_ / "gameDB").value();
  Singleton<SaveHealth>().NoteAltered("meta_data", "a test");
  game_->Frames(60);
  EXPECT_EQ(game_->TopPopup(), "generic_popup");
  EXPECT_TRUE(game_->ShowsText("could not be read as it was saved"));
  game_->Console("add_currency gold 5");
  SavePoint();
  game_->Quit();
  std::vector<fs::path> kept;
  for (const fs::path& file : fs::directory_iterator(folder_)) {
    if (file.filename().string().starts_with("gameDB.original-")) kept.push_back(file);
  }
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(ReadFile(kept[0]), before);
  EXPECT_NE(ReadFile(folder_ / "gameDB"), before);
}

// A load that notes many names while the copy cannot be made tries to make it once, not once a name; the next save
// that can write makes it.
TEST_F(UnsavedFarmTest, ACopyThatCannotBeMadeIsTriedOnceForAllTheNamesNoted) {
  if (!IsRoot()) GTEST_SKIP() << "only root can mount a folder read-only, and permissions do not bind root";
  Play();
  int tries = 0;
  const Connection counting = Singleton<LogStream>().received.Connect([&](const LogMessage& message) {
    if (message.text.starts_with("The save file could not be kept as it was")) ++tries;
  });
  std::unique_ptr<Mount> readOnly = Mount::ReadOnly(folder_);
  ASSERT_TRUE(readOnly) << "a read-only bind mount failed";
  for (int name = 0; name < 100; ++name) Singleton<SaveHealth>().NoteAltered("meta_data", "a test");
  EXPECT_EQ(tries, 1);
  readOnly.reset();
  SavePoint();
  game_->Quit();
  EXPECT_EQ(tries, 1);
  EXPECT_TRUE(std::ranges::any_of(fs::directory_iterator(folder_), [](const fs::path& file) {
    return file.filename().string().starts_with("gameDB.original-");
  }));
}

// The folder takes files but the save file refuses: the notice names the file, and every line lies on the banner, on a
// small screen and on a tall one. A long path loses folders from its middle, and keeps what it can of its start and
// the file's name.
TEST(SaveNoticeTest, ALongPathLiesOnTheBannerAtEverySize) {
  for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{1080, 2400}}) {
    for (const size_t length : {30, 97, 190}) {
      SCOPED_TRACE(fmt::format("a path of {} characters at {}x{}", length, size.x, size.y));
      std::string file = "/home/player/games";
      while (file.size() + 13 < length) file += "/farms";
      file += std::string(length - file.size() - 7, 's') + "/gameDB";
      Driver game(DriverOptions{.size = size});
      game.Start();
      Singleton<SaveHealth>().SetFile(file);
      Singleton<SaveHealth>().SetFailure(fmt::format("the file {} can't be written", file));
      game.Frames(2);
      EXPECT_TRUE(game.ShowsText("the file /home/")) << Sight::DescribeTree("SaveNotice");
      EXPECT_TRUE(game.ShowsText("sss/gameDB can't be written."));
      EXPECT_EQ(game.ShowsText(file), length < 40) << "shortened in its middle";
      std::istringstream check("expect-inside SaveNotice//Message SaveNotice//Banner");
      std::ostringstream output;
      EXPECT_NO_THROW(RunScript(game, check, output));
    }
  }
}

// The folder that holds the farm is what the player knows it by: it is kept whole, and only what lies above it is
// shortened, and only where the lines would not fit. Only a name too long for them beside the file's loses words from
// its middle. The log has the path whole.
TEST(SaveNoticeTest, KeepsTheFarmsFolderWhole) {
  const std::string folder = "/Kivo Farm saves (December 2025)/gameDB";
  const struct {
    std::string file;
    std::string shown;  // the path as the notice shows it, or empty where it is shown whole
  } cases[] = {
      {"/tmp" + folder, ""},
      {"/tmp/kivo-1a2b3c4d" + folder, "/tmp/\u2026" + folder},
      {"/home/player/games/farms/farms/farms/farms/farms/farms" + folder, "/home/\u2026" + folder},
      {"/tmp/Kivo Farm saves from the old laptop (December 2025)/gameDB",
       "/\u2026/Kivo Farm saves from\u2026(December 2025)/gameDB"},
  };
  for (const auto& [file, shown] : cases) {
    SCOPED_TRACE(file);
    Driver game;
    game.Start();
    bool logged = false;
    const Connection listening = Singleton<LogStream>().received.Connect(
        [&](const LogMessage& message) { logged |= message.text.find(file) != std::string::npos; });
    Singleton<SaveHealth>().SetFile(file);
    Singleton<SaveHealth>().SetFailure(fmt::format("the file {} can't be written", file));
    game.Frames(2);
    EXPECT_TRUE(game.ShowsText(fmt::format("the file {} can't be written.", shown.empty() ? file : shown)))
        << Sight::DescribeTree("SaveNotice");
    EXPECT_TRUE(logged);
  }
}

// A folder's name is the player's own, and is shown as it stands: angle brackets in it are no markup that would
// enlarge the message or swallow part of the path.
TEST(SaveNoticeTest, ShowsAFoldersNameAsItStands) {
  const auto messageHeight = [](const std::string& folder) {
    const std::string file = "/tmp/" + folder + "/gameDB";
    Driver game;
    game.Start();
    Singleton<SaveHealth>().SetFile(file);
    Singleton<SaveHealth>().SetFailure(fmt::format("the file {} can't be written", file));
    game.Frames(2);
    EXPECT_TRUE(game.ShowsText(fmt::format("the file {} can't be written.", file)));
    const Rect drawn = Sight::DrawnRect(*Sight::Named("SaveNotice//Message").at(0));
    return drawn.Size().y;
  };
  EXPECT_FLOAT_EQ(messageHeight("<size=300%><b>Farm"), messageHeight("xxxxxxxxxxxxxxFarm"));
}

// The table of the path's forms, from the whole one to the shortest, with a fit of so many bytes: the home folder as ~
// first, then folders left out from the middle, and last letters from the middle of the folder's own name.
TEST(SaveNoticeTest, ShortensAPathAboveItsFolderAsFarAsItMust) {
  const std::string path = "/home/player/games/farms/old/2025/saves/gameDB";  // 46 bytes
  const struct {
    std::string path;
    std::string home;
    size_t fit;
    std::string shown;
  } cases[] = {
      {path, "/home/player", 46, path},  // fits as it is, home and all
      {path, "/home/player", 45, "~/games/farms/old/2025/saves/gameDB"},
      {path, "/home/player/", 35, "~/games/farms/old/2025/saves/gameDB"},
      {path, "/home/player", 34, "~/games/farms/old/\u2026/saves/gameDB"},
      {path, "/home/player", 27, "~/games/\u2026/saves/gameDB"},  // then less of the start
      {path, "/home/player", 19, "~/\u2026/saves/gameDB"},
      {"/home/player/gameDB", "/home/player", 1, "~/gameDB"},
      {path, "/home/play", 45, "/home/player/games/\u2026/old/2025/saves/gameDB"},  // not within the home folder
      {path, "", 40, "/home/player/games/\u2026/2025/saves/gameDB"},
      {path, "", 35, "/home/player/games/\u2026/saves/gameDB"},
      {path, "", 30, "/home/player/\u2026/saves/gameDB"},
      {path, "", 17, "/\u2026/saves/gameDB"},
      // Only then does the folder's name lose letters from its middle, two at least.
      {path, "", 1, "/\u2026/s\u2026s/gameDB"},  // nothing fits: the shortest
      {"/home/player/Farm saves/gameDB", "/home/player", 18, "~/Far\u2026ves/gameDB"},
      {"/tmp/Farm saves from the old laptop/gameDB", "", 31, "/\u2026/Farm saves\u2026laptop/gameDB"},  // words whole
      {"/tmp/Farm saves from the old laptop/gameDB", "", 30, "/\u2026/Farm\u2026laptop/gameDB"},
      {"/home/players/gameDB", "/home/player", 19, "/\u2026/players/gameDB"},  // not within the home folder
      {"/tmp/\u00e9t\u00e9s/gameDB", "", 1, "/\u2026/\u00e9\u2026s/gameDB"},   // cut between letters, not in one
  };
  for (const auto& [path, home, fit, shown] : cases) {
    EXPECT_EQ(ShortenedPath(path, home, [fit](const std::string& p) { return p.size() <= fit; }), shown)
        << path << " within " << fit;
  }
  for (const std::string unchanged : {"/gameDB", "gameDB", "/tmp/gameDB"}) {
    EXPECT_EQ(ShortenedPath(unchanged, "/home/player", [](const std::string&) { return false; }), unchanged);
  }
}

// Those of `names` shown in the popup on top, or in none.
std::vector<const Object*> InTopPopup(const Driver& game, std::initializer_list<std::string_view> names) {
  std::vector<const Object*> shown;
  for (const std::string_view name : names) {
    for (const Object* seen : Sight::Named(name)) {
      const IUIPopup* const popup = seen->FindInParents<IUIPopup>();
      if (!popup || popup->ID() == game.TopPopup()) shown.push_back(seen);
    }
  }
  return shown;
}

// Where a text's letters are drawn, in the world: each glyph's ink, moved by its pose as a reward's title rises in an
// arch. Of a text of plain letters.
Rect LettersOf(Text& text) {
  const std::string letters = text.PlainText();
  Rect drawn{Vec2(INFINITY), Vec2(-INFINITY)};
  for (int i = 0; i < text.CharacterCount(); ++i) {
    const std::optional<Rect>& ink = Singleton<Font>().Ink(static_cast<unsigned char>(letters.at(i)));
    if (!ink) continue;
    const Rect box = text.CharacterBox(i);
    const float size = box.Size().y / (Font::kAscent + Font::kDescent);
    const Vec2 pen{box.min.x, box.min.y + size * Font::kDescent};
    drawn = drawn.Union(Rect{pen + ink->min * size, pen + ink->max * size}.Moved(text.Pose(i).offset));
  }
  return text.Owner().LocalToWorld().Bounds(drawn);
}

void TapOn(Driver& game, const Object& object) {
  const std::optional<Vec2> point = Sight::TouchPoint(object);
  if (!point) throw Error("{} cannot be touched", object.Path());
  game.TapAt(Driver::FromPixels(*point));
}

// Whatever popup is open, at every shape of the screen, the notice lies whole on the screen and over none of the
// titles and buttons of the popup on top. Those of a popup under another's backdrop are out of reach, and leave it
// free to lie over them: a chest's reward over the shop has its title where the notice first lies. A reward's title
// rises in an arch above its box, and it and the Collect button take the screen's height: a notice of two lines still
// fits above the title, and a longer message loses what it must of its path to keep to two.
TEST(SaveNoticeTest, LiesOverNoPopupsTitleOrCloseButton) {
  const std::string file = "/tmp/kivo-1a2b3c4d/Kivo Farm saves from the old laptop (December 2025)/gameDB";
  // Messages that took three, four and five lines where a path was shortened only beyond three.
  const std::string threeLines = "/tmp/kivo-1a2b3c4d/Kivo Farm saves from the old family laptop (December 2025)/gameDB";
  const std::string fourLines =
      "/tmp/kivo-1a2b3c4d/Kivo Farm saves kept from the old family laptop of December 2025, with the winter fair and "
      "all of the birds/gameDB";
  const std::string fiveLines =
      "/tmp/kivo-1a2b3c4d/Kivo Farm saves kept from the old family laptop of December 2025, with the winter fair, all "
      "of the birds and the plots that grandmother planted in the spring/gameDB";
  constexpr std::string_view replaced = "the file {} was replaced while the game ran";
  const auto tap = [](std::string_view name) { return [name](Driver& game) { game.Tap(name); }; };
  const auto chest = [](size_t which) {
    return [which](Driver& game) {
      game.Tap("ShopButton");
      game.Wait(1);
      game.Swipe({0.5f, 0.3f}, {0.5f, 0.9f});  // up to the chests, where the shop may open further down
      game.Wait(1);
      TapOn(game, *Sight::Named("Chests//Buy").at(which));
      game.Wait(0.6);
      if (game.TopPopup() == "shop_confirmation_popup") game.Tap("ShopConfirmation//Confirm");  // a key asks not
      game.WaitUntil("the chest is open", [] { return !Sight::Named("Reward/Collect").empty(); });
    };
  };
  const auto reward = [](std::string title, std::string type) {  // as a plot's upgrade or a set's completion brings
    return [title, type](Driver& game) {
      FunctionData run;
      run.Currencies()["gold"] += 100;
      RewardHelper::Present(run, title, type);
      game.WaitUntil("the reward is shown", [] { return !Sight::Named("Reward/Collect").empty(); });
    };
  };
  const struct {
    std::string_view what;
    std::function<void(Driver&)> open;
    std::string_view top;
    std::string_view saves = {};  // the save file, where it is not `file`
    std::string_view why = {};    // where it is not that the save file can't be written; {} stands for the file
  } popups[] = {
      {"the board", [](Driver&) {}, ""},
      {"the shop", tap("ShopButton"), "shop_popup"},
      {"the birds", tap("BirdHouse//Open"), "birds_popup"},
      {"the plots", tap("Plot//Open"), "farms_popup", fiveLines},
      {"the settings", tap("Settings"), "settings_popup"},
      {"a level", [](Driver& game) { game.Console("level_up 1"); }, "level_up_popup", fourLines},
      {"a reward",
       [](Driver&) {
         FunctionData run;
         run.Currencies()["gold"] += 100;
         UIHelper::ShowRewardPopup({run}, {}, "A gift");
       },
       "reward_popup"},
      {"a wooden chest over the shop", chest(0), "reward_popup"},
      {"a golden chest over the shop", chest(1), "reward_popup", threeLines, replaced},
      {"a wooden chest with a notice of a line", chest(0), "reward_popup", file, "the disk is full"},
      {"a wooden chest with a notice of four lines", chest(0), "reward_popup", fourLines},
      {"a golden chest with a notice of five lines", chest(1), "reward_popup", fiveLines, replaced},
      {"a plot's reward with a notice of four lines", reward("Plot Upgrade", "plot"), "reward_popup", fourLines},
      {"a set's reward with a notice of five lines", reward("Farm Set Completed", "set"), "reward_popup", fiveLines},
  };
  for (const Vec2i& size : {Vec2i{540, 960}, Vec2i{1080, 2400}, Vec2i{409, 728}, Vec2i{315, 560}, Vec2i{720, 960},
                            Vec2i{800, 600}, Vec2i{1920, 1080}}) {
    Driver game(DriverOptions{.size = size});
    game.Start();
    game.Console("player_level 12");  // for the shop and the plots
    game.Console("add_currency diamond 1000");
    game.Restart();
    for (const auto& [what, open, top, saves, why] : popups) {
      SCOPED_TRACE(fmt::format("{} at {}x{}", what, size.x, size.y));
      const std::string named(saves.empty() ? file : saves);
      Singleton<SaveHealth>().SetFile(named);
      Singleton<SaveHealth>().SetFailure(
          fmt::format(fmt::runtime(why.empty() ? "the file {} can't be written" : why), named));
      open(game);
      game.Wait(2);
      ASSERT_EQ(game.TopPopup(), top);
      Object& banner = *Sight::Named("SaveNotice/Banner").at(0);
      const Rect shown = Sight::DrawnRect(*Sight::Named("SaveNotice//Message").at(0)).Union(Sight::ShownRect(banner));
      const Rect screen{{0, 0}, Vec2(size)};
      EXPECT_TRUE(screen.Contains(shown.min) && screen.Contains(shown.max)) << "off the screen";
      for (const Object* seen : InTopPopup(game, {"Window/Header", "Window/Close", "Reward/Title", "Reward/Collect",
                                                  "LevelUp//Header", "LevelUp//Disc", "LevelUp//Collect"})) {
        EXPECT_FALSE(Sight::Overlap(banner, *seen)) << "over " << seen->Path();
      }
      for (const Object* title : InTopPopup(game, {"Reward/Title"})) {
        EXPECT_FALSE(banner.Rectangle().WorldRect().Overlaps(LettersOf(title->Get<Text>()))) << "over its letters";
      }
      // From the top, with the birds that a chest brings shown one by one after it.
      while (!game.TopPopup().empty()) {
        TapOn(game, *InTopPopup(game, {"Window/Close", "Reward/Collect", "LevelUp//Collect"}).at(0));
        game.Wait(2);
      }
    }
  }
}

}  // namespace
}  // namespace kivo
