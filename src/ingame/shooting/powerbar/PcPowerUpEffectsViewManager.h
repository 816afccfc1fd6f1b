/*
 * Declares the scene component that owns the flight of the power-up spark. Content supplies one
 * node path per power character through Configure, and these paths are looked up by name at each
 * use rather than cached.
 */
#pragma once

#include "engine/animation/TweenRunner.h"
#include "engine/injection/Container.h"
#include "ingame/shooting/powerbar/IPcPowerUpEffectsViewManager.h"
#include "master/shell/audio/IAudioManager.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Flies the power character's spark to the power-up bubble as the power-up is given.
class PcPowerUpEffectsViewManager final : public quill::Component, public IPcPowerUpEffectsViewManager {
public:
    // Length of the whole flight in seconds, whatever the distance, so a farther target means a
    // faster spark.
    static constexpr float FLIGHT_SECONDS = 0.65f;

    struct Props {
        std::string colorDestroyerEffect; // nodes under this one, hidden until they fly
        std::string fireEffect;
        std::string iceEffect;
    };
    BOOST_DESCRIBE_CLASS(Props, (), (colorDestroyerEffect, fireEffect, iceEffect), (), ())

    PcPowerUpEffectsViewManager(quill::Node& node, quill::Injector& in)
        : Component(node), _tweens(in), _audio(in) {}
    void Configure(const Props& props) { _props = props; }

    void PlayPowerUpPsEffect(PcType pcType, glm::vec2 start, glm::vec2 powerUpBubblePosition) override;

protected:
    void Awake() override;

private:
    quill::Node* EffectOf(PcType pcType) const;
    // Static, with all it needs passed as parameters: they are copied into the coroutine's frame
    // and last across the await, and the node reference can be checked again after it.
    static quill::Task<> Fly(PcPowerUpEffectsViewManager* self, quill::NodeRef effect, glm::vec2 start,
                             glm::vec2 end);

    quill::Injected<quill::TweenRunner> _tweens;
    quill::Injected<IAudioManager> _audio;
    Props _props;
};

} // namespace quillmoor
