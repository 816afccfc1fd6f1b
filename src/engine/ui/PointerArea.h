#pragma once

#include "engine/scene/Node.h"

#include <boost/describe.hpp>
#include <glm/glm.hpp>

namespace quill {

enum class PointerAreaShape { Box, Circle };
BOOST_DESCRIBE_ENUM(PointerAreaShape, Box, Circle)

/// A part of the world that takes pointer events for its node: a box or a circle in the node's local
/// units, hit through the main camera and only where no canvas is hit. Where areas overlap, the higher
/// order wins, then the one later in the hierarchy.
class PointerArea : public Component {
public:
    struct Props {
        PointerAreaShape shape = PointerAreaShape::Box;
        glm::vec2 size{1.0f, 1.0f};
        float radius = 0.5f;
        glm::vec2 offset{0.0f, 0.0f};
        int order = 0;
    };
    BOOST_DESCRIBE_CLASS(Props, (), (shape, size, radius, offset, order), (), ())

    explicit PointerArea(Node& node) : Component(node) {}
    void Configure(const Props& props);

    PointerAreaShape Shape() const { return _shape; }
    void SetBox(glm::vec2 size, glm::vec2 offset = glm::vec2{0.0f});
    void SetCircle(float radius, glm::vec2 offset = glm::vec2{0.0f});
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }

    bool Contains(glm::vec2 worldPoint) const;

private:
    PointerAreaShape _shape = PointerAreaShape::Box;
    glm::vec2 _size{1.0f};
    float _radius = 0.5f;
    glm::vec2 _offset{0.0f};
    int _order = 0;
};

} // namespace quill
