// The one error of backend requests: a code from the table below or from the server, a message, and maybe a detail.
#pragma once

#include <optional>
#include <string>

#include "core/error.h"

namespace kivo {

namespace ErrorCodes {

struct Entry {
  const char* code;
  const char* msg;
};

inline constexpr Entry Server{"1000", ""};
inline constexpr Entry JsonSerialization{"2000", "Json Serialization Error"};
inline constexpr Entry JsonDeserialization{"2001", "Json Deserialization Error"};
inline constexpr Entry RequestConnection{"2002", "Couldn't send request."};
inline constexpr Entry Request{"2003", "Couldn't send request."};
inline constexpr Entry RequestConnectionTimeout{"2004", "Couldn't send request. Timeout."};

}  // namespace ErrorCodes

class BackendException : public Error {
 public:
  using Text = std::optional<std::string>;

  BackendException(Text code, std::string msg, Text detail = {})
      : Error("Code: {}, Msg: {}{}", code.value_or(""), msg, detail ? ", Detail: " + *detail : ""),
        code_(std::move(code)),
        msg_(std::move(msg)),
        detail_(std::move(detail)) {}

  BackendException(ErrorCodes::Entry entry, std::string detail)
      : BackendException(entry.code, entry.msg, std::move(detail)) {}

  const Text& Code() const { return code_; }  // absent when the server's answer had none
  const std::string& Msg() const { return msg_; }
  const Text& Detail() const { return detail_; }

 private:
  Text code_;
  std::string msg_;
  Text detail_;
};

}  // namespace kivo
