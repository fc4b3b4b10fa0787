#include <array>
#include <functional>
#include <set>
#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/object/resources.h"
#include "engine/sdl/mixer_output.h"
#include "support/engine_test.h"

namespace kivo {
namespace {

using Samples = std::span<const int16_t>;

constexpr double kFullScale = 32768;

// The first channel, as fractions of full scale.
std::vector<double> LeftOf(Samples samples, size_t channels) {
  std::vector<double> left;
  for (size_t i = 0; i < samples.size(); i += channels) left.push_back(samples[i] / kFullScale);
  return left;
}

double Peak(const std::vector<double>& wave) {
  return std::abs(std::ranges::max(wave, {}, [](double s) { return std::abs(s); }));
}

// A click is a sharp bend in the wave. This finds the one that stands out most from the bends just before and after.
double WorstClick(const std::vector<double>& wave) {
  constexpr size_t kAround = 64;
  constexpr double kInaudible = 0.0005;
  std::vector<double> bends, sums = {0};
  for (size_t i = 2; i < wave.size(); ++i) {
    bends.push_back(std::abs(wave[i] - 2 * wave[i - 1] + wave[i - 2]));
    sums.push_back(sums.back() + bends.back());
  }
  double worst = 0;
  for (size_t i = kAround; i + kAround < bends.size(); ++i) {
    const double usual = (sums[i + kAround] - sums[i - kAround]) / (2 * kAround);
    worst = std::max(worst, bends[i] / (usual + kInaudible));
  }
  return worst;
}

using SoundTest = EngineTest;

TEST_F(SoundTest, EveryClipIsSoftDistinctAndFreeOfClicks) {
  constexpr double kClick = 7;
  constexpr ptrdiff_t kMargin = 200;
  std::set<std::vector<double>> openings;
  const std::vector<std::string> sounds = Resources::List("Sounds", ".wav");
  ASSERT_FALSE(sounds.empty());
  for (const std::string& sound : sounds) {
    SCOPED_TRACE(sound);
    const auto clip = AudioClip::Load(sound);
    std::vector<double> wave = LeftOf(clip->Samples(), clip->Channels());
    EXPECT_THAT(Peak(wave), testing::AllOf(testing::Gt(0.1), testing::Lt(0.6)));
    EXPECT_TRUE(openings.emplace(wave.begin(), wave.begin() + kMargin).second);

    // What is heard at the ends: music runs on into its start, and an effect lies in silence.
    if (sound.starts_with("Sounds/Music/")) {
      EXPECT_GE(clip->Length(), 30);
      std::ranges::rotate(wave, wave.end() - kMargin);
    } else {
      EXPECT_LT(clip->Length(), 2.5);
      wave.insert(wave.begin(), kMargin, 0);
      wave.insert(wave.end(), kMargin, 0);
    }
    EXPECT_LT(WorstClick(wave), kClick);
    wave[kMargin / 2] += 0.1;
    EXPECT_GT(WorstClick(wave), kClick) << "the measure would miss a click in this clip";
  }
}

TEST_F(SoundTest, AMissingClipIsNullAndADamagedOneIsAnError) {
  EXPECT_EQ(AudioClip::Load("Sounds/Missing"), nullptr);
  const std::string whole = *Resources::FindText("Sounds/UI/UI-Tap", ".wav");
  for (const size_t length : {size_t{0}, size_t{30}, whole.size() - 2}) {
    WriteAsset("Sounds/Cut.wav", whole.substr(0, length));
    EXPECT_THROW(AudioClip::Load("Sounds/Cut"), Error) << length;
  }
}

// SDL's "disk" driver writes to a file what the speakers would play.
class MixerTest : public EngineTest {
 protected:
  ~MixerTest() override { unsetenv("SDL_AUDIODRIVER"); }

  std::vector<double> Record(float pitch, float volume) { return Record(clip_, pitch, volume); }

  // Lets go of the clip as soon as it plays, and then calls `meanwhile`.
  std::vector<double> Record(
      std::shared_ptr<const AudioClip> clip, float pitch, float volume,
      const std::function<void()>& meanwhile = [] {}) {
    const std::filesystem::path file = folder.Path() / "heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    if (!ConnectSoundDevice()) throw Error("SDL has no disk audio driver");
    const auto enough = 8 * clip->Samples().size_bytes();
    Singleton<Speakers>().Output().Start(*clip, pitch, false, {.volume = volume});
    clip.reset();
    meanwhile();
    // A driver that stops writing ends the test in a failure, not in a wait as long as ctest's.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (const auto end = file_size(file) + enough; file_size(file) < end;) {
      if (std::chrono::steady_clock::now() > deadline) throw Error("SDL's disk audio driver stopped writing");
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Singleton<Speakers>().Connect(std::make_unique<AudioOutput>());

    const std::string bytes = *ReadFile(file);
    return LeftOf({reinterpret_cast<const int16_t*>(bytes.data()), bytes.size() / sizeof(int16_t)}, 2);
  }

  std::shared_ptr<const AudioClip> clip_ = AudioClip::Load("Sounds/UI/UI-Tap");
};

TEST_F(MixerTest, PlaysAtTheVolumeAndPitchAskedFor) {
  const auto loudSamples = [](const std::vector<double>& wave) {
    return static_cast<double>(
        std::ranges::count_if(wave, [loud = Peak(wave) / 4](double s) { return std::abs(s) > loud; }));
  };
  const std::vector<double> plain = Record(1, 1);
  const std::vector<double> highAndQuiet = Record(2, 0.5f);
  ASSERT_GT(Peak(plain), 0.15);
  EXPECT_NEAR(Peak(highAndQuiet) / Peak(plain), 0.5, 0.05);
  EXPECT_NEAR(loudSamples(highAndQuiet) / loudSamples(plain), 0.5, 0.05);
}

// The mixer plays a clip that is in its own format, as the music is, from the clip's samples without a copy, and keeps
// them while it may play them.
TEST_F(MixerTest, PlaysAClipInItsOwnFormatFromItsSamplesEvenOnceTheClipIsGone) {
  std::string stereo;
  const auto append = [&stereo](auto value) { stereo.append(reinterpret_cast<const char*>(&value), sizeof(value)); };
  const std::span<const int16_t> mono = clip_->Samples();
  const auto bytes = static_cast<uint32_t>(mono.size_bytes() * 2);
  stereo = "RIFF";
  append(uint32_t{36} + bytes);
  stereo += "WAVEfmt ";
  for (const uint32_t word : {16u, 0x2'0001u, 32'000u, 128'000u, 0x10'0004u}) append(word);
  stereo += "data";
  append(bytes);
  for (const int16_t sample : mono) append(std::array{sample, sample});
  WriteAsset("Sounds/Stereo.wav", stereo);

  std::shared_ptr<const AudioClip> clip = AudioClip::Load("Sounds/Stereo");
  const std::weak_ptr<const std::vector<int16_t>> samples = clip->SharedSamples();
  const std::vector<double> heard = Record(std::move(clip), 1, 1, [&] { EXPECT_FALSE(samples.expired()); });
  EXPECT_TRUE(samples.expired()) << "the silent output holds nothing";
  const std::vector<double> plain = Record(1, 1);
  ASSERT_GT(Peak(plain), 0.15);
  EXPECT_NEAR(Peak(heard), Peak(plain), 0.01);
}

TEST_F(MixerTest, WithoutADeviceTheGameIsSilent) {
  setenv("SDL_AUDIODRIVER", "none-such", 1);
  EXPECT_FALSE(ConnectSoundDevice());
  EXPECT_EQ(Singleton<Speakers>().Output().Start(*clip_, 1, false, {}), VoiceId::None);
}

}  // namespace
}  // namespace kivo
