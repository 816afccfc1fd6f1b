/*
 * Builds trees of nodes from JSON scenes and templates and runs the life of their components, from
 * waking to destruction. Data passes through ResolveTemplates, which flattens includes and
 * overrides, then BuildNode, which makes nodes and components without waking them; LoadScene and
 * Instantiate activate the result once the tree is whole. Update and LateUpdate walk a kept list
 * of active components, collected again when _hierarchyVersion has moved. Destruction runs the
 * hooks and sets the flags at once but passes ownership to the scheduler, so a loop under way can
 * still read its pointers.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

namespace quill {

namespace {

// Counts includes nested in one another, with the first node resolved at depth 0: a chain of 16
// passes and the 17th fails.
constexpr int MAX_TEMPLATE_DEPTH = 16;
// ResolveTemplates adds this key to record the file a node came from, and BuildNode reads it back
// for error messages.
constexpr std::string_view SOURCE_KEY = "$source";

const DataValue* Member(const DataValue& object, std::string_view key) {
    return object.Find(key);
}

void RequireKeys(const DataValue& object, std::initializer_list<std::string_view> allowed,
                 const DataPath& where) {
    for (const auto& [key, value] : object.AsObject()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            std::string names;
            for (const std::string_view name : allowed) {
                if (name != SOURCE_KEY) {
                    names += names.empty() ? "" : ", ";
                    names += name;
                }
            }
            where.Member(key).Fail(fmt::format("is not a known field (expected one of {})", names));
        }
    }
}

// A node without a string name counts as "Node" both when an override path is matched and when it
// is built, so the two agree.
std::string NodeName(const DataValue& node) {
    const DataValue* name = node.Find("name");
    return name && name->IsString() ? name->AsString() : std::string{"Node"};
}

/// Merges a patch into a node: fields replace, components merge by type, children are added.
void MergeNode(DataValue& target, const DataValue& patch, const DataPath& where) {
    if (!patch.IsObject()) {
        where.Expected("an object", patch);
    }
    for (const auto& [key, value] : patch.AsObject()) {
        if (key == "components") {
            if (!value.IsArray()) {
                where.Member(key).Expected("an array", value);
            }
            if (target.Find("components") == nullptr) {
                target.Set("components", DataValue::MakeArray());
            }
            DataValue& components = *target.Find("components");
            for (const DataValue& component : value.AsArray()) {
                const DataValue* type = component.IsObject() ? component.Find("type") : nullptr;
                if (type == nullptr || !type->IsString()) {
                    where.Member(key).Fail("needs a \"type\" for every component");
                }
                // The search also covers entries pushed earlier in this loop, so two entries of
                // one type in the same patch end up as one component.
                auto existing = std::find_if(components.AsArray().begin(), components.AsArray().end(),
                                             [&](const DataValue& c) { return *c.Find("type") == *type; });
                if (existing == components.AsArray().end()) {
                    components.Push(component);
                } else {
                    // Fields the patch leaves out survive: {type: A, x: 1, y: 2} patched with
                    // {type: A, y: 5} gives x 1 and y 5.
                    for (const auto& [field, fieldValue] : component.AsObject()) {
                        existing->Set(field, fieldValue);
                    }
                }
            }
        } else if (key == "children") {
            if (!value.IsArray()) {
                where.Member(key).Expected("an array", value);
            }
            if (target.Find("children") == nullptr) {
                target.Set("children", DataValue::MakeArray());
            }
            for (const DataValue& child : value.AsArray()) {
                target.Find("children")->Push(child);
            }
        } else {
            target.Set(key, value);
        }
    }
}

// Walks down one name at a time, taking the first child that matches; a missing step gives null
// and an empty path the node itself. For "Frame/Title" the first round finds Frame, the second
// Title.
DataValue* FindDescendant(DataValue& node, std::string_view path) {
    DataValue* current = &node;
    while (!path.empty() && current != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        DataValue* next = nullptr;
        if (DataValue* children = current->Find("children"); children && children->IsArray()) {
            for (DataValue& child : children->AsArray()) {
                if (NodeName(child) == name) {
                    next = &child;
                    break;
                }
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

} // namespace

World::World(Scheduler& scheduler, Log& log, ContentStore& content, Container& engineContainer)
    : _scheduler(scheduler), _log(log), _content(content), _engineContainer(engineContainer) {
    _layers["Default"] = 0;
    _layers["UI"] = 5;
}

World::~World() {
    // Goes from the back, as LoadScene accepts only scenes already loaded as container parent or
    // sources, so dependents leave before what they depend on.
    while (!_scenes.empty()) {
        UnloadScene(*_scenes.back());
    }
    _scheduler.CollectGarbage();
}

void World::RegisterInstaller(std::string name, Installer installer) {
    _installers[std::move(name)] = std::move(installer);
}

void World::RegisterLayer(std::string name, int layer) {
    if (layer < 0 || layer > 31) {
        throw std::out_of_range(fmt::format("render layer {} of \"{}\" is outside 0..31", layer, name));
    }
    _layers[std::move(name)] = layer;
}

// Returns an optional because 0 is a valid layer and could not stand for an unknown name.
std::optional<int> World::LayerByName(std::string_view name) const {
    const auto found = _layers.find(name);
    return found == _layers.end() ? std::nullopt : std::optional<int>{found->second};
}

// Scenes being unloaded are passed over, so a new scene may take the name of one on its way out,
// and LoadScene cannot pick that one as a parent.
Scene* World::FindScene(std::string_view name) const {
    for (const auto& scene : _scenes) {
        if (scene->Name() == name && !scene->_unloading) {
            return scene.get();
        }
    }
    return nullptr;
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : _scenes) {
        if (!scene->_unloading) {
            scenes.push_back(scene.get());
        }
    }
    return scenes;
}

Scene& World::CreateScene(const std::string& name, Container* parent) {
    if (FindScene(name) != nullptr) {
        throw std::logic_error(fmt::format("the scene {} is loaded already", name));
    }
    auto container = std::make_unique<Container>(_log, parent != nullptr ? parent : &_engineContainer, name);
    _scenes.push_back(std::make_shared<Scene>(name, std::move(container)));
    HierarchyChanged();
    return *_scenes.back();
}

// The container section is checked before the scene exists, so an error there leaves nothing to
// undo. Then nodes are built, installers run on the finished tree, marked components are bound and
// the container is built. Activation comes next and Initialize last, so the roots' Awake and
// OnEnable hooks run before the container is initialized.
Scene& World::LoadScene(const std::string& name) {
    const std::string file = fmt::format("scenes/{}.json", name);
    const DataValue& data = _content.Read(file);
    const DataPath where{file, {}};
    if (!data.IsObject()) {
        where.Expected("an object", data);
    }
    RequireKeys(data, {"container", "installers", "nodes"}, where);

    Container* parent = &_engineContainer;
    std::vector<Container*> sources;
    if (const DataValue* container = Member(data, "container")) {
        const DataPath at = where.Member("container");
        if (!container->IsObject()) {
            at.Expected("an object", *container);
        }
        RequireKeys(*container, {"parent", "sources"}, at);
        const auto sceneNamed = [&](const DataValue& value, const DataPath& path) -> Container* {
            if (!value.IsString()) {
                path.Expected("a scene name", value);
            }
            Scene* scene = FindScene(value.AsString());
            if (scene == nullptr) {
                path.Fail(fmt::format("names the scene \"{}\", which is not loaded", value.AsString()));
            }
            return &scene->GetContainer();
        };
        if (const DataValue* parentName = container->Find("parent")) {
            parent = sceneNamed(*parentName, at.Member("parent"));
        }
        if (const DataValue* list = container->Find("sources")) {
            if (!list->IsArray()) {
                at.Member("sources").Expected("an array of scene names", *list);
            }
            for (std::size_t i = 0; i < list->AsArray().size(); ++i) {
                sources.push_back(sceneNamed(list->AsArray()[i], at.Member("sources").Item(i)));
            }
        }
    }

    Scene& scene = CreateScene(name, parent);
    Container& container = scene.GetContainer();
    for (Container* source : sources) {
        container.AddSource(*source);
    }
    try {
        std::vector<std::pair<Component*, std::string>> bindings;
        // A counter and not a flag, as an installer may call Instantiate, which raises and lowers
        // it in the middle of this load.
        ++_suppressWake;
        if (const DataValue* nodes = Member(data, "nodes")) {
            if (!nodes->IsArray()) {
                where.Member("nodes").Expected("an array", *nodes);
            }
            for (std::size_t i = 0; i < nodes->AsArray().size(); ++i) {
                const DataPath at = where.Member("nodes").Item(i);
                BuildNode(ResolveTemplates(nodes->AsArray()[i], at, 0), nullptr, &scene, &container, at,
                          &bindings);
            }
        }
        if (const DataValue* installers = Member(data, "installers")) {
            if (!installers->IsArray()) {
                where.Member("installers").Expected("an array of installer names", *installers);
            }
            for (std::size_t i = 0; i < installers->AsArray().size(); ++i) {
                const DataValue& installer = installers->AsArray()[i];
                const auto found =
                    installer.IsString() ? _installers.find(installer.AsString()) : _installers.end();
                if (found == _installers.end()) {
                    where.Member("installers")
                        .Item(i)
                        .Fail(fmt::format("names {}, which is not a registered installer",
                                          PrintData(installer)));
                }
                found->second(container, scene);
            }
        }
        // Binding comes after the installers and before Build, so the container has the placed
        // components when it is built.
        for (const auto& [component, type] : bindings) {
            _components.Bind(type, container, *component);
        }
        container.Build();
        --_suppressWake;
    } catch (...) {
        --_suppressWake;
        UnloadScene(scene);
        throw;
    }
    // Walks a copy, as Awake may add or destroy roots. The copy keeps a destroyed root readable,
    // and the test then skips it as inactive.
    for (const auto& root : std::vector<std::shared_ptr<Node>>{scene._roots}) {
        if (root->IsActiveInHierarchy()) {
            Activate(*root);
        }
    }
    container.Initialize();
    return scene;
}

void World::UnloadScene(Scene& scene) {
    if (scene._unloading) {
        return;
    }
    // Set before any hook runs: FindScene and CollectActive leave the scene out from here on, and
    // a hook that unloads it again returns at once.
    scene._unloading = true;
    HierarchyChanged();
    // A copy, since Destroy takes each root out of the scene's list. Nodes go before Teardown, so
    // their hooks run ahead of it.
    for (const auto& root : std::vector<std::shared_ptr<Node>>{scene._roots}) {
        Destroy(*root);
    }
    scene.GetContainer().Teardown();
    const auto found = std::find_if(_scenes.begin(), _scenes.end(),
                                    [&scene](const std::shared_ptr<Scene>& s) { return s.get() == &scene; });
    for (const auto& other : _scenes) {
        if (other.get() != &scene) {
            other->GetContainer().RemoveSource(scene.GetContainer());
        }
    }
    // The scheduler's share keeps the scene alive past the erase, so the reference passed in does
    // not dangle here.
    _scheduler.DeferDestroy(*found);
    _scenes.erase(found);
    HierarchyChanged();
}

Node& World::CreateNode(std::string name, Node* parent, Scene* scene) {
    auto node = std::make_shared<Node>(*this, std::move(name));
    if (parent != nullptr) {
        node->_parent = parent;
        node->_scene = parent->_scene;
        parent->_children.push_back(node);
    } else {
        if (scene == nullptr) {
            throw std::logic_error("a root node needs a scene");
        }
        node->_scene = scene;
        scene->_roots.push_back(node);
    }
    // A new node starts out marked active; under an inactive parent this turns the kept flag off.
    node->RefreshActiveInHierarchy();
    HierarchyChanged();
    return *node;
}

// Returns a node without "template" or "overrides". The included template is the base, this node's
// own fields are merged over it, and overrides come last, so their paths can also reach children
// that this node added.
DataValue World::ResolveTemplates(const DataValue& node, const DataPath& where, int depth) {
    if (!node.IsObject()) {
        where.Expected("a node object", node);
    }
    if (depth > MAX_TEMPLATE_DEPTH) {
        where.Fail("includes templates too deeply; does a template include itself?");
    }
    DataValue result = DataValue::MakeObject();
    if (const DataValue* include = node.Find("template")) {
        if (!include->IsString()) {
            where.Member("template").Expected("a template name", *include);
        }
        const std::string file = fmt::format("templates/{}.json", include->AsString());
        if (!_content.Exists(file)) {
            where.Member("template")
                .Fail(fmt::format("names \"{}\", and there is no {}", include->AsString(), file));
        }
        // Depth grows only here. Children keep the depth of their parent, so a deep tree is not
        // refused, while a template that includes itself, even through a child, runs into the
        // limit.
        result = ResolveTemplates(_content.Read(file), DataPath{file, {}}, depth + 1);
    } else {
        // An including node skips this and so keeps the file of the innermost template as its
        // source.
        result.Set(std::string{SOURCE_KEY}, DataValue{where.source});
    }
    DataValue own = DataValue::MakeObject();
    for (const auto& [key, value] : node.AsObject()) {
        if (key == "template" || key == "overrides") {
            continue;
        }
        if (key == "children") {
            if (!value.IsArray()) {
                where.Member(key).Expected("an array", value);
            }
            DataValue children = DataValue::MakeArray();
            for (std::size_t i = 0; i < value.AsArray().size(); ++i) {
                children.Push(ResolveTemplates(value.AsArray()[i], where.Member(key).Item(i), depth));
            }
            own.Set(key, std::move(children));
        } else {
            own.Set(key, value);
        }
    }
    MergeNode(result, own, where);
    if (const DataValue* overrides = node.Find("overrides")) {
        if (!overrides->IsObject()) {
            where.Member("overrides").Expected("an object of node paths", *overrides);
        }
        for (const auto& [path, patch] : overrides->AsObject()) {
            DataValue* target = FindDescendant(result, path);
            if (target == nullptr) {
                where.Member("overrides").Member(path).Fail("names no node of the included template");
            }
            MergeNode(*target, patch, where.Member("overrides").Member(path));
        }
    }
    return result;
}

// Makes the node, then its components, then its children, so a component is made before the
// children exist. The data must have been through ResolveTemplates, as "template" and "overrides"
// are not among the known fields here.
Node& World::BuildNode(const DataValue& data, Node* parent, Scene* scene, Injector* injector,
                       const DataPath& at, std::vector<std::pair<Component*, std::string>>* bindings) {
    const DataValue* source = data.Find(SOURCE_KEY);
    const std::string name = NodeName(data);
    DataPath where{source && source->IsString() ? source->AsString() : at.source,
                   at.field.empty() ? name : fmt::format("{} ({})", at.field, name)};
    RequireKeys(
        data,
        {"name", "active", "layer", "position", "rotation", "scale", "components", "children", SOURCE_KEY},
        where);
    Node& node = CreateNode(name, parent, scene);
    if (const DataValue* active = data.Find("active")) {
        // Written to the flag directly, with no hooks, as nothing here has woken yet. The refresh
        // must precede the children, whose kept flags derive from this one.
        ReadData(*active, node._activeSelf, where.Member("active"));
        node.RefreshActiveInHierarchy();
    }
    if (const DataValue* layer = data.Find("layer")) {
        if (!layer->IsString() || !LayerByName(layer->AsString())) {
            where.Member("layer").Expected("the name of a registered render layer", *layer);
        }
        node._layer = *LayerByName(layer->AsString());
    } else if (parent != nullptr) {
        // A node without a layer takes its parent's, so naming it once covers a subtree; a root
        // stays on 0.
        node._layer = parent->_layer;
    }
    if (const DataValue* position = data.Find("position")) {
        if (position->IsArray() && position->AsArray().size() == 2) {
            // Two numbers leave the depth at 0: [3, 4] becomes (3, 4, 0).
            glm::vec2 flat{0.0f};
            ReadData(*position, flat, where.Member("position"));
            node._localPosition = glm::vec3{flat, 0.0f};
        } else {
            ReadData(*position, node._localPosition, where.Member("position"));
        }
    }
    if (const DataValue* rotation = data.Find("rotation")) {
        ReadData(*rotation, node._localRotation, where.Member("rotation"));
    }
    if (const DataValue* scale = data.Find("scale")) {
        if (scale->IsNumber()) {
            // A single number leaves the depth unscaled: 2 becomes (2, 2, 1), just as the pair [2,
            // 3] becomes (2, 3, 1).
            const auto uniform = static_cast<float>(scale->AsNumber());
            node._localScale = glm::vec3{uniform, uniform, 1.0f};
        } else if (scale->IsArray() && scale->AsArray().size() == 2) {
            glm::vec2 flat{1.0f};
            ReadData(*scale, flat, where.Member("scale"));
            node._localScale = glm::vec3{flat, 1.0f};
        } else {
            ReadData(*scale, node._localScale, where.Member("scale"));
        }
    }
    if (const DataValue* components = data.Find("components")) {
        if (!components->IsArray()) {
            where.Member("components").Expected("an array", *components);
        }
        for (const DataValue& entry : components->AsArray()) {
            const DataValue* type = entry.IsObject() ? entry.Find("type") : nullptr;
            if (type == nullptr || !type->IsString()) {
                where.Member("components").Fail("needs a \"type\" for every component");
            }
            const DataPath at = where.Member(type->AsString());
            DataValue props = DataValue::MakeObject();
            bool bind = false;
            for (const auto& [key, value] : entry.AsObject()) {
                if (key == "type") {
                    continue;
                }
                if (key == "bind") {
                    ReadData(value, bind, at.Member("bind"));
                } else {
                    props.Set(key, value);
                }
            }
            auto component = _components.Make(type->AsString(), node, injector, props, at);
            Component* made = component.get();
            // Put in the list directly, as Attach would wake it at once on an active node. The
            // kept lookups are dropped next, since a component made earlier may have asked for
            // this type and got null.
            node._components.push_back(std::move(component));
            node.ComponentsChanged();
            HierarchyChanged();
            if (bind) {
                // Instantiate passes no list, so a template made at run time cannot bind; "bind":
                // false still passes.
                if (bindings == nullptr) {
                    at.Member("bind").Fail("is only for objects placed in a scene");
                }
                bindings->emplace_back(made, type->AsString());
            }
        }
    }
    if (const DataValue* children = data.Find("children")) {
        // ResolveTemplates and MergeNode have already refused children that are not an array. The
        // field path starts anew, so errors give a child's own name.
        for (std::size_t i = 0; i < children->AsArray().size(); ++i) {
            BuildNode(children->AsArray()[i], &node, scene, injector, DataPath{where.source, {}}, bindings);
        }
    }
    return node;
}

Node& World::Instantiate(std::string_view templateName, Node* parent, Injector* injector, Scene* scene) {
    const std::string file = fmt::format("templates/{}.json", templateName);
    const DataPath where{file, {}};
    if (!_content.Exists(file)) {
        where.Fail("no such template");
    }
    // A template is resolved once; the pools instantiate the same few again and again.
    const std::shared_ptr<const DataValue> data = _content.Decoded<DataValue>(file, [&] {
        return std::make_shared<const DataValue>(ResolveTemplates(_content.Read(file), where, 0));
    });
    Node* made = nullptr;
    ++_suppressWake;
    try {
        // Size of the list the new root will join: with 3 there before, a build that fails halfway
        // leaves a fourth, and the clean-up removes from the back until 3 are left.
        const std::size_t before = parent != nullptr ? parent->_children.size()
                                   : scene           ? scene->_roots.size()
                                                     : 0;
        try {
            made = &BuildNode(*data, parent, scene, injector, where, nullptr);
        } catch (...) {
            // Whatever was built before the error goes again, without having woken.
            auto& siblings = parent != nullptr ? parent->_children : scene->_roots;
            while (siblings.size() > before) {
                Destroy(*siblings.back());
            }
            throw;
        }
    } catch (...) {
        // The outer handler brings the counter back down even if the clean-up inside throws.
        --_suppressWake;
        throw;
    }
    --_suppressWake;
    if (made->IsActiveInHierarchy()) {
        Activate(*made);
    }
    return *made;
}

void World::WakeComponent(Component& component) {
    if (component._destroyed) {
        return;
    }
    if (!component._awake) {
        // Set before the call, so that a hook leading back here does not run Awake twice. The
        // enabled state is not asked, so a disabled component wakes too.
        component._awake = true;
        component.Awake();
    }
    // Tested after Awake, which may have disabled or destroyed the component or switched its node
    // off. _onEnableCalled pairs the hooks: OnDisable runs only after an OnEnable.
    if (component._enabled && !component._onEnableCalled && !component._destroyed &&
        component._node.IsActiveInHierarchy()) {
        component._onEnableCalled = true;
        component.OnEnable();
    }
}

void World::Activate(Node& node) {
    if (!node.IsActiveInHierarchy()) {
        return;
    }
    // Hooks may add or remove components, so a copy is walked. If the first of three components
    // switches the node off, the other two still get Awake but no OnEnable, and the children are
    // left alone.
    const auto components = node._components;
    for (const auto& component : components) {
        WakeComponent(*component);
    }
    const auto children = node._children;
    for (const auto& child : children) {
        if (child->_activeSelf) {
            Activate(*child);
        }
    }
}

// Goes by _onEnableCalled and not by the hierarchy flag, so it works whether or not that flag has
// been cleared yet. A child that is off by itself is skipped with its subtree, as it was not live.
void World::Deactivate(Node& node) {
    const auto components = node._components;
    for (const auto& component : components) {
        if (component->_onEnableCalled) {
            component->_onEnableCalled = false;
            component->OnDisable();
        }
    }
    const auto children = node._children;
    for (const auto& child : children) {
        if (child->_activeSelf) {
            Deactivate(*child);
        }
    }
}

// The node is marked and its flags refreshed before the first hook, so hooks find it destroyed and
// inactive. A node's components go before its children.
void World::DestroyTree(Node& node) {
    node._destroyed = true;
    node.RefreshActiveInHierarchy();
    HierarchyChanged();
    const auto components = node._components;
    for (const auto& component : components) {
        // Met when an earlier hook destroyed this component, or its whole node, while the loops
        // worked on their copies.
        if (component->_destroyed) {
            continue;
        }
        if (component->_onEnableCalled) {
            component->_onEnableCalled = false;
            component->OnDisable();
        }
        // Marked after OnDisable and before OnDestroy, so a further Destroy from within OnDestroy
        // returns at once and GetComponent no longer finds it.
        component->_destroyed = true;
        node.ComponentsChanged();
        // A component that never woke, as after a failed load, gets no OnDestroy, but its scope is
        // closed all the same.
        if (component->_awake) {
            component->OnDestroy();
        }
        component->_scope.Close();
    }
    const auto children = node._children;
    for (const auto& child : children) {
        DestroyTree(*child);
    }
}

void World::Destroy(Node& node) {
    if (node._destroyed) {
        return;
    }
    // Holds the node while DetachFromParent drops the owner's pointer. One entry in the scheduler
    // covers the tree, since descendants are still owned by their parents.
    std::shared_ptr<Node> keep = node.shared_from_this();
    DestroyTree(node);
    node.DetachFromParent();
    _scheduler.DeferDestroy(std::move(keep));
}

void World::Destroy(Component& component) {
    if (component._destroyed) {
        return;
    }
    if (component._onEnableCalled) {
        component._onEnableCalled = false;
        component.OnDisable();
    }
    component._destroyed = true;
    component._node.ComponentsChanged();
    HierarchyChanged();
    if (component._awake) {
        component.OnDestroy();
    }
    component._scope.Close();
    auto& components = component._node._components;
    const auto found = std::find_if(components.begin(), components.end(),
                                    [&component](const auto& c) { return c.get() == &component; });
    if (found != components.end()) {
        // The scheduler takes its share before the erase, or the component could be freed while
        // one of its own hooks is still on the call stack.
        _scheduler.DeferDestroy(*found);
        components.erase(found);
        HierarchyChanged();
    }
}

// Gathers parents before children. An inactive node ends the walk for its subtree, so the own flag
// is enough here. Components that have not woken are included, and Update passes them over.
void World::CollectActive(std::vector<Component*>& into) const {
    const auto visit = [&into](const auto& self, const Node& node) -> void {
        if (!node._activeSelf || node._destroyed) {
            return;
        }
        for (const auto& component : node._components) {
            if (component->_enabled && !component->_destroyed) {
                into.push_back(component.get());
            }
        }
        for (const auto& child : node._children) {
            self(self, *child);
        }
    };
    for (const auto& scene : _scenes) {
        if (scene->_unloading) {
            continue;
        }
        for (const auto& root : scene->_roots) {
            visit(visit, *root);
        }
    }
}

// The list depends on the tree, the nodes' own flags, _enabled and the unloading marks, so a
// change to one of these must move _hierarchyVersion or the old list is handed out. A later call
// may refill the list behind the reference, so a caller that runs hooks needs a copy.
const std::vector<Component*>& World::ActiveComponents() {
    if (_activeVersion != _hierarchyVersion) {
        _active.clear();
        CollectActive(_active);
        _activeVersion = _hierarchyVersion;
    }
    return _active;
}

void World::Update() {
    // A copy: the hooks may change the hierarchy, which collects the list again.
    const std::vector<Component*> components = ActiveComponents();
    // `IsActiveAndEnabled`, inline: it is asked of every component twice a frame.
    const auto live = [](const Component& c) {
        return c._enabled && !c._destroyed && c._node.IsActiveInHierarchy();
    };
    // The pointers are raw, but a component destroyed by an earlier hook is still in memory and
    // fails the test. One added during the loop is not in the copy and waits for the next Update.
    for (Component* component : components) {
        if (!live(*component) || !component->_awake) {
            continue;
        }
        // Start runs once, right before the first Update, and may disable or destroy the
        // component, hence the second test.
        if (!component->_started) {
            component->_started = true;
            component->Start();
            if (!live(*component)) {
                continue;
            }
        }
        component->Update();
    }
}

// Asks for the list again and so sees what Update added, but _started keeps out a component that
// has not had its Start. One spawned during Update skips this pass and gets Start and Update in
// the next frame.
void World::LateUpdate() {
    const std::vector<Component*> components = ActiveComponents();
    for (Component* component : components) {
        if (component->_enabled && !component->_destroyed && component->_node.IsActiveInHierarchy() &&
            component->_started) {
            component->LateUpdate();
        }
    }
}

} // namespace quill
