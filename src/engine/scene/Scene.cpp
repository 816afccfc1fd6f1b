/*
 * Looks up a node by path: the first segment picks a live root by name, and that root's Find
 * follows the rest.
 */
#include "engine/scene/Scene.h"

namespace quill {

Node* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->Name() == rootName && !root->IsDestroyed()) {
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

} // namespace quill
