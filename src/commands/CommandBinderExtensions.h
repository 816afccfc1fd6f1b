#pragma once

#include "commands/CommandAsync.h"
#include "commands/CommandImmediate.h"

#include <tuple>
#include <type_traits>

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
    static void BindCommandImmediate(quill::Injector& container) {
        detail::BindFactoryOf<T>(container);
    }
    /// `TParamsAndValue` is up to four creation parameters followed by the command itself.
    template <class TResult, class... TParamsAndValue>
        requires(sizeof...(TParamsAndValue) >= 1 && sizeof...(TParamsAndValue) <= 5)
    static void BindCommandWithImmediateResult(quill::Injector& container) {
        using TValue = std::tuple_element_t<sizeof...(TParamsAndValue) - 1, std::tuple<TParamsAndValue...>>;
        detail::BindFactoryOf<TValue>(container);
    }
};

} // namespace Commands
