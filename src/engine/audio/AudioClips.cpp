/*
 * Maps a sound name to a clip id, loading the file on the first request and answering later ones
 * from the map.
 */
#include "engine/audio/AudioClips.h"

namespace quill {

AudioClipId AudioClips::Find(const std::string& name) {
    if (const auto found = _clips.find(name); found != _clips.end()) {
        return found->second;
    }
    const std::string file = "sounds/" + name + ".ogg";
    AudioClipId clip = NO_AUDIO_CLIP;
    if (_content.Exists(file)) {
        clip = _audio.LoadClip(_content.PathOf(file));
    }
    if (clip == NO_AUDIO_CLIP) {
        _log.Error("No sound named {} ({} cannot be played)", name, file);
    }
    // Failures are stored too, so a missing sound is not looked up on disk again.
    _clips.emplace(name, clip);
    return clip;
}

} // namespace quill
