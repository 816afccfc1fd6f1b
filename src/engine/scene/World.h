#pragma once

#include "engine/content/ContentStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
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

private:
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

    Scheduler& _scheduler;
    Log& _log;
    ContentStore& _content;
    Container& _engineContainer;
    ComponentRegistry _components;
    std::map<std::string, Installer, std::less<>> _installers;
    std::map<std::string, int, std::less<>> _layers;
    std::vector<std::shared_ptr<Scene>> _scenes;
    int _suppressWake = 0; // while a tree is being built, its objects wake only when it is whole
};

} // namespace quill
