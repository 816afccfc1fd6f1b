#pragma once

#include "engine/injection/Container.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ingame/level/hud/IRemainingMovesViewManager.h"
#include "ingame/level/moves/IMovesCounter.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// The moves panel of the in-game screen: the moves left, or the infinity sign in a level without a limit.
class RemainingMovesViewManager final : public quill::Component, public IRemainingMovesViewManager {
public:
    struct Props {
        std::string remainingMovesText; // paths below the panel
        std::string movesContainer;
        std::string movesTutorialTooltipPosition;
        std::string infinityMovesIcon;
        std::string numberPunchClip; // played on the number's node when it changes
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (remainingMovesText, movesContainer, movesTutorialTooltipPosition, infinityMovesIcon,
                          numberPunchClip),
                         (), ())

    RemainingMovesViewManager(quill::Node& node, quill::Injector& in) : Component(node), _movesCounter(in) {}
    void Configure(const Props& props) { _props = props; }

    glm::vec2 MovesTutorialTooltipPosition() const override;
    glm::vec2 MovesToBombA2BStartPosition() const override;
    void UpdateRemainingMovesCount() override;
    void ForceSetRemainingMovesCount(int count) override;
    RectCorners GetMissionRectCorners() const override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowCount(int count);

    quill::Injected<IMovesCounter> _movesCounter;
    Props _props;
    quill::ComponentRef<quill::Label> _remainingMovesText;
    quill::ComponentRef<quill::RectTransform> _movesContainer;
    quill::NodeRef _movesTutorialTooltipPosition;
    quill::NodeRef _infinityMovesIcon;
};

} // namespace quillmoor
