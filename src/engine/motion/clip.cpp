/*
 * Reads authored clips and binds each track to a property, so that sampling a clip writes values
 * straight into objects and components. Codec<Clip>::Read sends each track name through BindTrack,
 * which chooses BindPlacement for the object itself or BindField for a field of a component. Both
 * end in a KeyedTrack that holds key times, values and a setter. The setters keep bare references
 * or pointers, so a track also holds its target's lifetime and writes nothing once the target is
 * gone.
 */
#include "engine/motion/clip.h"

#include "engine/motion/curve.h"
#include "engine/object/rect_transform.h"
#include "engine/object/references.h"
#include "engine/object/resources.h"

namespace kivo {
namespace {

using TrackPointer = std::shared_ptr<const Clip::Track>;

template <class T>
T ReadKeyValue(const Json& json) {
  if constexpr (std::is_same_v<T, Vec2>) {
    // A single number fills both axes: a scale key of 1.5 means (1.5, 1.5).
    if (json.IsNumber()) return Vec2(json.AsFloat());
  }
  return FromJson<T>(json);
}

template <class T, class Setter>
class KeyedTrack final : public Clip::Track {
 public:
  KeyedTrack(const Json& keys, Life target, Setter set)
      : times_(ReadKeyTimes(keys)), target_(std::move(target)), set_(set) {
    // A key is an array with its time first and its value second. values_ runs parallel to times_,
    // so the indices from FindKeySpan fit both.
    for (const Json& key : keys.Items()) values_.push_back(ReadKeyValue<T>(key.Items()[1]));
  }

  void Sample(float time) const override {
    if (!target_.IsAlive()) return;
    const auto [from, to, blend] = FindKeySpan(times_, time);
    // Other types, such as bool, int and Json, cannot be blended and take the value of the `from`
    // key.
    if constexpr (OneOf<T, float, Vec2, Vec3, Color>)
      set_(LerpUnclamped(values_[from], values_[to], blend));
    else
      set_(values_[from]);
  }

 private:
  std::vector<KeyTime> times_;
  std::vector<T> values_;
  Life target_;
  Setter set_;
};

template <class T, class Setter>
TrackPointer MakeTrack(const Json& keys, const Tracked& target, Setter set) {
  return std::make_shared<KeyedTrack<T, Setter>>(keys, target.Lifetime(), set);
}

Vec2 PlaceOf(Object& object) {
  return object.FindRectangle() ? object.Rectangle().AnchoredPosition() : Vec2(object.LocalPosition());
}
void SetPlace(Object& object, Vec2 at) {
  object.FindRectangle() ? object.Rectangle().SetAnchoredPosition(at) : object.SetLocalPosition(at);
}

TrackPointer BindPlacement(Object& o, std::string_view property, const Json& keys) {
  if (property == "at") return MakeTrack<Vec2>(keys, o, [&o](Vec2 at) { SetPlace(o, at); });
  // The other axis is read at each sample, so separate x and y tracks can run together: x = 5 on
  // an object at (1, 2) gives (5, 2).
  if (property == "x") return MakeTrack<float>(keys, o, [&o](float x) { SetPlace(o, {x, PlaceOf(o).y}); });
  if (property == "y") return MakeTrack<float>(keys, o, [&o](float y) { SetPlace(o, {PlaceOf(o).x, y}); });
  if (property == "scale") return MakeTrack<Vec2>(keys, o, [&o](Vec2 scale) { o.SetLocalScale(scale); });
  if (property == "rotation") return MakeTrack<float>(keys, o, [&o](float degrees) { o.SetLocalRotation(degrees); });
  if (property == "size") return MakeTrack<Vec2>(keys, o, [&o](Vec2 size) { o.Rectangle().SetSizeDelta(size); });
  if (property == "active") return MakeTrack<bool>(keys, o, [&o](bool active) { o.SetActive(active); });
  throw Error("expected at, x, y, scale, rotation, size, active or Class.field");
}

// Tries the listed types from left to right until one is exactly the field's type. A field of
// another type keeps its keys as Json and is read anew from them at each sample, so it can still
// be keyed, but without blending.
template <class T, class... Others>
TrackPointer BindTyped(Component& component, BoundMember field, const Json& keys) {
  if (field.info->type == typeid(T)) {
    return MakeTrack<T>(keys, component, [field](const T& value) { field.info->Assign(field.object, &value); });
  }
  if constexpr (sizeof...(Others) > 0)
    return BindTyped<Others...>(component, field, keys);
  else
    return MakeTrack<Json>(keys, component, [field](const Json& value) { field.info->Read(field.object, value, {}); });
}

TrackPointer BindField(Object& object, std::string_view className, std::string_view name, const Json& keys) {
  for (Component* component : object.Components()) {
    const Reflected reflected = component->Reflection();
    // The first component of that class decides; if it lacks the field, this throws and looks no
    // further.
    if (reflected.Info().name != className) continue;
    const BoundMember field = reflected.FindField(name);
    if (!field) throw Error("{} has no field '{}'", className, name);
    return BindTyped<float, Vec2, Vec3, Color, bool, int>(*component, field, keys);
  }
  throw Error("{} has no {}", object.Name(), className);
}

TrackPointer BindTrack(std::string_view name, const Json& keys, const ReadContext& context) {
  // Later steps rely on this: Codec<Clip>::Read takes the last key, and sampling indexes the
  // values.
  if (keys.Items().empty()) keys.Expected("at least one key");
  const size_t colon = name.find(':');
  Object& object = ResolveReference(colon == std::string_view::npos ? "." : name.substr(0, colon), context);
  // "Wing:CircleCollider.radius" gives the object "Wing" and the property "CircleCollider.radius".
  // Without a colon, npos + 1 wraps to 0, so the whole name is the property and the object is ".".
  // The dot is looked for only here, so dots in the object's part do no harm.
  const std::string_view property = name.substr(colon + 1);
  const size_t dot = property.find('.');
  if (dot == std::string_view::npos) return BindPlacement(object, property, keys);
  return BindField(object, property.substr(0, dot), property.substr(dot + 1), keys);
}

// A clip as it is written, not yet bound. The keys stay Json because their type is known only once
// the target field is found.
struct AuthoredClip {
  static void Describe(Class<AuthoredClip>& c) {
    c.Field("tracks", &AuthoredClip::tracks);
    c.Field("length", &AuthoredClip::length);
    c.Field("loop", &AuthoredClip::loop);
    c.Field("next", &AuthoredClip::next);
  }

  OrderedMap<std::string, Json> tracks;
  std::optional<float> length;
  bool loop = false;
  std::string next;
};

}  // namespace

void Clip::Sample(float time) const {
  for (const auto& track : tracks_) track->Sample(time);
}

void Codec<Clip>::Read(const Json& json, Clip& clip, const ReadContext& context) {
  // A string names a resource to load; anything else is the clip written in place. Binding happens
  // on each read with its own context, so one resource can serve several objects.
  const auto authored = json.IsString() ? Resources::Load<AuthoredClip>(json.AsString())
                                        : FromJson<std::shared_ptr<AuthoredClip>>(json, context);
  clip = {};
  if (!authored) return;
  for (const auto& track : authored->tracks) {
    clip.tracks_.push_back(Within(track.first, [&] { return BindTrack(track.first, track.second, context); }));
    // Tracks whose last keys are at 0.5 and 2 give a length of 2. An authored length replaces this
    // below, even when it is shorter.
    clip.length_ = std::max(clip.length_, track.second.Items().back().Items()[0].AsFloat());
  }
  clip.length_ = authored->length.value_or(clip.length_);
  clip.loops_ = authored->loop;
  clip.next_ = authored->next;
}

}  // namespace kivo
