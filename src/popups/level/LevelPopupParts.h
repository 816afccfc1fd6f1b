#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace quillmoor {

/// Shows or hides an authored part that a template may lack.
inline void ShowPart(const quill::NodeRef& part, bool shown) {
    if (quill::Node* node = part.Get()) {
        node->SetActive(shown);
    }
}

/// The component on the part at `path` below `node`, or null when the template lacks either.
template <class T>
quill::ComponentRef<T> PartOf(const quill::Node& node, const std::string& path) {
    const quill::Node* part = node.Find(path);
    return part != nullptr ? part->GetComponent<T>() : nullptr;
}

/// The level's title as every level popup shows it.
inline std::string LevelTitle(int levelNumber) {
    return "Level " + std::to_string(levelNumber);
}

} // namespace quillmoor
