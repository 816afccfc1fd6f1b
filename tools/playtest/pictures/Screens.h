#pragma once

#include "session/SaveWriter.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace quillmoor::playtest {

class GameSession;

/// What a screens run drew, and what it could not.
struct ScreensReport {
    /// The names of the pictures written, in the order they were drawn.
    std::vector<std::string> pictures;
    /// One line for each screen that did not come up.
    std::vector<std::string> failures;
};

/// The save that the screens start from: mid-episode, so that the map shows done, current and locked
/// levels and the level has its power bar, with coins and a stock of every boost.
PreparedSave ScreensSave(std::chrono::system_clock::time_point now);

/// Walks a game started on `ScreensSave` through its scenes and popups and writes each as it stands
/// once its opening has played to `<folder>/<name>.png`: scenes under their names, popups under their
/// type's name (a variant adds a suffix). The session must draw pictures.
ScreensReport DrawScreens(GameSession& session, const std::filesystem::path& folder);

} // namespace quillmoor::playtest
