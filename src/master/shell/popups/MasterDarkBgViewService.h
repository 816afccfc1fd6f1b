#pragma once

#include "engine/animation/ClipAnimation.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// The dark layer behind open popups.
class IMasterDarkBgViewService {
public:
    virtual ~IMasterDarkBgViewService() = default;
    /// Fades the layer in; done once the clip has played.
    virtual quill::TaskHandle<> AnimateShowDarkBg() = 0;
    /// Fades the layer out; done once the clip has played.
    virtual quill::TaskHandle<> AnimateHideDarkBg() = 0;
};

/// Plays the dark layer's two clips on its animation component, in the object's own scope; a clip
/// started while the other plays replaces it.
class MasterDarkBgViewService final : public quill::Component, public IMasterDarkBgViewService {
public:
    static constexpr const char* SHOW_BG_ANIMATION_KEY = "ShowDarkBgAnimation";
    static constexpr const char* HIDE_BG_ANIMATION_KEY = "HideDarkBgAnimation";

    struct Props {
        std::string darkBgAnimation; // the node, under this one, with the clips; "" for this node
    };
    BOOST_DESCRIBE_CLASS(Props, (), (darkBgAnimation), (), ())

    explicit MasterDarkBgViewService(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { _animationPath = props.darkBgAnimation; }

    quill::TaskHandle<> AnimateShowDarkBg() override;
    quill::TaskHandle<> AnimateHideDarkBg() override;

protected:
    void Awake() override;

private:
    std::string _animationPath;
    quill::ComponentRef<quill::ClipAnimation> _darkBgAnimation;
};

} // namespace quillmoor
