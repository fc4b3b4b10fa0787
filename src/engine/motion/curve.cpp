/*
 * Evaluates a number over time from keys: it finds the two keys around a time, eases the way
 * between them and blends their values. Times and values lie in parallel vectors, so one index
 * serves both.
 */
#include "engine/motion/curve.h"

#include "core/codec.h"

namespace kivo {

std::vector<KeyTime> ReadKeyTimes(const Json& keys) {
  std::vector<KeyTime> times;
  for (const Json& key : keys.Items()) {
    const std::vector<Json>& entries = key.Items();
    if (entries.size() != 2 && entries.size() != 3) key.Expected("[time, value] or [time, value, ease]");
    KeyTime next{entries[0].AsFloat()};
    if (entries.size() == 3) ReadJson(entries[2], next.ease);
    // Equal times pass and make a step, since FindKeySpan moves on to the later of the two keys.
    if (!times.empty() && next.time < times.back().time) key.Expected("a key later than the one before");
    times.push_back(next);
  }
  return times;
}

KeySpan FindKeySpan(const std::vector<KeyTime>& keys, float time) {
  size_t next = 0;
  while (next < keys.size() && keys[next].time <= time) ++next;
  if (next == 0) return {0, 0, 0};
  if (next == keys.size()) return {next - 1, next - 1, 0};
  // The two times differ here, as the loop stops at the first key after the time. With keys at 0
  // and 0.2, time 0.05 gives 0.25 to the second key's ease.
  return {next - 1, next, Easing::Ease(keys[next].ease, InverseLerp(keys[next - 1].time, keys[next].time, time))};
}

Curve Curve::Line(float fromTime, float from, float toTime, float to, EaseType ease) {
  Curve line;
  line.times_ = {{fromTime}, {toTime, ease}};
  line.values_ = {from, to};
  return line;
}

Curve Curve::FromJson(const Json& json) {
  Curve curve;
  // This goes first because it checks the number of entries, which the [1] below relies on.
  curve.times_ = ReadKeyTimes(json);
  for (const Json& key : json.Items()) curve.values_.push_back(key.Items()[1].AsFloat());
  return curve;
}

float Curve::Evaluate(float time) const {
  if (IsEmpty()) return 0;
  const auto [from, to, blend] = FindKeySpan(times_, time);
  return LerpUnclamped(values_[from], values_[to], blend);
}

}  // namespace kivo
