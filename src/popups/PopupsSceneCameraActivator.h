#pragma once

#include "engine/core/Event.h"
#include "engine/injection/Container.h"
#include "engine/scene/Component.h"
#include "master/shell/popups/IPopupsService.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Keeps the popups camera on only while a popup is open: it switches the camera's object on as a
/// popup starts to open, before its view exists, and off once the last open popup is gone.
class PopupsSceneCameraActivator final : public quill::Component {
public:
    struct Props {
        std::string camera; // path of the camera's node in the scene
    };
    BOOST_DESCRIBE_CLASS(Props, (), (camera), (), ())

    PopupsSceneCameraActivator(quill::Node& node, quill::Injector& in)
        : Component(node), _popupsService(in) {}
    void Configure(const Props& props) { _cameraPath = props.camera; }

protected:
    // Subscribes on waking rather than on its first frame, so that a popup opened in the frame the
    // scene loads (the consent gate's) still turns the camera on.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnPopupOpen(PopupType type);
    void OnPopupClosed(PopupType type);

    quill::Injected<IPopupsService> _popupsService;
    std::string _cameraPath;
    quill::NodeRef _camera;
    quill::Subscription _onPopupOpen;
    quill::Subscription _onPopupClosed;
};

} // namespace quillmoor
