#pragma once

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"
#include "support/FakeDisplay.h"
#include "support/FakeImageCodec.h"
#include "support/FakeTextEngine.h"
#include "support/WorldFixture.h"

#include <string>

namespace quill::testkit {

/// A world with what the interface toolkit uses bound in its engine container, a portrait screen of
/// 1080 × 1920 pixels (so screen pixels are canvas units) and an event system on its input.
class UiFixture : public WorldFixture {
public:
    static constexpr float HALF_HEIGHT = 8.9f; // the cameras' orthographic size, in world units

    UiFixture() {
        screen.ChooseShape({1080, 1920}, {0, 0, 1080, 1920}, 1.0f);
        sortingLayers.Add("UI");
        sortingLayers.Add("Popups");
        engineContainer.BindInstance(screen);
        engineContainer.BindInstance(sortingLayers);
        engineContainer.BindInstance(sprites);
        engineContainer.BindInstance<TextEngine>(text);
        engineContainer.BindInstance(render);
        engineContainer.BindInstance(input);
        engineContainer.BuildAndInitialize();
        RegisterUiComponents(world->Components());
        world->Components().Register<Camera>("Camera");
    }
    ~UiFixture() { world.reset(); } // components let go of the services before these go

    /// A scene of a camera and a screen-space canvas over it, holding `children` (a JSON array body).
    Scene& LoadCanvasScene(const std::string& name, const std::string& children,
                           const std::string& canvasProps = R"("sortingLayer": "UI")") {
        WriteContent("scenes/" + name + ".json",
                     R"({"nodes": [{"name": "Camera", "components": [{"type": "Camera"}]},
                         {"name": "Canvas", "components": [{"type": "RectTransform"},
                             {"type": "Canvas", "camera": "Camera", )" +
                         canvasProps + R"(}], "children": [)" + children + "]}]}");
        return world->LoadScene(name);
    }

    void Pointer(PointerPhase phase, glm::vec2 screenPosition, int id = 0) {
        events.Process(PointerEvent{id, phase, screenPosition});
    }
    void Tap(glm::vec2 screenPosition, int id = 0) {
        Pointer(PointerPhase::Down, screenPosition, id);
        Pointer(PointerPhase::Up, screenPosition, id);
    }

    DrawList DrawFrame() {
        DrawList frame;
        render.BuildFrame(frame);
        return frame;
    }

    FakeDisplay display;
    FakeImageCodec codec;
    Screen screen;
    SortingLayers sortingLayers;
    SpriteStore sprites{content, display, codec, log};
    FakeTextEngine text;
    RenderSystem render{*world, sprites, screen};
    Input input{screen};
    EventSystem events{*world, input, screen, render};
};

} // namespace quill::testkit
