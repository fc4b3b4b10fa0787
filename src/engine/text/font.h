// The game's one typeface, Quicksand Bold, with its measures remembered. Reached as `Singleton<Font>()`.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/sdl/font_face.h"

namespace kivo {

class Font {
 public:
  // In ems. A line's box is centred on its capitals, so that a label looks centred in a button.
  static constexpr float kAscent = 0.95f;
  static constexpr float kDescent = 0.25f;
  static constexpr float kMiddle = (kAscent - kDescent) / 2;
  // The face of every text, from the system's fonts.
  static constexpr const char* kFile = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

  Font();

  float Advance(char32_t code);
  float Kerning(char32_t left, char32_t right);
  const std::optional<Rect>& Ink(char32_t code);  // in ems from the pen, as FontFace::Ink
  FontFace& Face() { return face_; }

 private:
  FontFace face_;
  std::unordered_map<char32_t, float> advances_;
  std::unordered_map<uint64_t, float> kernings_;
  std::unordered_map<char32_t, std::optional<Rect>> inks_;
};

}  // namespace kivo
