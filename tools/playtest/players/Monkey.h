#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/ports/IWindow.h"
#include "session/LiveControls.h"
#include "session/SaveWriter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace quillmoor::playtest {

class EffectWatch;
class GameSession;

/// The save a monkey run starts from, chosen by its seed: nothing (a first launch, consent popup and
/// all), or a player part-way through the first episode, with or without coins, lives and boosts.
std::optional<PreparedSave> MonkeyStartingSave(std::uint64_t seed, std::chrono::system_clock::time_point now);

/// What a monkey did and what it found.
struct MonkeyReport {
    std::int64_t frames = 0;
    /// Popup type names seen opening, sorted.
    std::vector<std::string> popupsSeen;
    int taps = 0;
    int doubleTaps = 0;
    /// Taps on buttons that were not taking presses, right after a popup opened or a scene changed.
    int rushTaps = 0;
    int shots = 0;
    int drags = 0;
    int holds = 0;
    int waits = 0;
    /// Why the game counts as hung, when it does.
    std::string hang;
    /// Times the game was seen at rest, with no input for a while and nothing opening, loading, moving
    /// or teaching, so that no input lock should have been held; the last such check is at the end.
    int lockChecks = 0;
    /// The lock tags held at such a rest, and what the game looked like then.
    std::vector<std::string> heldLocks;
    std::string heldLocksWhere;
};

/// Plays the game at random from a seed for a span of game time, through pointer events only: mostly
/// taps on the live buttons and shots on the board, also taps anywhere, double taps, drags, presses held
/// and let go, waits, and taps on controls that are still opening or leaving. It counts as hung when,
/// for a minute of game time, nothing it does has any effect: no scene loads or unloads, no popup opens
/// or closes, no tutorial starts or ends, no move is counted and no button's click is raised. At the end
/// it lets the game come to rest and checks that no input lock is left held.
class Monkey {
public:
    Monkey(GameSession& session, std::uint64_t seed);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Plays for `span`, then lets the game come to rest; it stops early at a hang, an error-level log
    /// line or a lock held at rest.
    MonkeyReport Run(quill::Microseconds span);

private:
    struct ClickWatch;

    /// One frame, with the watch for effects, the hang clock and the rest check.
    void Advance();
    void AdvanceFor(quill::Microseconds span);
    bool Stopped() const;
    void MaybeRush();
    void WatchFrame();
    void CheckLocks();

    /// The buttons on the screen; their clicks are watched from now on.
    std::vector<Control> Controls();
    std::optional<glm::vec2> ButtonPoint(bool liveOnly);
    glm::vec2 AnyPoint();
    quill::Microseconds Between(int minMs, int maxMs);
    bool ShotOpen();

    void Act();
    void Press(quill::InputEventType type, glm::vec2 screen);
    void TapAt(glm::vec2 screen);
    void Drag(glm::vec2 from, glm::vec2 to, int steps);
    void Shoot();

    GameSession& _session;
    std::mt19937_64 _random;
    MonkeyReport _report;
    std::set<std::string> _popupsSeen;
    std::vector<std::unique_ptr<ClickWatch>> _clickWatches;
    int _restFrames = 0;
    /// Made after `_restFrames`, which each effect it notes sets back.
    std::unique_ptr<EffectWatch> _effects;
    quill::Subscription _popupOpened;
    std::int64_t _lastInputFrame = 0;
    /// Set once the monkey's hands are off: with no input, no effect is owed, so the hang clock stops.
    bool _settling = false;
    std::optional<std::int64_t> _rushAt;
};

} // namespace quillmoor::playtest
