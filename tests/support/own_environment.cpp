// The tests' program runs without the XDG folders of whoever started it: they are the person's own, where the game
// would find their farm and the libraries that the tests load read their settings and keep their caches. Each then
// takes its default under the home.
#include <cstdlib>

namespace kivo {
namespace {

[[maybe_unused]] const bool kWithoutPersonalFolders = [] {
  for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
    unsetenv(name);
  return true;
}();

}  // namespace
}  // namespace kivo
