/*
 * Holds two audio backends, OpenAL on a loopback device and a silent one, to the same rules for
 * clip lengths, playing, pausing, suspending and bad input. Each test runs once per Backend, whose
 * function pointers open the audio and let time pass. Nothing waits on a real clock: the loopback
 * advances by rendering frames, the silent backend by being told the seconds. The fixture writes a
 * quarter-second tone, loads it and creates one voice. Most checks then bracket the moment when
 * that tone should end.
 */
#include "SineOgg.h"
#include "engine/core/Log.h"
#include "platform/desktop/OpenAlAudio.h"
#include "platform/headless/SilentAudio.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quill {
namespace {

using testing::ScratchFolder;
using testing::Sine;
using testing::WriteSineOgg;

/// One implementation of the audio port, and how to let time pass for it.
struct Backend {
    const char* name;
    std::unique_ptr<IAudio> (*open)(Log& log);
    void (*pass)(IAudio& audio, float seconds);
};

// GoogleTest finds this by argument lookup; without it a failing parameter would be shown as raw
// bytes.
void PrintTo(const Backend& backend, std::ostream* out) {
    *out << backend.name;
}

std::unique_ptr<IAudio> OpenLoopback(Log& log) {
    std::string failure;
    auto audio = OpenAlAudio::OpenLoopbackDevice(log, failure);
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and SetUp stops the test on the null.
    EXPECT_NE(audio, nullptr) << failure;
    return audio;
}

void PassLoopback(IAudio& audio, float seconds) {
    const int frames = static_cast<int>(std::lround(seconds * OpenAlAudio::LOOPBACK_SAMPLE_RATE));
    // The cast holds only because the suite pairs this function with OpenLoopback; the same goes
    // for PassSilent and OpenSilent.
    static_cast<OpenAlAudio&>(audio).Render(frames);
}

std::unique_ptr<IAudio> OpenSilent(Log& log) {
    return std::make_unique<SilentAudio>(log);
}

void PassSilent(IAudio& audio, float seconds) {
    static_cast<SilentAudio&>(audio).Advance(seconds);
}

/// What every audio promises, whether it is heard or not: the game's timing must not depend on a sound card.
class AudioContract : public ::testing::TestWithParam<Backend> {
protected:
    static constexpr float TONE_SECONDS = 0.25f;

    void SetUp() override {
        log.SetEcho(false);
        // Only warnings are counted, and the count starts before the backend opens, so tests
        // compare against an earlier value and not against zero.
        log.OnLogReceived.connect(
            [this](LogLevel level, const std::string&) { warnings += level == LogLevel::Warning ? 1 : 0; });
        WriteSineOgg(folder / "tone.ogg", Sine{.seconds = TONE_SECONDS});
        audio = GetParam().open(log);
        ASSERT_NE(audio, nullptr);
        tone = audio->LoadClip(folder / "tone.ogg");
        ASSERT_NE(tone, NO_AUDIO_CLIP);
        voice = audio->CreateVoice();
    }

    void Pass(float seconds) { GetParam().pass(*audio, seconds); }

    ScratchFolder folder;
    // Declared before audio, so the log outlives the backend that was opened with it.
    Log log;
    int warnings = 0;
    std::unique_ptr<IAudio> audio;
    AudioClipId tone = NO_AUDIO_CLIP;
    AudioVoiceId voice = 0;
};

TEST_P(AudioContract, ClipLengthComesFromTheSamples) {
    const Sine sines[] = {
        {.seconds = 0.5f, .channels = 2},
        {.seconds = 0.1f, .sampleRate = 22050},
        {.seconds = 0.0371f, .sampleRate = 48000},
    };
    for (const Sine& sine : sines) {
        SCOPED_TRACE(::testing::Message()
                     << sine.seconds << " s, " << sine.channels << " channels, " << sine.sampleRate << " Hz");
        // Each round overwrites the same file, so LoadClip must read it again and not answer from
        // the path.
        WriteSineOgg(folder / "sine.ogg", sine);
        const AudioClipId clip = audio->LoadClip(folder / "sine.ogg");
        ASSERT_NE(clip, NO_AUDIO_CLIP);
        // Length follows whole frames, not the requested seconds: 0.0371 s at 48000 Hz is 1780.8,
        // rounded to 1781 frames, or about 0.037104 s. The tolerance is tight enough to tell the
        // two apart. For stereo, a frame is one sample per channel, so channels do not lengthen
        // the clip.
        const double frames = std::round(sine.seconds * sine.sampleRate);
        EXPECT_NEAR(audio->ClipLengthSeconds(clip), frames / sine.sampleRate, 1e-6);
    }
    EXPECT_NEAR(audio->ClipLengthSeconds(tone), TONE_SECONDS, 1e-6);
}

TEST_P(AudioContract, AVoicePlaysForTheClipLengthTimesItsPitch) {
    struct Case {
        float pitch;
        float stillPlayingAt;
        float stoppedBy;
    };
    // The 0.25 s tone lasts 0.25 divided by the pitch: 0.25 s, 0.125 s and 0.5 s. Each pair of
    // times encloses that end.
    const Case cases[] = {{1.0f, 0.2f, 0.3f}, {2.0f, 0.1f, 0.15f}, {0.5f, 0.45f, 0.55f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "pitch " << c.pitch);
        audio->SetPitch(voice, c.pitch);
        audio->Play(voice, tone, false);
        EXPECT_TRUE(audio->IsPlaying(voice));
        Pass(c.stillPlayingAt);
        EXPECT_TRUE(audio->IsPlaying(voice));
        // Only the remainder is passed, since the first part has already been played.
        Pass(c.stoppedBy - c.stillPlayingAt);
        EXPECT_FALSE(audio->IsPlaying(voice));
    }
}

TEST_P(AudioContract, ALoopingVoicePlaysUntilStopped) {
    audio->Play(voice, tone, true);
    // Slightly more than four lengths, 1.01 s, so the check falls after a restart and not on the
    // seam.
    Pass(4 * TONE_SECONDS + 0.01f);
    EXPECT_TRUE(audio->IsPlaying(voice));
    audio->Stop(voice);
    EXPECT_FALSE(audio->IsPlaying(voice));
    audio->Resume(voice);
    EXPECT_FALSE(audio->IsPlaying(voice)) << "a stopped voice is not resumed";

    // The loop flag belongs to each Play call and does not carry over from the last one.
    audio->Play(voice, tone, false);
    Pass(TONE_SECONDS + 0.05f);
    EXPECT_FALSE(audio->IsPlaying(voice)) << "playing again without the loop ends it";
}

TEST_P(AudioContract, PauseHoldsThePlace) {
    audio->Play(voice, tone, false);
    Pass(0.1f);
    audio->Pause(voice);
    EXPECT_FALSE(audio->IsPlaying(voice));
    // The pause is longer than the clip, so time that leaked into it would end the voice. Played
    // time goes 0.1, then 0.2, then 0.3 s, which passes 0.25.
    Pass(1.0f);
    audio->Resume(voice);
    EXPECT_TRUE(audio->IsPlaying(voice));
    Pass(0.1f);
    EXPECT_TRUE(audio->IsPlaying(voice));
    Pass(0.1f);
    EXPECT_FALSE(audio->IsPlaying(voice));
}

TEST_P(AudioContract, SuspendHoldsOnlyWhatWasPlayingAndResumesIt) {
    const AudioVoiceId pausedByGame = audio->CreateVoice();
    const AudioVoiceId pausedWhileAway = audio->CreateVoice();
    const AudioVoiceId startedWhileAway = audio->CreateVoice();
    audio->Play(voice, tone, false);
    audio->Play(pausedByGame, tone, false);
    audio->Play(pausedWhileAway, tone, false);
    Pass(0.1f);
    audio->Pause(pausedByGame);

    // Three voices meet the suspension differently: one paused before it, one paused during it and
    // one started during it. Only the two that are not paused may sound afterwards.
    audio->SetSuspended(true);
    audio->Pause(pausedWhileAway);
    audio->Play(startedWhileAway, tone, false);
    Pass(1.0f);
    EXPECT_TRUE(audio->IsPlaying(voice)) << "held voices still count as playing";
    EXPECT_TRUE(audio->IsPlaying(startedWhileAway));
    audio->SetSuspended(false);

    EXPECT_FALSE(audio->IsPlaying(pausedByGame));
    EXPECT_FALSE(audio->IsPlaying(pausedWhileAway));
    Pass(0.1f);
    EXPECT_TRUE(audio->IsPlaying(voice)) << "it went on from where it was held";
    // The held voice has now played 0.1 s before and 0.2 s after the suspension, past its 0.25 s.
    // The one started while away counts from the return, so it has played 0.2 s and needs one more
    // step.
    Pass(0.1f);
    EXPECT_FALSE(audio->IsPlaying(voice));
    EXPECT_TRUE(audio->IsPlaying(startedWhileAway)) << "it starts when the application returns";
    Pass(0.1f);
    EXPECT_FALSE(audio->IsPlaying(startedWhileAway));
}

TEST_P(AudioContract, UnreadableFilesGiveNoClip) {
    {
        std::ofstream{folder / "notes.ogg"} << "not a sound at all";
        std::ofstream{folder / "empty.ogg"};
        WriteSineOgg(folder / "whole.ogg");
        std::ifstream whole{folder / "whole.ogg", std::ios::binary};
        // The first 100 bytes make a file that begins like a real Ogg file but breaks off early.
        std::vector<char> start(100);
        whole.read(start.data(), static_cast<std::streamsize>(start.size()));
        std::ofstream{folder / "cut.ogg", std::ios::binary}.write(start.data(),
                                                                  static_cast<std::streamsize>(start.size()));
        WriteSineOgg(folder / "surround.ogg", Sine{.channels = 3});
    }
    for (const char* name : {"missing.ogg", "notes.ogg", "empty.ogg", "cut.ogg", "surround.ogg"}) {
        SCOPED_TRACE(name);
        const int warningsBefore = warnings;
        const AudioClipId clip = audio->LoadClip(folder / name);
        EXPECT_EQ(clip, NO_AUDIO_CLIP);
        // Exactly one warning per bad file: silence would hide the problem, and repeats would
        // flood the log.
        EXPECT_EQ(warnings, warningsBefore + 1);
        audio->Play(voice, clip, false);
        EXPECT_FALSE(audio->IsPlaying(voice));
    }
}

TEST_P(AudioContract, UnknownIdsAreIgnored) {
    constexpr AudioVoiceId UNKNOWN_VOICE = 999;
    constexpr AudioClipId UNKNOWN_CLIP = 999;
    const AudioVoiceId destroyed = audio->CreateVoice();
    audio->Play(destroyed, tone, true);
    audio->DestroyVoice(destroyed);
    // Three kinds of dead id: zero, one never handed out, and one destroyed while it was looping.
    // The last call in the loop also destroys it a second time.
    for (const AudioVoiceId id : {AudioVoiceId{0}, UNKNOWN_VOICE, destroyed}) {
        audio->Play(id, tone, false);
        audio->SetVolume(id, 0.5f);
        audio->SetPitch(id, 2.0f);
        audio->Pause(id);
        audio->Resume(id);
        audio->Stop(id);
        audio->DestroyVoice(id);
        EXPECT_FALSE(audio->IsPlaying(id));
    }
    EXPECT_EQ(audio->ClipLengthSeconds(UNKNOWN_CLIP), 0.0f);
    EXPECT_EQ(audio->ClipLengthSeconds(NO_AUDIO_CLIP), 0.0f);

    audio->Play(voice, tone, true);
    audio->Play(voice, UNKNOWN_CLIP, true);
    EXPECT_FALSE(audio->IsPlaying(voice)) << "an unknown clip plays nothing, not the last one";
    audio->Play(voice, tone, false);
    EXPECT_TRUE(audio->IsPlaying(voice));
}

// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Backends, AudioContract,
                         ::testing::Values(Backend{"OpenAlLoopback", OpenLoopback, PassLoopback},
                                           Backend{"Silent", OpenSilent, PassSilent}),
                         [](const ::testing::TestParamInfo<Backend>& info) { return info.param.name; });

} // namespace
} // namespace quill
