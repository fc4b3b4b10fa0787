// The kinds of entity that the saved records hold, each with the way a new player's is made, so that loading can
// give a restored one what the game's systems need of it: what a new player's has.
#pragma once

#include <span>
#include <string_view>

#include "entities/fwd.h"

namespace kivo {

// Told by its mark, a component that only entities of the kind have, and configured by the entry that its unique id
// names, which has the configuration component `config`; or, with kOnce, a kind that the player has once, made
// without an entry.
struct SavedKind {
  static constexpr int kOnce = -1;

  int mark;
  int config;
  void (*make)(MetaEntity& entity, const ConfigEntity* config);
  // Where the systems need more of its values than their types say: throws, saying why, when they cannot use them.
  void (*check)(const MetaEntity& entity) = nullptr;
  // Where the game makes the kind anew from its entries: true when the player holds something of this one that is
  // lost with its entry (a balance, a bird won, gifts still to open). One whose entry a new version took out, and
  // that holds nothing, is only left out.
  bool (*held)(const MetaEntity& entity) = nullptr;
};

namespace SavedKinds {

// Gives a restored entity what it lacks of a new player's of its kind. One that lost its mark, whose entry is gone or
// that fails its kind's check is destroyed: the game makes it afresh where it still has a place. Either is noted
// against `record`, but for one whose entry no longer exists and of which the player holds nothing.
void Complete(MetaEntity& entity, std::span<const SavedKind> kinds, std::string_view record);

// Of each kind that the player has once, a new player's is made unless one was restored.
void EnsureOnce(std::span<const SavedKind> kinds);

}  // namespace SavedKinds
}  // namespace kivo
