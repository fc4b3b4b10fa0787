// The parts of a snapshot that are plain text: the version, the log and chosen preferences.
#pragma once

#include <vector>

#include "core/ref.h"
#include "devtools/snapshot/snapshot.h"

namespace kivo {

struct LogMessage;

class AppSnapshot final : public ISnapshot {
 public:
  std::string FileName() const override { return "App.txt"; }
  std::future<std::string> Take() override;
};

// Collects the log from its creation on. Errors tend to repeat every frame, so only the first few are kept.
class LogSnapshot final : public ISnapshot, public Tracked {
 public:
  LogSnapshot();

  std::string FileName() const override { return "Logs.txt"; }
  std::future<std::string> Take() override { return Completed(text_); }

 private:
  void Append(const LogMessage& message);

  std::string text_;
  int errorCount_ = 0;
};

class PreferencesSnapshot final : public ISnapshot {
 public:
  explicit PreferencesSnapshot(std::vector<std::string> keys) : keys_(std::move(keys)) {}

  std::string FileName() const override { return "Database.txt"; }
  std::future<std::string> Take() override;

 private:
  std::vector<std::string> keys_;
};

}  // namespace kivo
