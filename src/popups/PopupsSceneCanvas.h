#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Hands out the canvas that every popup view is placed under.
class IPopupsSceneCanvas {
public:
    virtual ~IPopupsSceneCanvas() = default;
    /// The canvas, or null when the scene has none or it is gone.
    virtual quill::Canvas* GetCanvas() const = 0;
};

/// Holds the popups scene's canvas: the one at its path in the scene, or else the one on its own object.
class PopupsSceneCanvas final : public quill::Component, public IPopupsSceneCanvas {
public:
    struct Props {
        std::string canvas; // path of the canvas's node in the scene; empty: this object
    };
    BOOST_DESCRIBE_CLASS(Props, (), (canvas), (), ())

    explicit PopupsSceneCanvas(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { _canvasPath = props.canvas; }

    quill::Canvas* GetCanvas() const override { return _canvas.Get(); }

protected:
    void Awake() override;

private:
    std::string _canvasPath;
    quill::ComponentRef<quill::Canvas> _canvas;
};

} // namespace quillmoor
