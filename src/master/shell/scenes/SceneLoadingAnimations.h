#pragma once

#include "engine/animation/ClipAnimation.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// The full-screen cloud transition that covers every scene change.
class ISceneLoadingAnimations {
public:
    virtual ~ISceneLoadingAnimations() = default;
    /// Opens the clouds and reveals the screen; done once the clip has played.
    virtual quill::TaskHandle<> PlayShowScreenAsync() = 0;
    /// Closes the clouds over the whole screen; done once the clip has played.
    virtual quill::TaskHandle<> PlayHideScreenAsync() = 0;
};

/// Plays the transition's two clips on its animation component, in the object's own scope.
class SceneLoadingAnimations final : public quill::Component, public ISceneLoadingAnimations {
public:
    static constexpr const char* HIDE_SCREEN_ANIMATION_KEY = "CloseClouds";
    static constexpr const char* SHOW_SCREEN_ANIMATION_KEY = "OpenClouds";

    struct Props {
        std::string animation; // the node, under this one, with the clips; "" for this node
    };
    BOOST_DESCRIBE_CLASS(Props, (), (animation), (), ())

    explicit SceneLoadingAnimations(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { _animationPath = props.animation; }

    quill::TaskHandle<> PlayShowScreenAsync() override;
    quill::TaskHandle<> PlayHideScreenAsync() override;

protected:
    void Awake() override;

private:
    std::string _animationPath;
    quill::ComponentRef<quill::ClipAnimation> _animation;
};

} // namespace quillmoor
