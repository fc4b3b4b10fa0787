#include "devtools/snapshot/kivo_snapshot.h"

#include "core/log.h"
#include "core/singleton.h"
#include "devtools/snapshot/snapshot_bundle.h"
#include "devtools/snapshot/snapshot_windows.h"
#include "engine/object/scheduler.h"
#include "engine/object/template.h"

namespace kivo {
namespace {

// Asks the part for its bytes, unless they are `pending` already. Nothing while they are still to come.
std::optional<std::string> Poll(ISnapshot& part, std::future<std::string>& pending) {
  try {
    if (!pending.valid()) pending = part.Take();
    if (pending.valid() && pending.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
      return std::nullopt;
    return pending.get();
  } catch (const std::exception& error) {
    Log::Exception(error, "the snapshot's " + part.FileName());
    return fmt::format("Cannot take snapshot because of an error.\n{0}", error.what());
  }
}

}  // namespace

struct KivoSnapshot::Progress {
  SnapshotBundle bundle;
  size_t part = 0;
  std::future<std::string> pending;
};

KivoSnapshot& KivoSnapshot::Instance() { return Singleton<KivoSnapshot>(); }

void KivoSnapshot::Initialize() {
  const Object& canvas = Template::Load("KivoSnapshotCanvas").Instantiate();
  chooseSnapshotWriterWindow_ = canvas.FindInChildren<ChooseSnapshotWriterWindow>(Include::Inactive);
  snapshotErrorOccuredWindow_ = canvas.FindInChildren<SnapshotErrorOccuredWindow>(Include::Inactive);
  watchingErrors_ = Singleton<LogStream>().received.Connect([this](const LogMessage& message) {
    if (message.level >= LogLevel::Error && snapshotErrorOccuredWindow_) snapshotErrorOccuredWindow_->Show();
  });
}

void KivoSnapshot::AddWriter(std::unique_ptr<ISnapshotWriter> writer) {
  const std::string name = writer->Name();
  if (writers_.Contains(name)) throw Error("There is already a snapshot writer named '{}'", name);
  writers_.Set(name, std::move(writer));
}

void KivoSnapshot::Take() {
  if (!chooseSnapshotWriterWindow_) throw Error("The snapshot tool is not initialised");
  Progress progress;
  if (!Advance(progress)) Singleton<Scheduler>().Start(AdvanceEachFrame(std::move(progress)), nullptr);
}

bool KivoSnapshot::Advance(Progress& progress) {
  for (; progress.part < snapshots_.size(); ++progress.part) {
    ISnapshot& part = *snapshots_[progress.part];
    const std::optional<std::string> bytes = Poll(part, progress.pending);
    if (!bytes) return false;
    progress.bundle.Add(part.FileName(), *bytes);
  }
  OfferWriters(progress.bundle.WriteToDisk());
  return true;
}

Routine KivoSnapshot::AdvanceEachFrame(Progress progress) {
  while (!Advance(progress)) co_await NextFrame();
}

void KivoSnapshot::OfferWriters(const std::filesystem::path& bundlePath) {
  chooseSnapshotWriterWindow_->Show(
      writers_.Keys(), [this, bundlePath](const std::string& name) { writers_.At(name)->Write(bundlePath); });
}

}  // namespace kivo
