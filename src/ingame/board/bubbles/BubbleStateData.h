#pragma once

#include "core/BoardIndex.h"
#include "core/BombType.h"
#include "core/BubbleColor.h"
#include "core/BubbleLifeCycleType.h"
#include "core/BubbleType.h"
#include "core/PcType.h"

#include <boost/uuid/uuid.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace quillmoor {

class BubbleViewBase;

/// The run-time state of one bubble, owned by its pooled view and reset at each reuse.
///
/// Gravity, the explosion engine and the board register read and write it directly; pointers to other
/// states and views are plain references to pooled objects, which live as long as the in-game scene.
struct BubbleStateData {
    bool IsMoving = false;
    /// World distance still allowed in this frame's movement step.
    float PotentialMovement = 0.0f;
    /// The cell the bubble falls to; (-1, -1) when there is none.
    BoardIndex MovingTarget{-1, -1};
    /// World units per second.
    float CurrentMovementSpeed = 0.0f;
    glm::vec3 MovingTargetPosition{0.0f};
    /// The bubble rides with its contra bubble toward `StickyMovingTarget`.
    bool IsStickyMoving = false;
    /// The bubble a landed shot bubble rides on.
    BubbleStateData* ContraBubble = nullptr;
    glm::vec3 StickyOffset{0.0f};
    BoardIndex StickyMovingTarget{0, 0};
    /// The bubbles riding on this one; one list for the state's whole life.
    std::vector<BubbleViewBase*> Stickies;
    BubbleType Type = BubbleType::NORMAL;
    BubbleLifeCycleType LifeCycle = BubbleLifeCycleType::BIRDS;
    BubbleColor Color = BubbleColor::GREEN;
    quillmoor::BombType BombType = BombType::NA;
    PcType ActivePowerUp = PcType::NONE;
    /// A fall target has been given and not yet reached.
    bool IsMovingInitiate = false;
    /// Engine frame number of the last movement step; -1 for never.
    int LastMovingFrame = -1;
    bool IsExploding = false;
    bool IsDuringBombCreating = false;
    /// The bomb that this bubble's match group will leave in its cell.
    quillmoor::BombType ExpectedBomb = BombType::NA;
    glm::vec3 Position{0.0f};
    /// Shared by the bubbles made in one batch; a reused view takes a new one at its next set-up.
    boost::uuids::uuid CreationGuid{};

    /// Bombs and key bubbles explode when a neighbour explodes or the shot bubble touches them.
    bool ShouldExplodeByNeighborExplodes() const {
        return Type == BubbleType::BOMB || Type == BubbleType::KEY;
    }

    /// Restores every field but `CreationGuid` to its default; `Stickies` is emptied, not replaced.
    void ResetData() {
        IsMoving = false;
        PotentialMovement = 0.0f;
        MovingTarget = {-1, -1};
        CurrentMovementSpeed = 0.0f;
        MovingTargetPosition = glm::vec3{0.0f};
        IsStickyMoving = false;
        ContraBubble = nullptr;
        StickyOffset = glm::vec3{0.0f};
        StickyMovingTarget = {0, 0};
        Stickies.clear();
        Type = BubbleType::NORMAL;
        LifeCycle = BubbleLifeCycleType::BIRDS;
        Color = BubbleColor::GREEN;
        BombType = BombType::NA;
        ActivePowerUp = PcType::NONE;
        IsMovingInitiate = false;
        LastMovingFrame = -1;
        IsExploding = false;
        IsDuringBombCreating = false;
        ExpectedBomb = BombType::NA;
        Position = glm::vec3{0.0f};
    }
};

} // namespace quillmoor
