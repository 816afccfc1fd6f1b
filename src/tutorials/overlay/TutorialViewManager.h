#pragma once

#include "engine/animation/TweenRunner.h"
#include "engine/injection/Container.h"
#include "engine/render/text/TextRenderer.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "master/shell/cameras/GameCamera.h"
#include "tutorials/overlay/ITutorialViewManager.h"
#include "tutorials/overlay/TutorialHighlightView.h"

#include <boost/describe.hpp>
#include <chrono>
#include <string>
#include <vector>

namespace quillmoor {

/// The tutorial overlay of the master scene, shared by every tutorial of the run. Its parts are nodes
/// below it, named by path; the hand's two poses are two sprites under one anchor. The hand loops and
/// the tooltip's placement run in its own scope.
class TutorialViewManager final : public quill::Component, public ITutorialViewManager {
public:
    static constexpr float HAND_MOVEMENT_ANIMATION_DURATION_SECONDS = 2.0f;
    static constexpr std::chrono::milliseconds HAND_UP_DURATION_MILLISECONDS{400};
    static constexpr std::chrono::milliseconds HAND_DOWN_DURATION_MILLISECONDS{600};
    /// World units kept between the tooltip and the edges of the camera's view.
    static constexpr float TOOLTIP_SPACING_FROM_SCREEN = 0.2f;
    /// The label's new text is laid out by then.
    static constexpr int TOOLTIP_LAYOUT_FRAMES = 2;

    // Clips that polish the parts, each played when its component has it.
    static constexpr const char* DARK_BG_SHOW_ANIMATION = "TutorialDarkShow";
    static constexpr const char* HAND_SHOW_ANIMATION = "TutorialHandShow";
    static constexpr const char* HAND_PRESS_ANIMATION = "TutorialHandPress";
    static constexpr const char* TOOLTIP_SHOW_ANIMATION = "TutorialTooltipShow";

    struct Props {
        std::string handAnchor = "Hand";
        std::string handUp = "Hand/Pose/Up";
        std::string handDown = "Hand/Pose/Down";
        std::string darkBackground = "Dark";
        std::string highlightTemplate = "TutorialHighlight";
        std::string highlightsParent = "Highlights";
        std::string tooltip = "Tooltip";
        std::string tooltipLabel = "Tooltip/Bubble/Label";
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (handAnchor, handUp, handDown, darkBackground, highlightTemplate, highlightsParent,
                          tooltip, tooltipLabel),
                         (), ())

    TutorialViewManager(quill::Node& node, quill::Injector& in)
        : Component(node), _container(in), _gameCamera(in), _tweens(in), _log(in) {}
    void Configure(const Props& props) { _props = props; }

    glm::vec2 HandPosition() const override;
    quill::Task<> ShowHand(glm::vec2 position, bool handDown) override;
    void PlayHandMovementAnimation(glm::vec2 startPosition, glm::vec2 endOfLoopPosition) override;
    void PlayHandClickingAnimation() override;
    void HideHand() override;
    void ToggleDarkBg(bool show) override;
    void ShowHighlightAreas(std::vector<HighlightData> highlights) override;
    void HideAllHighlightArea() override;
    void ShowTooltip(std::string text, glm::vec2 position) override;
    void HideTooltip() override;
    void HideAll() override;

    bool IsHandActive() const { return _isHandActive; }
    bool IsHandLoopRunning() const { return _isHandLoopRunning; }
    std::size_t PooledHighlightCount() const { return _highlightsPool.size(); }
    const std::vector<quill::ComponentRef<TutorialHighlightView>>& ActiveHighlights() const {
        return _activeHighlights;
    }

protected:
    void Awake() override;

private:
    static quill::Task<> ShowHandWhenNoLoopRuns(quill::ComponentRef<TutorialViewManager> self,
                                                glm::vec2 position, bool handDown);
    static quill::Task<> HandClickingLoop(TutorialViewManager* self);
    static quill::Task<> HandMovementLoop(TutorialViewManager* self, glm::vec2 start, glm::vec2 end);
    static quill::Task<> KeepTooltipInsideView(TutorialViewManager* self);
    static void FitTooltipWidth(quill::RectTransform& tooltip, const quill::Camera& camera);

    /// Shows one pose of the hand and hides the other; nothing while the hand is hidden.
    void ShowHandPose(bool handDown);
    TutorialHighlightView* TakeHighlight();
    quill::Node* Below(const std::string& path) const;
    static void PlayIfAuthored(quill::Node* node, const char* clip);

    quill::Injector& _container;
    quill::Injected<IGameCamera> _gameCamera;
    quill::Injected<quill::TweenRunner> _tweens;
    quill::Injected<quill::Log> _log;
    Props _props;
    quill::NodeRef _handAnchor;
    quill::NodeRef _handUp;
    quill::NodeRef _handDown;
    quill::NodeRef _darkBackground;
    quill::NodeRef _highlightsParent;
    quill::ComponentRef<quill::RectTransform> _tooltip;
    quill::ComponentRef<quill::TextRenderer> _tooltipLabel;
    std::vector<quill::ComponentRef<TutorialHighlightView>> _highlightsPool; // last hidden on top
    std::vector<quill::ComponentRef<TutorialHighlightView>> _activeHighlights;
    bool _isHandActive = false;
    bool _isHandLoopRunning = false;
};

} // namespace quillmoor
