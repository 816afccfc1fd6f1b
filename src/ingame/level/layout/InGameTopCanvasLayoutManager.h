#pragma once

#include "engine/ui/RectTransform.h"
#include "ingame/level/layout/IInGameLayoutManager.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Keeps the top canvas's bottom bar as tall as the in-game one, so that what the top canvas draws
/// over the bottom bar lines up with it.
class InGameTopCanvasLayoutManager final : public quill::Component, public IInGameTopCanvasLayoutManager {
public:
    struct Props {
        std::string bottomBar; // path below this node; "" for this node
    };
    BOOST_DESCRIBE_CLASS(Props, (), (bottomBar), (), ())

    explicit InGameTopCanvasLayoutManager(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { _bottomBarPath = props.bottomBar; }

    void SetBottomBarSize(glm::vec2 size) override;

private:
    std::string _bottomBarPath;
};

} // namespace quillmoor
