// The two things that can be plugged into the snapshot tool: the parts of a bundle, and the places it can be sent.
#pragma once

#include <filesystem>
#include <future>
#include <string>

namespace kivo {

class ISnapshot {
 public:
  virtual ~ISnapshot() = default;

  virtual std::string FileName() const = 0;
  virtual std::future<std::string> Take() = 0;  // the bytes, now or in a later frame

 protected:
  static std::future<std::string> Completed(std::string bytes) {
    std::promise<std::string> promise;
    promise.set_value(std::move(bytes));
    return promise.get_future();
  }
};

class ISnapshotWriter {
 public:
  virtual ~ISnapshotWriter() = default;

  virtual std::string Name() const = 0;  // unique, and shown on its button
  virtual void Write(const std::filesystem::path& filePath) = 0;
};

}  // namespace kivo
