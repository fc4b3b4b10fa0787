// Turns the game's state into save records and back.
//
// Everything is saved every five minutes of play, on pause, on loss of focus and at the end. Before the game is
// launched and after a wipe only the tutorial's record is written. A write or a removal that fails is logged and the
// game goes on: the file keeps the previous save until a later one succeeds.
#pragma once

#include <functional>

#include "core/signal.h"
#include "frame/save/persistence.h"
#include "frame/save/save_data.h"
#include "frame/save/save_keys.h"
#include "frame/services/service.h"

namespace kivo {

class SaveService final : public AbstractService {
 public:
  static constexpr const char* kMetaKey = SaveKeys::kMeta;
  static constexpr const char* kTutorialKey = SaveKeys::kTutorial;
  static std::string BoardKey(const std::string& worldId) { return SaveKeys::Board(worldId); }
  static std::string WorldKey(const std::string& worldId) { return SaveKeys::World(worldId); }

  explicit SaveService(IPersistenceService& persistenceService) : persistenceService_(persistenceService) {}

  void OnInit() override;
  void OnDestroy() override;

  void SetGameLaunched(bool val) { isGameLaunched_ = val; }
  bool IsGameLaunched() const { return isGameLaunched_; }

  // Stamps the record with the version and the date, and stores it. False when refused or failed.
  template <std::derived_from<GameSaveData> T>
  bool Save(const std::string& key, T record, bool flush) {
    if (!IsOpen() && key != kTutorialKey) return false;
    Stamp(record);
    return Write(key, ToJson(record), flush);
  }

  // Removes the record from the file at once. Where that fails, as a save can, it is gone from memory, and the next
  // save that succeeds removes it from the file. False when it failed.
  bool Remove(const std::string& key);

  // Nothing when there is no such record. One that cannot be read throws; a name in it that no field reads is noted.
  template <class T>
  std::optional<T> Load(const std::string& key) const {
    const std::optional<std::string> text = persistenceService_.GetText(key);
    if (!text) return std::nullopt;
    const Json saved = ParseRecordJson(key, *text);
    std::optional<T> record = RecordFromJson<std::optional<T>>(key, saved);
    if (record) NoteUnread(key, saved, ToJson(*record));
    return record;
  }
  std::optional<MetaSaveData> LoadMeta() const;
  std::optional<BoardSaveData> LoadBoard(const std::string& worldId) const;
  std::optional<WorldSaveData> LoadWorld(const std::string& worldId) const;
  std::optional<RenovationSaveData> LoadChapter(const std::string& key) const;

  // Throws, naming the key, unless the world's two records can be read. Changes nothing, and gives the unique ids that
  // the world's saved board holds.
  std::vector<std::string> CheckWorldRecords(const std::string& worldId) const;

  // The first two skip a board or a world that is not loaded at present.
  bool SaveBoard(bool flush);
  bool SaveWorld(bool flush);
  bool SaveMeta(bool flush);
  void SaveAll();

  // Deletes the save, the preferences and the reports.
  void DeleteAllAndQuit();
  static void ResetGame();

  // The player is back after this many seconds (always more than 0) with the game paused.
  Signal<float> OfflineTimePassed;

 private:
  bool IsOpen() const { return isGameLaunched_ && !isDeleted_; }
  void Stamp(GameSaveData& record) const;
  bool Write(const std::string& key, const Json& record, bool flush);
  // Makes a change in the store, which may write: one that fails is logged, and the game goes on. With `saves`, one
  // that succeeds has written the save whole; a removal writes itself alone.
  bool Change(const std::function<void()>& change, bool saves);

  void PeriodicSave();
  void OnFocus(bool focused);
  void OnPause(bool paused);
  void AddOfflineTime();

  void NoteUnread(const std::string& key, const Json& saved, const Json& read) const;

  IPersistenceService& persistenceService_;
  float passedTimeSinceLastSave_ = 0;
  std::optional<DateTime> pausedAt_;
  bool isGameLaunched_ = false;
  bool isDeleted_ = false;
  std::string lastFailure_;  // of the saves since the last one that reached the file
};

}  // namespace kivo
