// The names of the small values that the app services keep in the saved record "core_persistence". The record knows
// these and no others: a member of another name, as one flipped bit in a name leaves it, is read as a change.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace kivo::CoreKeys {

inline constexpr const char* kUserId = "user_id_key";
inline constexpr const char* kInstallDate = "install_date";
inline constexpr const char* kConsent = "is_accepted";
inline constexpr const char* kNotifications = "is_notifications_enabled";
inline constexpr const char* kMusic = "is_music_enabled";
inline constexpr const char* kEffects = "is_effects_enabled";
inline constexpr const char* kEventIndex = "event_index";
inline constexpr const char* kAbTestVariant = "ab_test_variant_key";
inline constexpr const char* kCrmTests = "crm_test_persistency";
// The analytics session, which the events also report under these names.
inline constexpr const char* kSessionIndex = "session_index";
inline constexpr const char* kSessionTime = "session_time";
inline constexpr const char* kTotalDuration = "total_duration";
inline constexpr const char* kSessionSave = "session_save";

inline constexpr std::array<std::string_view, 13> kAll = {
    kUserId,        kInstallDate, kConsent,      kNotifications, kMusic,         kEffects,     kEventIndex,
    kAbTestVariant, kCrmTests,    kSessionIndex, kSessionTime,   kTotalDuration, kSessionSave,
};

inline bool IsKnown(std::string_view key) { return std::ranges::find(kAll, key) != kAll.end(); }

}  // namespace kivo::CoreKeys
