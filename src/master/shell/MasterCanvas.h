#pragma once

#include "engine/ui/Canvas.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Hands out the master scene's canvas, for anything that has to draw above every scene's interface.
class IMasterCanvas {
public:
    virtual ~IMasterCanvas() = default;
    /// The canvas, or null when there is none or it is gone.
    virtual quill::Canvas* Canvas() const = 0;
    virtual void SetCanvas(quill::Canvas* canvas) = 0;
};

/// Holds the master scene's canvas: the one at its path in the scene, or else the one on its own object.
class MasterCanvas : public quill::Component, public IMasterCanvas {
public:
    struct Props {
        std::string canvas; // path of the canvas's node in the scene; empty: this object
    };
    BOOST_DESCRIBE_CLASS(Props, (), (canvas), (), ())

    explicit MasterCanvas(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { _canvasPath = props.canvas; }

    quill::Canvas* Canvas() const override { return _canvas.Get(); }
    void SetCanvas(quill::Canvas* canvas) override { _canvas = canvas; }

protected:
    void Awake() override;

private:
    std::string _canvasPath;
    quill::ComponentRef<quill::Canvas> _canvas;
};

} // namespace quillmoor
