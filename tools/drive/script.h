// The driver's script language; see README.md.
#pragma once

#include <iosfwd>

namespace kivo {

class Driver;

// The error of a failed command names its line.
void RunScript(Driver& driver, std::istream& script, std::ostream& output);

}  // namespace kivo
