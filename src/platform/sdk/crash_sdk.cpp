/*
 * Writes breadcrumbs and exceptions to one crash report, in the order they happen, and turns the
 * current call stack into text. A separate check tells whether the data folder can be written to.
 */
#include "platform/sdk/crash_sdk.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>

#include "core/app_info.h"
#include "core/singleton.h"
#include "platform/local_reports.h"

namespace kivo {
namespace {

// The function's name where the program exports it; else its file and offset, which addr2line can look up.
std::string DescribeCall(const void* address) {
  Dl_info info{};
  // The address lies in no loaded module, so the bare number has to do.
  if (!dladdr(address, &info)) return fmt::format("{}", address);
  if (!info.dli_sname) {
    // Counted from where the module was loaded, so it is the same in every run: 0x5234 in a module
    // loaded at 0x5000 gives 0x234.
    const auto offset = static_cast<const char*>(address) - static_cast<const char*>(info.dli_fbase);
    return fmt::format("{}+{:#x}", std::filesystem::path(info.dli_fname).filename().string(), offset);
  }
  // The demangler allocates its result with malloc, hence std::free. It returns null for names
  // that are not mangled C++, such as main, and those are used as they are.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, nullptr),
                                                    std::free);
  return name ? name.get() : info.dli_sname;
}

}  // namespace

std::future<DependencyStatus> SdkApp::CheckAndFixDependencies() {
  // The path is copied before the thread starts. A future from std::async waits in its destructor,
  // so a caller that drops it blocks until the check is done.
  return std::async(std::launch::async, [folder = Singleton<AppInfo>().dataPath] {
    const bool usable = folder.empty() || access(folder.c_str(), W_OK) == 0;
    return usable ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
  });
}

void CrashSdk::LogBreadcrumb(const std::string& message) {
  Singleton<LocalReports>().Append(kReport, "log", Json::Object({{"message", message}}));
}

void CrashSdk::LogException(const std::string& message, const std::string& stackTrace) {
  LocalReports& reports = Singleton<LocalReports>();
  reports.Append(kReport, "exception",
                 Json::Object({{"message", message}, {"stack_trace", stackTrace}, {"keys", keys_}}));
  reports.Flush();
}

std::string CurrentStackTrace() {
  std::array<void*, 64> calls{};
  // In a stack deeper than 64 calls, the outermost ones are left out.
  const int depth = backtrace(calls.data(), calls.size());
  std::string trace;
  for (const void* call : std::span(calls.data(), depth)) trace += DescribeCall(call) + '\n';
  return trace;
}

}  // namespace kivo
