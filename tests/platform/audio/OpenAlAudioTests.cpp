/*
 * Listens to what the OpenAL backend really mixes, by rendering a loopback device into samples and
 * measuring them. Rms tells whether a tone is heard and how loud it is, while Peak proves exact
 * silence, since one non-zero sample is enough to fail it. The fixture loads a quarter-second tone
 * and creates one voice, and time passes only as frames are rendered. The last test instead opens
 * the desktop audio of the machine it runs on.
 */
#include "SineOgg.h"
#include "engine/core/Log.h"
#include "platform/desktop/OpenAlAudio.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quill {
namespace {

using testing::ScratchFolder;
using testing::Sine;
using testing::WriteSineOgg;

constexpr int RATE = OpenAlAudio::LOOPBACK_SAMPLE_RATE;
constexpr float TONE_SECONDS = 0.25f;
constexpr int TONE_FRAMES = static_cast<int>(TONE_SECONDS * RATE);
// Far below the tone itself: a sine of amplitude 0.5 has an RMS of about 0.35.
constexpr float HEARD_RMS = 0.05f;

int Frames(float seconds) {
    return static_cast<int>(std::lround(seconds * RATE));
}

double Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (const float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    // An empty render counts as silence instead of dividing zero by zero.
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float sample : samples) {
        peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

std::unique_ptr<OpenAlAudio> OpenLoopback(Log& log) {
    std::string failure;
    auto audio = OpenAlAudio::OpenLoopbackDevice(log, failure);
    EXPECT_NE(audio, nullptr) << failure;
    return audio;
}

/// Reads the mix of a loopback device while a quarter-second tone plays on it.
class OpenAlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        log.SetEcho(false);
        WriteSineOgg(folder / "tone.ogg", Sine{.seconds = TONE_SECONDS});
        audio = OpenLoopback(log);
        ASSERT_NE(audio, nullptr);
        tone = audio->LoadClip(folder / "tone.ogg");
        ASSERT_NE(tone, NO_AUDIO_CLIP);
        voice = audio->CreateVoice();
    }

    std::vector<float> Render(float seconds) { return audio->Render(Frames(seconds)); }

    /// Renders in small steps until the voice has ended, and tells how many frames that took.
    int FramesUntilEnded(int limit) {
        // The voice is checked only between steps, so the result is a multiple of 64 and can
        // overshoot the true end by up to a step.
        constexpr int STEP_FRAMES = 64;
        int rendered = 0;
        // The limit keeps a voice that never ends from hanging the test.
        while (audio->IsPlaying(voice) && rendered < limit) {
            audio->Render(STEP_FRAMES);
            rendered += STEP_FRAMES;
        }
        return rendered;
    }

    ScratchFolder folder;
    // Declared before audio, so the log outlives the device that was opened with it.
    Log log;
    std::unique_ptr<OpenAlAudio> audio;
    AudioClipId tone = NO_AUDIO_CLIP;
    AudioVoiceId voice = 0;
};

TEST_F(OpenAlAudioTest, VolumeScalesTheAmplitude) {
    audio->Play(voice, tone, false);
    const double full = Rms(Render(0.2f));
    // Later results are divided by this level, so a silent first render has to stop the test here.
    ASSERT_GT(full, HEARD_RMS);
    for (const float volume : {0.5f, 0.25f}) {
        SCOPED_TRACE(::testing::Message() << "volume " << volume);
        audio->SetVolume(voice, volume);
        // Playing again restarts the tone; the 0.05 s left from the last round would not fill the
        // 0.2 s measured.
        audio->Play(voice, tone, false);
        // The tolerance scales with the volume: 0.45 to 0.55 for a half, 0.225 to 0.275 for a
        // quarter.
        EXPECT_NEAR(Rms(Render(0.2f)) / full, volume, 0.1 * volume);
    }
    audio->SetVolume(voice, 0.0f);
    audio->Play(voice, tone, false);
    EXPECT_EQ(Peak(Render(0.2f)), 0.0f);
}

TEST_F(OpenAlAudioTest, PausedAndStoppedVoicesAreSilent) {
    audio->Play(voice, tone, false);
    EXPECT_GT(Rms(Render(0.05f)), HEARD_RMS);
    audio->Pause(voice);
    // Only 0.05 s of the 0.25 s has been played, so the silence comes from the pause and not from
    // the end of the clip.
    EXPECT_EQ(Peak(Render(0.05f)), 0.0f);
    audio->Resume(voice);
    EXPECT_GT(Rms(Render(0.05f)), HEARD_RMS);
    audio->Stop(voice);
    EXPECT_EQ(Peak(Render(0.05f)), 0.0f);
    audio->Resume(voice);
    EXPECT_EQ(Peak(Render(0.05f)), 0.0f);
}

TEST_F(OpenAlAudioTest, SuspendSilencesTheMixUntilTheApplicationReturns) {
    // Looping, so that the end of the clip cannot be mistaken for the effect of suspending.
    audio->Play(voice, tone, true);
    audio->SetSuspended(true);
    EXPECT_EQ(Peak(Render(0.05f)), 0.0f);
    audio->SetSuspended(false);
    EXPECT_GT(Rms(Render(0.05f)), HEARD_RMS);
}

TEST_F(OpenAlAudioTest, PitchTwoEndsTheClipInHalfTheFrames) {
    audio->Play(voice, tone, false);
    const int normal = FramesUntilEnded(4 * TONE_FRAMES);
    // Two steps of 64 frames, which leaves room for the overshoot of FramesUntilEnded.
    EXPECT_NEAR(normal, TONE_FRAMES, 128);

    audio->SetPitch(voice, 2.0f);
    audio->Play(voice, tone, false);
    const int doubled = FramesUntilEnded(4 * TONE_FRAMES);
    EXPECT_NEAR(static_cast<double>(doubled) / normal, 0.5, 0.05);
}

TEST_F(OpenAlAudioTest, ALoopingVoiceIsHeardPastItsLength) {
    audio->Play(voice, tone, true);
    // Three clip lengths are rendered and thrown away; what is measured next can only come from
    // the loop.
    Render(3 * TONE_SECONDS);
    EXPECT_GT(Rms(Render(0.1f)), HEARD_RMS);

    audio->Play(voice, tone, false);
    // The extra hundredth of a second steps past the end before silence is demanded.
    Render(TONE_SECONDS + 0.01f);
    EXPECT_EQ(Peak(Render(0.1f)), 0.0f);
}

TEST_F(OpenAlAudioTest, TwoOpenDevicesMixOnlyTheirOwnVoices) {
    const auto other = OpenLoopback(log);
    ASSERT_NE(other, nullptr);
    // Clips and voices belong to the device that made them, so the second one loads the tone for
    // itself.
    const AudioClipId otherTone = other->LoadClip(folder / "tone.ogg");
    const AudioVoiceId otherVoice = other->CreateVoice();

    audio->Play(voice, tone, true);
    EXPECT_EQ(Peak(other->Render(Frames(0.05f))), 0.0f);
    EXPECT_GT(Rms(Render(0.05f)), HEARD_RMS);

    // The roles are now swapped, which rules out a device that is merely silent throughout.
    other->Play(otherVoice, otherTone, true);
    audio->Stop(voice);
    EXPECT_GT(Rms(other->Render(Frames(0.05f))), HEARD_RMS);
    EXPECT_EQ(Peak(Render(0.05f)), 0.0f);
}

TEST(DesktopAudio, FallsBackToSilenceWithOneWarning) {
    Log log;
    log.SetEcho(false);
    std::vector<std::string> warnings;
    log.OnLogReceived.connect([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Warning) {
            warnings.push_back(text);
        }
    });
    const auto audio = CreateDesktopAudio(log);
    ASSERT_NE(audio, nullptr);
    // Whether there is a sound device depends on the machine, so either outcome passes as long as
    // the warnings agree with it.
    if (audio->HasDevice()) {
        EXPECT_TRUE(warnings.empty());
    } else {
        ASSERT_EQ(warnings.size(), 1u);
        // Only the start is compared, because the reason that follows varies.
        EXPECT_TRUE(warnings[0].starts_with("No audio device; the game runs silent: ")) << warnings[0];
    }
}

} // namespace
} // namespace quill
