/*
 * Checks planned failures twice: on a bare FaultPlan, by taking the outcome of call after call,
 * and inside a backend that has been given such a plan, where a failed write must leave the stored
 * document alone. Counting is separate for each operation.
 */
#include "LocalBackendFixture.h"

namespace quill::testing {
namespace {

TEST(FaultPlanTest, FailEveryFailsEachPeriodthCallAlongsideAPlannedRun) {
    FaultPlan plan;
    plan.FailEvery(BackendOperation::DOCUMENTS_SET, 3, "flaky");
    plan.FailNext(BackendOperation::DOCUMENTS_SET, 1, "down");
    std::vector<std::string> fates;
    for (int call = 1; call <= 7; ++call) {
        // With a period of 3, calls 3 and 6 fail, and the one-off failure adds call 1.
        fates.push_back(plan.Take(BackendOperation::DOCUMENTS_SET).failure.value_or("ok"));
    }
    // The planned failure takes the first call, and the period still counts it.
    EXPECT_EQ(fates, (std::vector<std::string>{"down", "ok", "down", "ok", "ok", "down", "ok"}));
    EXPECT_FALSE(plan.Take(BackendOperation::DOCUMENTS_GET).failure) << "other operations are untouched";

    // A period of 0 ends the repetition; six calls span two of the old periods. A negative one is
    // refused.
    plan.FailEvery(BackendOperation::DOCUMENTS_SET, 0);
    for (int call = 0; call < 6; ++call) {
        EXPECT_FALSE(plan.Take(BackendOperation::DOCUMENTS_SET).failure);
    }
    EXPECT_THROW(plan.FailEvery(BackendOperation::DOCUMENTS_SET, -1), std::invalid_argument);
}

TEST_F(LocalBackendTest, EveryNthFailedWriteLeavesTheLastGoodOneStored) {
    auto options = Options();
    options.faults.FailEvery(BackendOperation::DOCUMENTS_SET, 2, "disk hiccup");
    Open(std::move(options));
    std::vector<std::string> outcomes;
    for (int coins = 1; coins <= 4; ++coins) {
        auto set = Await(backend->Documents().Set("users_data", "u", Object({{"coins", coins}})));
        outcomes.push_back(set.Failed() ? FailureOf(set) : std::string{});
    }
    EXPECT_EQ(outcomes, (std::vector<std::string>{"", "disk hiccup", "", "disk hiccup"}));
    // Writes 2 and 4 failed, so the document still holds the 3 from the third write.
    EXPECT_EQ(Value(backend->Documents().Get("users_data", "u")), Object({{"coins", 3}}));

    // What was stored between the failures survives a reopen.
    backend.reset();
    // Opened without the fault plan from above.
    Open();
    EXPECT_EQ(Value(backend->Documents().Get("users_data", "u")), Object({{"coins", 3}}));
}

} // namespace
} // namespace quill::testing
