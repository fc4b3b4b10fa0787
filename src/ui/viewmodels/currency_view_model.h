// A currency's counter. It shows the stored amount less the coins still flying to it, so it grows as they land.
#pragma once

#include "ecs/listeners.h"
#include "entities/listeners.h"
#include "ui/binding/view_model.h"

namespace kivo {

// The amount that a counter shows now.
double ShownCurrencyAmount(const std::string& currencyId);

class CurrencyViewModel final : public ViewModelBase, public ICurrencyListener {
 public:
  static void Describe(Class<CurrencyViewModel>& c);

  void Initialize(const Value& arg) override;
  void Destroy() override;
  void OnCurrency(MetaEntity&, double) override { Refresh(); }

  const std::string& GetCurrency() const { return currencyId_; }
  void OpenShop();
  void ShowFloatingText();

 private:
  void Refresh();

  std::string currencyId_;
  std::string amount_;
  Subscription changes_;
  Connection coinCreated_, coinReached_;
};

}  // namespace kivo
