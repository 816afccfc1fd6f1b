#pragma once

#include "QoServices/QoA2BService/A2BService.h"
#include "engine/animation/TweenRunner.h"
#include "engine/injection/Container.h"
#include "engine/render/SpriteRenderer.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/shooting/IShooterPositionService.h"
#include "ingame/shooting/powerbar/IPowerUpProgressViewManager.h"

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace quillmoor {

/// The power bar: an arc of segments around the shooter's barrel that fills with easing, glows when
/// full, and carries the icon of the level's power-up.
class PowerUpProgressViewManager final : public quill::Component, public IPowerUpProgressViewManager {
public:
    /// The shooter's size in cells, which the bar wraps.
    static constexpr float SHOOTER_SIZE_IN_CELLS = 1.25f;

    struct Props {
        std::string fillSegments; // node whose children, in fill order, are the arc's segments
        std::string fullGlow;     // shown while the bar is full
        std::string a2BTarget;    // node with the flights' `A2BTargetView`
        std::string colorBubbleIndication;
        std::string iceBubbleIndication;
        std::string fireBubbleIndication;
        float fillSpeed = 1.0f; // fill units per second
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (fillSegments, fullGlow, a2BTarget, colorBubbleIndication, iceBubbleIndication,
                          fireBubbleIndication, fillSpeed),
                         (), ())

    PowerUpProgressViewManager(quill::Node& node, quill::Injector& in)
        : Component(node), _levelDataProvider(in), _shooterPosition(in), _cells(in), _tweens(in) {}
    void Configure(const Props& props) { _props = props; }

    quill::TaskHandle<> SetPowerBarValueAsync(float fillValue) override;
    QoA2BService::A2BTargetRef A2BTarget() override;
    void TogglePowerUpIndication(bool shouldShow) override;

    /// The part of the arc drawn, 0 to 1: empty for a value below 0, full from 1 on.
    float DrawnFill() const { return _drawnFill; }

protected:
    void Awake() override;
    void Start() override;

private:
    void SetFill(float value);
    static quill::Task<> TweenFill(PowerUpProgressViewManager* self, quill::TaskHandle<> previous,
                                   float target);

    quill::Injected<ILevelDataProvider> _levelDataProvider;
    quill::Injected<IShooterPositionService> _shooterPosition;
    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<quill::TweenRunner> _tweens;
    Props _props;
    std::vector<quill::ComponentRef<quill::SpriteRenderer>> _segments;
    std::vector<float> _segmentAlphas; // the authored alpha of each segment when lit
    quill::NodeRef _fullGlow;
    quill::ComponentRef<QoA2BService::A2BTargetView> _a2BTargetView;
    quill::NodeRef _colorBubbleIndication;
    quill::NodeRef _iceBubbleIndication;
    quill::NodeRef _fireBubbleIndication;
    quill::NodeRef _powerUpBubbleIndication;
    float _previousFillValue = 0.0f;
    float _drawnFill = 0.0f;
    quill::TaskHandle<> _lastFill;
};

} // namespace quillmoor
