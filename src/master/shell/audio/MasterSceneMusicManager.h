#pragma once

#include "engine/injection/Container.h"
#include "master/shell/audio/IAudioManager.h"

namespace quillmoor {

/// Starts the game's one background music, which then plays on across every scene.
class IMasterSceneMusicManager {
public:
    virtual ~IMasterSceneMusicManager() = default;
    /// Fades the master scene's music in, or resumes it where it was paused.
    virtual void StartBackgroundMusic() = 0;
};

/// The master scene's music manager, started once by start-up.
class MasterSceneMusicManager final : public IMasterSceneMusicManager {
public:
    static constexpr float BACKGROUND_MUSIC_FADE_IN_SECS = 3.0f;

    explicit MasterSceneMusicManager(quill::Injector& in) : _audioManager(in) {}

    void StartBackgroundMusic() override {
        _audioManager->Play(SoundNameType::MASTER_SCENE_BACKGROUND_MUSIC, true, BACKGROUND_MUSIC_FADE_IN_SECS,
                            true);
    }

private:
    quill::Injected<IAudioManager> _audioManager;
};

} // namespace quillmoor
