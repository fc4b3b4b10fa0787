#include "frame/save/save_service.h"

#include "core/log.h"
#include "engine/object/engine.h"
#include "entities/contexts.h"
#include "frame/save/save_health.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "frame/services/game_services.h"
#include "frame/services/time_service.h"
#include "frame/util/dbg.h"
#include "meta/worlds/world_extensions.h"
#include "platform/local_reports.h"
#include "platform/preferences.h"

namespace kivo {
namespace {

constexpr float kSecondsBetweenSaves = 300;

}  // namespace

void SaveService::OnInit() {
  IEngineHostService& host = AppServices::EngineHost();
  host.AddPauseListener({this, &SaveService::OnPause});
  host.AddFocusListener({this, &SaveService::OnFocus});
  host.AddUpdateListener({this, &SaveService::PeriodicSave});
  AbstractService::OnInit();
}

void SaveService::OnDestroy() {
  SaveAll();
  IEngineHostService& host = AppServices::EngineHost();
  host.RemovePauseListener({this, &SaveService::OnPause});
  host.RemoveFocusListener({this, &SaveService::OnFocus});
  host.RemoveUpdateListener({this, &SaveService::PeriodicSave});
  AbstractService::OnDestroy();
}

std::optional<MetaSaveData> SaveService::LoadMeta() const { return Load<MetaSaveData>(kMetaKey); }

std::optional<BoardSaveData> SaveService::LoadBoard(const std::string& worldId) const {
  return Load<BoardSaveData>(BoardKey(worldId));
}

std::optional<WorldSaveData> SaveService::LoadWorld(const std::string& worldId) const {
  return Load<WorldSaveData>(WorldKey(worldId));
}

std::optional<RenovationSaveData> SaveService::LoadChapter(const std::string& key) const {
  return Load<RenovationSaveData>(key);
}

std::vector<std::string> SaveService::CheckWorldRecords(const std::string& worldId) const {
  LoadWorld(worldId);  // its entity lists are mended as the world loads
  const std::optional<BoardSaveData> board = LoadBoard(worldId);
  std::vector<std::string> uniqueIds;
  if (!board) return uniqueIds;
  WithinRecord(BoardKey(worldId), [&] {
    GameContext scratch;
    for (const SavedEntities* list :
         {&board->objects, &board->activeOrders, &board->collectables, &board->sessionMetrics}) {
      if (!*list) continue;
      for (const Json& map : **list) {
        GameEntity& entry = EntitySerializationExtensions::DeserializeEntity(scratch, map, BoardKey(worldId));
        if (entry.hasUniqueId()) uniqueIds.push_back(entry.uniqueId().id);
        entry.Destroy();
      }
    }
  });
  return uniqueIds;
}

void SaveService::NoteUnread(const std::string& key, const Json& saved, const Json& read) const {
  EntitySerializationExtensions::NoteUnread(saved, read, key, "");
}

bool SaveService::SaveBoard(bool flush) {
  return IsOpen() && GameCtx().hasLevelSession() &&
         Save(BoardKey(MetaCtx().world().id), BoardSaveData::Create(), flush);
}

bool SaveService::SaveWorld(bool flush) {
  // Between two worlds `World` still names the old one, but its plants are gone: saving would lose every upgrade.
  return IsOpen() && WorldHelper::IsWorldLoaded() &&
         Save(WorldKey(MetaCtx().world().id), WorldSaveData::Create(), flush);
}

bool SaveService::SaveMeta(bool flush) {
  if (!IsOpen()) return false;
  return Save(kMetaKey, MetaSaveData::Create(), flush);
}

void SaveService::SaveAll() {
  if (!IsOpen()) return;
  passedTimeSinceLastSave_ = 0;
  AppServices::CorePersistenceService().Save(false);
  SaveBoard(false);
  SaveWorld(false);
  if (SaveMeta(true)) Dbg::Log("All data is saved ", "FF1493");
}

// The farm first, in one transaction: when it cannot be erased, nothing is, the game goes on and says why. Once it is,
// whatever else fails is only logged: the rest is settings and records of play.
void SaveService::DeleteAllAndQuit() {
  SaveHealth& health = Singleton<SaveHealth>();
  try {
    persistenceService_.RemoveAll();
  } catch (const std::exception& failure) {
    Log::Warning("The farm was not erased: {}", failure.what());
    health.Tell(SaveHealth::Telling::kNotErased, health.WhyNotWritten(failure));
    return;
  }
  isDeleted_ = true;
  for (const auto& erase : {+[] { Singleton<Preferences>().DeleteAll(); }, +[] { DeleteLocalReports(); }}) {
    try {
      erase();
    } catch (const std::exception& failure) {
      Log::Warning("The farm was erased, but not all else: {}", failure.what());
    }
  }
  Engine::Current().RequestQuit();
}

void SaveService::ResetGame() { GameServices::Save().DeleteAllAndQuit(); }

void SaveService::Stamp(GameSaveData& record) const {
  record.appVersion = Singleton<AppInfo>().version;
  // The game stands still while paused. Closing it then must not swallow the time away.
  record.date = pausedAt_.value_or(GameServices::Time().Now());
}

bool SaveService::Write(const std::string& key, const Json& record, bool flush) {
  return Change([&] { persistenceService_.Set(key, record, flush); }, flush);
}

bool SaveService::Remove(const std::string& key) {
  return Change([&] { persistenceService_.Remove(key); }, false);
}

// A save that fails as the one before did is not logged again: the notice says why for as long as it lasts, and each
// pause or loss of focus would repeat the same lines.
bool SaveService::Change(const std::function<void()>& change, bool saves) {
  try {
    change();
  } catch (const std::exception& failure) {
    if (failure.what() != lastFailure_) Log::Exception(failure, "saving the game");
    lastFailure_ = failure.what();
    return false;
  }
  if (saves && !lastFailure_.empty()) {
    Log::Info("The game is saved again");
    lastFailure_.clear();
  }
  return true;
}

void SaveService::PeriodicSave() {
  passedTimeSinceLastSave_ += Time::Delta();
  if (passedTimeSinceLastSave_ <= kSecondsBetweenSaves) return;
  Dbg::Log(fmt::format("{} seconds passed, executing periodic save", passedTimeSinceLastSave_), "FFC0CB");
  SaveAll();
}

void SaveService::OnFocus(bool focused) {
  if (!focused) SaveAll();
}

void SaveService::OnPause(bool paused) {
  if (paused) {
    pausedAt_ = GameServices::Time().Now();
    SaveAll();
  } else {
    pausedAt_.reset();
    passedTimeSinceLastSave_ = 0;
    AddOfflineTime();
  }
}

void SaveService::AddOfflineTime() {
  const std::optional<MetaSaveData> meta = isGameLaunched_ ? LoadMeta() : std::nullopt;
  if (!meta) return;
  const auto seconds = static_cast<float>((GameServices::Time().Now() - meta->date).TotalSeconds());
  if (seconds > 0) OfflineTimePassed(seconds);
}

}  // namespace kivo
