/*
 * Spawns short-lived effect nodes for the power-up shots and removes each once its clip's length
 * has passed. The public calls all end in the Play overload that takes a world and a scene, which
 * instantiates the template, starts its clip, then places and scales it. Delayed sparks and
 * removals run as coroutines in the shared _scope.
 */
#include "ingame/shooting/powerups/PowerUpShotEffects.h"

#include "engine/animation/ClipAnimation.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"
#include "ingame/board/bubbles/BubbleViewBase.h"
#include "ingame/board/cells/ICellsDataProvider.h"

#include <glm/geometric.hpp>

namespace quillmoor {

PowerUpShotEffects::PowerUpShotEffects(quill::Injector& in)
    : _injector(in), _cellsDataProvider(in), _log(in) {}

void PowerUpShotEffects::EmitFireTrail(const BubbleViewBase& fireBubble) {
    const glm::vec3 position = fireBubble.StateData().Position;
    const float spacing = _cellsDataProvider->CellSize() * FIRE_TRAIL_SPACING_IN_CELLS;
    // The last position moves on only when a flame is left, so short steps add up. With a cell
    // size of 1 the spacing is 0.45: steps of 0.2 in a straight line leave the next flame on the
    // third, at 0.6.
    if (_lastFlamePosition && glm::distance(*_lastFlamePosition, position) < spacing) {
        return;
    }
    _lastFlamePosition = position;
    Play(FIRE_TRAIL_TEMPLATE, fireBubble, position);
}

void PowerUpShotEffects::PlayIceBurst(const BubbleViewBase& iceBubble) {
    Play(ICE_BURST_TEMPLATE, iceBubble, iceBubble.StateData().Position);
}

void PowerUpShotEffects::PlayColorWave(const BubbleViewBase& colorDestroyer,
                                       const std::vector<glm::vec3>& targets) {
    const glm::vec3 origin = colorDestroyer.StateData().Position;
    Play(COLOR_WAVE_TEMPLATE, colorDestroyer, origin);
    const float cellSize = _cellsDataProvider->CellSize();
    // World distance becomes cells, then seconds: a target 7 cells away at 14 cells per second
    // sparkles after 0.5 s. World and scene are taken from the bubble now, so the delayed spark
    // does not need the bubble later.
    for (const glm::vec3 target : targets) {
        // Each target sparkles as the ring's front passes over it.
        const float delaySeconds =
            glm::distance(origin, target) / cellSize / COLOR_WAVE_SPEED_IN_CELLS_PER_SECOND;
        _scope.Run(PlayAfter(delaySeconds, COLOR_SPARK_TEMPLATE, &colorDestroyer.GetWorld(),
                             colorDestroyer.GetNode().GetScene(), target));
    }
}

void PowerUpShotEffects::Play(std::string_view templateName, const BubbleViewBase& beside,
                              glm::vec3 position) {
    Play(templateName, beside.GetWorld(), beside.GetNode().GetScene(), position);
}

// Takes the name as a std::string, so the coroutine owns its text across the wait.
quill::Task<> PowerUpShotEffects::PlayAfter(float delaySeconds, std::string templateName, quill::World* world,
                                            quill::Scene* scene, glm::vec3 position) {
    co_await quill::DelaySeconds(delaySeconds);
    Play(templateName, *world, scene, position);
}

void PowerUpShotEffects::Play(std::string_view templateName, quill::World& world, quill::Scene* scene,
                              glm::vec3 position) {
    // A root of the scene: under a scaled parent (the shooter) the effect would lose its size in cells.
    quill::Node& effect = world.Instantiate(templateName, nullptr, &_injector, scene);
    auto* clips = effect.GetComponent<quill::ClipAnimation>();
    // The template's name doubles as the clip's name. Without such a clip there is no length to
    // time the removal by, so the node is destroyed here.
    if (clips == nullptr || !clips->Play(templateName)) {
        _log->Error("The power-up effect \"{}\" has no clip of its name", templateName);
        world.Destroy(effect);
        return;
    }
    effect.SetWorldPosition(position);
    const float cellSize = _cellsDataProvider->CellSize();
    effect.SetLocalScale(glm::vec3{cellSize, cellSize, 1.0f});
    _scope.Run(RemoveAfter(quill::NodeRef{effect}, clips->Length(templateName)));
}

quill::Task<> PowerUpShotEffects::RemoveAfter(quill::NodeRef effect, float seconds) {
    co_await quill::DelaySeconds(seconds);
    // The node may have been destroyed during the wait, so it is looked up again through the
    // reference.
    if (quill::Node* node = effect.Get()) {
        node->GetWorld().Destroy(*node);
    }
}

} // namespace quillmoor
