// What follows a level-up once its popup has closed. Each of these pushes steps onto the chapter queue. The steps may
// run much later, even during a change of world, so they look everything up again.
#pragma once

#include <string>

namespace kivo::LevelUpSteps {

void QueueNewPlant(const std::string& plantId);
void QueueLandExtension(int fromLevel);  // to the level that the player has by then

// Introduces what `level` unlocks, unless the player has been through that already. Only in the default world.
void TutorialCheck(int level);
// The introductions of the player's level that have not been given yet, again. A lesson starts only while no other
// runs, so one that a level-up brought during another lesson, or before a restart, would be lost without this.
void QueueMissedIntroductions();

void QueueButterflyCheck();
void QueueReviewPrompt(int level);

}  // namespace kivo::LevelUpSteps
