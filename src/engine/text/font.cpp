/*
 * Asks the face for each advance, kerning pair and ink box once, on first use, and answers from a
 * map afterwards.
 */
#include "engine/text/font.h"

namespace kivo {

Font::Font() : face_(kFile) {}

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = advances_.try_emplace(code);
  if (isNew) entry->second = face_.Advance(code);
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  // The left code fills the upper 32 bits, so swapped pairs keep separate entries.
  const auto [entry, isNew] = kernings_.try_emplace(uint64_t{left} << 32 | right);
  if (isNew) entry->second = face_.Kerning(left, right);
  return entry->second;
}

const std::optional<Rect>& Font::Ink(char32_t code) {
  const auto [entry, isNew] = inks_.try_emplace(code);
  if (isNew) entry->second = face_.Ink(code);
  return entry->second;
}

}  // namespace kivo
