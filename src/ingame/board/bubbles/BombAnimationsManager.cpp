/*
 * Plays bomb blasts through pooled players. PlayBombAnimation takes an idle player or makes one,
 * places it and starts it; the player watches its animator in LateUpdate and calls back at the
 * end, which deactivates it and returns it to the idle queue.
 */
#include "ingame/board/bubbles/BombAnimationsManager.h"

#include "engine/animation/Animator.h"
#include "engine/content/Record.h"
#include "engine/scene/World.h"

namespace quillmoor {

void BombAnimationBehaviour::Play(BombType bombType, std::function<void(BombAnimationBehaviour&)> onEnded) {
    auto* animator = GetNode().GetComponent<quill::Animator>();
    if (animator == nullptr) {
        GetWorld().GetLog().Error("{}: a bomb blast player needs an animator", GetNode().Name());
        // Reports the end at once, so the manager's callback still puts the player back in the
        // pool.
        onEnded(*this);
        return;
    }
    _onEnded = std::move(onEnded);
    // The animator can still be in Idle at the first LateUpdate after the trigger; without this
    // flag the blast would count as ended before it began.
    _leftRest = false;
    animator->Play(IDLE_STATE);
    animator->SetTrigger(quill::EnumName(bombType));
}

void BombAnimationBehaviour::LateUpdate() {
    if (!_onEnded) {
        return;
    }
    const auto* animator = GetNode().GetComponent<quill::Animator>();
    const bool atRest = animator->IsInState(IDLE_STATE);
    if (!atRest) {
        _leftRest = true;
    } else if (_leftRest) {
        // The blast's state leads back to rest at its end, which is when the player is free again.
        auto onEnded = std::move(_onEnded);
        // Cleared before the call, so a callback that starts Play again on this player keeps its
        // new _onEnded. A moved-from std::function is not sure to be empty, hence the explicit
        // null.
        _onEnded = nullptr;
        onEnded(*this);
    }
}

// Reuses the player that has been idle longest and makes a new one only when none is idle, so
// three overlapping blasts need three players.
BombAnimationBehaviour* BombAnimationsManager::TakePlayer() {
    if (!_idlePlayers.empty()) {
        BombAnimationBehaviour* player = _idlePlayers.front();
        _idlePlayers.pop_front();
        player->GetNode().SetActive(true);
        return player;
    }
    quill::Node& node = GetWorld().Instantiate(_animationTemplate, &GetNode(), &_injector);
    ++_playersCount;
    auto* player = node.GetComponent<BombAnimationBehaviour>();
    if (player == nullptr) {
        _log->Error("Bomb animation template \"{}\" holds no BombAnimationBehaviour", _animationTemplate);
        GetWorld().Destroy(node);
    }
    return player;
}

void BombAnimationsManager::PlayBombAnimation(glm::vec3 position, BombType bombType) {
    // Comes before the player is taken, so the sound is requested even when no player can be had.
    _audioManager->Play(SoundNameType::BOMB_EXPLODING_SOUND);
    BombAnimationBehaviour* player = TakePlayer();
    if (player == nullptr) {
        return;
    }
    player->GetNode().SetWorldPosition(position);
    player->Play(bombType, [this](BombAnimationBehaviour& ended) {
        ended.GetNode().SetActive(false);
        _idlePlayers.push_back(&ended);
    });
}

} // namespace quillmoor
