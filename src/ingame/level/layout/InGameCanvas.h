#pragma once

#include "engine/ui/Canvas.h"
#include "ingame/level/layout/IInGameLayoutManager.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Holds the in-game canvas, whose rectangle is the measure of the in-game screen in canvas pixels.
class InGameCanvas final : public quill::Component, public IInGameCanvas {
public:
    struct Props {
        std::string canvas; // path of the canvas's node in the scene; empty: this object
    };
    BOOST_DESCRIBE_CLASS(Props, (), (canvas), (), ())

    explicit InGameCanvas(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { _canvasPath = props.canvas; }

    /// From the screen's lower-left corner, in screen pixels; zero without a canvas.
    glm::vec4 PixelRect() const override;
    /// The canvas's rectangle; this object's own when the canvas is missing.
    quill::RectTransform& RectTransform() const override;

    quill::Canvas* Canvas() const;

private:
    quill::Canvas* Resolve() const;

    std::string _canvasPath;
    mutable quill::ComponentRef<quill::Canvas> _canvas;
    mutable bool _missingLogged = false;
};

} // namespace quillmoor
