#pragma once

#include "engine/content/Record.h"
#include "engine/injection/Container.h"
#include "engine/scene/Node.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace quill {

template <class T>
concept HasProps = requires(T& component, const typename T::Props& props) { component.Configure(props); };

/// The component types that content may name, each with how to make it from its properties and which
/// interfaces a scene binds it to. It belongs to one engine.
class ComponentRegistry {
public:
    using Factory =
        std::function<std::shared_ptr<Component>(Node&, Injector*, const DataValue&, const DataPath&)>;
    using Binder = std::function<void(Container&, Component&)>;

    /// Registers `T` under `name`. A `T` constructible from (Node&, Injector&) is injected; a `T` with
    /// a described `Props` and `Configure(const Props&)` reads its properties strictly.
    template <class T, class... Interfaces>
    void Register(std::string name) {
        Entry entry;
        entry.make = [](Node& node, Injector* injector, const DataValue& props, const DataPath& where) {
            std::shared_ptr<T> component;
            if constexpr (std::is_constructible_v<T, Node&, Injector&>) {
                if (injector == nullptr) {
                    where.Fail(fmt::format(
                        "{} needs services, so it must be made through a scene's container", TypeName<T>()));
                }
                const Injector::Constructing constructing{*injector, TypeName<T>()};
                component = std::make_shared<T>(node, *injector);
            } else {
                component = std::make_shared<T>(node);
            }
            if constexpr (HasProps<T>) {
                typename T::Props values{};
                ReadData(props, values, where);
                component->Configure(values);
            } else if (!props.AsObject().empty()) {
                where.Member(props.AsObject().front().first)
                    .Fail("is not a property of this component (it has none)");
            }
            return component;
        };
        entry.bind = [](Container& container, Component& component) {
            container.BindInstance<Interfaces...>(static_cast<T&>(component));
        };
        _entries[std::move(name)] = std::move(entry);
    }

    bool Contains(const std::string& name) const { return _entries.contains(name); }
    std::shared_ptr<Component> Make(const std::string& name, Node& node, Injector* injector,
                                    const DataValue& props, const DataPath& where) const;
    void Bind(const std::string& name, Container& container, Component& component) const;

private:
    struct Entry {
        Factory make;
        Binder bind;
    };
    std::map<std::string, Entry, std::less<>> _entries;
};

} // namespace quill
