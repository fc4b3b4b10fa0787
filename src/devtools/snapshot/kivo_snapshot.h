// Gathers diagnostic parts into one bundle on disk, then asks where to send it. Once initialised, it also offers to
// take a snapshot whenever an error is logged.
#pragma once

#include <memory>
#include <vector>

#include "core/ordered_map.h"
#include "core/signal.h"
#include "devtools/snapshot/snapshot.h"
#include "engine/object/routine.h"

namespace kivo {

class ChooseSnapshotWriterWindow;
class SnapshotErrorOccuredWindow;

class KivoSnapshot : public Tracked {
 public:
  static KivoSnapshot& Instance();
  static void TakeSnapshotCommand() { Instance().Take(); }

  void Initialize();
  void Destroy() { watchingErrors_.Disconnect(); }

  void AddSnapshot(std::unique_ptr<ISnapshot> snapshot) { snapshots_.push_back(std::move(snapshot)); }
  void AddWriter(std::unique_ptr<ISnapshotWriter> writer);  // throws for a name it already has

  // Finishes inside the call, unless a part delivers later. A part that fails leaves its error in place of its bytes.
  void Take();

 private:
  struct Progress;

  bool Advance(Progress& progress);  // true once the bundle is written
  Routine AdvanceEachFrame(Progress progress);
  void OfferWriters(const std::filesystem::path& bundlePath);

  std::vector<std::unique_ptr<ISnapshot>> snapshots_;
  OrderedMap<std::string, std::unique_ptr<ISnapshotWriter>> writers_;
  Ref<ChooseSnapshotWriterWindow> chooseSnapshotWriterWindow_;
  Ref<SnapshotErrorOccuredWindow> snapshotErrorOccuredWindow_;
  Connection watchingErrors_;
};

}  // namespace kivo
