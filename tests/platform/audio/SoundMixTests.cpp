// The game's own sound table played through the desktop port on OpenAL Soft's wave writer, whose file
// is the very mix a sound card would be sent. The writer's settings are read when OpenAL first starts
// in a process, so these tests skip when something opened OpenAL before them (CTest runs each test in
// a process of its own).

#include "../desktop/ScopedEnvironment.h"
#include "SineOgg.h"
#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "platform/desktop/OpenAlAudio.h"
#include "platform/headless/OggVorbisReader.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include <gtest/gtest.h>

namespace quill {
namespace {

constexpr const char* SOUND_TABLE = "settings/SoundsSettings.json";
constexpr const char* POP = "NORMAL_BUBBLE_EXPLODING_SOUND";
constexpr int POPS_IN_ONE_FRAME = 20;
constexpr auto HEARD_FOR = std::chrono::milliseconds{900};
/// Where 16-bit output, and every sound card, runs out.
constexpr float FULL_SCALE = 32767.0f / 32768.0f;
constexpr float SILENCE_PEAK = 1.0e-4f;
constexpr float MIN_MUSIC_SECONDS = 45.0f;
constexpr std::size_t RIFF_HEADER_BYTES = 12;
constexpr std::size_t CHUNK_HEADER_BYTES = 8;

struct Entry {
    std::string name;
    std::filesystem::path clip;
    bool music = false;
    float volume = 0.0f;
};

std::vector<Entry> SoundTable() {
    ContentStore content{QUILL_SOURCE_CONTENT_DIR};
    std::vector<Entry> entries;
    for (const DataValue& sound : content.Read(SOUND_TABLE).Find("sounds")->AsArray()) {
        entries.push_back(Entry{sound.Find("soundName")->AsString(),
                                std::filesystem::path{QUILL_SOURCE_CONTENT_DIR} / "sounds" /
                                    (sound.Find("clip")->AsString() + ".ogg"),
                                sound.Find("type")->AsString() == "MUSIC",
                                static_cast<float>(sound.Find("volume")->AsNumber())});
    }
    return entries;
}

/// Lays the table on the port as the audio manager does: a voice of its own for each entry, so that a
/// sound played again restarts its voice.
class SoundMixTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.SetEcho(false);
        std::ofstream{folder / "alsoft.conf"} << "[general]\nchannels = stereo\nsample-type = float32\n"
                                              << "[wave]\nfile = " << (folder / "mix.wav").string() << "\n";
        environment.Set("ALSOFT_CONF", (folder / "alsoft.conf").c_str());
        environment.Set("ALSOFT_DRIVERS", "wave");
        std::string failure;
        audio = OpenAlAudio::OpenDefaultDevice(log, failure);
        if (!audio || !std::filesystem::exists(folder / "mix.wav")) {
            GTEST_SKIP() << "OpenAL Soft's wave writer is not available here: " << failure;
        }
        for (const Entry& entry : SoundTable()) {
            const AudioClipId clip = audio->LoadClip(entry.clip);
            ASSERT_NE(clip, NO_AUDIO_CLIP) << entry.clip;
            voices[entry.name] = {clip, audio->CreateVoice()};
            audio->SetVolume(voices[entry.name].second, entry.volume);
        }
    }

    void Play(const std::string& name) { audio->Play(voices.at(name).second, voices.at(name).first, false); }

    /// Closes the device, so that the writer completes the file, and gives the mix's float samples.
    std::vector<float> Mix() {
        audio.reset();
        std::ifstream file{folder / "mix.wav", std::ios::binary};
        const std::vector<char> bytes{std::istreambuf_iterator<char>{file}, {}};
        for (std::size_t at = RIFF_HEADER_BYTES; at + CHUNK_HEADER_BYTES <= bytes.size();) {
            std::uint32_t size = 0;
            std::memcpy(&size, bytes.data() + at + 4, sizeof size);
            const std::size_t body = at + CHUNK_HEADER_BYTES;
            if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
                std::vector<float> samples(std::min<std::size_t>(size, bytes.size() - body) / sizeof(float));
                std::memcpy(samples.data(), bytes.data() + body, samples.size() * sizeof(float));
                return samples;
            }
            at = body + size + (size & 1U);
        }
        ADD_FAILURE() << "the writer's file has no data";
        return {};
    }

    static float Peak(const std::vector<float>& samples) {
        float peak = 0.0f;
        for (const float sample : samples) {
            peak = std::max(peak, std::fabs(sample));
        }
        return peak;
    }

    testing::ScratchFolder folder;
    testing::ScopedEnvironment environment;
    Log log;
    std::unique_ptr<OpenAlAudio> audio;
    std::map<std::string, std::pair<AudioClipId, AudioVoiceId>> voices;
};

TEST_F(SoundMixTest, TwentyPopsInOneFrameOverABombAndTheMusicStayUnderFullScale) {
    audio->Play(voices.at("MASTER_SCENE_BACKGROUND_MUSIC").second,
                voices.at("MASTER_SCENE_BACKGROUND_MUSIC").first, true);
    Play("BOMB_EXPLODING_SOUND");
    Play("KEY_BUBBLE_EXPLODING_SOUND");
    for (int i = 0; i < POPS_IN_ONE_FRAME; ++i) {
        Play(POP);
    }
    std::this_thread::sleep_for(HEARD_FOR);

    const auto mix = Mix();
    EXPECT_GT(Peak(mix), SILENCE_PEAK) << "nothing reached the writer";
    EXPECT_LT(Peak(mix), FULL_SCALE);
}

TEST_F(SoundMixTest, WithSoundsAndMusicOffNothingIsHeard) {
    for (const auto& [name, voice] : voices) {
        audio->SetVolume(voice.second, 0.0f);
        audio->Play(voice.second, voice.first, false);
    }
    std::this_thread::sleep_for(HEARD_FOR);

    const auto mix = Mix();
    EXPECT_FALSE(mix.empty());
    EXPECT_LE(Peak(mix), SILENCE_PEAK);
}

TEST(SoundMixMusicTest, EveryMusicIsLongAndItsLastSampleRunsIntoItsFirst) {
    for (const Entry& entry : SoundTable()) {
        if (!entry.music) {
            continue;
        }
        OggVorbisReader reader{entry.clip};
        const auto samples = reader.DecodeAll();
        ASSERT_TRUE(samples) << entry.clip << ": " << reader.Failure();
        EXPECT_GE(reader.Seconds(), MIN_MUSIC_SECONDS) << entry.name;
        // The seam's step against the music's own largest steps: a click stands out far above them.
        const auto channels = static_cast<std::size_t>(reader.Channels());
        int largestStep = 0;
        for (std::size_t i = channels; i < samples->size(); ++i) {
            largestStep = std::max(largestStep, std::abs((*samples)[i] - (*samples)[i - channels]));
        }
        for (std::size_t ch = 0; ch < channels; ++ch) {
            const int seam = std::abs((*samples)[ch] - (*samples)[samples->size() - channels + ch]);
            EXPECT_LT(seam, largestStep / 4) << entry.name << " channel " << ch;
        }
    }
}

} // namespace
} // namespace quill
