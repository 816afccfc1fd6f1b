#pragma once

#include "engine/Engine.h"
#include "platform/HeadlessPlatform.h"
#include "platform/local_backend/LocalBackend.h"
#include "platform/local_backend/LocalNotifications.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quill {
class Camera;
class Node;
class Scene;
} // namespace quill

namespace quillmoor::playtest {

class PictureDisplay;

/// How one run of the game is set up.
struct SessionSettings {
    std::filesystem::path contentDirectory;
    /// Holds the save; it must exist.
    std::filesystem::path dataDirectory;
    std::uint64_t seed = 0;
    int frameMs = 10;
};

/// One run of the real game from its first scene, start-up included, on the headless platform with a
/// virtual clock and the local backend in a data folder. It acts on the game only through pointer events
/// and reads the game's services to know where to point.
class GameSession {
public:
    /// With a picture size, the game draws with OpenGL ES 3 offscreen at that size in pixels, so that
    /// `Picture` can read the screen; without one nothing is drawn. Throws `std::runtime_error` when no
    /// offscreen display can be made.
    explicit GameSession(const SessionSettings& settings,
                         std::optional<glm::ivec2> pictureSize = std::nullopt);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void Frame();
    /// Runs frames until `done` holds or `maxFrames` have run; whether it held.
    template <class Predicate>
    bool RunUntil(Predicate done, int maxFrames) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (done()) {
                return true;
            }
            Frame();
        }
        return done();
    }
    /// Frames that span at least this much game time.
    int FramesFor(quill::Microseconds span) const;
    std::int64_t FrameCount() const { return _frames; }

    /// Pointer events at a point of the canvas in screen coordinates (from the bottom-left).
    void PointerDown(glm::vec2 screen);
    void PointerMove(glm::vec2 screen);
    void PointerUp(glm::vec2 screen);
    /// Presses and releases over the middle of a user-interface node seen by `camera`.
    void Tap(const quill::Node& node, const quill::Camera& camera);

    /// Taps "I Agree" on the consent popup once it is open, then waits for the start-up to open the
    /// first scene of the player's save; false when that does not happen in time.
    bool PassStartUp();
    /// Taps "I Agree" on the open consent popup once its opening has played; false when there is no
    /// button to tap.
    bool AgreeToConsent();
    /// Opens the level from wherever the game stands and waits until it is in play; false when it is
    /// not in play in time.
    bool EnterLevel(int levelNumber);

    quill::Engine& Engine() { return *_engine; }
    quill::Scene* FindScene(const std::string& name);
    quill::Scene& Master() { return *_master; }
    /// The in-game scene, or null.
    quill::Scene* InGame();

    /// The screen as the last frame left it, rows from the top, kept until the next picture; only for a
    /// session set up with a picture size.
    const quill::Image& Picture();

    /// Error-level log lines so far.
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    void Push(quill::InputEventType type, glm::vec2 screen);

    quill::Log _log;
    std::vector<std::string> _errors;
    quill::Microseconds _frameStep;
    std::unique_ptr<PictureDisplay> _pictures;
    std::unique_ptr<quill::HeadlessPlatform> _platform;
    std::unique_ptr<quill::LocalBackend> _backend;
    std::unique_ptr<quill::Engine> _engine;
    std::optional<quill::Scheduler::Use> _use;
    quill::Scene* _master = nullptr;
    std::int64_t _frames = 0;
};

} // namespace quillmoor::playtest
