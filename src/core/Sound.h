#pragma once

#include "core/SoundNameType.h"
#include "core/SoundType.h"
#include "engine/ports/IAudio.h"

#include <boost/describe/class.hpp>
#include <string>

namespace quillmoor {

/// One entry of the audio table: a named clip with its authored volume, pitch and loop flag, and the
/// voice the audio manager plays it through.
struct Sound {
    SoundNameType soundName{};
    /// The clip's file inside the content's sounds.
    std::string clip;
    SoundType type{};
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;

    // Run-time state, kept by the audio manager and never stored.
    quill::AudioVoiceId source = 0;
    bool isPoused = false;
};
BOOST_DESCRIBE_STRUCT(Sound, (), (soundName, clip, type, volume, pitch, loop))

} // namespace quillmoor
