/*
 * Runs small commands through their factories in a real container to pin down how commands are
 * created, fed and ended. Every command injects the same Score, so its points show which commands
 * ran to their end. Immediate commands finish inside Execute, while the asynchronous one waits
 * first and needs the test loop to turn frames before its effect can be seen. Bindings must all be
 * made before the container is built, and factories are resolved after that.
 */
#include "commands/CommandBinderExtensions.h"
#include "engine/tasks/Waits.h"
#include "support/TaskTestLoop.h"

#include <gtest/gtest.h>

namespace {

using namespace quill;

class Score {
public:
    explicit Score(Injector&) {}
    int points = 0;
};

class AddPointsCommand final : public Marrowfield::Commands::CommandImmediate<AddPointsCommand> {
public:
    explicit AddPointsCommand(Injector& in) : _score(in) {}
    // Returns the command itself so that a setter can be chained straight into Execute.
    AddPointsCommand& SetPoints(int points) {
        _points = points;
        return *this;
    }
    void Execute() override { _score->points += _points; }

private:
    Injected<Score> _score;
    int _points = 0;
};

class SlowAddCommandAsync final : public Commands::CommandAsync<SlowAddCommandAsync> {
public:
    explicit SlowAddCommandAsync(Injector& in) : CommandAsync(in), _score(in) {}
    SlowAddCommandAsync& SetFail(bool fail) {
        _fail = fail;
        return *this;
    }
    Task<> ExecuteAsync() override {
        // The wait comes before both outcomes, so success and failure alike happen after the
        // caller of Execute has moved on.
        co_await Delay(Milliseconds{20});
        if (_fail) {
            throw std::runtime_error("slow add failed");
        }
        _score->points += 1;
    }

private:
    Injected<Score> _score;
    bool _fail = false;
};

/// Prices a number of points, given when it is made, against the score so far.
class PricePointsCommand final
    : public Marrowfield::Commands::CommandWithImmediateResult<int, PricePointsCommand, int> {
public:
    PricePointsCommand(Injector& in, int points) : _score(in), _points(points) {}
    int Execute() override { return _score->points + _points; }

private:
    Injected<Score> _score;
    int _points;
};

/// Adds points given when it is made.
class AddGivenPointsCommand final
    : public Marrowfield::Commands::CommandImmediateWithParam<int, AddGivenPointsCommand> {
public:
    AddGivenPointsCommand(Injector& in, int points) : _score(in), _points(points) {}
    void Execute() override { _score->points += _points; }

private:
    Injected<Score> _score;
    int _points;
};

class CommandTest : public ::testing::Test, protected quill::testkit::TaskTestLoop {
protected:
    CommandTest() {
        container.Bind<Score>();
        Commands::CommandBinderExtensions::BindCommandImmediate<AddPointsCommand>(container);
        Commands::CommandAsyncBinderExtensions::BindCommand<SlowAddCommandAsync>(container);
        Commands::CommandBinderExtensions::BindCommandImmediate<int, AddGivenPointsCommand>(container);
        Commands::CommandBinderExtensions::BindCommandWithImmediateResult<int, int, PricePointsCommand>(
            container);
        container.BuildAndInitialize();
    }
    Container container{log, nullptr, "Scene"};
};

TEST_F(CommandTest, EveryCreateGivesAFreshCommandWithItsOwnInputs) {
    auto& factory = container.Resolve<AddPointsCommand::Factory>();
    auto first = factory.Create();
    auto second = factory.Create();
    // Both commands are still held here, so differing pointers prove two separate objects.
    EXPECT_NE(first, second);
    first->SetPoints(5).Execute();
    second->Execute();
    // Only the first command was given points; the second adds its own default of 0, so 5 also
    // shows that no input leaked between them.
    EXPECT_EQ(container.Resolve<Score>().points, 5);
}

TEST_F(CommandTest, FactoriesWithCreationParametersPassThemToEachNewCommand) {
    container.Resolve<AddGivenPointsCommand::Factory>().Create(4)->Execute();
    auto& prices = container.Resolve<PricePointsCommand::Factory>();
    // The score is 4 from the command above, so the prices are 4 + 3 = 7 and then 4 + 10 = 14;
    // pricing reads the score without changing it.
    EXPECT_EQ(prices.Create(3)->Execute(), 7);
    EXPECT_EQ(prices.Create(10)->Execute(), 14);
    EXPECT_EQ(container.Resolve<Score>().points, 4);
}

TEST_F(CommandTest, ALeftRunningCommandOutlivesItsCallerAndItsFailureIsOnlyLogged) {
    int errors = 0;
    const Subscription subscription = log.OnLogReceived.connect(
        [&](LogLevel level, const std::string&) { errors += level == LogLevel::Error; });
    auto& factory = container.Resolve<SlowAddCommandAsync::Factory>();
    // The result of Create is dropped at the end of this statement, so the running task itself has
    // to keep the command alive through its wait.
    factory.Create()->Execute();
    factory.Create()->SetFail(true).Execute();
    Frames(3);
    EXPECT_EQ(container.Resolve<Score>().points, 1);
    EXPECT_EQ(errors, 1);
}

TEST_F(CommandTest, AnAwaitedCommandPassesItsFailureToTheCaller) {
    auto& factory = container.Resolve<SlowAddCommandAsync::Factory>();
    // The factory and the result string are passed as parameters because a coroutine copies its
    // parameters into its own frame, whereas captures would stay in the lambda object.
    auto caller = [](SlowAddCommandAsync::Factory* commands, std::string* caught) -> Task<> {
        try {
            co_await commands->Create()->SetFail(true).Execute();
        } catch (const std::runtime_error& error) {
            *caught = error.what();
        }
    };
    std::string caught;
    // Declared after the string the task writes to, so the scope is destroyed first.
    TaskScope scope;
    scope.Run(caller(&factory, &caught));
    Frames(3);
    EXPECT_EQ(caught, "slow add failed");
}

TEST_F(CommandTest, CommandsStopWhenTheirSceneUnloads) {
    container.Resolve<SlowAddCommandAsync::Factory>().Create()->Execute();
    // Teardown comes before any frame has turned, so the command is still in its wait and its
    // point must never be added.
    container.Teardown();
    Frames(3);
    EXPECT_EQ(container.Resolve<Score>().points, 0);
}

} // namespace
