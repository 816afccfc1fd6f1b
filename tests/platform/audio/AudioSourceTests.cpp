/*
 * Plays a sound through the AudioSource component of a scene loaded from JSON, with the whole
 * engine running on the silent device.
 */
#include "SineOgg.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

class AudioSourceTest : public ::testing::Test, protected testkit::EngineFixture {};

TEST_F(AudioSourceTest, PlaysAClipByNameOnTheSilentDeviceUntilItEnds) {
    std::filesystem::create_directories(contentRoot / "sounds");
    testing::WriteSineOgg(contentRoot / "sounds" / "pop.ogg", testing::Sine{.seconds = 0.25});
    // The clip is named without folder or extension: "pop" stands for sounds/pop.ogg.
    WriteContent("scenes/Sound.json", R"({"nodes": [{"name": "Speaker", "components": [
        {"type": "AudioSource", "clip": "pop", "volume": 0.5}]}]})");
    Start();
    Scene& scene = engine->GetWorld().LoadScene("Sound");
    AudioSource& source = *scene.Find("Speaker")->GetComponent<AudioSource>();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // Past the 250 ms of the clip.
    RunFor(Milliseconds{300});
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    // More than two clip lengths, so only looping can keep it playing.
    RunFor(Milliseconds{600});
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    source.Resume();
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.SetClip("missing");
    source.Play();
    EXPECT_EQ(log.ErrorCount(), 1) << "a missing sound is reported once";
    // The failed clip is remembered, so a game that plays it repeatedly does not fill the log.
    source.Play();
    EXPECT_EQ(log.ErrorCount(), 1);
}

} // namespace
} // namespace quill
