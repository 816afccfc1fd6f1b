#pragma once

#include "core/SoundNameType.h"

namespace quillmoor {

/// Every sound of the game, by name: each entry of the sound table plays on a source of its own, so
/// that no sound cuts another off, and follows the player's sounds or music flag.
class IAudioManager {
public:
    virtual ~IAudioManager() = default;
    /// Makes the sources, one per entry of the table, with the entry's clip, volume, pitch and loop.
    virtual void Init() = 0;
    /// Plays the first entry of that name from its beginning, or, with `unPause`, on from where `Stop`
    /// paused it. With `softPlay` it fades in over `softPlaySecs` seconds of game time, up to the volume
    /// the flags left it. An unknown name is a warning and plays nothing.
    virtual void Play(SoundNameType soundName, bool softPlay = false, float softPlaySecs = 0.0f,
                      bool unPause = false) = 0;
    /// Stops the first entry of that name, or only pauses it; with `softStop` it first fades out over
    /// `softStopSecs` seconds. An unknown name is an error.
    virtual void Stop(SoundNameType soundName, bool softStop = false, float softStopSecs = 0.0f,
                      bool onlyPause = false) = 0;
    /// Silences the sounds whose flag is off and gives the others their authored volume.
    virtual void UpdateVolumeBySettings() = 0;
};

} // namespace quillmoor
