#include "screens/popups/reward_popup.h"

#include "engine/motion/tween.h"
#include "engine/text/text.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/layout_group.h"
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

// Between the title and the close button, the cards stand around the popup's centre; over a chest they hang from
// under the title, and the chest takes what is left, down to a share of its size before the cards give up some of
// theirs.
constexpr float kCardsWidth = 1040;
constexpr float kGapOverChest = 60;  // at the chest's full size
constexpr float kSmallestChest = 0.65f;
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

// The cards stand in at least four columns and as many rows as they need, at their own size while they fit; more
// columns are taken only where they leave the cards larger.
struct CardFit {
  Vec2 size;  // at the cards' own size
  float scale = 0;
};

CardFit FitCards(const GridLayout& grid, int count, Vec2 room) {
  CardFit best;
  for (int columns = 4; columns <= std::max(count, 4); ++columns) {
    const Vec2 size = grid.SizeOf({columns, std::max((count + columns - 1) / columns, 1)});
    const float scale = std::min({1.f, room.x / size.x, room.y / size.y});
    if (scale > best.scale) best = {size, scale};
  }
  return best;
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
  PlaceCards();
}

void RewardPopup::PlaceCards() {
  const float top = At(titles_, 0, "The popup's titles")->Owner().Rectangle().OffsetMin().y;
  const float bottom = closeButton_->Rectangle().OffsetMax().y;

  Object& list = listController_->Owner();
  const GridLayout& grid = list.Get<GridLayout>();
  Vec2 room{kCardsWidth, 2 * std::min(top, -bottom)};
  float chestColumn = 0;  // the chest and the gap above it, at full size
  if (currentChest_) {
    chestColumn = kGapOverChest + currentChest_->Owner().Rectangle().Size().y;
    room.y = top - bottom - kSmallestChest * chestColumn;
  }
  const CardFit fit = FitCards(grid, listController_->Length(), room);
  list.Rectangle().SetSize(fit.size);
  list.SetLocalScale(fit.scale);
  if (!currentChest_) return list.Rectangle().SetAnchoredPosition({0, 0});

  // Up to two rows, the cards keep the middle of that much room; more push the chest down.
  const float cardsHeight = std::max(fit.size.y * fit.scale, grid.SizeOf({1, 2}).y);
  const float cardsBottom = top - cardsHeight;
  list.Rectangle().SetAnchoredPosition({0, top - cardsHeight / 2});
  Object& chest = currentChest_->Owner();
  const float chestScale = std::min(1.f, (cardsBottom - bottom) / chestColumn);
  chest.SetLocalScale(chestScale);
  chest.Rectangle().SetAnchoredPosition({chest.Rectangle().AnchoredPosition().x,
                                         cardsBottom - chestScale * (chestColumn - chest.Rectangle().Size().y / 2)});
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
