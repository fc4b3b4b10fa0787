// The keys that the game tells apart. Letters and digits arrive as typed text.
#pragma once

namespace kivo {

enum class Key {
  None,
  Tab,
  Escape,
  Enter,
  Backspace,
  Delete,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  Home,
  End,
  BackQuote,
  F,
  T,
  F1,
};

}  // namespace kivo
