#pragma once

#include "engine/injection/Container.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "master/shell/cameras/GameCamera.h"
#include "tutorials/overlay/HighlightData.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// One hole in the tutorial's dark layer: a sprite mask in the hole's shape and an optional soft rim,
/// placed from one `HighlightData`. It is made from its template through the container and pooled by
/// the overlay.
class TutorialHighlightView final : public quill::Component {
public:
    /// Played, when authored, each time the hole is shown.
    static constexpr const char* SHOW_ANIMATION = "TutorialHighlightShow";

    struct Props {
        std::string mask = "Mask";         // the node below with the sprite mask
        std::string gradient = "Gradient"; // the node below with the rim; "" for none
    };
    BOOST_DESCRIBE_CLASS(Props, (), (mask, gradient), (), ())

    TutorialHighlightView(quill::Node& node, quill::Injector& in)
        : Component(node), _gameCamera(in), _log(in) {}
    void Configure(const Props& props) { _props = props; }

    void SetupView(const HighlightData& data);

    const std::string& Shape() const { return _shape; }
    bool IsGradientShown() const;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Place(const HighlightDataByWorldParams& data);
    void Place(const HighlightDataByUiParams& data);

    quill::Injected<IGameCamera> _gameCamera;
    quill::Injected<quill::Log> _log;
    Props _props;
    quill::ComponentRef<quill::SpriteMask> _mask;
    quill::NodeRef _gradient;
    std::string _shape;
};

} // namespace quillmoor
