#pragma once

#include "commands/CommandAsync.h"
#include "commands/CommandImmediate.h"

namespace Commands {

namespace detail {
/// Binds `T`'s factory, and checks at build time that `T` itself can be made.
template <class T>
void BindFactoryOf(quill::Injector& container) {
    container.Bind<typename T::Factory>();
    if constexpr (std::is_constructible_v<T, quill::Injector&>) {
        container.AddBuildCheck([&container] { (void)container.Make<T>(); });
    }
}
} // namespace detail

/// Registers awaitable and fire-and-forget commands with a scene's container.
struct CommandAsyncBinderExtensions {
    template <class T>
    static void BindCommand(quill::Injector& container) {
        detail::BindFactoryOf<T>(container);
    }
    template <class TParam, class T>
    static void BindCommand(quill::Injector& container) {
        detail::BindFactoryOf<T>(container);
    }
    template <class T>
    static void BindCommandAsyncVoid(quill::Injector& container) {
        detail::BindFactoryOf<T>(container);
    }
    template <class TResult, class T>
    static void BindCommandWithResult(quill::Injector& container) {
        detail::BindFactoryOf<T>(container);
    }
};

/// Registers immediate commands with a scene's container.
struct CommandBinderExtensions {
    template <class T>
    static void BindCommandImmediate(quill::Injector& container) {
        detail::BindFactoryOf<T>(container);
    }
    template <class TParam, class T>
    static void BindCommandImmediateWithParam(quill::Injector& container) {
        detail::BindFactoryOf<T>(container);
    }
    template <class TResult, class T>
    static void BindCommandWithImmediateResult(quill::Injector& container) {
        detail::BindFactoryOf<T>(container);
    }
};

} // namespace Commands
