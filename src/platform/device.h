// Facts about the computer the game runs on.
#pragma once

#include <filesystem>
#include <string>

namespace kivo {

struct DeviceInfo {
  float batteryLevel = -1;                // 0 to 1; -1 without a battery.
  std::string batteryStatus = "Unknown";  // Or "Charging", "Discharging", "NotCharging", "Full".
  std::string model = "Unknown";
  std::string type = "Desktop";
  std::string operatingSystem;
  int graphicsMemoryMegabytes = 0;  // 0 when the driver does not tell.
  int systemMemoryMegabytes = 0;
};

// `sysfs` is where the kernel describes the hardware.
DeviceInfo ReadDeviceInfo(const std::filesystem::path& sysfs = "/sys");

// A random id kept in the stored preferences. It says nothing about the machine, and goes with the player's data.
std::string DeviceUniqueIdentifier();

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// Whether any network interface but loopback is up. Sends nothing.
NetworkReachability GetNetworkReachability();

}  // namespace kivo
