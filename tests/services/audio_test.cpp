/*
 * Plugs a recording AudioOutput into Speakers and checks the voices that the audio and effect
 * services start and change. Voices are kept in the order they started and are not removed, so a
 * test finds one by its index, even after the services restart. The recorder has to be connected
 * before the services start, or their sounds would not reach it.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/object/resources.h"
#include "services/app/audio_service.h"
#include "services/app_services_fixture.h"
#include "services/game/effect_handler_service.h"

namespace kivo {
namespace {

constexpr auto kMusic = "Sounds/Music/Gameplay";
constexpr auto kTap = "Sounds/UI/UI-Tap";

struct Recorder final : AudioOutput {
  struct Voice {
    float pitch;
    bool loop;
    VoiceState state;
  };

  VoiceId Start(const AudioClip&, float pitch, bool loop, VoiceState state) override {
    // The id is the index plus one, which Change undoes: the first voice gets id 1 and sits at 0.
    voices.push_back({pitch, loop, state});
    return VoiceId{voices.size()};
  }
  void Change(VoiceId id, VoiceState state) override { voices.at(static_cast<size_t>(id) - 1).state = state; }

  std::vector<Voice> voices;
};

class AudioTest : public AppServicesTest {
 protected:
  AudioTest() {
    Singleton<Speakers>().Connect(std::make_unique<Recorder>());
    Start();
    StartEffects();
    Frames(6);
  }

  // The handler is built on the running services, so a test that restarts them has to call this
  // again before it uses effects_.
  void StartEffects() { effects_.emplace(AppServices::Audio(), AppServices::EngineHost()).OnInit(); }
  static std::vector<Recorder::Voice>& Voices() {
    return static_cast<Recorder&>(Singleton<Speakers>().Output()).voices;
  }

  std::optional<EffectHandlerService> effects_;
};

TEST_F(AudioTest, TheGameRegistersEverySoundThatShips) {
  const std::vector<std::string> sounds = Resources::List("Sounds", ".wav");
  // The fixed count keeps the loop from passing on an empty list, and has to change when a sound
  // is added.
  EXPECT_EQ(sounds.size(), 22u);
  for (const std::string& sound : sounds) EXPECT_TRUE(AppServices::Audio().PlayEffect(sound)) << sound;
  EXPECT_FALSE(AppServices::Audio().PlayEffect("Sounds/Missing"));
}

TEST_F(AudioTest, ARegisteredKeyPlaysPlainAndAtMostOnceInSixFrames) {
  std::vector<size_t> played;
  for (int frame = 0; frame <= 6; ++frame, Frames()) {
    effects_->PlayAudioFromGroup("Veggie-Pickup");
    effects_->PlayAudio(kTap, 0.5f, 2);
    played.push_back(Voices().size());
  }
  // Both keys sound in frame 0, are refused in frames 1 to 5 and sound again in frame 6, so the
  // count goes from 2 to 4. The 0.5 and 2 passed for the tap leave no trace.
  EXPECT_THAT(played, testing::ElementsAre(2, 2, 2, 2, 2, 2, 4));
  EXPECT_EQ(Voices().back().state.volume, 1);
  EXPECT_EQ(Voices().back().pitch, 1);
}

TEST_F(AudioTest, TheSwitchesActAtOnceAndLastToTheNextStart) {
  AppServices::Audio().PlayMusic(kMusic, 0.8f);
  AppServices::Audio().PlayEffect(kTap);
  AppServices::Audio().EnableEffects(false);
  EXPECT_EQ(Voices().at(0).state.volume, 0.8f);
  EXPECT_EQ(Voices().at(1).state.volume, 0);
  AppServices::Audio().EnableMusic(false);

  Restart();
  StartEffects();
  EXPECT_FALSE(AppServices::Audio().PlayEffect(kTap));
  EXPECT_TRUE(AppServices::Audio().PlayMusic(kMusic));
  EXPECT_TRUE(Voices().at(2).loop);
  // Music that is switched off still starts, looped and at volume 0, so switching it on only has
  // to raise the volume. An effect is refused outright.
  EXPECT_EQ(Voices().at(2).state.volume, 0);
  AppServices::Audio().EnableMusic(true);
  EXPECT_EQ(Voices().at(2).state.volume, 1);
}

TEST_F(AudioTest, ResumingTheApplicationLeavesPausedMusicPaused) {
  AppServices::Audio().PlayMusic(kMusic);
  engine.SetPaused(true);
  EXPECT_TRUE(Voices().at(0).state.paused);
  engine.SetPaused(false);
  EXPECT_FALSE(Voices().at(0).state.paused);

  effects_->ChapterUnlockEffect();
  engine.SetPaused(true);
  engine.SetPaused(false);
  // The unlock effect holds the music for about two seconds: 1.9 is within, 2.1 beyond. Resuming
  // the application in between must not end that hold early.
  Play(1.9f);
  EXPECT_TRUE(Voices().at(0).state.paused);
  Play(0.2f);
  EXPECT_FALSE(Voices().at(0).state.paused);
}

TEST_F(AudioTest, ThereAreOnlyAsManyEffectSourcesAsPitchesHeardAtOnce) {
  const auto effectSources = [] {
    const auto player = std::ranges::find(Object::Roots(), "Audio Player", &Object::Name);
    return (*player)->FindAllInChildren<AudioSource>().size() - 1;
  };
  // Effects of equal pitch share a source, so 1, 1 and 1.5 need two. Half a second later both are
  // free and take 0.7 and 0.8.
  for (const float pitch : {1.f, 1.f, 1.5f}) AppServices::Audio().PlayEffect(kTap, 1, pitch);
  EXPECT_EQ(effectSources(), 2u);
  Play(0.5f);
  for (const float pitch : {0.7f, 0.8f}) AppServices::Audio().PlayEffect(kTap, 1, pitch);
  EXPECT_EQ(effectSources(), 2u);
}

}  // namespace
}  // namespace kivo
