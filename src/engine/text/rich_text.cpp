/*
 * Walks the text from front to back, trying a tag at each '<' and otherwise adding one decoded
 * character. Open colours and sizes lie on stacks and bold is a count, and each character added
 * copies the state of that moment. A tag that is refused leaves that state alone and is spelled
 * out as text. An inline sprite becomes one character of its own, so indices count it like a
 * letter.
 */
#include "engine/text/rich_text.h"

#include "core/string_utils.h"
#include "engine/object/resources.h"
#include "engine/text/utf8.h"

namespace kivo {
namespace {

// Lies above ' ', so the tests that pass over blanks and control codes let a sprite's character
// through.
constexpr char32_t kObjectReplacement = 0xFFFC;
constexpr double kLargestSize = 2000;

constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {{"red", 0xFF0000},   {"yellow", 0xFFFF00},
                                                                 {"green", 0x00FF00}, {"blue", 0x0000FF},
                                                                 {"white", 0xFFFFFF}, {"black", 0}};

std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, rgb] : kColorNames) {
    if (text == name) return Color::Rgb(rgb);
  }
  return text.starts_with('#') ? Color::FromHex(text.substr(1)) : std::nullopt;
}

Sprite FindTextSprite(std::string_view name) {
  const auto table = Resources::Load<OrderedMap<std::string, Sprite>>("TextSprites");
  const Sprite* const sprite = table->Find(std::string(name));
  return sprite ? *sprite : Sprite();
}

// The value of a tag that begins with `opening`, without quotation marks.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view opening) {
  if (!tag.starts_with(opening)) return std::nullopt;
  tag.remove_prefix(opening.size());
  // At least two bytes are asked for, since a lone quotation mark would count as both ends.
  return tag.size() >= 2 && tag.front() == '"' && tag.back() == '"' ? tag.substr(1, tag.size() - 2) : tag;
}

class Parser {
 public:
  Parser(float size, std::vector<StyledCharacter>& characters) : baseSize_(size), characters_(characters) {}

  void Parse(std::string_view text) {
    while (!text.empty()) {
      const size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
      // When a tag is refused only its '<' is added and the rest is read again: in "<x <b>" the
      // tag "x <b" fails, but the later "<b>" still opens.
      if (end != std::string_view::npos && Apply(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else {
        Add(Utf8::Take(text));
      }
    }
  }

 private:
  // These return whether the tag was understood.
  bool Apply(std::string_view tag) {
    if (const auto value = ValueOf(tag, "color=")) return OpenColor(*value);
    if (const auto value = ValueOf(tag, "size=")) return OpenSize(*value);
    if (const auto value = ValueOf(tag, "sprite name=")) return AddSprite(*value);
    if (tag == "b") {
      ++boldDepth_;
    } else if (tag == "/b") {
      // A stray closing tag stops at zero; below it the next opening tag would have no effect.
      boldDepth_ = std::max(boldDepth_ - 1, 0);
    } else if (tag == "/color") {
      if (!colors_.empty()) colors_.pop_back();
    } else if (tag == "/size") {
      if (!sizes_.empty()) sizes_.pop_back();
    } else {
      return false;
    }
    return true;
  }

  bool OpenColor(std::string_view value) {
    const std::optional<Color> color = ParseColor(value);
    if (color) colors_.push_back(*color);
    return color.has_value();
  }

  bool OpenSize(std::string_view value) {
    const bool relative = value.ends_with('%');
    const std::optional<double> number = ParseDouble(value.substr(0, value.size() - (relative ? 1 : 0)));
    if (!number || *number <= 0 || *number > kLargestSize) return false;
    // A percentage is of the label's size and not of the enclosing tag's: with 40, 150% gives 60
    // even inside a size of 20.
    sizes_.push_back(static_cast<float>(relative ? baseSize_ * *number / 100 : *number));
    return true;
  }

  bool AddSprite(std::string_view name) {
    const Sprite sprite = FindTextSprite(name);
    // The reference Add returns holds only until the next Add may grow the vector, so it is used
    // at once.
    if (sprite) Add(kObjectReplacement).sprite = sprite;
    return static_cast<bool>(sprite);
  }

  StyledCharacter& Add(char32_t code) {
    StyledCharacter& character =
        characters_.emplace_back(code, sizes_.empty() ? baseSize_ : sizes_.back(), boldDepth_ > 0);
    if (!colors_.empty()) character.color = colors_.back();
    return character;
  }

  float baseSize_;
  std::vector<StyledCharacter>& characters_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int boldDepth_ = 0;
};

}  // namespace

void ParseRichText(std::string_view text, float size, std::vector<StyledCharacter>& characters) {
  characters.clear();
  Parser(size, characters).Parse(text);
}

void ParsePlainText(std::string_view text, float size, std::vector<StyledCharacter>& characters) {
  characters.clear();
  while (!text.empty()) characters.push_back({Utf8::Take(text), size});
}

}  // namespace kivo
