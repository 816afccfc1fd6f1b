#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Hooks.h"
#include "engine/tasks/TaskScope.h"

#include <boost/core/demangle.hpp>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace quill {

class Container;
using Injector = Container;

/// A missing or conflicting binding; its text names the type that was wanted and who wanted it.
class BindingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
std::string TypeName() {
    return boost::core::demangle(typeid(T).name());
}

namespace detail {
/// The part of `Injected` that the container fills in, once every binding of its scene exists.
class InjectedSlot {
public:
    InjectedSlot() = default;
    InjectedSlot(const InjectedSlot&) = delete;
    InjectedSlot& operator=(const InjectedSlot&) = delete;

protected:
    ~InjectedSlot();
    void Request(Container& container, std::type_index type, std::string typeName);
    void* Target() const { return _target; }

private:
    friend class quill::Container;
    void* _target = nullptr;
    std::shared_ptr<void> _owned; // transients belong to whoever asked for them
    Container* _pending = nullptr;
};
} // namespace detail

/// A dependency declared in a constructor. It is bound once all of the scene's services exist,
/// so services may refer to each other in cycles; constructors must not use it.
template <class T>
class Injected : public detail::InjectedSlot {
public:
    explicit Injected(Container& container) { Request(container, typeid(T), TypeName<T>()); }

    T* Get() const { return static_cast<T*>(Target()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
};

/// The dependency-injection container of one scene. Bindings are made by installers, then `Build`
/// creates every single instance in binding order, binds every `Injected`, and initialises.
/// Lookups go to the container itself, then its parent chain, then the sources added with `AddSource`.
class Container {
public:
    Container(Log& log, Container* parent, std::string name);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::string& Name() const { return _name; }
    Container* Parent() const { return _parent; }
    Log& GetLog() { return _log; }
    bool IsBuilt() const { return _built; }

    /// One instance of `Impl`, made when the container is built, found by its own type and each interface.
    template <class Impl, class... Interfaces>
    void Bind() {
        auto binding = std::make_shared<Binding>();
        binding->typeName = TypeName<Impl>();
        binding->create = [this, raw = binding.get()] {
            const Constructing constructing{*this, raw->typeName};
            auto object = std::make_shared<Impl>(*this);
            raw->SetHooks(object.get());
            raw->instance = object;
            raw->pointers[typeid(Impl)] = static_cast<void*>(object.get());
            ((raw->pointers[typeid(Interfaces)] = static_cast<void*>(static_cast<Interfaces*>(object.get()))),
             ...);
        };
        Register<Impl, Interfaces...>(std::move(binding));
    }

    /// An object that exists already (a scene object, a settings record); the container does not own it.
    template <class... Interfaces, class T>
    void BindInstance(T& object) {
        auto binding = std::make_shared<Binding>();
        binding->typeName = TypeName<T>();
        binding->SetHooks(&object);
        binding->pointers[typeid(T)] = static_cast<void*>(&object);
        ((binding->pointers[typeid(Interfaces)] = static_cast<void*>(static_cast<Interfaces*>(&object))),
         ...);
        Register<T, Interfaces...>(std::move(binding));
    }

    /// An object that the container keeps alive for as long as it lives.
    template <class... Interfaces, class T>
    void BindInstance(std::shared_ptr<T> object) {
        T& reference = *object;
        BindInstance<Interfaces...>(reference);
        _bindings.back()->instance = std::move(object);
    }

    /// A new `Impl` for every request, owned by whoever asked.
    template <class Interface, class Impl = Interface>
    void BindTransient() {
        auto binding = std::make_shared<Binding>();
        binding->typeName = TypeName<Impl>();
        binding->transient = [this] {
            auto object = std::make_shared<Impl>(*this);
            return std::pair<std::shared_ptr<void>, void*>{object, static_cast<Interface*>(object.get())};
        };
        binding->validate = [this] { (void)Make<Impl>(); };
        Register<Interface>(std::move(binding));
    }

    /// Runs once the container is built, before initialising; a factory makes one object here so that
    /// a missing binding of what it makes fails at build time too.
    void AddBuildCheck(std::function<void()> check) { _checks.push_back(std::move(check)); }

    /// Lets this container find what another (sibling) container binds, after its own parents.
    void AddSource(Container& source);
    void RemoveSource(Container& source);

    /// Creates the single instances, binds every pending `Injected` and checks every factory and
    /// transient. A missing binding fails here, naming both types.
    void Build();

    /// Calls the initialise hooks in binding order; a scene does this once its objects are awake.
    void Initialize();

    /// `Build` then `Initialize`, for containers without scene objects.
    void BuildAndInitialize() {
        Build();
        Initialize();
    }

    /// Once per frame: ticks in binding order.
    void Tick();

    /// Disposes in binding order and ends the container's scope; runs once.
    void Teardown();

    /// Whatever the container runs on behalf of its scene, the commands it made among them.
    TaskScope& Scope() { return _scope; }

    template <class T>
    T* TryResolve() {
        void* found = Find(typeid(T), nullptr);
        return static_cast<T*>(found);
    }

    template <class T>
    T& Resolve() {
        std::shared_ptr<void> owned;
        void* found = Find(typeid(T), &owned);
        if (found == nullptr || owned) {
            throw BindingError(fmt::format("{}: nothing is bound to {}", _name, TypeName<T>()));
        }
        return *static_cast<T*>(found);
    }

    /// A new object whose dependencies come from this container; it belongs to the caller.
    template <class T, class... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        const Constructing constructing{*this, TypeName<T>()};
        return std::make_shared<T>(*this, std::forward<Args>(args)...);
    }

    /// Marks who is being made, so that a missing binding can name who needed it.
    class Constructing {
    public:
        Constructing(Container& container, std::string typeName);
        ~Constructing();
        Constructing(const Constructing&) = delete;
        Constructing& operator=(const Constructing&) = delete;

    private:
        Container& _container;
    };

private:
    friend class detail::InjectedSlot;

    struct Binding {
        std::string typeName;
        std::function<void()> create;
        std::function<std::pair<std::shared_ptr<void>, void*>()> transient;
        std::function<void()> validate;
        std::shared_ptr<void> instance;
        std::unordered_map<std::type_index, void*> pointers;
        IInitializable* initializable = nullptr;
        ITickable* tickable = nullptr;
        IDisposable* disposable = nullptr;

        template <class T>
        void SetHooks(T* object) {
            if constexpr (std::is_base_of_v<IInitializable, T>) {
                initializable = object;
            }
            if constexpr (std::is_base_of_v<ITickable, T>) {
                tickable = object;
            }
            if constexpr (std::is_base_of_v<IDisposable, T>) {
                disposable = object;
            }
        }
    };

    struct Request {
        detail::InjectedSlot* slot;
        std::type_index type;
        std::string typeName;
        std::string requester;
    };

    template <class... Types>
    void Register(std::shared_ptr<Binding> binding) {
        for (const std::type_index type : {std::type_index(typeid(Types))...}) {
            if (_byType.contains(type)) {
                throw BindingError(fmt::format("{}: {} is bound twice (again by {})", _name,
                                               boost::core::demangle(type.name()), binding->typeName));
            }
            _byType[type] = binding.get();
        }
        _bindings.push_back(std::move(binding));
    }

    void* Find(std::type_index type, std::shared_ptr<void>* owned);
    void* FindHere(std::type_index type, std::shared_ptr<void>* owned);
    void AddRequest(detail::InjectedSlot& slot, std::type_index type, std::string typeName);
    void CancelRequest(detail::InjectedSlot& slot);
    void Satisfy(const Request& request);

    Log& _log;
    Container* _parent;
    std::string _name;
    std::vector<std::shared_ptr<Binding>> _bindings;
    std::unordered_map<std::type_index, Binding*> _byType;
    std::vector<Container*> _sources;
    std::vector<Request> _requests;
    std::vector<std::function<void()>> _checks;
    std::vector<std::string> _constructing;
    TaskScope _scope;
    bool _built = false;
    bool _initialized = false;
    bool _tornDown = false;
};

} // namespace quill
