#pragma once

#include "engine/content/ContentStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace quill {

/// Fills a scene's container: binds its services and picks its scene objects.
using Installer = std::function<void(Container&, Scene&)>;

/// Every scene of one engine, their nodes and the frame's component hooks. Scenes and templates come
/// from content by name; templates include and override other templates.
class World {
public:
    World(Scheduler& scheduler, Log& log, ContentStore& content, Container& engineContainer);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Scheduler& GetScheduler() const { return _scheduler; }
    Log& GetLog() const { return _log; }
    ContentStore& Content() const { return _content; }
    /// The engine's own services (time, randomness, input, resources ...), parent of every scene's container.
    Container& EngineContainer() const { return _engineContainer; }
    ComponentRegistry& Components() { return _components; }

    void RegisterInstaller(std::string name, Installer installer);
    /// Names a render layer for content; "Default" is 0 and "UI" is 5 from the start.
    void RegisterLayer(std::string name, int layer);
    std::optional<int> LayerByName(std::string_view name) const;

    // Scenes
    /// Loads "scenes/<name>.json" additively: builds its nodes, runs its installers, builds its container,
    /// wakes its objects and initialises its services. A scene that is loaded already is refused.
    Scene& LoadScene(const std::string& name);
    /// An empty scene with a container under `parent` (the engine's when null), for code-built scenes.
    Scene& CreateScene(const std::string& name, Container* parent);
    /// Removes a scene at once: its objects are destroyed and its services disposed; memory goes at frame
    /// end.
    void UnloadScene(Scene& scene);
    Scene* FindScene(std::string_view name) const;
    std::vector<Scene*> LoadedScenes() const;

    // Nodes
    /// A new, empty node under `parent`, or a root of `scene` when there is no parent.
    Node& CreateNode(std::string name, Node* parent, Scene* scene = nullptr);
    /// Makes "templates/<name>.json" under `parent`. Components that need services are injected from
    /// `injector`; without one, a template holding such a component is refused.
    Node& Instantiate(std::string_view templateName, Node* parent, Injector* injector,
                      Scene* scene = nullptr);
    void Destroy(Node& node);
    void Destroy(Component& component);

    // Frame
    void Update();
    void LateUpdate();

    /// Every enabled component on a node active in the hierarchy, in scene order: scenes in load order,
    /// each node's components before its children's. Collected again only after the hierarchy changed;
    /// the list holds until the next change, so copy it to walk it while the hierarchy may change.
    const std::vector<Component*>& ActiveComponents();
    /// The active components that are a `T`, in scene order, under the same terms.
    template <class T>
    const std::vector<T*>& ActiveComponentsOf() {
        std::unique_ptr<ActiveListBase>& slot = _activeByType[std::type_index{typeid(T)}];
        if (slot == nullptr) {
            slot = std::make_unique<ActiveList<T>>();
        }
        auto& list = static_cast<ActiveList<T>&>(*slot);
        if (list.version != _hierarchyVersion) {
            list.items.clear();
            for (Component* component : ActiveComponents()) {
                if (auto* typed = dynamic_cast<T*>(component)) {
                    list.items.push_back(typed);
                }
            }
            list.version = _hierarchyVersion;
        }
        return list.items;
    }
    /// Grows whenever a node or component is added, removed, moved, turned on or off, or a scene comes
    /// or goes: whatever can change `ActiveComponents`.
    std::uint64_t HierarchyVersion() const { return _hierarchyVersion; }

private:
    struct ActiveListBase {
        virtual ~ActiveListBase() = default;
        std::uint64_t version = 0;
    };
    template <class T>
    struct ActiveList final : ActiveListBase {
        std::vector<T*> items;
    };

    friend class Node;
    friend class Component;
    void Activate(Node& node);
    void Deactivate(Node& node);

    DataValue ResolveTemplates(const DataValue& node, const DataPath& where, int depth);
    Node& BuildNode(const DataValue& data, Node* parent, Scene* scene, Injector* injector,
                    const DataPath& where, std::vector<std::pair<Component*, std::string>>* bindings);
    void WakeComponent(Component& component);
    bool IsWakeSuppressed() const { return _suppressWake > 0; }
    void CollectActive(std::vector<Component*>& into) const;
    void DestroyTree(Node& node);
    void HierarchyChanged() { ++_hierarchyVersion; }

    Scheduler& _scheduler;
    Log& _log;
    ContentStore& _content;
    Container& _engineContainer;
    ComponentRegistry _components;
    std::map<std::string, Installer, std::less<>> _installers;
    std::map<std::string, int, std::less<>> _layers;
    std::vector<std::shared_ptr<Scene>> _scenes;
    int _suppressWake = 0; // while a tree is being built, its objects wake only when it is whole
    // Starts above every list's version, so that each list is collected on first use.
    std::uint64_t _hierarchyVersion = 1;
    std::vector<Component*> _active;
    std::uint64_t _activeVersion = 0;
    std::unordered_map<std::type_index, std::unique_ptr<ActiveListBase>> _activeByType;
};

} // namespace quill
