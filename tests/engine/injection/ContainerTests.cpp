/*
 * Exercises the container's life cycle: bind types and instances, build, run the initialize, tick
 * and dispose hooks, and resolve. Board and Shooter need each other, which works because their
 * constructors only set up Injected members and first use them in later calls. A shared Trace,
 * bound as an instance, records the hooks in the order they ran.
 */
#include "engine/injection/Container.h"
#include "support/TaskTestLoop.h"

#include <gtest/gtest.h>

namespace quill {
namespace {

class IShooter {
public:
    virtual ~IShooter() = default;
    virtual int Power() const = 0;
};
class IBoard {
public:
    virtual ~IBoard() = default;
    virtual int Size() const = 0;
};

using Trace = std::vector<std::string>;

class Board final : public IBoard, public IInitializable, public ITickable, public IDisposable {
public:
    // Must not use the shooter yet: in the cycle one of the two objects is necessarily constructed
    // before the other.
    explicit Board(Injector& in) : _shooter(in), _trace(in) {}
    int Size() const override { return 9; }
    int ShooterPower() const { return _shooter->Power(); }
    // Goes to the shooter and back to this board: Size() is 9, so Power() is 18. That number in
    // the trace proves both links were in place when the hooks began.
    void Initialize() override { _trace->push_back("board:init:" + std::to_string(_shooter->Power())); }
    void Tick() override { _trace->push_back("board:tick"); }
    void Dispose() override { _trace->push_back("board:dispose"); }

private:
    Injected<IShooter> _shooter;
    Injected<Trace> _trace;
};

class Shooter final : public IShooter, public IInitializable {
public:
    explicit Shooter(Injector& in) : _board(in), _trace(in) {}
    int Power() const override { return _board->Size() * 2; }
    void Initialize() override { _trace->push_back("shooter:init"); }

private:
    Injected<IBoard> _board;
    Injected<Trace> _trace;
};

class NeedsMissing {
public:
    explicit NeedsMissing(Injector& in) : _missing(in) {}

private:
    Injected<std::string> _missing;
};

class Counter {
public:
    explicit Counter(Injector&) { ++made; }
    // Shared by the whole process, so a test has to reset it before counting.
    static inline int made = 0;
};

class TransientUser {
public:
    explicit TransientUser(Injector& in) : counter(in) {}
    Injected<Counter> counter;
};

class ContainerTest : public ::testing::Test, protected quill::testkit::TaskTestLoop {
protected:
    Trace trace;
};

TEST_F(ContainerTest, BindsCyclesByInterfaceAndRunsHooksInBindingOrder) {
    Container master{log, nullptr, "Master"};
    master.BindInstance(trace);
    master.Bind<Board, IBoard>();
    master.Bind<Shooter, IShooter>();
    master.BuildAndInitialize();
    master.Tick();
    master.Teardown();
    // The test's own trace receives the entries, so the container works on the bound instance and
    // not on a copy. Board comes first as it was bound first; Shooter has no tick or dispose hook
    // and leaves no such entries.
    EXPECT_EQ(trace,
              (std::vector<std::string>{"board:init:18", "shooter:init", "board:tick", "board:dispose"}));
    // Teardown runs the dispose hooks but leaves the objects alive and resolvable.
    EXPECT_EQ(master.Resolve<Board>().ShooterPower(), 18);
    EXPECT_EQ(&master.Resolve<IBoard>(), &master.Resolve<Board>());
}

TEST_F(ContainerTest, ChildrenSeeTheirParentAndSiblingSources) {
    Container master{log, nullptr, "Master"};
    master.BindInstance(trace);
    master.Bind<Board, IBoard>();
    master.Bind<Shooter, IShooter>();
    master.BuildAndInitialize();
    // Declared after its parent and therefore destroyed before it.
    Container popups{log, &master, "Popups"};
    std::string listener = "no-coins listener";
    popups.BindInstance(listener);
    popups.Build();
    Container game{log, &master, "Game"};
    // The master has no string, so NeedsMissing can be built only through this source, which has
    // to be added before Build.
    game.AddSource(popups);
    game.Bind<NeedsMissing>();
    game.Build();
    EXPECT_EQ(&game.Resolve<IShooter>(), &master.Resolve<IShooter>());
    EXPECT_EQ(game.Resolve<std::string>(), listener);
}

TEST_F(ContainerTest, AMissingBindingFailsAtBuildNamingBothTypes) {
    Container game{log, nullptr, "InGameScene"};
    game.Bind<NeedsMissing>();
    try {
        // The error comes from Build, although nothing has asked for the type yet.
        game.Build();
        FAIL() << "built without a binding";
    } catch (const BindingError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("InGameScene"), std::string::npos) << text;
        EXPECT_NE(text.find("NeedsMissing"), std::string::npos) << text;
        // Only the namespace is looked for, because the full name of std::string is spelled
        // differently between compilers.
        EXPECT_NE(text.find("std::"), std::string::npos) << text;
    }
    Container twice{log, nullptr, "Twice"};
    twice.Bind<Board, IBoard>();
    // Binding the same type again fails at once, without waiting for Build.
    EXPECT_THROW((twice.Bind<Board>()), BindingError);
}

TEST_F(ContainerTest, TransientsAreNewForEveryRequestAndCheckedAtBuild) {
    Counter::made = 0;
    Container container{log, nullptr, "Scene"};
    container.BindTransient<Counter>();
    container.Build();
    // Building may construct counters for its check, so the count is taken afterwards and only the
    // two requests are measured. Both users stay alive, which keeps their counters' addresses
    // distinct.
    const int checked = Counter::made;
    const auto first = container.Make<TransientUser>();
    const auto second = container.Make<TransientUser>();
    EXPECT_NE(first->counter.Get(), second->counter.Get());
    EXPECT_EQ(Counter::made, checked + 2);
}

} // namespace
} // namespace quill
