#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/tasks/Task.h"

namespace quillmoor {

/// Lets the horizontal layout group beside it lay its children out once, then switches it off, so
/// that animations may move the children freely afterwards.
class OneTimeHorizontalLayoutGroup : public quill::Component {
public:
    /// Scaled game time the group is given to make its first layout.
    static constexpr quill::Milliseconds FIRST_LAYOUT_DELAY{10};

    explicit OneTimeHorizontalLayoutGroup(quill::Node& node) : Component(node) {}

protected:
    void Start() override;

private:
    static quill::Task<> SwitchOffAfterFirstLayout(OneTimeHorizontalLayoutGroup* self);
};

} // namespace quillmoor
