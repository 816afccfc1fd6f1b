#pragma once

#include "engine/injection/Container.h"

#include <memory>

namespace Commands {

/// Makes a new command of type `T` for every run, through the container that bound it, with the
/// command's dependencies injected. It keeps nothing between calls.
template <class T, class... Params>
class CommandFactory {
public:
    explicit CommandFactory(quill::Injector& injector) : _injector(injector) {}

    std::shared_ptr<T> Create(Params... params) { return _injector.Make<T>(std::move(params)...); }

private:
    quill::Injector& _injector;
};

} // namespace Commands
