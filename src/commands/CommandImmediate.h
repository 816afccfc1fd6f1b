#pragma once

#include "commands/CommandFactory.h"

/// The interfaces of commands that run to their end before `Execute` returns.
namespace Commands {

/// Runs to the end before returning.
class ICommandImmediate {
public:
    virtual ~ICommandImmediate() = default;
    virtual void Execute() = 0;
};

/// Runs to the end before returning and is given one argument.
template <class TArgument>
class ICommandImmediateWithArgument {
public:
    virtual ~ICommandImmediateWithArgument() = default;
    virtual void Execute(TArgument argument) = 0;
};

/// Runs to the end and returns its result.
template <class TResult>
class ICommandWithImmediateResult {
public:
    virtual ~ICommandWithImmediateResult() = default;
    virtual TResult Execute() = 0;
};

} // namespace Commands

/// The bases of immediate commands.
namespace Marrowfield::Commands {

class CommandImmediateBase : public ::Commands::ICommandImmediate {};

template <class TResult>
class CommandWithImmediateResultBase : public ::Commands::ICommandWithImmediateResult<TResult> {};

/// The base of an immediate command `T`, which names itself; `Factory` makes one per run.
template <class T>
class CommandImmediate : public CommandImmediateBase {
public:
    using Factory = ::Commands::CommandFactory<T>;
};

/// As `CommandImmediate`, for a command whose factory passes it a creation parameter.
template <class TParam, class T>
class CommandImmediateWithParam : public CommandImmediateBase {
public:
    using Factory = ::Commands::CommandFactory<T, TParam>;
};

/// The base of an immediate command `T` with a result; the factory may pass up to four parameters.
template <class TResult, class T, class... TParams>
class CommandWithImmediateResult : public CommandWithImmediateResultBase<TResult> {
    static_assert(sizeof...(TParams) <= 4, "a command factory passes at most four parameters");

public:
    using Factory = ::Commands::CommandFactory<T, TParams...>;
};

} // namespace Marrowfield::Commands
