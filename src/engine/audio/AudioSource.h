#pragma once

#include "engine/ports/IAudio.h"
#include "engine/scene/Node.h"

#include <boost/describe.hpp>
#include <string>

namespace quill {

class AudioClips;

/// Plays one clip at a time on its own voice, with volume, pitch and loop; the voice goes with it.
class AudioSource : public Component {
public:
    struct Props {
        std::string clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool playOnAwake = false;
    };
    BOOST_DESCRIBE_CLASS(Props, (), (clip, volume, pitch, loop, playOnAwake), (), ())

    explicit AudioSource(Node& node) : Component(node) {}
    void Configure(const Props& props);

    /// The clip by its sound name; it plays from the next `Play`.
    void SetClip(std::string name) { _clip = std::move(name); }
    const std::string& Clip() const { return _clip; }
    void SetVolume(float volume);
    float Volume() const { return _volume; }
    void SetPitch(float pitch);
    float Pitch() const { return _pitch; }
    void SetLoop(bool loop) { _loop = loop; }
    bool Loop() const { return _loop; }

    void Play();
    void Pause();
    void Resume();
    void Stop();
    bool IsPlaying() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IAudio* _audio = nullptr;
    AudioClips* _clips = nullptr;
    AudioVoiceId _voice = 0;
    std::string _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _playOnAwake = false;
};

} // namespace quill
