#pragma once

#include "commands/CommandFactory.h"
#include "engine/tasks/TaskScope.h"

#include <cassert>
#include <memory>

/// Commands whose work takes frames. `Execute` starts the work in the scope of the container that
/// made the command, keeping the command alive until it ends, and hands back something to await:
/// awaiting it sees the command's end and failure; leaving it lets it run, and a failure is only logged.
namespace Commands {

class ICommandAsync {
public:
    virtual ~ICommandAsync() = default;
    virtual quill::TaskHandle<> Execute() = 0;
};

template <class TResult>
class ICommandAsyncWithResult {
public:
    virtual ~ICommandAsyncWithResult() = default;
    virtual quill::TaskHandle<TResult> Execute() = 0;
};

/// Starts its work and returns at once with nothing to await.
class ICommandAsyncVoid {
public:
    virtual ~ICommandAsyncVoid() = default;
    virtual void Execute() = 0;
};

namespace detail {
/// Runs a command's work in its container's scope, holding the command until the work ends.
class CommandRunner {
public:
    explicit CommandRunner(quill::Injector& injector) : _scope(injector.Scope()) {}

protected:
    template <class TResult, class Self>
    quill::TaskHandle<TResult> Start(std::shared_ptr<Self> self) {
        assert(!_started && "a command runs once");
        _started = true;
        return _scope.Run(Hold<TResult>(std::move(self)));
    }

private:
    template <class TResult, class Self>
    static quill::Task<TResult> Hold(std::shared_ptr<Self> self) {
        co_return co_await self->ExecuteAsync();
    }

    quill::TaskScope& _scope;
    bool _started = false;
};
} // namespace detail

class CommandAsyncBase : public ICommandAsync,
                         public detail::CommandRunner,
                         public std::enable_shared_from_this<CommandAsyncBase> {
public:
    explicit CommandAsyncBase(quill::Injector& injector) : CommandRunner(injector) {}
    quill::TaskHandle<> Execute() final { return Start<void>(shared_from_this()); }

    /// The command's own work.
    virtual quill::Task<> ExecuteAsync() = 0;
};

template <class TResult>
class CommandAsyncWithResultBase : public ICommandAsyncWithResult<TResult>,
                                   public detail::CommandRunner,
                                   public std::enable_shared_from_this<CommandAsyncWithResultBase<TResult>> {
public:
    explicit CommandAsyncWithResultBase(quill::Injector& injector) : CommandRunner(injector) {}
    quill::TaskHandle<TResult> Execute() final {
        return this->template Start<TResult>(this->shared_from_this());
    }

    virtual quill::Task<TResult> ExecuteAsync() = 0;
};

class CommandAsyncVoidBase : public ICommandAsyncVoid,
                             public detail::CommandRunner,
                             public std::enable_shared_from_this<CommandAsyncVoidBase> {
public:
    explicit CommandAsyncVoidBase(quill::Injector& injector) : CommandRunner(injector) {}
    void Execute() final { (void)Start<void>(shared_from_this()); }

    virtual quill::Task<> ExecuteAsync() = 0;
};

/// The base of an awaitable command `T`, which names itself; `Factory` makes one per run.
template <class T>
class CommandAsync : public CommandAsyncBase {
public:
    using CommandAsyncBase::CommandAsyncBase;
    using Factory = CommandFactory<T>;
};

template <class TParam, class T>
class CommandAsyncWithParam : public CommandAsyncBase {
public:
    using CommandAsyncBase::CommandAsyncBase;
    using Factory = CommandFactory<T, TParam>;
};

template <class TResult, class T>
class CommandAsyncWithResult : public CommandAsyncWithResultBase<TResult> {
public:
    using CommandAsyncWithResultBase<TResult>::CommandAsyncWithResultBase;
    using Factory = CommandFactory<T>;
};

template <class T>
class CommandAsyncVoid : public CommandAsyncVoidBase {
public:
    using CommandAsyncVoidBase::CommandAsyncVoidBase;
    using Factory = CommandFactory<T>;
};

template <class TParam, class T>
class CommandAsyncVoidWithParam : public CommandAsyncVoidBase {
public:
    using CommandAsyncVoidBase::CommandAsyncVoidBase;
    using Factory = CommandFactory<T, TParam>;
};

} // namespace Commands
