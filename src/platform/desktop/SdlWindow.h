#pragma once

#include "engine/ports/IWindow.h"
#include "engine/render/Image.h"
#include "platform/desktop/SdlEventMapper.h"

#include <glm/glm.hpp>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace quill {

/// How the desktop window opens. The size is in window points; the drawable may hold more pixels.
struct WindowSettings {
    glm::ivec2 sizeInPoints{540, 960};
    std::string title = "Quillmoor";
    bool resizable = true;
    /// Draws into an invisible surface instead, for tools that only read the pixels back. Without it, a
    /// machine with no screen is an error rather than a window nobody can see.
    bool offscreen = false;
    /// The window's icon, straight-alpha RGBA rows from the top; none keeps the system's.
    std::optional<Image> icon = std::nullopt;
};

/// The desktop's SDL window with its OpenGL ES 3 context and an 8-bit stencil buffer.
/// Construction throws `std::runtime_error` with one line saying what is missing.
class SdlWindow final : public IWindow {
public:
    explicit SdlWindow(const WindowSettings& settings);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void PollEvents(std::vector<InputEvent>& events) override;
    void SetTitle(const char* title) override;

    glm::ivec2 SizeInPoints() const;
    glm::ivec2 DrawableSize() const;
    void SwapBuffers();

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };
    struct ContextDeleter {
        void operator()(void* context) const;
    };
    /// Holds the video subsystem for as long as the window lives; SDL counts its users.
    struct VideoSubsystem {
        explicit VideoSubsystem(bool offscreen);
        ~VideoSubsystem();
        VideoSubsystem(const VideoSubsystem&) = delete;
        VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    };

    VideoSubsystem _video;
    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::unique_ptr<void, ContextDeleter> _context;
    SdlEventMapper _events;
};

} // namespace quill
