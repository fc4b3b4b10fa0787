/*
 * Logs the file's path and shows it in a desktop notice; the file itself is neither opened nor
 * moved.
 */
#include "platform/share_sheet.h"

#include "core/log.h"
#include "core/singleton.h"
#include "platform/desktop.h"

namespace kivo {

void ShareFile(const std::filesystem::path& file, const std::string& subject, const std::string& text) {
  Log::Info("{} ({}) is in {}", subject, text, file.string());
  Singleton<Desktop>().ShowNotice(subject, fmt::format("{}\nSaved as {}", text, file.string()));
}

}  // namespace kivo
