/*
 * Looks up the entry stored under a type name and runs its factory or binder.
 */
#include "engine/scene/ComponentRegistry.h"

namespace quill {

std::shared_ptr<Component> ComponentRegistry::Make(const std::string& name, Node& node, Injector* injector,
                                                   const DataValue& props, const DataPath& where) const {
    const auto found = _entries.find(name);
    if (found == _entries.end()) {
        where.Fail(fmt::format("names the component type \"{}\", which is not registered", name));
    }
    return found->second.make(node, injector, props, where);
}

void ComponentRegistry::Bind(const std::string& name, Container& container, Component& component) const {
    // The binder casts to the type registered under `name`, so pass a component made under that
    // name; an unknown name throws std::out_of_range.
    _entries.at(name).bind(container, component);
}

} // namespace quill
