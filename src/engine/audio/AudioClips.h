#pragma once

#include "engine/content/ContentStore.h"
#include "engine/core/Log.h"
#include "engine/ports/IAudio.h"

#include <map>
#include <string>

namespace quill {

/// Sound clips by name, "sounds/<name>.ogg" in the content, decoded on first use and kept.
class AudioClips {
public:
    AudioClips(ContentStore& content, IAudio& audio, Log& log)
        : _content(content), _audio(audio), _log(log) {}

    /// The clip, or `NO_AUDIO_CLIP` (logged once) when there is no such sound.
    AudioClipId Find(const std::string& name);

private:
    ContentStore& _content;
    IAudio& _audio;
    Log& _log;
    std::map<std::string, AudioClipId, std::less<>> _clips;
};

} // namespace quill
