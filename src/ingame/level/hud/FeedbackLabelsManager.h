#pragma once

#include "engine/injection/Container.h"
#include "engine/ui/Label.h"
#include "ingame/board/explosions/IExplosionsActionsService.h"
#include "ingame/level/hud/IFeedbackLabelsManager.h"
#include "ingame/level/state/IInGameStateProvider.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Praises a move by the number of match groups and bombs it exploded: "Nice" for four, "Great" for
/// five, "Amazing" for six or more, shown for a moment; nothing during the end-level party.
class FeedbackLabelsManager final : public quill::Component, public IFeedbackLabelsManager {
public:
    static constexpr float ANIMATION_TIME_SECONDS = 1.45f;
    static constexpr int NICE_GROUPS = 4;
    static constexpr int GREAT_GROUPS = 5;
    static constexpr int AMAZING_GROUPS = 6;

    struct Props {
        std::string feedbackLabel;     // paths below this object
        std::string feedbackAnimation; // switched on to show the label, off again after a while
        std::string showClip;          // played on the animated object as it is switched on
    };
    BOOST_DESCRIBE_CLASS(Props, (), (feedbackLabel, feedbackAnimation, showClip), (), ())

    FeedbackLabelsManager(quill::Node& node, quill::Injector& in)
        : Component(node), _explosions(in), _inGameState(in) {}
    void Configure(const Props& props) { _props = props; }

    static FeedbackLabelType LabelTypeFor(int explodedGroups);
    /// "Nice", "Great", "Amazing"; empty for none.
    static std::string LabelText(FeedbackLabelType type);

    void ResetExplosionsCounter() override { _explodedGroups = 0; }
    void ShowFeedback() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _onMatchOrBombExploded.disconnect(); }

private:
    static quill::Task<> SwitchOffAfter(quill::NodeRef animation, float seconds);

    quill::Injected<IExplosionsActionsService> _explosions;
    quill::Injected<IInGameStateProvider> _inGameState;
    Props _props;
    int _explodedGroups = 0;
    quill::ComponentRef<quill::Label> _feedbackLabel;
    quill::NodeRef _feedbackAnimation;
    quill::Subscription _onMatchOrBombExploded;
};

} // namespace quillmoor
