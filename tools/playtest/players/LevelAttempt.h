#pragma once

#include "engine/core/Time.h"
#include "players/MoveTrace.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quillmoor::playtest {

class GameSession;
class Player;
struct ShotPlan;

/// How an attempt at a level ended, and what went wrong on the way.
struct AttemptOutcome {
    /// "won", "lost" or "hung".
    std::string result;
    int moves = 0;
    /// Frames from the moment the level was in play.
    std::int64_t frames = 0;
    /// The first broken board rules seen at rest, with the move after which they were seen.
    std::vector<std::string> broken;
    /// Why the attempt counts as hung, when it does.
    std::string hang;
};

/// Plays one level that a session has in play to its end, with pointer events only: waits until the
/// shooter is ready, asks the player for a move, taps the shooter to swap when asked, presses, drags and
/// lifts the finger, and waits for the move to end. At every rest it checks the board's rules.
class LevelAttempt {
public:
    using TraceSink = std::function<void(const MoveTrace&)>;
    /// Runs before every frame the attempt waits through, to answer what the game asks meanwhile (a
    /// tutorial, its popup); whether the game is still asking, so that no shot is tried until it is not.
    /// The frames it asks in do not count toward the attempt's limits, so it must stop asking in time.
    using Interlude = std::function<bool()>;

    LevelAttempt(GameSession& session, Player& player, int level, TraceSink trace, Interlude interlude = {})
        : _session(session), _player(player), _level(level), _trace(std::move(trace)),
          _interlude(std::move(interlude)) {}

    AttemptOutcome Play();

private:
    /// Whether the level has ended; notes a win as soon as it is seen.
    bool Ended();
    bool ReadyToShoot();
    /// Runs frames, with the interlude before each, until `done` holds or `limit` has passed outside the
    /// interlude's questions.
    template <class Predicate>
    bool WaitFor(Predicate done, quill::Microseconds limit);
    void CheckBoard(int afterMove);
    bool SwapBubbles();
    /// One move: false when the game did not take it.
    bool Shoot(const ShotPlan& plan);
    std::string EndResult();

    GameSession& _session;
    Player& _player;
    int _level;
    TraceSink _trace;
    Interlude _interlude;
    AttemptOutcome _outcome;
    bool _wonSeen = false;
    /// What the interlude said before this frame.
    bool _asked = false;
};

} // namespace quillmoor::playtest
