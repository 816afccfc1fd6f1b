#pragma once

#include "engine/scene/Node.h"

#include <boost/describe.hpp>

namespace quill {

/// What the canvas groups above a node say about it, multiplied down the tree.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    /// The state with one more group applied, when it is active and enabled.
    GroupState With(const Node& node) const;
};

/// Fades a part of an interface and switches its input: its alpha multiplies into every graphic below
/// it, and its interactable and blocksRaycasts flags hold only when every group above agrees.
class CanvasGroup : public Component {
public:
    struct Props {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    BOOST_DESCRIBE_CLASS(Props, (), (alpha, interactable, blocksRaycasts), (), ())

    explicit CanvasGroup(Node& node) : Component(node) {}
    void Configure(const Props& props);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    /// "alpha" fades the group.
    bool AnimateProperty(std::string_view property, float value) override;

    /// The combined state of every group on the node and above it.
    static GroupState StateAt(const Node& node);

private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace quill
