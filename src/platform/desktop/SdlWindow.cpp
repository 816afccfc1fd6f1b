/*
 * Opens an SDL window with an OpenGL ES 3 context and passes its events on to the engine.
 * Construction runs in a fixed order: start the video subsystem, request the context's attributes,
 * create the window, create the context, then check what the driver really gave. A failure in
 * these steps throws, and the members already built clean up after themselves. Afterwards,
 * `PollEvents` drains SDL's queue through the event mapper, and the other methods pass straight
 * through to SDL.
 */
#include "platform/desktop/SdlWindow.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace quill {
namespace {

constexpr int COLOR_CHANNEL_BITS = 8;
constexpr int STENCIL_BITS = 8;
constexpr int GLES_MAJOR_VERSION = 3;
constexpr int GLES_MINOR_VERSION = 0;
constexpr int VSYNC_OFF = 0;
constexpr std::string_view GLES_VERSION_PREFIX = "OpenGL ES ";
constexpr std::string_view OFFSCREEN_DRIVER = "offscreen";
constexpr std::string_view DUMMY_DRIVER = "dummy";

// SDL returns an empty string when it has recorded no error, so a fallback keeps the message from
// ending in nothing.
std::string SdlError() {
    const char* error = SDL_GetError();
    return error != nullptr && *error != '\0' ? error : "unknown error";
}

// Must run after video is initialised and before the window is created, since SDL picks the
// window's pixel format from these attributes. They are shared by the whole process, so they are
// reset first to drop values set earlier.
void RequestContext() {
    // Ask for ES through EGL even where SDL could take a desktop GL path, so every platform runs one API.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GLES_MAJOR_VERSION);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GLES_MINOR_VERSION);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, COLOR_CHANNEL_BITS);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, COLOR_CHANNEL_BITS);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, COLOR_CHANNEL_BITS);
    // No destination alpha: a compositor would otherwise show the desktop through translucent pixels.
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, STENCIL_BITS);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

/// The context SDL made may be older than asked for; masks also need the full stencil buffer.
void CheckContext() {
    // Needs a current context, which `SDL_GL_CreateContext` has just provided. A null version
    // becomes empty text and fails the test below.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const std::string_view text = version != nullptr ? version : "";
    // Only the first digit after the prefix is read: "OpenGL ES 3.2" has '3' at index 10 and
    // passes, while "OpenGL ES 2.0" fails. The length test keeps that index inside the text.
    const bool isEs3 = text.starts_with(GLES_VERSION_PREFIX) && text.size() > GLES_VERSION_PREFIX.size() &&
                       text[GLES_VERSION_PREFIX.size()] >= '0' + GLES_MAJOR_VERSION &&
                       text[GLES_VERSION_PREFIX.size()] <= '9';
    if (!isEs3) {
        throw std::runtime_error("OpenGL ES 3 is not available: the driver offers \"" + std::string{text} +
                                 "\"");
    }
    int stencilBits = 0;
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencilBits);
    if (stencilBits < STENCIL_BITS) {
        throw std::runtime_error("OpenGL ES 3 is not available with an 8-bit stencil buffer (got " +
                                 std::to_string(stencilBits) + " bits)");
    }
}

} // namespace

// Starts video, on the offscreen driver if asked, and refuses a driver without a screen that
// nobody asked for. The requested driver is read before the hint is overridden, so it reflects the
// caller's environment.
SdlWindow::VideoSubsystem::VideoSubsystem(bool offscreen) {
    // An explicit SDL_VIDEODRIVER counts as asking for whatever driver it names.
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool askedForScreenless = offscreen || (requested != nullptr && *requested != '\0');
    // Override priority is needed to win over an `SDL_VIDEODRIVER` environment variable. The hint
    // is reset straight after the start, whether it worked or not, so the forced driver doesn't
    // carry over to a later one.
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::string{OFFSCREEN_DRIVER}.c_str(),
                                SDL_HINT_OVERRIDE);
    }
    const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (offscreen) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    if (failed != 0) {
        throw std::runtime_error("Cannot open a window: " + SdlError());
    }
    // SDL quietly falls back to drawing nowhere when it finds no screen.
    const char* chosen = SDL_GetCurrentVideoDriver();
    const std::string_view driver = chosen != nullptr ? chosen : "";
    if (!askedForScreenless && (driver == OFFSCREEN_DRIVER || driver == DUMMY_DRIVER)) {
        // The destructor doesn't run for an object whose constructor throws, so the subsystem just
        // started has to be released by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(
            "Cannot open a window: no display was found (SDL_VIDEODRIVER=offscreen draws "
            "without one)");
    }
}

SdlWindow::VideoSubsystem::~VideoSubsystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::WindowDeleter::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

void SdlWindow::ContextDeleter::operator()(void* context) const {
    SDL_GL_DeleteContext(context);
}

// `_video` is declared first, so it is ready before any window call here and is shut down last,
// after the context and then the window are gone. The same order holds when a later step throws.
SdlWindow::SdlWindow(const WindowSettings& settings) : _video(settings.offscreen) {
    RequestContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    _window.reset(SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   settings.sizeInPoints.x, settings.sizeInPoints.y, flags));
    if (_window == nullptr) {
        throw std::runtime_error("Cannot open a window: " + SdlError());
    }
    if (settings.icon && !settings.icon->IsEmpty()) {
        // A copy is made because SDL wants a pointer to writable pixels. `SDL_SetWindowIcon` keeps
        // its own copy, so the surface and `icon` can both go right away. If the surface cannot be
        // made, the window still opens, without the icon.
        Image icon = *settings.icon;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height,
                                                                  32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (surface != nullptr) {
            SDL_SetWindowIcon(_window.get(), surface);
            SDL_FreeSurface(surface);
        }
    }
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (_context == nullptr) {
        throw std::runtime_error("OpenGL ES 3 is not available: " + SdlError());
    }
    CheckContext();
    // The engine paces its frames itself; a blocking swap would add a second, unsynchronised wait.
    SDL_GL_SetSwapInterval(VSYNC_OFF);
}

SdlWindow::~SdlWindow() = default;

// The scale is measured once and used for every event in this batch. A window of 540 by 960 points
// with a drawable of 1080 by 1920 gives 2 pixels per point on both axes; a side of zero points
// falls back to 1 instead of dividing by zero.
void SdlWindow::PollEvents(std::vector<InputEvent>& events) {
    const glm::vec2 points{SizeInPoints()};
    const glm::vec2 pixels{DrawableSize()};
    const SdlEventMapper::Scale scale{
        .pixelsPerPoint = {points.x > 0 ? pixels.x / points.x : 1.0f,
                           points.y > 0 ? pixels.y / points.y : 1.0f},
        .drawableSize = pixels,
    };
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        _events.Map(event, scale, events);
    }
}

void SdlWindow::SetTitle(const char* title) {
    SDL_SetWindowTitle(_window.get(), title);
}

glm::ivec2 SdlWindow::SizeInPoints() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(_window.get(), &size.x, &size.y);
    return size;
}

// In pixels, which can exceed `SizeInPoints` because the window is created with high-DPI drawing
// allowed.
glm::ivec2 SdlWindow::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return size;
}

void SdlWindow::SwapBuffers() {
    SDL_GL_SwapWindow(_window.get());
}

} // namespace quill
