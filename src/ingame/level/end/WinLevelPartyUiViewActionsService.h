#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "ingame/level/end/IWinLevelPartyUiViewActionsService.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// The party's banner and skip button on the in-game screen; both are hidden outside the party.
class WinLevelPartyUiViewActionsService final : public quill::Component,
                                                public IWinLevelPartyUiViewActionsService {
public:
    struct Props {
        std::string skipButton; // paths below this object
        std::string winLabel;
        std::string showClip; // played on each of them as the party starts
    };
    BOOST_DESCRIBE_CLASS(Props, (), (skipButton, winLabel, showClip), (), ())

    using Component::Component;
    void Configure(const Props& props) { _props = props; }

    void SetPartyElementsActivation(bool isActive) override;
    quill::Event<void()>& OnSkipClickedEvent() override { return _onSkipClicked; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Props _props;
    quill::ComponentRef<quill::Button> _skipButton;
    quill::NodeRef _winLabel;
    quill::Event<void()> _onSkipClicked;
};

} // namespace quillmoor
