/*
 * Turns a reflected record into JSON text and back; whatever fails is logged and thrown again as a
 * BackendException whose code tells writing from reading.
 */
#include "services/app/backend/serialization_option.h"

#include "core/log.h"
#include "services/app/backend/backend_exception.h"

namespace kivo {

std::string JsonSerializationOption::SerializeObject(Reflected obj) const {
  try {
    return obj.Write().Dump();
  } catch (const std::exception& error) {
    Log::Error("Serialization Failure: {0}. Error: {1}", obj.Info().name, error.what());
    throw BackendException(ErrorCodes::JsonSerialization, error.what());
  }
}

void JsonSerializationOption::DeserializeObject(const std::string& text, Reflected into) const {
  try {
    // Parsing and filling share one try block, so an exception from either ends in the same
    // JsonDeserialization code.
    into.Read(Json::Parse(text), {});
  } catch (const std::exception& error) {
    Log::Error("DeSerialization Failure: {0}. Error: {1}", text, error.what());
    throw BackendException(ErrorCodes::JsonDeserialization, error.what());
  }
}

}  // namespace kivo
