/*
 * Tries to open a window twice with no display configured: an ordinary one, which must fail with a
 * readable error, and an offscreen one, which must work where the machine supports it. Either half
 * skips the test when the machine cannot show the case.
 */
#include "PinnedLibraries.h"
#include "ScopedEnvironment.h"
#include "platform/desktop/SdlWindow.h"

#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace quill::testing {
namespace {

TEST(SdlWindowTest, AMachineWithoutAScreenIsAnErrorUnlessOffscreenIsAsked) {
    // Lives to the end of the test, so the offscreen attempt also runs without these variables.
    ScopedEnvironment environment;
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
        environment.Set(name, nullptr);
    }
    try {
        KeepingLoadedLibraries([] { SdlWindow window{WindowSettings{.sizeInPoints = {64, 96}}}; });
        GTEST_SKIP() << "SDL reached a screen without X or Wayland on this machine";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        // Found at position 0, so the message begins with this text.
        EXPECT_EQ(message.rfind("Cannot open a window: ", 0), 0u) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }

    try {
        // Declared outside the callback so the window outlives it and can be measured.
        std::unique_ptr<SdlWindow> window;
        KeepingLoadedLibraries([&window] {
            window = std::make_unique<SdlWindow>(WindowSettings{.sizeInPoints = {64, 96}, .offscreen = true});
        });
        EXPECT_EQ(window->SizeInPoints(), glm::ivec2(64, 96));
        EXPECT_EQ(window->DrawableSize(), glm::ivec2(64, 96));
    } catch (const std::runtime_error& error) {
        GTEST_SKIP() << "no offscreen OpenGL ES 3 display: " << error.what();
    }
}

} // namespace
} // namespace quill::testing
