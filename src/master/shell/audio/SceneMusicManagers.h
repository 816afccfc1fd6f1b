#pragma once

#include "engine/injection/Container.h"

namespace quillmoor {

// The main screen and the levels have no music of their own: the master scene's music, started once at
// start-up, plays on across their loads and unloads. Their managers are the place where a scene would
// start and end its own music, and leave the master music alone.

/// The main screen's music manager: its scene's start and end leave the master music playing.
class MainScreenMusicManager final : public quill::IInitializable, public quill::IDisposable {
public:
    explicit MainScreenMusicManager(quill::Injector&) {}
    void Initialize() override {}
    void Dispose() override {}
};

/// The in-game scene's music manager: a level's start and end leave the master music playing.
class InGameMusicManager final : public quill::IInitializable, public quill::IDisposable {
public:
    explicit InGameMusicManager(quill::Injector&) {}
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace quillmoor
