// How a sprite covers a rectangle that is not its natural size.
#pragma once

namespace kivo {

enum class DrawMode {
  Simple,  // stretched
  Sliced,  // stretched, but for its borders if it has any
  Tiled,   // repeated from the lower left
};

}  // namespace kivo
