/*
 * Feeds the event widgets from one event's meta entity and its config. InGameEventViewModel copies
 * what stays fixed when it is initialised, then listens: a status or level change refreshes
 * everything, an XP change only the progress, and the frame update keeps the countdown moving.
 * Taps open popups, enter the event's world or set flags on the event's entity.
 * InGameEventsViewModel decides which child events are visible, and EventRewardViewModel derives a
 * row's state from its own level and the player's.
 */
#include "shop/seasons/in_game_event_view_models.h"

#include "engine/object/time.h"
#include "entities/contexts.h"
#include "frame/config/config_manager.h"
#include "frame/constants.h"
#include "frame/services/app_services.h"
#include "frame/services/engine_host_service.h"
#include "frame/util/color_utils.h"
#include "frame/util/time_helper.h"
#include "meta/level/player_level_extensions.h"
#include "meta/worlds/world_extensions.h"
#include "screens/popups/properties/event_end_popup_properties.h"
#include "screens/popups/properties/event_info_popup_properties.h"
#include "screens/popups/properties/event_teaser_popup_properties.h"
#include "screens/popups/ui_views.h"
#include "services/game/theme_color_helper.h"
#include "shop/seasons/in_game_event_helper.h"
#include "ui/framework/ui_control_module.h"

namespace kivo {
namespace {

using namespace InGameEventHelper;
using Status = InGameEventStatus;

template <class Properties>
void ShowFor(const UIPopupShortcut<Properties>& popup, const std::string& eventId) {
  popup.Show([&](Properties& properties) { properties.eventId = eventId; });
}

}  // namespace

void InGameEventViewModel::Describe(Class<InGameEventViewModel>& c) {
  using Self = InGameEventViewModel;
  c.Base<ViewModelBase>();
  c.Field("eventId", &Self::eventId_);
  c.Property("Id", &Self::id_);
  c.Property("Name", &Self::name_);
  c.Property("Description", &Self::description_);
  c.Property("Status", &Self::status_);
  c.Property("IsLocked", &Self::isLocked_);
  c.Property("IsBeingPlayed", &Self::isBeingPlayed_);
  c.Property("RemainingTime", &Self::remainingTime_);
  c.Property("RemainingTimeSeconds", &Self::remainingTimeSeconds_);
  c.Property("WorldId", &Self::worldId_);
  c.Property("UnlockLevel", &Self::unlockLevel_);
  c.Property("Duration", &Self::duration_);
  // Worked out from worldId_ on each read, so Initialize has to announce it together with WorldId.
  c.Property("IsDefaultWorld", [](Self& self) { return self.worldId_ == Constants::World::DEFAULT_WORLD; });
  c.Property("Level", &Self::level_);
  c.Property("TotalLevel", &Self::totalLevel_);
  c.Property("Xp", &Self::xp_);
  c.Property("RequiredXp", &Self::requiredXp_);
  c.Property("IsEventCompleted", [](Self& self) { return self.level_ >= self.totalLevel_; });
  c.Property("RewardImage", [](Self& self) { return self.reward_.image; });
  c.Property("RewardAmount", [](Self& self) { return self.reward_.amount; });
  c.Property("Color", &Self::color_);
  c.Action("OpenInGameEventTeaserPopup", &Self::OpenInGameEventTeaserPopup);
  c.Action("OpenInGameEventInfoPopup", &Self::OpenInGameEventInfoPopup);
  c.Action("OnEnterWorld", &Self::OnEnterWorld);
  c.Action("OnEventCollect", &Self::OnEventCollect);
}

void InGameEventViewModel::Initialize(const Value& arg) {
  id_ = eventId_.empty() ? arg.ToText() : eventId_;
  // An id without an entity stops here: no listener is made and event_ stays unset, which OnUpdate
  // tests before it touches the countdown.
  if (!ConfigManager::HasMetaEntity(id_)) return;
  event_ = ConfigManager::GetMetaEntity(id_);
  const ConfigEntity& config = *ConfigManager::GetConfig(id_);
  name_ = config.info().name;
  description_ = config.info().description;
  duration_ = config.inGameEventConfig().duration;
  worldId_ = config.inGameEventConfig().worldId;
  totalLevel_ = GetTotalLevelOfEvent(id_);
  color_ = ColorUtils::HexToColor(
      ThemeColorHelper::GetCurrencyButtonTheme(WorldHelper::GetWorldCurrency(worldId_))->themeColor().color3);
  OnPropertyChanged("Id", "Name", "Description", "Duration", "Color", "WorldId", "IsDefaultWorld", "TotalLevel");

  // The callbacks compare with id_ and dereference event_, so both are set before the listeners
  // are added.
  metaListener_ = MetaCtx().CreateEntity();
  metaListener_->AddAnyInGameEventStatusListener(this);
  metaListener_->AddAnyPlayerLevelListener(this);
  metaListener_->AddAnyCurrencyListener(this);
  UpdateContent();
}

void InGameEventViewModel::Destroy() {
  // The listeners go before the event reference, because UpdateContent uses event_ without a
  // check.
  metaListener_.Reset();
  event_ = {};
}

void InGameEventViewModel::UpdateContent() {
  status_ = event_->inGameEventStatus().value;
  isLocked_ = event_->hasLevelCompletedEventTrigger();
  unlockLevel_ = isLocked_ ? event_->levelCompletedEventTrigger().level : 0;
  isBeingPlayed_ = IsBeingPlayed(*event_);
  OnPropertyChanged("Status", "IsLocked", "UnlockLevel", "IsBeingPlayed");
  // The order matters: the countdown reads status_, and the reward below needs the level_ that
  // UpdateProgress sets.
  UpdateProgress();
  UpdateCountdown();
  // Levels count from 1 and rewards from 0. With 10 reward functions, level 10 previews index 9,
  // while level 11 returns here and leaves reward_ as it was.
  if (level_ > std::ssize(GetConfig(id_).rewardFunctions)) return;
  reward_ = RewardPreview::Of(PreviewReward(*event_, level_ - 1));
  OnPropertyChanged("RewardAmount", "RewardImage");
}

void InGameEventViewModel::UpdateProgress() {
  // The level and XP shown are the event's own metrics, not the live values whose change led here.
  // RecordProgress is called on the event before they are read.
  RecordProgress(*event_);
  level_ = event_->eventMetrics().data.playerLevel;
  xp_ = event_->eventMetrics().data.xp;
  requiredXp_ = PlayerLevelHelper::GetRequiredXpToLevelUp(level_, worldId_);
  OnPropertyChanged("Level", "Xp", "RequiredXp", "IsEventCompleted");
}

void InGameEventViewModel::OnUpdate() {
  timer_ += Time::Delta();
  // A started event refreshes every 0.1 seconds, and any other status once a second.
  if (event_ && timer_ >= (status_ == Status::Started ? 0.1f : 1.f)) UpdateCountdown();
}

void InGameEventViewModel::UpdateCountdown() {
  // Reset before the status test. Otherwise an Ended event would come back here every frame once
  // its first second had passed.
  timer_ = 0;
  if (status_ != Status::Started && status_ != Status::NotStarted) return;
  const EventMetricsData& metrics = event_->eventMetrics().data;
  const DateTime target = status_ == Status::Started ? metrics.expireDate : metrics.startDate;
  remainingTimeSeconds_ = (target - DateTime::UtcNow()).TotalSeconds();
  // An overdue target is clamped to 0 and one second is added: 4.2 seconds left are formatted as
  // 5.2, and 3 seconds overdue as 1. remainingTimeSeconds_ keeps the raw value, which can be
  // negative.
  SetProperty(remainingTime_, TimeHelper::FormatTimeChars(std::max(remainingTimeSeconds_, 0.0) + 1, true, 2),
              "RemainingTime");
}

void InGameEventViewModel::OnAnyInGameEventStatus(MetaEntity& entity, InGameEventStatus /*value*/) {
  // The listener hears the status changes of other events too, so those are dropped here.
  if (entity.uniqueId().id == id_) UpdateContent();
}

void InGameEventViewModel::OnAnyCurrency(MetaEntity& entity, double /*amount*/) {
  if (entity.uniqueId().id == Constants::Currency::XP) UpdateProgress();
}

void InGameEventViewModel::OpenInGameEventTeaserPopup() {
  SendFunnelStep(*event_, "clicked");
  // Ended is tested first, so a player who has already entered the event still gets the end popup
  // instead of the world.
  if (event_->inGameEventStatus().value == Status::Ended)
    ShowFor(UIViews::EventEnd, id_);
  else if (event_->eventMetrics().data.isEnteredToEvent)
    OnEnterWorld();
  else
    ShowFor(UIViews::EventTeaser, id_);
}

void InGameEventViewModel::OpenInGameEventInfoPopup() { ShowFor(UIViews::EventInfo, id_); }

// In these two the popups go last: closing the one that this view model is in releases the event.
void InGameEventViewModel::OnEnterWorld() {
  // From now on a tap on the running event goes straight to its world and skips the teaser.
  event_->eventMetrics().data.isEnteredToEvent = true;
  WorldHelper::EnterWorld(worldId_);
  UIManager::GetModule<UIControlModule>()->HideAllPopups();
}

void InGameEventViewModel::OnEventCollect() {
  event_->setDisableInGameEvent(true);
  UIManager::GetModule<UIControlModule>()->HideAllPopups();
}

void InGameEventsViewModel::Initialize(const Value& /*arg*/) {
  metaListener_ = MetaCtx().CreateEntity();
  metaListener_->AddAnyInGameEventStatusListener(this);
  UpdateContent();
}

void InGameEventsViewModel::UpdateContent() {
  // The pass runs three frames after the request, so it reads each status as it is then, not as it
  // was when the change was announced.
  AppServices::EngineHost().DelayedCallByFrame(*this, 3, [this] {
    // Inactive children must be included, or an event hidden by an earlier pass could not be shown
    // again.
    for (InGameEventViewModel* child : Owner().FindAllInChildren<InGameEventViewModel>(Include::Inactive)) {
      const MetaEntityRef event = MetaCtx().GetEntityWithUniqueId(child->GetEventId());
      child->Owner().SetActive(event && event->inGameEventStatus().value != Status::Disabled);
    }
  });
}

void EventRewardViewModel::Describe(Class<EventRewardViewModel>& c) {
  using Self = EventRewardViewModel;
  c.Base<ViewModelBase>();
  c.Property("Level", &Self::level_);
  // Exactly one of these three holds for a row. At player level 4, row 3 is completed, row 4
  // active and row 5 locked.
  c.Property("IsLocked", [](Self& row) { return row.level_ > row.playerLevel_; });
  c.Property("IsActive", [](Self& row) { return row.level_ == row.playerLevel_; });
  c.Property("IsCompleted", [](Self& row) { return row.level_ < row.playerLevel_; });
  // False for levels 1, 6 and 11, true for 2 to 5 and 7 to 10.
  c.Property("CanShowLine", [](Self& row) { return row.level_ % 5 != 1; });  // the track has five to a line
  c.Property("Amount", [](Self& row) { return row.reward_.amount; });
  c.Property("Image", [](Self& row) { return row.reward_.image; });
  c.Property("IsLastItem", &Self::isLastItem_);
}

void EventRewardViewModel::SetContent(int lvl, int playerLevel, const std::string& rewardId, double rewardAmount,
                                      bool isLastItem) {
  // Both levels are stored before the notification, since the row's state is computed from them
  // when it is read.
  level_ = lvl;
  playerLevel_ = playerLevel;
  isLastItem_ = isLastItem;
  reward_ = RewardPreview::Of(rewardId, rewardAmount);
  OnPropertyChanged("Level", "IsLocked", "IsActive", "IsCompleted", "CanShowLine", "Amount", "Image", "IsLastItem");
}

}  // namespace kivo
