/*
 * Feeds hand-made SDL events through an SdlEventMapper and checks the list of input events that
 * comes out. Small builders fill in the fields a test cares about, and MapAll passes a whole
 * sequence through one mapper with a fixed window scale. The mapper remembers which pointers are
 * down and whether the app is paused, so the order inside each sequence matters. Many events are
 * expected to produce nothing, which is why each test checks the number of results before it looks
 * at single entries.
 */
#include "platform/desktop/SdlEventMapper.h"

// The mapper reads SDL's own event records, so its tests build them directly.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace quill {
namespace {

// A high-density window: 540 x 960 points on 1080 x 1920 pixels.
const SdlEventMapper::Scale RETINA{.pixelsPerPoint = {2.0f, 2.0f}, .drawableSize = {1080.0f, 1920.0f}};

// Mouse coordinates are in window points. A `which` of 0 stands for an ordinary mouse, while
// SDL_TOUCH_MOUSEID marks a mouse event that SDL derived from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// Finger coordinates are fractions of the window, so they scale by the drawable size and not by
// pixels per point: 0.5 across and 0.25 down on 1080 x 1920 is (540, 480).
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.type = type;
    // The same touch device for each finger, so fingers differ by fingerId alone.
    event.tfinger.touchId = 7;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event Window(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

SDL_Event Plain(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// State left by one event shapes the next, and an event that maps to nothing leaves no gap in the
// result.
std::vector<InputEvent> MapAll(SdlEventMapper& mapper, std::initializer_list<SDL_Event> events) {
    std::vector<InputEvent> out;
    for (const SDL_Event& event : events) {
        mapper.Map(event, RETINA, out);
    }
    return out;
}

// Positions are compared exactly, with no tolerance.
void ExpectEvent(const InputEvent& event, InputEventType type, int pointer, glm::vec2 position) {
    EXPECT_EQ(event.type, type);
    EXPECT_EQ(event.pointerId, pointer);
    EXPECT_EQ(event.position, position);
}

// A move counts only while the left button is down, and a release only after a press. The press at
// point (10, 20) becomes pixel (20, 40) at two pixels per point.
TEST(SdlEventMapperTest, TheLeftMouseButtonIsPointerZeroInDrawablePixels) {
    SdlEventMapper mapper;
    const auto out = MapAll(mapper, {
                                        MouseMotion(5, 5), // hovering
                                        MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT),
                                        MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), MouseMotion(11, 22),
                                        MouseMotion(400, 400, SDL_TOUCH_MOUSEID), // a touch echo
                                        MouseButton(SDL_MOUSEBUTTONUP, 12, 24),
                                        MouseButton(SDL_MOUSEBUTTONUP, 12, 24), // already up
                                    });
    ASSERT_EQ(out.size(), 3u);
    ExpectEvent(out[0], InputEventType::PointerDown, 0, {20, 40});
    ExpectEvent(out[1], InputEventType::PointerMove, 0, {22, 44});
    ExpectEvent(out[2], InputEventType::PointerUp, 0, {24, 48});
}

// Touch pointers start at 1 because 0 belongs to the mouse. Finger 900 takes pointer 1 and 901
// takes 2; when 900 lifts, 901 keeps 2 and the new finger 902 gets the freed 1.
TEST(SdlEventMapperTest, FingersKeepTheirPointerWhileOthersComeAndGo) {
    SdlEventMapper mapper;
    const auto out =
        MapAll(mapper, {
                           Finger(SDL_FINGERDOWN, 900, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 901, 0.1f, 0.1f),
                           MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                           Finger(SDL_FINGERUP, 900, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 901, 0.2f, 0.1f),
                           Finger(SDL_FINGERDOWN, 902, 1.0f, 1.0f),
                           Finger(SDL_FINGERMOTION, 555, 0.3f, 0.3f), // never went down
                       });
    // Seven events give five results: the mouse press derived from a touch and the motion of the
    // unknown finger 555 are dropped.
    ASSERT_EQ(out.size(), 5u);
    ExpectEvent(out[0], InputEventType::PointerDown, 1, {540, 480});
    ExpectEvent(out[1], InputEventType::PointerDown, 2, {108, 192});
    ExpectEvent(out[2], InputEventType::PointerUp, 1, {540, 960});
    ExpectEvent(out[3], InputEventType::PointerMove, 2, {216, 192});
    ExpectEvent(out[4], InputEventType::PointerDown, 1, {1080, 1920});
}

// Focus loss, minimising and entering the background can arrive together for one departure, so
// they must give a single Paused, and the three signs of return a single Resumed.
TEST(SdlEventMapperTest, LeavingTheForegroundPausesOnceAndCancelsHeldPointers) {
    SdlEventMapper mapper;
    const auto out = MapAll(mapper, {
                                        MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10),
                                        Finger(SDL_FINGERDOWN, 900, 0.5f, 0.5f),
                                        Window(SDL_WINDOWEVENT_FOCUS_LOST),
                                        Window(SDL_WINDOWEVENT_MINIMIZED),
                                        Plain(SDL_APP_WILLENTERBACKGROUND),
                                        MouseButton(SDL_MOUSEBUTTONUP, 10, 10), // its press was cancelled
                                        Finger(SDL_FINGERUP, 900, 0.5f, 0.5f),
                                        Window(SDL_WINDOWEVENT_RESTORED),
                                        Plain(SDL_APP_DIDENTERFOREGROUND),
                                        Window(SDL_WINDOWEVENT_FOCUS_GAINED),
                                    });
    ASSERT_EQ(out.size(), 6u);
    EXPECT_EQ(out[0].type, InputEventType::PointerDown);
    EXPECT_EQ(out[1].type, InputEventType::PointerDown);
    // The cancels come before Paused and carry the last position of each pointer, since a window
    // event has none of its own.
    ExpectEvent(out[2], InputEventType::PointerCancel, 0, {20, 20});
    ExpectEvent(out[3], InputEventType::PointerCancel, 1, {540, 960});
    EXPECT_EQ(out[4].type, InputEventType::Paused);
    EXPECT_EQ(out[5].type, InputEventType::Resumed);
}

TEST(SdlEventMapperTest, KeysWindowChangesAndQuitting) {
    SdlEventMapper mapper;
    const auto out = MapAll(mapper, {
                                        Key(SDLK_ESCAPE),
                                        Key(SDLK_ESCAPE, 1), // held down
                                        Key(SDLK_AC_BACK),
                                        Key(SDLK_SPACE),
                                        Window(SDL_WINDOWEVENT_RESIZED),
                                        Window(SDL_WINDOWEVENT_SIZE_CHANGED),
                                        Window(SDL_WINDOWEVENT_SIZE_CHANGED),
                                        Plain(SDL_QUIT),
                                    });
    // Escape and the back key each give Back, while the repeat and the space key give nothing. The
    // three size events together leave one Resized.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].type, InputEventType::Back);
    EXPECT_EQ(out[1].type, InputEventType::Back);
    EXPECT_EQ(out[2].type, InputEventType::Resized);
    EXPECT_EQ(out[3].type, InputEventType::Quit);
}

} // namespace
} // namespace quill
