#include "screens/panels/save_notice.h"

#include "core/singleton.h"
#include "frame/save/save_health.h"

namespace kivo {

void SaveNoticeViewModel::Describe(Class<SaveNoticeViewModel>& c) {
  c.Base<ViewModelBase>();
  c.Property("IsShown", &SaveNoticeViewModel::IsShown);
  c.Property("Failure", &SaveNoticeViewModel::Failure);
}

void SaveNoticeViewModel::Initialize(const Value& /*arg*/) {
  Destroy();
  Singleton<SaveHealth>().FailureChanged.Connect(*this, [this] { OnPropertyChanged("IsShown", "Failure"); });
  OnPropertyChanged("IsShown", "Failure");
}

void SaveNoticeViewModel::Destroy() {
  if (SaveHealth* health = FindSingleton<SaveHealth>()) health->FailureChanged.Disconnect(*this);
}

bool SaveNoticeViewModel::IsShown() const { return !Failure().empty(); }

std::string SaveNoticeViewModel::Failure() const {
  const SaveHealth* health = FindSingleton<SaveHealth>();
  return health ? health->Failure() : std::string();
}

}  // namespace kivo
