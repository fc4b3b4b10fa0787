// Keyed properties of the objects in one tree. A clip is authored in place, or as the path of a file that holds it:
//
//   { "loop": true, "tracks": { "Wing:rotation": [[0, 0], [0.15, 70], [0.3, 0]],
//                               "scale": [[0, 1], [0.3, [1.2, 0.8], "BackOut"]],
//                               "Glow:Image.color": [[0, "#FFFFFF00"], [0.3, "#FFFFFF"]] } }
//
// A track is named "Object:property", or just "property" for the player's own object. The property is "at", "x", "y",
// "scale", "rotation", "size" or "active", or "Class.field" of a component. Keys are those of a Curve. Numbers,
// vectors and colours blend; anything else (a flag, a sprite, a text) switches at its key.
// Other members: "length" (the default is the last key's time) and "next", the state to go on with afterwards.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/codec.h"

namespace kivo {

class Clip {
 public:
  struct Track {
    virtual ~Track() = default;
    virtual void Sample(float time) const = 0;
  };

  float Length() const { return length_; }
  bool Loops() const { return loops_; }
  const std::string& Next() const { return next_; }
  void Sample(float time) const;

 private:
  friend struct Codec<Clip>;

  std::vector<std::shared_ptr<const Track>> tracks_;
  float length_ = 0;
  bool loops_ = false;
  std::string next_;
};

template <>
struct Codec<Clip> {
  static void Read(const Json& json, Clip& clip, const ReadContext& context);
};

}  // namespace kivo
