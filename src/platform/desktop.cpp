/*
 * Hands links and notices to the desktop's own tools through the connected launcher; without one,
 * both calls return false.
 */
#include "platform/desktop.h"

#include <algorithm>

#include "core/singleton.h"

namespace kivo {
namespace {

bool IsWebLink(const std::string& url) {
  // Unsigned, or the bytes of UTF-8 letters could be negative and count as control characters.
  const auto isControl = [](unsigned char c) { return c < ' '; };
  return (url.starts_with("https://") || url.starts_with("http://")) && std::ranges::none_of(url, isControl);
}

}  // namespace

bool Desktop::OpenUrl(const std::string& url) const {
  return launcher_ && IsWebLink(url) && launcher_({"xdg-open", url});
}

bool Desktop::ShowNotice(const std::string& title, const std::string& body) const {
  // After "--" a title that starts with a dash is not read as an option.
  return launcher_ && launcher_({"notify-send", "--", title, body});
}

void OpenUrl(const std::string& url) { Singleton<Desktop>().OpenUrl(url); }

}  // namespace kivo
