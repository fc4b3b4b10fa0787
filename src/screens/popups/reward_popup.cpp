#include "screens/popups/reward_popup.h"

#include "engine/motion/tween.h"
#include "engine/text/text.h"
#include "engine/widgets/layout.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/pools/list_controller.h"
#include "frame/services/game_services.h"
#include "frame/view/sprite_loader.h"
#include "services/game/effect_handler_service.h"
#include "ui/animation/reward_chest_animation.h"
#include "ui/viewmodels/reward_view_model.h"

namespace kivo {
namespace {

constexpr float kCardFlight = 0.2f;
constexpr float kListLiftOverChest = 300;
constexpr float kChestOpensInFull = 2;  // after that, a tap closes even while cards still come

// The template's chests are: default, shop, level, set, plot.
int ChestIndexFor(std::string_view type) {
  for (const auto& [word, index] : {std::pair("set", 3), {"level", 2}, {"shop", 1}, {"plot", 4}}) {
    if (type.find(word) != std::string_view::npos) return index;
  }
  return 0;
}

std::string BoxImageOf(const RewardPopupProperties& reward) {
  if (reward.type.empty() || !ConfigManager::HasConfig(reward.boxId)) return {};
  return ConfigManager::GetConfig(reward.boxId)->info().image;
}

// The list has room for two rows of four. More cards make it wider and smaller, until they fit.
void FitCards(Object& list, int count) {
  constexpr Vec2 kRoom{1040, 720};
  int columns = 4;
  while (columns * (columns / 2) < count) columns += 2;
  const float scale = 4.f / static_cast<float>(columns);
  list.Rectangle().SetSize(kRoom / scale);
  list.SetLocalScale(scale);
}

}  // namespace

void RewardPopup::Describe(Class<RewardPopup>& c) {
  c.Base<UIPopup>();
  c.Field("titles", &RewardPopup::titles_);
  c.Field("listController", &RewardPopup::listController_);
  c.Field("closeButton", &RewardPopup::closeButton_);
  c.Property("Name", &RewardPopup::name_);
  c.Property("Description",
             [](RewardPopup& popup) { return popup.HasProperties() ? popup.Properties().description : ""; });
  c.Property("BoxImage1", [](RewardPopup& popup) { return popup.boxImages_[0]; });
  c.Property("BoxImage2", [](RewardPopup& popup) { return popup.boxImages_[1]; });
  c.Property("BoxImage3", [](RewardPopup& popup) { return popup.boxImages_[2]; });
  c.Action("ClosePopup", &RewardPopup::ClosePopup);
}

// A second reward while one is shown: the first flies home, and the opening starts over.
void RewardPopup::OnPropertiesSet() {
  if (!IsActive() || IsDisappearing()) return;
  OnBeforeDisappear();
  OnBeforeAppear();
  OnAfterEnabled();
  OnAfterAppear();
}

void RewardPopup::OnBeforeAppear() {
  isOpened_ = false;
  closeButton_->SetActive(false);
  name_ = Properties().title;
  OnPropertyChanged("Name", "Description");
  ChooseChest();
  MakeCards();
}

void RewardPopup::OnAfterEnabled() {
  for (const Ref<Text>& title : titles_) title->SetAlpha(0);
  presenting_ = StartRoutine(Present());
}

void RewardPopup::OnAfterAppear() {
  for (const Ref<Text>& title : titles_) FanOut(*title);
}

void RewardPopup::OnBeforeDisappear() {
  presenting_.Stop();
  markingOpened_.Stop();
  for (int i = 0; i < listController_->Length(); ++i)
    listController_->Item(i).Instance().Get<RewardViewModel>().Collect();
}

void RewardPopup::OnAfterDisappear() { listController_->ClearList(); }

void RewardPopup::ClosePopup() {
  if (isOpened_) return Close();
  presenting_.Stop();
  markingOpened_.Stop();
  if (currentChest_) currentChest_->Open();
  while (revealed_ < listController_->Length()) Reveal(revealed_++, /*animate=*/false);
  closeButton_->SetActive(true);
  isOpened_ = true;
}

void RewardPopup::ChooseChest() {
  const std::vector<RewardChestAnimation*> chests = Owner().FindAllInChildren<RewardChestAnimation>(Include::Inactive);
  for (RewardChestAnimation* chest : chests) chest->Owner().SetActive(false);
  const std::string image = BoxImageOf(Properties());
  currentChest_ = image.empty() ? nullptr : At(chests, ChestIndexFor(Properties().type), "The popup's chests");
  listController_->Owner().Rectangle().SetAnchoredPosition({0, currentChest_ ? kListLiftOverChest : 0});
  if (!currentChest_) return;
  for (int i = 0; Sprite & sprite : boxImages_) sprite = SpriteLoader::GetSprite(image + std::to_string(++i));
  currentChest_->Owner().SetActive(true);
}

void RewardPopup::MakeCards() {
  listController_->ClearList();
  revealed_ = 0;
  for (int kind = 0; const RewardDataMap* rewards : {&Properties().currencies, &Properties().birds}) {
    for (const RewardEntry& entry : *rewards) {
      ListElementHandle& card = listController_->AddElementWithIndex(kind);
      card.OnDestroy([](Object& instance) { instance.Get<RewardViewModel>().Destroy(); });
      card.Instance().Get<RewardViewModel>().Initialize(entry);
      card.Instance().Child(0).SetActive(false);
    }
    ++kind;
  }
  FitCards(listController_->Owner(), listController_->Length());
}

Routine RewardPopup::Present() {
  if (currentChest_) {
    currentChest_->Appear();
    co_await Seconds(0.5f);
    currentChest_->Open();
    markingOpened_ = StartRoutine(MarkOpenedAfter(kChestOpensInFull));
  }
  GameServices::EffectHandler().PlayAudio(Constants::Effects::BOX_OPEN);
  co_await Seconds(currentChest_ ? 0.5f : 0.2f);
  co_await DealCards();
  // The last cards are still counting up.
  co_await Seconds(kCardFlight * static_cast<float>(listController_->Length()));
  closeButton_->SetActive(true);
  isOpened_ = true;
}

Routine RewardPopup::MarkOpenedAfter(float seconds) {
  co_await Seconds(seconds);
  isOpened_ = true;
}

Routine RewardPopup::DealCards() {
  while (revealed_ < listController_->Length()) {
    Reveal(revealed_++, /*animate=*/true);
    co_await Seconds(kCardFlight + Constants::Level::REWARD_ANIMATION);
  }
}

void RewardPopup::Reveal(int card, bool animate) {
  RewardViewModel& reward = listController_->Item(card).Instance().Get<RewardViewModel>();
  Object& container = reward.Owner().Child(0);
  Layout::RebuildPending();
  container.SetPosition(Vec2((currentChest_ ? currentChest_->SpawnPoint() : Owner()).Position()));
  container.SetLocalScale(0);
  container.SetActive(true);
  Tweens::LocalMove(container, {0, 0}, kCardFlight);
  Tweens::Scale(container, 1, kCardFlight);
  if (animate)
    Tweens::After(reward, kCardFlight, [&reward] { reward.AnimateContent(true); });
  else
    reward.AnimateContent(false);
}

// The letters spring up into an arch, from the middle outwards.
void RewardPopup::FanOut(Text& title) {
  constexpr float kArchHeight = 100, kDegreesPerLetter = 3, kDelayPerLetter = 0.05f, kSeconds = 0.7f, kPeriod = 0.6f;
  Tweens::KillAll(title);
  title.SetText(' ' + name_ + ' ');
  title.SetAlpha(1);
  const float middle = static_cast<float>(title.CharacterCount() / 2);
  for (int i = 0; i < title.CharacterCount(); ++i) {
    const float side = middle - static_cast<float>(i);
    const float delay = std::abs(side) * kDelayPerLetter;
    title.Pose(i) = {.offset = {0, -1}, .scale = 0, .rotation = kDegreesPerLetter * side};
    const float height = Easing::QuadOut(0, kArchHeight, (middle - std::abs(side)) / middle);
    Tweens::Number(title, -1, height, kSeconds, [&title, i](float y) { title.Pose(i).offset.y = y; })
        .Ease(Tweens::ElasticOut(1, kPeriod))
        .Delay(delay);
    Tweens::Number(title, 0, 1, kSeconds, [&title, i](float scale) { title.Pose(i).scale = scale; })
        .Ease(Tweens::ElasticOut(2, kPeriod))
        .Delay(delay);
  }
}

}  // namespace kivo
