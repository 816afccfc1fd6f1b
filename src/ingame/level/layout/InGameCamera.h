#pragma once

#include "engine/render/Camera.h"
#include "ingame/level/layout/IInGameLayoutManager.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// The in-game scene's own camera, as the game's camera interface; it answers as a missing camera once
/// its camera object is gone.
class InGameCamera final : public quill::Component, public IInGameCamera {
public:
    struct Props {
        std::string camera; // path of the camera's node in the scene; empty: this object
    };
    BOOST_DESCRIBE_CLASS(Props, (), (camera), (), ())

    explicit InGameCamera(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { _cameraPath = props.camera; }

    quill::Camera* Camera() const override;
    float OrthographicSize() const override;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const override;

private:
    std::string _cameraPath;
    mutable quill::ComponentRef<quill::Camera> _camera;
    mutable bool _resolved = false;
};

} // namespace quillmoor
