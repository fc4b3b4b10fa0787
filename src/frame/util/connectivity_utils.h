// The state of the network, in a word.
#pragma once

#include "platform/device.h"

namespace kivo::ConnectivityUtils {

inline std::string GetConnectivity() {
  switch (GetNetworkReachability()) {
    case NetworkReachability::NotReachable: return "Offline";
    case NetworkReachability::ViaCarrierDataNetwork: return "Network";
    case NetworkReachability::ViaLocalAreaNetwork: return "Wifi";
  }
  return "unknown";
}

}  // namespace kivo::ConnectivityUtils
