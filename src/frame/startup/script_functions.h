// The one list of the functions that scripts can call. They must be known before any data file is read.
#pragma once

namespace kivo {

void RegisterScriptFunctions();

}  // namespace kivo
