#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quillmoor::playtest {

class GameSession;

/// Watches a game for the effects of what a player does: a scene loaded or unloaded, a popup opened or
/// closed, a tutorial started or ended, a move counted in the level in play, and whatever its owner
/// notes. A minute of game time without one is a hang.
class EffectWatch {
public:
    /// A minute of game time in which nothing the player does has any effect is a hang.
    static constexpr quill::Microseconds HANG_LIMIT = quill::Seconds(60);

    /// `onEffect` hears every effect, as it is noted.
    EffectWatch(GameSession& session, std::function<void()> onEffect = {});
    EffectWatch(const EffectWatch&) = delete;
    EffectWatch& operator=(const EffectWatch&) = delete;

    /// Notes an effect that the owner saw for itself.
    void Note();
    /// Looks at the game once a frame; whether the loaded scenes changed since the last look.
    bool Look();
    /// Whether the hang limit has gone by since the last effect.
    bool Hung() const;
    /// What a hang report says: how long nothing had any effect, and what the game showed.
    std::string DescribeHang() const;

private:
    GameSession& _session;
    std::function<void()> _onEffect;
    quill::Subscription _popupOpened;
    quill::Subscription _popupClosed;
    std::vector<std::string> _lastScenes;
    const void* _lastInGame = nullptr;
    int _lastMoves = 0;
    int _lastTutorial = 0;
    std::int64_t _lastEffectFrame = 0;
};

} // namespace quillmoor::playtest
