#pragma once

#include "core/BubbleSetupData.h"
#include "core/PcType.h"
#include "engine/animation/Tween.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "ingame/board/bubbles/BubbleStateData.h"

#include <boost/uuid/uuid.hpp>
#include <glm/vec3.hpp>
#include <string>

namespace quill {
class SpriteRenderer;
class Time;
class TweenRunner;
} // namespace quill

namespace quillmoor {

/// Sprite mask interaction of a bubble's sprite, as the board sets it.
enum class BubbleMaskInteraction { NONE = 0, VISIBLE_INSIDE_MASK = 1, VISIBLE_OUTSIDE_MASK = 2 };

/// A bubble in play: the visual object that owns one `BubbleStateData`. Views are pooled and set up
/// again for each use; a view is never destroyed during a level.
class BubbleViewBase : public quill::Component {
public:
    /// A bubble's visual size per unit of cell size.
    static constexpr float ONE_UNIT_SIZE = 1.29f;

    BubbleViewBase(quill::Node& node, quill::Injector& in);

    BubbleStateData& StateData() { return _state; }
    const BubbleStateData& StateData() const { return _state; }

    /// The object's name.
    virtual std::string ToString() const;
    virtual void Setup(const BubbleSetupData& setupData, boost::uuids::uuid creationGuid, glm::vec3 position,
                       float cellSize);
    virtual void ToggleCandidateToExplodeIndication(bool shouldActivate, PcType preShootingBubblePowerUp);
    virtual void UpdateViewByLifeCycle() {}
    virtual void ZeroView();

    void SetPosition(glm::vec3 position);
    void UpdateSize();
    /// Board bubbles draw on "BoardBubbles" at their row + 10; shooter bubbles on "Shooter" at 1.
    void UpdateSortingLayer(BoardIndex indexOnBoard);
    /// Moves linearly over `seconds` of game time; 0 seconds arrives at once.
    quill::Task<> MoveToAsync(glm::vec3 startPosition, glm::vec3 endPosition, float seconds);
    void ToggleViewAsNextUserBubble(bool shouldShowAsNextUserBubble, float seconds);
    void ResetPosition();
    void ResetRotation();
    void SetAlpha(float alpha);
    void SetLocalRotation(float rotation);
    void SetMaskInteraction(BubbleMaskInteraction interaction);

    quill::SpriteRenderer* BubbleSprite() const;
    glm::vec3 BubbleSize() const { return _bubbleSize; }

    /// The node that carries the bubble's visual scale.
    quill::Node* ScaleContainer() const;

    /// Names of the parts every bubble template holds below its root.
    static constexpr const char* SCALE_CONTAINER_PATH = "ScaleContainer";
    static constexpr const char* SPRITE_PATH = "ScaleContainer/SpritePosition/Sprite";
    static constexpr const char* POWER_UP_MARKER_PATH = "PowerUpCandidateMarker";

protected:
    void Awake() override;
    /// The template's part at `path` below the root; a missing one is an authoring error.
    quill::Node* Part(const char* path) const;
    quill::TweenRunner& Tweens() const { return *_tweens; }

    BubbleStateData _state;
    glm::vec3 _bubbleSize{1.0f};
    float _cellSize = 0.0f;

private:
    void ResolveParts() const;

    quill::Injected<quill::TweenRunner> _tweens;
    quill::Injected<quill::Time> _time;
    mutable bool _partsResolved = false;
    mutable quill::Node* _scaleContainer = nullptr;
    mutable quill::SpriteRenderer* _sprite = nullptr;
    mutable quill::Node* _powerUpMarker = nullptr;
    quill::Tween _nextBubbleTween;
};

} // namespace quillmoor
