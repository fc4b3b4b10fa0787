// The faults that the entity framework reports. Each leaves contexts, groups and indexes consistent.
#pragma once

#include "core/error.h"

namespace kivo {

struct EntityError : Error {
  using Error::Error;
};

struct MissingComponentError : EntityError {
  using EntityError::EntityError;
};

struct DuplicateComponentError : EntityError {
  using EntityError::EntityError;
};

// A change to an entity that has been destroyed.
struct DisabledEntityError : EntityError {
  using EntityError::EntityError;
};

// Several entities where at most one may be.
struct SingleEntityError : EntityError {
  using EntityError::EntityError;
};

// A second entity under a key of a primary index, or an index that does not exist.
struct EntityIndexError : EntityError {
  using EntityError::EntityError;
};

}  // namespace kivo
