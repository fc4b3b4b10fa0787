/*
 * Checks drawing in two ways: by the list of quads, batches and atlas uploads that a scene leads
 * to, and, in the last test, by real pixels. Scenes are built from JSON, and sprites come from SVG
 * assets that the fixture writes first. Listing a screen turns the scene into quads and asks the
 * atlas for pictures, whose uploads pile up until a test takes them away. Tests that count uploads
 * therefore empty that list between steps.
 */
#include "engine/draw/atlas.h"
#include "engine/draw/camera.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/renderer.h"
#include "engine/draw/trail_renderer.h"
#include "engine/object/screen.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Only x and y are compared, so a 3D position fits too, and rounding of up to 0.01 is forgiven.
MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f; }

// Writes two sprites before each test: a dot 100 units wide within a 128-unit picture, and a 60 by
// 40 box with borders for slicing. Objects that a test makes stay in the scene, so every later
// listing includes them.
class DrawTest : public EngineTest {
 protected:
  DrawTest() {
    WriteAsset(
        "SpriteAtlases/Test/Dot.svg",
        R"(<svg viewBox="0 0 128 128" width="128" height="128"><circle cx="64" cy="64" r="50" fill="#FFF"/></svg>)");
    WriteAsset("SpriteAtlases/Test/Box.svg",
               R"(<svg viewBox="0 0 60 40" width="60" height="40" data-slice="20 10 20 10">
               <rect width="60" height="40" fill="#FFF"/></svg>)");
  }

  // At this size a pixel is a canvas unit.
  const DrawList& List() { return queue.ListScreen({1080, 1920}); }

  // The tests number their visuals in the red channel.
  std::vector<int> Order() {
    // The first corner is enough, since each visual is given a single colour.
    std::vector<int> order;
    for (const Quad& quad : List().quads) order.push_back(quad[0].color.r);
    return order;
  }

  Vec2 CoveredSize() {
    // Starts without a rectangle rather than at the origin, which would otherwise be counted as
    // covered. A list with no quads gives a size of zero.
    std::optional<Rect> covered;
    for (const Quad& quad : List().quads) {
      for (const Vertex& vertex : quad) {
        const Rect point = {{vertex.x, vertex.y}, {vertex.x, vertex.y}};
        covered = covered.value_or(point).Union(point);
      }
    }
    return covered.value_or(Rect{}).Size();
  }

  DrawQueue queue;
};

TEST_F(DrawTest, SpritesAreMeasuredFromTheirFilesAndNamedStrictly) {
  EXPECT_THAT(Sprite::Load("Test#Box").Size(), IsAt(60, 40));
  EXPECT_EQ(Sprite::Load("Test#Box").Borders(), (Slices{20, 10, 20, 10}));
  // Find answers an unknown or badly formed name with an empty sprite, whereas Load and Make
  // throw.
  for (const char* name : {"Test#Gone", "Test/Dot", "../SpriteAtlases/Test#Dot", ""})
    EXPECT_FALSE(Sprite::Find(name)) << name;
  EXPECT_THAT([&] { Make(R"({"Image": {"sprite": "Test#Gone"}})"); }, ThrowsMessage<Error>(HasSubstr("Test#Gone")));
  // Borders of 8 and 8 need 16 units, but the picture has only 10.
  WriteAsset("SpriteAtlases/Test/Bad.svg", R"(<svg viewBox="0 0 10 10" data-slice="8 0 8 0"/>)");
  EXPECT_THROW(Sprite::Load("Test#Bad"), Error);
}

// Each red value is the place at which the visual must be drawn, so the expected list simply
// counts up.
TEST_F(DrawTest, TheOrderIsLayerThenOrderThenDepthThenHeightWithGroupsKeptTogether) {
  Make(R"({"Canvas": {}, "children": [
    {"Canvas": {"overrideSorting": true, "sortingOrder": 100}, "Image": {"color": "#090000"}},
    {"Image": {"color": "#070000", "sortingOrder": 5}, "children": [{"at": [0, 99], "Image": {"color": "#080000"}}]}]})");
  // Sorting order lifts 6 above the rest, and the nearer depth of -1 puts 5 above 4. The group at
  // height 1 is drawn before 4 at height 0, and its child with order 50 rises only within the
  // group. The last three are inactive, disabled or out of view and must yield no quad.
  Make(R"({"children": [
    {"at": [0, 5], "SpriteRenderer": {"sprite": "Test#Dot", "color": "#060000", "sortingOrder": 1}},
    {"at": [0, 4, -1], "SpriteRenderer": {"sprite": "Test#Dot", "color": "#050000"}},
    {"at": [0, 0], "SpriteRenderer": {"sprite": "Test#Dot", "color": "#040000"}},
    {"at": [0, 1], "SortingGroup": {}, "children": [
      {"SpriteRenderer": {"sprite": "Test#Dot", "color": "#030000", "sortingOrder": 50}},
      {"SpriteRenderer": {"sprite": "Test#Dot", "color": "#010000"}},
      {"at": [0, 1], "SpriteRenderer": {"sprite": "Test#Dot", "color": "#020000"}}]},
    {"active": false, "SpriteRenderer": {"sprite": "Test#Dot"}},
    {"SpriteRenderer": {"sprite": "Test#Dot", "enabled": false}},
    {"at": [90, 0], "SpriteRenderer": {"sprite": "Test#Dot"}}]})");
  EXPECT_THAT(Order(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));
  // Canvas images and world sprites share one batch, as nothing between them calls for a break.
  EXPECT_EQ(List().batches.size(), 1);
}

TEST_F(DrawTest, GroupsFadeAndMasksCutWhatLiesBelowThem) {
  Make(R"({"Canvas": {}, "CanvasGroup": {"alpha": 0.5}, "children": [
    {"size": [200, 100], "Mask": {}, "children": [
      {"at": [100, 0], "size": [200, 400], "Mask": {}, "CanvasGroup": {"alpha": 0.5}, "Image": {}},
      {"at": [0, 300], "Image": {}},
      {"CanvasGroup": {"alpha": 0}, "Image": {}}]}]})");
  const DrawList& list = List();
  ASSERT_EQ(list.quads.size(), 1);
  // The two groups multiply: 0.5 × 0.5 × 255 = 63.75, rounded to 64.
  EXPECT_EQ(list.quads[0][0].color.a, 64);
  // The outer mask spans x 440 to 640 and y 910 to 1010 on the 1080 by 1920 screen. The inner one
  // starts at x 540 and is taller, so 100 by 100 remains. The image moved by 300 lies outside the
  // mask and is left out, as is the one with alpha 0.
  EXPECT_EQ(list.batches[0].clip, (PixelRect{540, 910, 100, 100}));
}

TEST_F(DrawTest, ImagesCoverTheirRectangleAccordingToTheirMode) {
  struct Case {
    const char* fields;
    size_t quads;
    Vec2 covered;
  };
  // Tiling a 60 by 40 box over 200 by 100 takes 4 columns and 3 rows, cut at the edges. Keeping
  // the aspect of 3 to 2 at height 100 gives width 150. A half fill still has all nine slices, so
  // the far border moves in with the filled edge instead of being cut off. A radial quarter covers
  // one quarter of the rectangle, 100 by 50.
  const Case cases[] = {
      {R"("mode": "simple")", 1, {200, 100}},
      {R"("mode": "sliced")", 9, {200, 100}},
      {R"("mode": "tiled")", 12, {200, 100}},
      {R"("keepAspect": true)", 1, {150, 100}},
      {R"("fillAmount": 0.5)", 9, {100, 100}},
      {R"("fillAmount": 0.05)", 3, {10, 100}},
      {R"("fillAmount": 0)", 0, {0, 0}},
      {R"("fillAmount": 0.5, "fillMethod": "vertical")", 9, {200, 50}},
      {R"("fillAmount": 0.25, "fillMethod": "radial")", 2, {100, 50}},
  };
  Object& canvas = Make(R"({"Canvas": {}})");
  for (const auto& [fields, quads, covered] : cases) {
    SCOPED_TRACE(fields);
    // The doubled braces are literal ones to fmt; the case's fields land inside the Image object.
    Object& image =
        Make(fmt::format(R"({{"size": [200, 100], "Image": {{"sprite": "Test#Box", {}}}}})", fields), &canvas);
    EXPECT_EQ(List().quads.size(), quads);
    EXPECT_THAT(CoveredSize(), IsAt(covered.x, covered.y));
    // Destroyed at once, or the next case would count these quads as well.
    image.DestroyNow();
  }
}

TEST_F(DrawTest, TheCanvasFollowsItsCameraAndTheScreenAtOnce) {
  Camera& camera = Make(R"({"at": [0, 0, -10], "Camera": {"orthographicSize": 8}})").Get<Camera>();
  Object& canvas = Make(R"({"Canvas": {}, "children": [{"anchor": "top-right"}]})");
  const Object& corner = canvas.Child(0);
  // An orthographic size of 8 is half the height; half the width is then 8 × 9 / 16 = 4.5.
  EXPECT_THAT(corner.Position(), IsAt(4.5f, 8));

  camera.Owner().SetPosition(Vec2(-1000, 1));
  // No frame runs between the move and the check: the layout has to be current as soon as it is
  // read.
  EXPECT_THAT(corner.Position(), IsAt(-995.5f, 9));
  camera.SetOrthographicSize(16);
  EXPECT_THAT(corner.Position(), IsAt(-991, 17));
  EXPECT_THAT(camera.WorldToScreenPoint(corner.Position()), IsAt(540, 960));
  // Depth is measured from the camera, so 10 in front of z = -10 is z = 0. The screen's origin is
  // the lower left: x is -1000 - 9 and y is 1 - 16.
  EXPECT_EQ(camera.ScreenToWorldPoint(Vec3(0, 0, 10)), Vec3(-1009, -15, 0));

  Singleton<Screen>().Resize({720, 960});
  // The canvas never gets smaller than 1080 by 1920. A wider screen keeps the height and gains
  // width, 720 × 2 = 1440; a taller one keeps the width and gains height, 1200 × 2 = 2400.
  EXPECT_THAT(canvas.Rectangle().Size(), IsAt(1440, 1920));
  Singleton<Screen>().Resize({540, 1200});
  EXPECT_THAT(canvas.Rectangle().Size(), IsAt(1080, 2400));
  EXPECT_THAT(camera.WorldToViewportPoint(corner.Position()), IsAt(1, 1));
}

TEST_F(DrawTest, ATweenedScaleRasterisesOnlyAFewSizesAndOnlyOnce) {
  Object& dot = Make(R"({"SpriteRenderer": {"sprite": "Test#Dot"}})");
  // The first pass over 101 scales may upload at most 9 pictures, and the second must find them
  // all in the atlas.
  for (const size_t mostUploads : {9, 0}) {
    for (int step = 0; step <= 100; ++step) {
      dot.SetLocalScale(step / 100.f);
      List();
    }
    EXPECT_LE(std::exchange(queue.Uploads(), {}).size(), mostUploads);
  }
}

// A scale-in from 0.8 that overshoots meets two steps of size; it should pay for the one it comes to rest at alone.
TEST_F(DrawTest, AScaleOnItsWayToRestIsDrawnFromThePictureOfItsRestingSize) {
  Object& dot = Make(R"({"SpriteRenderer": {"sprite": "Test#Dot"}})");
  // Takes the uploads away as it reads them, so each call reports only what is new.
  const auto widths = [&] {
    std::vector<int> widths;
    for (const AtlasUpload& upload : std::exchange(queue.Uploads(), {})) widths.push_back(upload.bitmap.Width());
    return widths;
  };
  dot.SetLocalScale(1);
  List();
  const std::vector<int> resting = widths();
  ASSERT_EQ(resting.size(), 1u);

  // A new queue has no pictures yet, so anything drawn at a passing size would show up as an
  // upload of its own.
  DrawQueue fresh;
  for (const float scale : {0.8f, 0.9f, 1.05f, 1.1f, 1.f}) {
    // The second argument is the scale at which the movement will end; the picture is made for
    // that one and stretched meanwhile.
    dot.SetPassingScale(Vec2(scale), 1);
    fresh.ListScreen({1080, 1920});
  }
  std::vector<int> passing;
  for (const AtlasUpload& upload : fresh.Uploads()) passing.push_back(upload.bitmap.Width());
  EXPECT_EQ(passing, resting);

  // Any other setting of the scale draws it as it stands again.
  dot.SetLocalScale(0.5f);
  // Zero means that no resting scale is set.
  EXPECT_EQ(dot.RestingScale(), 0);
  List();
  EXPECT_THAT(widths(), ElementsAre(testing::Lt(resting[0] * 3 / 4)));
}

TEST_F(DrawTest, AnOverflowingAtlasStartsAfreshUnlessOnePictureNeedsItAll) {
  Atlas atlas;
  const auto makeWide = [] { return Sprite::FromPixels("wide", Bitmap(Atlas::kPageSize / 2, 2)); };
  std::vector<Sprite> sprites = {makeWide()};
  // Draws the given sprites as one picture and returns the highest page used. Uploads are cleared
  // after the picture begins, so what remains there comes from this picture alone.
  const auto lastPage = [&](std::span<const Sprite> shown) {
    atlas.BeginPicture();
    atlas.Uploads().clear();
    int page = 0;
    for (const Sprite& sprite : shown) page = std::max(page, atlas.RegionOf(sprite, 1).page);
    return page;
  };
  while (lastPage({&sprites.back(), 1}) == 0) sprites.push_back(makeWide());
  // The loop above ended when the newest sprite no longer fitted on page 0. Shown alone once more,
  // it is back on page 0, because the overflow made the atlas start again.
  EXPECT_EQ(lastPage({&sprites.back(), 1}), 0);

  // All sprites together really need two pages. Starting afresh would not help, so the pages must
  // stay as they are, and the last picture uploads nothing.
  for (int picture = 0; picture < 3; ++picture) EXPECT_EQ(lastPage(sprites), 1);
  EXPECT_TRUE(atlas.Uploads().empty());
}

// They are rasterised together on several threads: each upload must hold its own sprite, whole.
TEST_F(DrawTest, TheSpritesNewToAPictureArriveWithTheirOwnPixels) {
  Atlas atlas;
  atlas.BeginPicture();
  std::vector<Sprite> shown;
  for (const char* name : {"Birds#Bluebird", "Birds#Canary", "Test#Dot", "Test#Box"}) {
    for (const float pixelsPerUnit : {0.5f, 2.f}) {
      shown.push_back(Sprite::Load(name));
      atlas.RegionOf(shown.back(), pixelsPerUnit);
    }
  }
  // Uploads stand in the order of the requests, which lets index i pair each one with its sprite.
  const std::vector<AtlasUpload>& uploads = atlas.Uploads();
  ASSERT_EQ(uploads.size(), shown.size());
  for (size_t i = 0; i < shown.size(); ++i) {
    const Bitmap& padded = uploads[i].bitmap;
    // An upload has a border of one pixel on each side, and its scale is worked out from its
    // width: 122 pixels for the 60-unit box would mean 120 / 60 = 2 pixels per unit.
    const Bitmap alone = shown[i].Rasterise(static_cast<float>(padded.Width() - 2) / shown[i].Size().x);
    ASSERT_EQ(padded.Height(), alone.Height() + 2) << shown[i].Name();
    int differing = 0;
    for (int y = 0; y < alone.Height(); ++y) {
      for (int x = 0; x < alone.Width(); ++x) {
        const Pixel want = alone.At(x, y), got = padded.At(x + 1, y + 1);
        // Colour matters only where there is some alpha; the alpha itself must agree everywhere.
        differing += got.a != want.a || (want.a > 0 && got != want);  // clear pixels take their neighbours' colour
      }
    }
    EXPECT_EQ(differing, 0) << shown[i].Name() << " at " << i;
  }
}

TEST_F(DrawTest, ATrailFadesAtRestAndForgetsItsWayWhenSwitchedOff) {
  Object& finger = Make(R"({"TrailRenderer": {"time": 0.2, "width": 0.1}})");
  TrailRenderer& trail = finger.Get<TrailRenderer>();
  const auto moveTo = [&](float x) {
    finger.SetPosition(Vec2(x, 0));
    Frames();
  };
  for (const float x : {0.f, 1.f, 2.f}) moveTo(x);
  EXPECT_NEAR(CoveredSize().x, 2 * Sprite::kUnitsPerWorldUnit, 1);
  // Longer than the trail's time of 0.2, so every point has expired.
  Play(0.25f);
  EXPECT_EQ(trail.PointCount(), 0);

  trail.SetEnabled(false);
  trail.SetEnabled(true);
  // Were the old position remembered, this move would draw a streak from 2 to -3.
  moveTo(-3);
  EXPECT_EQ(trail.PointCount(), 0);
}

TEST_F(DrawTest, ParticlesStayWhereTheyWereBornDieOutAndLeaveTheGamesRandomNumbersAlone) {
  // A copy of the generator, not a reference: it stays at this state and tells at the end whether
  // the effect has drawn any numbers.
  RandomGenerator before = EngineRandom();
  Object& effect =
      Make(R"({"ParticleSystem": {"burst": 5, "ratePerUnit": 2, "duration": 0.5, "lifetime": [0.8, 1], "size": 0.5}})");
  const ParticleSystem& particles = effect.Get<ParticleSystem>();
  effect.SetPosition(Vec2(-1, 0));
  Frames();
  EXPECT_EQ(particles.ParticleCount(), 5);
  effect.SetPosition(Vec2(1, 0));
  Frames();
  // Moving 2 units at 2 particles per unit adds 4 to the burst of 5.
  EXPECT_EQ(particles.ParticleCount(), 9);
  // The burst stayed at x = -1 while the emitter went on to 1. With half a particle on each side
  // that is 2.5 by 0.5 world units, at 128 canvas units each.
  EXPECT_THAT(CoveredSize(), IsAt(320, 64));

  // Outlasts the longest lifetime of 1, and switching the object off and on then starts with a new
  // burst.
  Play(1.1f);
  EXPECT_FALSE(particles.IsAlive());
  effect.SetActive(false);
  effect.SetActive(true);
  Frames();
  EXPECT_EQ(particles.ParticleCount(), 5);
  EXPECT_EQ(EngineRandom().Next(), before.Next());
}

TEST_F(DrawTest, PicturesComeOutUprightAndWithoutDarkFringes) {
  Make(R"({"Camera": {"backgroundColor": "#0000FF"}})");
  // The anchors count upwards, so this fills the upper left quarter. Bitmap rows count downwards,
  // which is why (5, 5) is red and (5, 90) shows the background.
  Make(R"({"Canvas": {}, "children": [{"anchor": [0, 0.5, 0.5, 1], "Image": {"color": "#FF0000"}}]})");
  const Bitmap screen = Renderer::Current().Screenshot({54, 96});
  EXPECT_EQ(screen.At(5, 5), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(screen.At(5, 90), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(screen.At(50, 5), (Pixel{0, 0, 255, 255}));

  const Object& dot = Make(R"({"at": [5000, 5000], "SpriteRenderer": {"sprite": "Test#Dot"}})");
  const Bitmap picture = Renderer::Current().RenderObject(dot, VisualBounds(dot).value(), {64, 64});
  // The circle takes up 100 of the sprite's 128 units, hence 50 of 64 pixels.
  EXPECT_NEAR(picture.InkBounds().width, 50, 2);
  for (const Pixel& pixel : std::span(picture.Data(), 64 * 64)) {
    // A white dot must stay white up to its soft edge; a blend with transparent black would lower
    // the green there. Nearly clear pixels are let off, as their colour is too coarse to judge.
    // The plus signs print the bytes as numbers, not characters.
    ASSERT_TRUE(pixel.a < 32 || pixel.g > 240) << "alpha " << +pixel.a << " has green " << +pixel.g;
  }

  SaveScreenshot(folder.Path() / "shots/screen.png");
  // A PNG file begins with the byte 0x89 and these letters. The escape ends by itself before the
  // P, which is not a hexadecimal digit.
  EXPECT_THAT(ReadFile(folder.Path() / "shots/screen.png").value(), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace kivo
