#pragma once

#include "core/InputLockService.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "ingame/board/cells/ICellsActionsService.h"
#include "ingame/board/cells/ICellsDataProvider.h"
#include "ingame/boosts/IInGameBoostsViews.h"
#include "ingame/level/layout/IInGameLayoutManager.h"
#include "master/shell/input/TapDetectorUserInputUtil.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Dims the screen while a boost waits for its target. The board's cells that a boost may hit and the
/// boost's own button stay bright; the hint above the bar says what to tap.
///
/// The dim is two pieces because the board and the bar are drawn by different cameras: one over the
/// whole view, through which the cells' masks cut, and one over the bar, through which the mask fitted
/// to the button cuts.
class PreBoostActivationViewManager final : public quill::Component, public IPreBoostActivationViewManager {
public:
    /// The board dim reaches this much past the view, so a camera shake never shows its edge.
    static constexpr float VIEW_DIM_OVERSCAN = 1.25f;

    struct Props {
        // Paths below this object.
        std::string selectionContainer; // the whole dim, shown while a boost waits
        std::string viewDim;            // world dim over the whole view, under the cells' masks
        std::string barDim;             // dim over the bar, under the button's mask
        std::string dimmedBar;          // the bar's rectangle, which `barDim` covers
        std::string spriteMask;         // fitted to the waiting boost's button
        std::string showClip;           // played on the selection container as it shows
    };
    BOOST_DESCRIBE_CLASS(Props, (), (selectionContainer, viewDim, barDim, dimmedBar, spriteMask, showClip),
                         (), ())

    PreBoostActivationViewManager(quill::Node& node, quill::Injector& in)
        : Component(node), _texts(in), _camera(in), _bar(in), _cellsActions(in), _cells(in), _inputLocks(in),
          _taps(in) {}
    void Configure(const Props& props) { _props = props; }

    void ActivateView(InGameBoostType boost) override;
    quill::Task<BoostActivationResults> WaitForActivation(InGameBoostType boost) override;
    void DeactivateView(InGameBoostType boost) override;

protected:
    void Awake() override;

private:
    static bool TakesTarget(InGameBoostType boost) { return boost != InGameBoostType::FILL_POWER_UP_BOOST; }
    void FitDims(InGameBoostType boost);

    Props _props;
    quill::Injected<IPreBoostActivationTextsViewManager> _texts;
    quill::Injected<IInGameCamera> _camera;
    quill::Injected<IInGameBoostsBarViewManager> _bar;
    quill::Injected<ICellsActionsService> _cellsActions;
    quill::Injected<ICellsDataProvider> _cells;
    quill::Injected<IInputLockService> _inputLocks;
    quill::Injected<ITapDetectorUserInputUtil> _taps;
    quill::NodeRef _selection;
    quill::ComponentRef<quill::SpriteRenderer> _viewDim;
    quill::ComponentRef<quill::SpriteRenderer> _barDim;
    quill::ComponentRef<quill::RectTransform> _dimmedBar;
    quill::ComponentRef<quill::SpriteMask> _spriteMask;
    quill::ComponentRef<quill::ClipAnimation> _showAnimation;
};

/// The three hints, one for each boost that takes a target.
class PreBoostActivationTextsViewManager final : public quill::Component,
                                                 public IPreBoostActivationTextsViewManager {
public:
    struct Props {
        // Paths below this object.
        std::string removeLineText;
        std::string removeColumnText;
        std::string removeCellText;
    };
    BOOST_DESCRIBE_CLASS(Props, (), (removeLineText, removeColumnText, removeCellText), (), ())

    explicit PreBoostActivationTextsViewManager(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { _props = props; }

    void SetTextActivation(InGameBoostType boost, bool show) override;

protected:
    void Awake() override;

private:
    Props _props;
    quill::NodeRef _removeLine;
    quill::NodeRef _removeColumn;
    quill::NodeRef _removeCell;
};

} // namespace quillmoor
