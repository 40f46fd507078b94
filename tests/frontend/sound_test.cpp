// Sounds from their files to the samples the device plays.

#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "frontend/audio_device.hpp"
#include "frontend/mixer.hpp"
#include "frontend/sound_clip.hpp"
#include "tests/frontend/wav_bytes.hpp"

using namespace frontend;
using testing::Each;
using testing::HasSubstr;

namespace {

// The mixer tests play clips marked 100 on a 1000 Hz mixer and still expect one sample per frame:
// playing does not resample.
std::shared_ptr<const SoundClip> clip(std::vector<std::int16_t> samples, int rate = 100) {
  return std::make_shared<const SoundClip>(SoundClip{rate, std::move(samples)});
}

// The buffer starts at -1, so a frame that mix leaves unwritten cannot pass for silence.
std::vector<std::int16_t> pull(Mixer& mixer, int frames, int channels = 1) {
  std::vector<std::int16_t> out(std::size_t(frames * channels), -1);
  mixer.mix(out.data(), frames, channels);
  return out;
}

TEST(WavTest, ReadsPcmAndMixesItsChannelsDown) {
  // Stereo 16-bit: the left and right of each frame average into one sample.
  const SoundClip stereo = parse_wav(wav_test::bytes(22050, 2, 16, {1000, 3000, -400, -600}), "s");
  EXPECT_EQ(stereo.rate, 22050);
  EXPECT_EQ(stereo.samples, (std::vector<std::int16_t>{2000, -500}));
  // 8-bit samples are unsigned around 128.
  const SoundClip bytes = parse_wav(wav_test::bytes(8000, 1, 8, {128, 255, 0}), "b");
  EXPECT_EQ(bytes.samples, (std::vector<std::int16_t>{0, 127 * 256, -128 * 256}));
}

TEST(WavTest, BadFilesNameTheFileAndTheFault) {
  struct Case {
    std::string bytes;
    std::string error;
  };
  std::string truncated = wav_test::bytes(8000, 1, 16, {1, 2, 3});
  // The data chunk still announces 6 bytes but only 4 are left.
  truncated.resize(truncated.size() - 2);
  std::string float_samples = wav_test::bytes(8000, 1, 16, {1});
  // Byte 20 is the low byte of the format tag, after RIFF, its size, WAVE, "fmt " and the chunk's
  // size at 4 bytes each.
  float_samples[20] = 3;  // format 3: floating point
  const Case cases[] = {
      {"hello", "not a WAV file"},
      {truncated, "chunk \"data\" runs past the end"},
      {float_samples, "only PCM samples are supported"},
      {wav_test::bytes(8000, 1, 24, {}), "24-bit samples are not supported"},
      {wav_test::bytes(8000, 1, 16, {}, false), "no data chunk"},
  };
  for (const Case& c : cases) {
    try {
      parse_wav(c.bytes, "Audio/x.wav");
      // ADD_FAILURE, unlike FAIL, does not return, so the remaining cases still run.
      ADD_FAILURE() << "no error for " << c.error;
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), HasSubstr("Audio/x.wav: " + c.error));
    }
  }
}

// 32 beats at 112 a minute last about 17.14 s, or 274285.7 samples at 16000 a second, so the
// tolerance of 1 admits 274285 or 274286.
TEST(VorbisTest, TheShippedMusicDecodesToItsWholeLoop) {
  const SoundClip music = read_sound(COCOA_ASSETS "/Audio/背景音乐.ogg");
  EXPECT_EQ(music.rate, 16000);
  // Eight bars of four beats at 112 a minute, not a sample lost to the codec's frames, so the
  // loop joins where it was written to.
  EXPECT_NEAR(double(music.samples.size()), 32 * 60.0 / 112 * 16000, 1.0);
  // A high peak shows that the decoded samples are neither silence nor badly scaled.
  EXPECT_GT(*std::max_element(music.samples.begin(), music.samples.end()), 20000);
}

TEST(VorbisTest, EveryShippedSoundDecodes) {
  int sounds = 0;
  for (const auto& entry : std::filesystem::directory_iterator(COCOA_ASSETS "/Audio")) {
    ++sounds;
    const SoundClip clip = read_sound(entry.path());
    EXPECT_GT(clip.seconds(), 0.01) << entry.path();
  }
  // Without this count an empty folder would pass, as the loop would check nothing.
  EXPECT_GT(sounds, 1);
}

TEST(VorbisTest, AFileIsReadByItsKindAndABadStreamNamesTheFile) {
  EXPECT_EQ(parse_sound(wav_test::bytes(8000, 1, 16, {7}), "a.wav").samples,
            std::vector<std::int16_t>{7});
  // The length 13 is given because the string holds a zero byte, at which a plain literal would be
  // cut to "OggS".
  for (const std::string& bytes : {std::string("OggS"), std::string("OggS\0\2garbage", 13)}) {
    try {
      parse_sound(bytes, "Audio/x.ogg");
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), HasSubstr("Audio/x.ogg: not an Ogg Vorbis stream"));
    }
  }
}

TEST(WavTest, ResamplingKeepsTheDurationAndTheShape) {
  const SoundClip ramp{100, {0, 100, 200, 300}};
  const SoundClip doubled = resample(ramp, 200);
  EXPECT_EQ(doubled.rate, 200);
  // Output sample i reads the input at i / 2, so sample 1 is halfway between 0 and 100. The last
  // one, at 3.5, has no right neighbour and holds 300.
  EXPECT_EQ(doubled.samples, (std::vector<std::int16_t>{0, 50, 100, 150, 200, 250, 300, 300}));
  EXPECT_DOUBLE_EQ(doubled.seconds(), ramp.seconds());
  EXPECT_EQ(resample(ramp, 100).samples, ramp.samples);
}

TEST(MixerTest, MusicLoopsWhileItIsOnAndFadesWhenSwitchedOff) {
  Mixer mixer(1000);  // fades last 150 frames at this rate
  mixer.set_music(clip(std::vector<std::int16_t>(50, 10000), 1000));
  EXPECT_THAT(pull(mixer, 10), Each(0)) << "off until switched on";
  mixer.set_music_on(true);
  auto first = pull(mixer, 400);
  EXPECT_LT(first[0], first[100]) << "fades in";
  // 400 frames run through the 50-sample clip eight times. The fade-in is over by frame 150, and
  // full volume for music is half the sample: 10000 becomes 5000.
  EXPECT_EQ(first[399], 5000) << "full volume, still playing after eight times its length";
  mixer.set_music_on(false);
  auto fading = pull(mixer, 200);
  // The fade starts from the level being played, not from a sudden drop, and 200 frames outlast
  // its 150.
  EXPECT_GT(fading[0], 3000);
  EXPECT_EQ(fading[199], 0);
}

TEST(MixerTest, ShortSoundsPlayOnceAndAddUpWithoutWrapping) {
  Mixer mixer(1000);
  mixer.play(clip({30000, 30000, 30000}));
  mixer.play(clip({30000, -30000}));
  EXPECT_EQ(mixer.voices(), 2);
  // Two voices at 0.8 each: 48000 saturates, opposite ones cancel.
  EXPECT_EQ(pull(mixer, 4, 2), (std::vector<std::int16_t>{32767, 32767, 0, 0, 24000, 24000, 0, 0}));
  // A voice is dropped once its samples run out, here within the four frames just mixed.
  EXPECT_EQ(mixer.voices(), 0);
  EXPECT_THAT(pull(mixer, 4), Each(0));
}

TEST(MixerTest, TheOldestSoundGivesWayWhenTooManyPlay) {
  Mixer mixer(1000);
  mixer.play(clip({10000}));
  for (int i = 0; i < Mixer::max_voices; ++i) mixer.play(clip({100}));
  EXPECT_EQ(mixer.voices(), Mixer::max_voices);
  // Each remaining voice adds 100 * 0.8 = 80. Had the first clip survived, it alone would have
  // added 8000.
  EXPECT_EQ(pull(mixer, 1)[0], Mixer::max_voices * 80);
  mixer.play(nullptr);  // a sound that could not be read
  // The one-sample voices all ended in the pull above, so 0 shows that the null clip took no
  // voice.
  EXPECT_EQ(mixer.voices(), 0);
}

// A machine without a sound card: the device search says nothing of its own on stderr, so the
// game's one line that it plays silent is all the player reads.
TEST(AudioDeviceTest, OpensOrFailsWithoutALineOfItsOwnOnStderr) {
  ::setenv("SDL_AUDIODRIVER", "alsa", 1);
  Mixer mixer;
  testing::internal::CaptureStderr();
  std::string error;
  {
    AudioDevice device(mixer);
    if (!device.is_open()) error = device.error();
  }
  const std::string written = testing::internal::GetCapturedStderr();
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  EXPECT_EQ(written, "") << "the device's error: " << error;
}

}  // namespace
