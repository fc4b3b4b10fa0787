/*
 * Turns request components on bird records into changes of slot, level and pieces, and into birds
 * created on or removed from the board. Each system reacts when its request is added, clears it so
 * that a later one can be noticed, and reports the change to analytics. The systems share no
 * fields: they work together through the records, and their order matters when one bird takes
 * another's slot.
 */
#include "board/birds/meta_birds_systems.h"

#include "board/birds/bird_extensions.h"
#include "frame/config/config_manager.h"
#include "frame/services/game_services.h"
#include "frame/util/dbg.h"
#include "screens/tutorial/tutorial_events.h"
#include "services/game/analytics_handler_service.h"

namespace kivo {
namespace {

void ReportChange(MetaEntity& record, const char* type) {
  GameServices::AnalyticsHandler().SendBirdChangeEvent(record.uniqueId().id, record.level().value, type);
}

class EquipBirdSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit EquipBirdSystem(Contexts& contexts)
      : ReactiveSystem(contexts.meta(), MetaMatcher::AllOf(MetaMatcher::Bird, MetaMatcher::Equip).Added()) {}

 private:
  // The request may have been withdrawn between its being added and this run, and Execute reads
  // its slot.
  bool Filter(MetaEntity& record) override { return record.hasEquip(); }

  void Execute(const MetaEntities& records) override {
    for (MetaEntity& record : records) {
      const int slot = record.equip().slotIndex;
      // In a switch the bird that makes way is taken off only by the next system, but its slot is needed now.
      if (const MetaEntityRef holder = MetaCtx().GetEntityWithEquipped(slot); holder && holder->isUnEquip())
        holder->RemoveEquipped();
      // For a switch in slot 2, the old bird has just lost Equipped and this one takes it, so the
      // slot has one holder at a time.
      record.AddEquipped(slot);
      record.RemoveEquip();
      // Between two worlds there is no board; the next one brings out every equipped bird.
      if (GameCtx().hasBoard()) BirdExtensions::CreateBird(record.uniqueId().id);
      ReportChange(record, "assign");
      TutorialEvents::BirdEquipped.SendEvent();
    }
  }
};

class UnEquipBirdSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit UnEquipBirdSystem(Contexts& contexts)
      : ReactiveSystem(contexts.meta(), MetaMatcher::AllOf(MetaMatcher::Bird, MetaMatcher::UnEquip).Added()) {}

 private:
  bool Filter(MetaEntity& record) override { return record.isUnEquip(); }

  void Execute(const MetaEntities& records) override {
    for (MetaEntity& record : records) {
      // In a switch EquipBirdSystem has already removed it, hence the test.
      if (record.hasEquipped()) record.RemoveEquipped();
      record.setUnEquip(false);
      // Also saves the run count and sleep of the bird; when it has no live bird on the board,
      // nothing happens.
      BirdExtensions::RemoveBirdFromBoard(record.uniqueId().id);
      ReportChange(record, "unassign");
    }
  }
};

// One level for each request. The bird on the board gets its new stamina when it next wakes.
class UpgradeBirdSystem final : public ReactiveSystem<MetaEntity> {
 public:
  explicit UpgradeBirdSystem(Contexts& contexts)
      : ReactiveSystem(contexts.meta(),
                       MetaMatcher::AllOf(MetaMatcher::Bird, MetaMatcher::Level, MetaMatcher::Upgrade).Added()) {}

 private:
  bool Filter(MetaEntity& record) override { return record.isUpgrade(); }

  void Execute(const MetaEntities& records) override {
    for (MetaEntity& record : records) {
      // Cleared before the check, so that a refused request does not linger and the next one
      // counts as added again.
      record.setUpgrade(false);
      const std::string& id = record.uniqueId().id;
      const int level = record.level().value;
      const int pieces = record.piece().value;
      Dbg::Log(fmt::format("Bird{0} piece:{1} currentLevel:{2} currentLevelIndex:{3} nextLevelIndex:{4}", id, pieces,
                           level, level - 1, level));
      if (!BirdExtensions::CanUpgradeBird(id)) continue;
      record.ReplaceLevel(level + 1);
      // The price is looked up with the old level. At level 2 with 12 pieces and requiredPieces[2]
      // of 10, the bird reaches level 3 and keeps 2 pieces.
      record.ReplacePiece(pieces - ConfigManager::GetConfig(id)->birdConfig().requiredPieces[level]);
      // Comes after ReplaceLevel, so the event carries the new level.
      ReportChange(record, "upgrade");
    }
  }
};

}  // namespace

MetaBirdsSystems::MetaBirdsSystems(Contexts& contexts) {
  // Equip has to come before UnEquip: it finds the bird that makes way by the UnEquip request,
  // which the next system clears.
  Add<EquipBirdSystem>(contexts);
  Add<UnEquipBirdSystem>(contexts);
  Add<UpgradeBirdSystem>(contexts);
}

}  // namespace kivo
