// How the backend client turns described records into request bodies, and answers into records.
#pragma once

#include <string>

#include "core/class_info.h"

namespace kivo {

// Failures are logged and leave as a BackendException.
class ISerializationOption {
 public:
  virtual ~ISerializationOption() = default;
  virtual std::string ContentType() const = 0;
  virtual std::string SerializeObject(Reflected obj) const = 0;
  virtual void DeserializeObject(const std::string& text, Reflected into) const = 0;
};

class JsonSerializationOption final : public ISerializationOption {
 public:
  std::string ContentType() const override { return "application/json"; }
  std::string SerializeObject(Reflected obj) const override;
  void DeserializeObject(const std::string& text, Reflected into) const override;
};

}  // namespace kivo
