#pragma once

#include "BakedContent.h"
#include "ScratchFolder.h"
#include "session/GameSession.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace quillmoor::playtest {

/// Real games over the baked content, on a virtual clock, in a data folder of the test's own that
/// outlives each game, so that a later game resumes from the save an earlier one left. It skips
/// without baked content.
class OwnGameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<std::filesystem::path> baked = BakedContent();
        if (!baked) {
            GTEST_SKIP() << "QUILL_CONTENT_DIR names no baked content";
        }
        content = *baked;
    }
    void TearDown() override { session.reset(); }

    /// A game on the folder; the one before it, if any, must have closed.
    GameSession& Start(std::uint64_t seed) {
        session = std::make_unique<GameSession>(SessionSettings{content, dataDirectory, seed, 10});
        return *session;
    }

    std::filesystem::path content;
    const ScratchFolder data{"own-game"};
    const std::filesystem::path& dataDirectory = data.Path();
    std::unique_ptr<GameSession> session;
};

} // namespace quillmoor::playtest
