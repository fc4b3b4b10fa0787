// Applies time away at once, by moving timers on. It makes nothing itself: the systems then act on those timers, and
// the board grows back from the credit given to the spawn timer.
#pragma once

namespace kivo::OfflineTimeExtensions {

// `worldSeconds` passed for this world's plants and butterflies, `sharedSeconds` for what all worlds share: birds,
// boosters, producers and the shop. A time that is not above 0 (the clock was set back) counts as none.
void AddOfflineTime(float worldSeconds, float sharedSeconds);

// Brings the birds on the board in line with their records.
void SyncBirds();

}  // namespace kivo::OfflineTimeExtensions
