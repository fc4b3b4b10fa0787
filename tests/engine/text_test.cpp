/*
 * Checks rich text parsing, line breaking, shrinking, alignment, fixed pitch, drawn quads and
 * glyph rasterising. Most tests make a label of a given size under one canvas, change its text or
 * rectangle, and read back character boxes, whose y grows upward. Others follow the label into a
 * draw queue, whose quads have y growing downward, or call the parser or the font face directly.
 */
#include "engine/text/text.h"

#include "core/singleton.h"
#include "engine/draw/draw_queue.h"
#include "engine/sdl/font_face.h"
#include "engine/text/font.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

class TextTest : public EngineTest {
 protected:
  // The fields land inside the braces of the Text object, so they are passed as bare JSON members.
  // Doubled braces are fmt's escape for single ones.
  Text& Label(Vec2 size, std::string_view fields) {
    return Make(fmt::format(R"({{"size": [{}, {}], "Text": {{{}}}}})", size.x, size.y, fields), &canvas).Get<Text>();
  }

  // The text with a '|' wherever a new line starts.
  static std::string Lines(const Text& label) {
    std::string lines;
    for (int i = 0; i < label.CharacterCount(); ++i) {
      // Boxes are counted by character but GetText is indexed by byte, so this works for ASCII
      // text without tags.
      if (i > 0 && label.CharacterBox(i).min.y < label.CharacterBox(i - 1).min.y) lines += '|';
      lines += label.GetText()[i];
    }
    return lines;
  }

  Object& canvas = Make(R"({"Canvas": {}})");
};

TEST_F(TextTest, KnownTagsVanishAndEverythingElseIsShownAsItStands) {
  // A tag with an unusable value stays visible, while a closing tag without its opening one
  // vanishes. In the last row each broken byte gives its own replacement character: one for C3,
  // then four for C0 80 E2 82.
  const std::pair<const char*, const char*> cases[] = {
      {"<color=#FF0000>5 </color><b>x</b><size=96>+3", "5 x+3"},
      {R"(<sprite name="gold">-5</color>)", "-5"},
      {R"(<sprite name="nothing"><i><color=#12><size=-1>)", R"(<sprite name="nothing"><i><color=#12><size=-1>)"},
      {"1 < 2 <b>and</b> <", "1 < 2 and <"},
      {"café × 🐦", "café × 🐦"},
      {"a\xC3(\xC0\x80\xE2\x82", "a\uFFFD(\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  Text& label = Label({500, 100}, "");
  for (const auto& [text, shown] : cases) {
    label.SetText(text);
    EXPECT_EQ(label.PlainText(), shown);
  }
  label.SetText("<b>é");
  EXPECT_EQ(label.CharacterCount(), 1);
  label.SetRichText(false);
  EXPECT_EQ(label.CharacterCount(), 4);
}

TEST_F(TextTest, StylesNest) {
  std::vector<StyledCharacter> parsed;
  // Percentages refer to the base size, so 50% of 40 is 20. A closing tag brings back the style
  // around it: c is red again at size 40, and d has no colour of its own.
  ParseRichText("<color=red><size=50%>a<color=#00FF00>b</color></size>c</color>d", 40, parsed);
  ASSERT_EQ(parsed.size(), 4);
  EXPECT_EQ(parsed[1].color, Color::Rgb(0x00FF00));
  EXPECT_EQ(parsed[1].size, 20);
  EXPECT_EQ(parsed[2].color, Color::Rgb(0xFF0000));
  EXPECT_EQ(parsed[2].size, 40);
  EXPECT_EQ(parsed[3].color, std::nullopt);
}

TEST_F(TextTest, LinesBreakAtBlanksAndInsideAWordOnlyIfTheyMust) {
  // Five H fit into 150. Blanks at a break stay on the upper line without needing room, a newline
  // belongs to the line it ends, and a path may break after a slash. The seven H move to a new
  // line first and are then cut into 5 and 2.
  const std::pair<const char*, const char*> cases[] = {{"HH HH  HHHH", "HH HH  |HHHH"},
                                                       {"H HHHHHHH", "H |HHHHH|HH"},
                                                       {"H\n\nH", "H\n|\n|H"},
                                                       {"/HH/HH/HHHHHH", "/HH/|HH/|HHHHH|H"}};
  Text& label = Label({150, 500}, R"("shrinkToFit": false)");
  for (const auto& [text, lines] : cases) {
    label.SetText(text);
    EXPECT_EQ(Lines(label), lines);
  }
  label.SetText("HH HH HH");
  EXPECT_EQ(label.PreferredHeight(150), 2 * label.PreferredHeight(1000));
  // A rectangle of exactly the preferred width must not lose its last word to rounding.
  label.Rectangle().SetSize({label.PreferredWidth(), 500});
  EXPECT_EQ(Lines(label), "HH HH HH");
}

TEST_F(TextTest, ShrinksUntilItFitsButNotBelowItsMinimum) {
  Text& label = Label({200, 50}, R"("text": "Strawberries", "fontSize": 60, "minFontSize": 20)");
  EXPECT_EQ(Lines(label), "Strawberries");
  EXPECT_NEAR(label.LocalBounds()->Size().x, 199, 2);
  label.Rectangle().SetSize({40, 50});
  // A fifth of the earlier width would call for a size of at most 60 / 5 = 12, so the minimum of
  // 20 takes over and the word overflows.
  EXPECT_FLOAT_EQ(label.CharacterBox(0).Size().y, 20 * (Font::kAscent + Font::kDescent));

  // A path that breaks between its folders fits as it is.
  label.SetText("/Straw/berries");
  label.Rectangle().SetSize({300, 300});
  EXPECT_EQ(Lines(label), "/Straw/|berries");
  EXPECT_FLOAT_EQ(label.CharacterBox(0).Size().y, 60 * (Font::kAscent + Font::kDescent));
}

TEST_F(TextTest, AlignsInItsRectangleAndKerns) {
  const Text& topLeft = Label({400, 200}, R"("text": "AV", "align": "left", "verticalAlign": "top")");
  EXPECT_FLOAT_EQ(topLeft.CharacterBox(0).min.x, -200);
  EXPECT_FLOAT_EQ(topLeft.CharacterBox(0).max.y, 100);
  const Text& right = Label({400, 200}, R"("text": "AH  ", "align": "right")");
  // The rectangle is centred on the origin, so its right edge is at 200, and the two trailing
  // blanks do not push the H away from it.
  EXPECT_FLOAT_EQ(right.CharacterBox(1).max.x, 200);
  EXPECT_NEAR(right.CharacterBox(1).Center().y, 0, 0.01);
  // The box of the A includes kerning, so it is narrower before a V than before an H.
  EXPECT_LT(topLeft.CharacterBox(0).Size().x, right.CharacterBox(0).Size().x - 1);
}

TEST_F(TextTest, AtAFixedPitchEveryCharacterTakesOneCellAndSitsInItsMiddle) {
  Text& label = Label({1000, 500}, R"("text": "il m\nmm i", "fixedPitch": true, "align": "left", "fontSize": 50)");
  // With the newline as index 4, characters 3 and 8 are both fourth in their lines and must share
  // a column.
  EXPECT_FLOAT_EQ(label.CharacterBox(3).min.x, label.CharacterBox(8).min.x);
  const float cell = label.CharacterBox(0).Size().x;
  EXPECT_FLOAT_EQ(label.CharacterBox(1).Size().x, cell);
  EXPECT_FLOAT_EQ(label.PreferredWidth(), 4 * cell);

  label.SetText("il mm i");
  label.Rectangle().SetSize({4 * cell, 500});
  EXPECT_EQ(Lines(label), "il |mm i");
  EXPECT_FLOAT_EQ(label.PreferredHeight(4 * cell), 2 * label.PreferredHeight(1000));

  label.SetText("i\nm");
  DrawQueue queue;
  const std::vector<Quad>& glyphs = queue.ListScreen({1080, 1920}).quads;
  ASSERT_EQ(glyphs.size(), 2);
  const auto middle = [](const Quad& quad) { return (quad[0].x + quad[1].x + quad[2].x + quad[3].x) / 4; };
  EXPECT_NEAR(middle(glyphs[0]), middle(glyphs[1]), 1);
}

TEST_F(TextTest, OutlinesLieBehindAllLettersAndPosesMoveSingleOnes) {
  Text& label = Label({400, 100}, R"("text": "a bc", "color": "#FFFFFF", "outline": 4)");
  DrawQueue queue;
  // Copied, because the queue is listed again below and this list serves for comparison. The blank
  // draws nothing, so three letters give three outline quads followed by three faces.
  const std::vector<Quad> plain = queue.ListScreen({1080, 1920}).quads;
  ASSERT_EQ(plain.size(), 6);
  EXPECT_EQ(plain[2][0].color.r, 0x4A);
  EXPECT_EQ(plain[3][0].color.r, 0xFF);
  EXPECT_NEAR(plain[3][0].x - plain[0][0].x, 4, 1);
  EXPECT_NEAR(plain[0][0].y - plain[3][0].y, 4, 1);

  label.Pose(0).offset = {0, 10};
  // Poses count the blank as well, so index 2 is the b. At scale 0 both its outline and its face
  // drop out, leaving 4 of 6 quads with the face of the c last.
  label.Pose(2).scale = 0;
  label.Pose(4).scale = 0;  // past the end
  const std::vector<Quad>& posed = queue.ListScreen({1080, 1920}).quads;
  ASSERT_EQ(posed.size(), 4);
  EXPECT_NEAR(posed[2][0].y, plain[3][0].y - 10, 0.01);
  EXPECT_NEAR(posed[3][0].y, plain[5][0].y, 0.01);
}

// A face keeps its brushes at the last size and stroke, which must not show in the next glyph.
TEST_F(TextTest, AGlyphIsTheSameWhateverWasRasterisedBefore) {
  const auto pixels = [](FontFace& face, char32_t code, int size, int stroke) {
    const GlyphBitmap glyph = face.Rasterise(code, size, stroke);
    const Bitmap& bitmap = glyph.bitmap;
    return std::tuple(glyph.left, glyph.top, bitmap.Width(),
                      std::vector(bitmap.Data(), bitmap.Data() + bitmap.Width() * bitmap.Height()));
  };
  FontFace used(Font::kFile);
  for (const auto& [code, size, stroke] : {std::tuple(U'W', 40, 0), {U'g', 40, 5}, {U'a', 90, 3}, {U'g', 20, 0}}) {
    pixels(used, code, size, stroke);
    // The used face also carries over from one of these strokes to the next, while the fresh one
    // has drawn nothing before.
    for (const int wanted : {0, 3, 5}) {
      FontFace fresh(Font::kFile);
      EXPECT_EQ(pixels(used, 'g', 40, wanted), pixels(fresh, 'g', 40, wanted)) << "after " << size << "/" << stroke;
    }
  }
}

}  // namespace
}  // namespace kivo
