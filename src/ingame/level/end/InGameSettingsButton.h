#pragma once

#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/popups/IInGamePopupListeners.h"
#include "master/shell/popups/IPopupsService.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// The in-game pause button: opens the pause popup, which holds the level while it is open.
class InGameSettingsButton final : public quill::Component {
public:
    struct Props {
        std::string button; // path below this object, "" for the object itself
    };
    BOOST_DESCRIBE_CLASS(Props, (), (button), (), ())

    InGameSettingsButton(quill::Node& node, quill::Injector& in)
        : Component(node), _popups(in), _pauseListener(in), _level(in) {}
    void Configure(const Props& props) { _props = props; }

protected:
    void Start() override;
    void OnDestroy() override { _click.disconnect(); }

private:
    void OnClick();

    Props _props;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<IPauseLevelPopupListener> _pauseListener;
    quill::Injected<ILevelDataProvider> _level;
    quill::Subscription _click;
};

} // namespace quillmoor
