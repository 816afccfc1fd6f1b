#pragma once

#include "core/BombType.h"
#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "ingame/board/bubbles/IBombAnimationsManager.h"
#include "master/shell/audio/IAudioManager.h"

#include <boost/describe.hpp>
#include <deque>
#include <functional>
#include <glm/vec3.hpp>
#include <string>

namespace quillmoor {

/// One pooled bomb blast: it plays the blast of a bomb size and says when the blast has ended.
class BombAnimationBehaviour final : public quill::Component {
public:
    static constexpr const char* IDLE_STATE = "Idle";

    explicit BombAnimationBehaviour(quill::Node& node) : Component(node) {}

    /// Fires the animator trigger named after the bomb size; `onEnded` runs once the animator is back at
    /// rest.
    void Play(BombType bombType, std::function<void(BombAnimationBehaviour&)> onEnded);
    bool IsPlaying() const { return static_cast<bool>(_onEnded); }

protected:
    void LateUpdate() override;

private:
    std::function<void(BombAnimationBehaviour&)> _onEnded;
    bool _leftRest = false;
};

/// Plays bomb blasts anywhere on the board from a pool of blast players.
class BombAnimationsManager final : public quill::Component, public IBombAnimationsManager {
public:
    struct Props {
        std::string animationTemplate; // the blast player's template
    };
    BOOST_DESCRIBE_CLASS(Props, (), (animationTemplate), (), ())

    BombAnimationsManager(quill::Node& node, quill::Injector& in)
        : Component(node), _injector(in), _audioManager(in), _log(in) {}
    void Configure(const Props& props) { _animationTemplate = props.animationTemplate; }

    void PlayBombAnimation(glm::vec3 position, BombType bombType) override;

    /// Blast players made so far, idle or playing.
    int PlayersCount() const { return _playersCount; }

private:
    BombAnimationBehaviour* TakePlayer();

    quill::Injector& _injector;
    quill::Injected<IAudioManager> _audioManager;
    quill::Injected<quill::Log> _log;
    std::string _animationTemplate;
    std::deque<BombAnimationBehaviour*> _idlePlayers;
    int _playersCount = 0;
};

} // namespace quillmoor
