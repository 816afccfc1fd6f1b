#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScope.h"

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quill {
class Scene;
class World;
} // namespace quill

namespace quillmoor {

class BubbleViewBase;
class ICellsDataProvider;

/// The board-wide effects of the power-up shots: the fire bubble's trail of flame, the ice bubble's
/// cold burst and the colour destroyer's rainbow wave. Each effect is a template drawn in cell units,
/// whose clip of the same name plays once; then the effect goes.
class PowerUpShotEffects final {
public:
    static constexpr const char* FIRE_TRAIL_TEMPLATE = "PowerUpFireTrail";
    static constexpr const char* ICE_BURST_TEMPLATE = "PowerUpIceBurst";
    static constexpr const char* COLOR_WAVE_TEMPLATE = "PowerUpColorWave";
    static constexpr const char* COLOR_SPARK_TEMPLATE = "PowerUpColorSpark";
    /// Distance the fire bubble flies between two flames of its trail, in cell sizes.
    static constexpr float FIRE_TRAIL_SPACING_IN_CELLS = 0.45f;
    /// How fast the rainbow wave's front runs over the board, in cell sizes per second; the wave's clip
    /// grows its ring at this pace.
    static constexpr float COLOR_WAVE_SPEED_IN_CELLS_PER_SECOND = 14.0f;

    explicit PowerUpShotEffects(quill::Injector& in);

    /// Leaves a flame where the fire bubble is, once it has flown far enough from the last one.
    void EmitFireTrail(const BubbleViewBase& fireBubble);
    /// Starts a new trail for the next fire shot.
    void ResetFireTrail() { _lastFlamePosition.reset(); }
    /// The frost that spreads from the landed ice bubble over its reach, then shatters.
    void PlayIceBurst(const BubbleViewBase& iceBubble);
    /// A rainbow ring running out from the colour destroyer, sparkling on each target as it passes.
    void PlayColorWave(const BubbleViewBase& colorDestroyer, const std::vector<glm::vec3>& targets);

private:
    /// Makes an effect in the bubble's scene at a world point, scaled to the board's cells, and plays it.
    void Play(std::string_view templateName, const BubbleViewBase& beside, glm::vec3 position);
    quill::Task<> PlayAfter(float delaySeconds, std::string templateName, quill::World* world,
                            quill::Scene* scene, glm::vec3 position);
    void Play(std::string_view templateName, quill::World& world, quill::Scene* scene, glm::vec3 position);
    /// Takes the effect away once its clip has ended.
    quill::Task<> RemoveAfter(quill::NodeRef effect, float seconds);

    quill::Injector& _injector;
    quill::Injected<ICellsDataProvider> _cellsDataProvider;
    quill::Injected<quill::Log> _log;
    std::optional<glm::vec3> _lastFlamePosition;
    /// Last, so that effects still playing end before anything they use.
    quill::TaskScope _scope;
};

} // namespace quillmoor
