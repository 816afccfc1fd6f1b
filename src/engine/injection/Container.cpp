/*
 * Builds and runs a scene's object graph: Build creates the bound instances and fills the slots
 * that asked for them, Initialize and Tick call their hooks, and Teardown disposes of them. Until
 * the container is built, a request waits in `_requests` while its slot points back through
 * `_pending`, so whichever goes first can detach from the other. Once built, a request is
 * satisfied at once. Hooks run in binding order, destruction in reverse.
 */
#include "engine/injection/Container.h"

#include <algorithm>

namespace quill {

namespace detail {

InjectedSlot::~InjectedSlot() {
    if (_pending != nullptr) {
        _pending->CancelRequest(*this);
    }
}

void InjectedSlot::Request(Container& container, std::type_index type, std::string typeName) {
    container.AddRequest(*this, type, std::move(typeName));
}

} // namespace detail

Container::Container(Log& log, Container* parent, std::string name)
    : _log(log), _parent(parent), _name(std::move(name)) {}

Container::~Container() {
    Teardown();
    // A slot that outlives the container must not call CancelRequest on it from its destructor.
    for (const Request& request : _requests) {
        request.slot->_pending = nullptr;
    }
    // Later bindings may use earlier ones while they go, so they go first.
    while (!_bindings.empty()) {
        // Popped one by one because the vector's own destructor promises no order.
        _bindings.pop_back();
    }
}

// Names form a stack, since making one object may make another; the destructor pops even when a
// constructor throws.
Container::Constructing::Constructing(Container& container, std::string typeName) : _container(container) {
    _container._constructing.push_back(std::move(typeName));
}

Container::Constructing::~Constructing() {
    _container._constructing.pop_back();
}

void Container::AddSource(Container& source) {
    if (std::find(_sources.begin(), _sources.end(), &source) == _sources.end()) {
        _sources.push_back(&source);
    }
}

void Container::RemoveSource(Container& source) {
    std::erase(_sources, &source);
}

void* Container::FindHere(std::type_index type, std::shared_ptr<void>* owned) {
    const auto found = _byType.find(type);
    if (found == _byType.end()) {
        return nullptr;
    }
    Binding& binding = *found->second;
    // A transient is made anew by each lookup and handed over through `owned`. A caller that
    // passes null, as TryResolve does, is told there is none.
    if (binding.transient) {
        if (owned == nullptr) {
            return nullptr;
        }
        auto [object, pointer] = binding.transient();
        *owned = std::move(object);
        return pointer;
    }
    // A single instance has no pointers until its `create` has run, so an earlier constructor that
    // looks it up during Build doesn't find it here.
    const auto pointer = binding.pointers.find(type);
    return pointer == binding.pointers.end() ? nullptr : pointer->second;
}

void* Container::Find(std::type_index type, std::shared_ptr<void>* owned) {
    for (Container* container = this; container != nullptr; container = container->_parent) {
        if (void* found = container->FindHere(type, owned)) {
            return found;
        }
    }
    // Sources are asked through FindHere, so their own parents and sources are not searched, and
    // two containers may be each other's source without endless recursion.
    for (Container* source : _sources) {
        if (void* found = source->FindHere(type, owned)) {
            return found;
        }
    }
    return nullptr;
}

void Container::AddRequest(detail::InjectedSlot& slot, std::type_index type, std::string typeName) {
    // The innermost object being made counts as the requester.
    Request request{&slot, type, std::move(typeName),
                    _constructing.empty() ? "a scene object" : _constructing.back()};
    if (_built) {
        Satisfy(request);
        return;
    }
    slot._pending = this;
    _requests.push_back(std::move(request));
}

void Container::CancelRequest(detail::InjectedSlot& slot) {
    std::erase_if(_requests, [&slot](const Request& request) { return request.slot == &slot; });
}

void Container::Satisfy(const Request& request) {
    std::shared_ptr<void> owned;
    void* found = Find(request.type, &owned);
    if (found == nullptr) {
        throw BindingError(fmt::format("{}: {} needs {}, and nothing is bound to it", _name,
                                       request.requester, request.typeName));
    }
    request.slot->_target = found;
    request.slot->_owned = std::move(owned);
    request.slot->_pending = nullptr;
}

void Container::Build() {
    if (_built) {
        throw BindingError(fmt::format("{}: built twice", _name));
    }
    // Indexed because a constructor may bind more: the vector can then grow without breaking the
    // loop, and the new binding is created too.
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i]->create) {
            _bindings[i]->create();
        }
    }
    std::vector<Request> requests;
    requests.swap(_requests);
    std::string missing;
    for (const Request& request : requests) {
        // Failures are gathered, one per line, so that a single exception reports them together.
        try {
            Satisfy(request);
        } catch (const BindingError& error) {
            request.slot->_pending = nullptr;
            missing += missing.empty() ? "" : "\n";
            missing += error.what();
        }
    }
    if (!missing.empty()) {
        throw BindingError(missing);
    }
    // Set before the checks, because the objects they make need their slots filled at once rather
    // than queued.
    _built = true;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (_bindings[i]->validate) {
            _bindings[i]->validate();
        }
    }
    for (const auto& check : _checks) {
        check();
    }
}

void Container::Initialize() {
    // A call before Build does nothing and leaves a later call free to run the hooks.
    if (!_built || _initialized) {
        return;
    }
    _initialized = true;
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (IInitializable* initializable = _bindings[i]->initializable) {
            initializable->Initialize();
        }
    }
}

void Container::Tick() {
    if (!_built || _tornDown) {
        return;
    }
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        if (ITickable* tickable = _bindings[i]->tickable) {
            tickable->Tick();
        }
    }
}

void Container::Teardown() {
    if (_tornDown) {
        return;
    }
    // Set before the hooks run, so a Dispose that calls Teardown again returns at once.
    _tornDown = true;
    // A container whose Build never finished skips the dispose hooks, but its scope is still
    // closed.
    if (_built) {
        for (std::size_t i = 0; i < _bindings.size(); ++i) {
            if (IDisposable* disposable = _bindings[i]->disposable) {
                disposable->Dispose();
            }
        }
    }
    _scope.Close();
}

} // namespace quill
