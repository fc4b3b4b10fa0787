/*
 * Gathers hardware facts from sysfs and system calls, keeps the player's random id, and judges the
 * network from the list of interfaces. Files that are missing or hold no number are no error: the
 * small readers return an empty line or 0, and ReadDeviceInfo then keeps the defaults of
 * DeviceInfo or reports 0.
 */
#include "platform/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <memory>

#include "core/singleton.h"
#include "platform/crypto.h"
#include "platform/preferences.h"

namespace kivo {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kMegabyte = 1 << 20;

// Empty when the file is missing.
std::string FirstLine(const fs::path& file) {
  std::string line;
  std::getline(std::ifstream(file), line);
  return line;
}

std::int64_t NumberIn(const fs::path& file) {
  const std::string line = FirstLine(file);
  std::int64_t number = 0;
  // Reads the leading digits and ignores what follows; without digits the number stays 0.
  std::from_chars(line.data(), line.data() + line.size(), number);
  return number;
}

void ReadBattery(const fs::path& supplies, DeviceInfo& info) {
  // With an error code, a missing folder gives an empty loop instead of an exception.
  std::error_code noSupplies;
  for (const fs::path& supply : fs::directory_iterator(supplies, noSupplies)) {
    // A wireless mouse has a battery too; its scope is "Device".
    if (FirstLine(supply / "type") != "Battery" || FirstLine(supply / "scope") == "Device") continue;
    // The kernel gives a percentage, so 87 becomes 0.87. With several batteries, the last one
    // listed wins.
    info.batteryLevel = static_cast<float>(NumberIn(supply / "capacity")) / 100;
    const std::string status = FirstLine(supply / "status");
    if (!status.empty()) info.batteryStatus = status == "Not charging" ? "NotCharging" : status;
  }
}

std::string OperatingSystem() {
  utsname system{};
  uname(&system);
  return std::string(system.sysname) + " " + system.release;
}

}  // namespace

DeviceInfo ReadDeviceInfo(const fs::path& sysfs) {
  DeviceInfo info;
  ReadBattery(sysfs / "class/power_supply", info);
  if (std::string model = FirstLine(sysfs / "class/dmi/id/product_name"); !model.empty()) info.model = std::move(model);
  info.operatingSystem = OperatingSystem();
  info.graphicsMemoryMegabytes =
      static_cast<int>(NumberIn(sysfs / "class/drm/card0/device/mem_info_vram_total") / kMegabyte);
  // Multiplied before dividing, as a page is smaller than a megabyte: 4194304 pages of 4096 bytes
  // give 16384.
  info.systemMemoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte);
  return info;
}

std::string DeviceUniqueIdentifier() {
  constexpr auto kKey = "device_id";
  Preferences& preferences = Singleton<Preferences>();
  // Made only once; later calls return the stored id.
  if (!preferences.HasKey(kKey)) preferences.SetString(kKey, Guid::NewRandom().ToString());
  return preferences.GetString(kKey);
}

NetworkReachability GetNetworkReachability() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return NetworkReachability::NotReachable;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> release(first, freeifaddrs);

  auto best = NetworkReachability::NotReachable;
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An entry may come without an address, and other address families, such as the link layer's,
    // do not show that the interface can reach an IP network.
    const bool hasAddress =
        entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
    if (!hasAddress || (entry->ifa_flags & IFF_LOOPBACK) || !(entry->ifa_flags & IFF_RUNNING)) continue;
    // Linux's predictable interface names start with "ww" for mobile broadband.
    const bool isModem = std::string_view(entry->ifa_name).starts_with("ww");
    // A local network outranks a modem, so it ends the search, while a modem is only remembered:
    // wwan0 followed by eth0 still gives ViaLocalAreaNetwork.
    if (!isModem) return NetworkReachability::ViaLocalAreaNetwork;
    best = NetworkReachability::ViaCarrierDataNetwork;
  }
  return best;
}

}  // namespace kivo
