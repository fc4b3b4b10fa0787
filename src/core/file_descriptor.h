// Owns a POSIX file descriptor.
#pragma once

#include <unistd.h>

#include <utility>

namespace kivo {

class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
  FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
  // By-value swap: the old descriptor ends up in the parameter, whose destructor closes it on
  // return.
  FileDescriptor& operator=(FileDescriptor other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    return *this;
  }
  ~FileDescriptor() {
    if (*this) close(descriptor_);
  }

  int Get() const { return descriptor_; }
  // Zero is a valid descriptor; a negative one, such as a failed open's -1, is never closed.
  explicit operator bool() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

}  // namespace kivo
