#pragma once

#include "engine/scene/World.h"
#include "support/TaskTestLoop.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

namespace quill::testkit {

/// A new folder name under the system's temporary folder that no other test process uses.
inline std::filesystem::path UniqueTempFolder(const std::string& prefix) {
    static std::atomic<int> counter{0};
    return std::filesystem::temp_directory_path() /
           (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()) + "-" +
            std::to_string(++counter));
}

/// A world over a scratch content folder that a test fills with scene and template files.
class WorldFixture : public TaskTestLoop {
public:
    WorldFixture() : contentRoot(UniqueTempFolder("quill-content")) {
        std::filesystem::create_directories(contentRoot);
    }
    ~WorldFixture() {
        world.reset();
        scheduler.CollectGarbage();
        std::filesystem::remove_all(contentRoot);
    }

    void WriteContent(const std::string& relative, const std::string& text) {
        const auto path = contentRoot / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    /// A frame with component hooks, as the engine runs it.
    void WorldFrame(Microseconds delta = Milliseconds{10}) {
        time.Advance(delta);
        world->Update();
        scheduler.RunWaits();
        world->LateUpdate();
        scheduler.CollectGarbage();
    }

    std::filesystem::path contentRoot;
    ContentStore content{contentRoot};
    Container engineContainer{log, nullptr, "Engine"};
    std::unique_ptr<World> world = std::make_unique<World>(scheduler, log, content, engineContainer);
};

} // namespace quill::testkit
