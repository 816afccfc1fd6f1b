#pragma once

#include "engine/animation/ClipAnimation.h"
#include "engine/injection/Container.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/boosts/IInGameBoostsViews.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "master/shell/cameras/GameCamera.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// What the line and column boosts' views share: a streak of light that leaves the target cell toward
/// both ends of its row or column, and the camera's shake as it goes.
///
/// The anchor is scaled to one cell, so the clip is authored in cells; the two beams, whose sprites grow
/// from their own start, are stretched to reach the ends of the line.
class RemoveLineBoostViewManagerBase : public quill::Component {
public:
    struct Props {
        std::string animation;          // the node with the clip animation, below this object
        std::string animationAnchor;    // moved to the target cell
        std::string forwardBeam;        // toward the last column or row
        std::string backwardBeam;       // toward the first column or row
        float beamLengthInCells = 1.0f; // a beam's sprite length at scale 1, in cells
        float cameraShakeDurationSeconds = 0.0f;
        float cameraShakeStrength = 0.0f;
        int cameraShakeVibrato = 0;
        int delayBeforeShakeMilliseconds = 0;
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (animation, animationAnchor, forwardBeam, backwardBeam, beamLengthInCells,
                          cameraShakeDurationSeconds, cameraShakeStrength, cameraShakeVibrato,
                          delayBeforeShakeMilliseconds),
                         (), ())

    void Configure(const Props& props) { _props = props; }

protected:
    RemoveLineBoostViewManagerBase(quill::Node& node, quill::Injector& in)
        : Component(node), _cells(in), _gameCamera(in) {}

    void Awake() override;
    /// Plays the clip at the cell with the beams reaching `forwardCells` and `backwardCells` away, and
    /// ends once the camera has begun to shake.
    quill::Task<> Play(BoardIndex cell, float forwardCells, float backwardCells, std::string clip);

    quill::Injected<ICellsDataProvider> _cells;

private:
    Props _props;
    quill::Injected<IGameCamera> _gameCamera;
    quill::ComponentRef<quill::ClipAnimation> _animation;
    quill::NodeRef _anchor;
    quill::NodeRef _forwardBeam;
    quill::NodeRef _backwardBeam;
};

/// The row boost's streak along the target's row.
class RemoveLineBoostViewManager final : public RemoveLineBoostViewManagerBase,
                                         public IRemoveLineBoostViewManager {
public:
    static constexpr const char* PRE_REMOVE_ROW_BOOST_ANIMATION_NAME = "PreRemoveRowBoostAnimation";

    RemoveLineBoostViewManager(quill::Node& node, quill::Injector& in)
        : RemoveLineBoostViewManagerBase(node, in) {}
    quill::Task<> PlayRemoveLineAnimation(BoardIndex cell) override;
};

/// The column boost's streak along the target's column.
class RemoveColumnBoostViewManager final : public RemoveLineBoostViewManagerBase,
                                           public IRemoveColumnBoostViewManager {
public:
    static constexpr const char* PRE_REMOVE_COLUMN_BOOST_ANIMATION_NAME = "PreRemoveColumnBoostAnimation";

    RemoveColumnBoostViewManager(quill::Node& node, quill::Injector& in)
        : RemoveLineBoostViewManagerBase(node, in) {}
    quill::Task<> PlayRemoveColumnAnimation(BoardIndex cell) override;
};

/// The hammer that swings down on the target cell and shakes the screen as it lands.
class RemoveCellBoostViewManager final : public quill::Component, public IRemoveCellBoostViewManager {
public:
    static constexpr const char* PRE_REMOVE_ANIMATION_KEY = "PreRemoveCellBoostAnimation";
    /// The hammer lands this long after its swing begins.
    static constexpr int DELAY_OF_REMOVE_ANIMATION_MILLISECONDS = 1320;
    static constexpr float CAMERA_SHAKE_DURATION_SECONDS = 0.4f;
    static constexpr float CAMERA_SHAKE_STRENGTH = 1.4f;
    static constexpr int CAMERA_SHAKE_VIBRATO = 10;

    struct Props {
        std::string animation;       // the node with the clip animation, below this object
        std::string animationAnchor; // moved to the target cell
    };
    BOOST_DESCRIBE_CLASS(Props, (), (animation, animationAnchor), (), ())

    RemoveCellBoostViewManager(quill::Node& node, quill::Injector& in)
        : Component(node), _cells(in), _gameCamera(in) {}
    void Configure(const Props& props) { _props = props; }

    quill::Task<> PlayRemoveCellAnimation(BoardIndex cell) override;

protected:
    void Awake() override;

private:
    Props _props;
    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<IGameCamera> _gameCamera;
    quill::ComponentRef<quill::ClipAnimation> _animation;
    quill::NodeRef _anchor;
};

/// The bolt that strikes the shooter's loaded bubble before it turns into the power-up.
class FillPowerUpBoostViewManager final : public quill::Component, public IFillPowerUpBoostViewManager {
public:
    static constexpr const char* FILL_POWER_UP_ANIMATION_KEY = "FillPowerUpBoostAnimation";

    struct Props {
        std::string animation;       // the node with the clip animation, below this object
        std::string animationAnchor; // moved onto the shooter's loaded bubble
    };
    BOOST_DESCRIBE_CLASS(Props, (), (animation, animationAnchor), (), ())

    FillPowerUpBoostViewManager(quill::Node& node, quill::Injector& in)
        : Component(node), _cells(in), _shooter(in) {}
    void Configure(const Props& props) { _props = props; }

    quill::Task<> PlayFillPowerUpAnimation() override;

protected:
    void Awake() override;

private:
    Props _props;
    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<IUserShooterManager> _shooter;
    quill::ComponentRef<quill::ClipAnimation> _animation;
    quill::NodeRef _anchor;
};

} // namespace quillmoor
