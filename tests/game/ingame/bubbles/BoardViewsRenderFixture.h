#pragma once

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ingame/bubbles/BoardViewsFixture.h"
#include "ingame/board/bubbles/BubbleViewBase.h"
#include "platform/desktop/SdlImageCodec.h"
#include "support/OffscreenGame.h"

#include <cmath>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

namespace quillmoor::testing {

/// The board's views drawn by the real renderer on SDL's offscreen driver, over the island, by a camera
/// on the board's centre. It skips where there is no baked content or no display.
class BoardViewsRenderFixture : public ::testing::Test,
                                protected quill::testkit::OffscreenGame,
                                public BoardViewsScene {
protected:
    static constexpr glm::ivec2 WINDOW{540, 960};
    static constexpr float CAMERA_HALF_HEIGHT = 8.9f;
    static constexpr quill::Microseconds FRAME{10'000};
    static constexpr int BACKGROUND_ORDER = -100;

    /// Builds the board of a level grid (rows from the top) with its tiles; `name` goes into the
    /// pictures' file names. A test that skipped here has no board: see `IsSkipped`.
    void StartBoard(const char* grid, float cellSize, const std::string& name) {
        const auto baked = BakedContent();
        if (!baked) {
            GTEST_SKIP() << "QUILL_CONTENT_DIR names no baked content; build quill_content first";
        }
        pictureName = name;
        content = quill::testkit::UniqueTempFolder("quill-" + name + "-render");
        Prepare(content, *baked);
        if (const auto failure = OpenOffscreen(content, WINDOW, FRAME)) {
            GTEST_SKIP() << "no offscreen OpenGL ES 3 display: " << *failure;
        }
        Register(*engine, log);
        Load(grid, cellSize);
        Get<IBoardTilesBuilder>().BuildTiles();
        quill::World& world = engine->GetWorld();
        center = glm::vec2{Get<ICellsDataProvider>().GridSize()} * cellSize * 0.5f;
        quill::Node& camera = world.CreateNode("Camera", nullptr, scene);
        camera.SetLocalPosition(glm::vec3{center, -10.0f});
        camera.AddComponent<quill::Camera>().Configure(
            {CAMERA_HALF_HEIGHT, 0.0f, quill::CameraRole::Base, {}, quill::Color{0.45f, 0.78f, 0.86f, 1.0f}});
        quill::Node& background = world.CreateNode("Background", nullptr, scene);
        background.SetLocalPosition(glm::vec3{center, 0.0f});
        background.SetLocalScale(glm::vec3{1.6f, 1.6f, 1.0f});
        quill::SpriteRenderer& island = background.AddComponent<quill::SpriteRenderer>();
        island.SetSprite("Backgrounds/island");
        island.SetSortingOrder(BACKGROUND_ORDER);
    }
    void TearDown() override {
        if (container) {
            container->Teardown();
            container.reset();
        }
        CloseOffscreen();
        std::filesystem::remove_all(content);
    }

    quill::Image DrawFrames(int count) {
        quill::Image frame = Draw();
        for (int i = 1; i < count; ++i) {
            frame = Draw();
        }
        return frame;
    }
    void Save(const quill::Image& frame, const std::string& what) const {
        const auto shot =
            std::filesystem::temp_directory_path() / ("quill-" + pictureName + "-" + what + ".png");
        ASSERT_TRUE(quill::SdlImageCodec{}.SavePng(frame, shot));
        std::cout << what << " saved to " << shot.string() << "\n";
    }
    /// The pixel under a world point, on a frame read rows from the top.
    const std::uint8_t* PixelAt(const quill::Image& frame, glm::vec2 world) const {
        const float pixelsPerUnit = static_cast<float>(frame.height) / (2.0f * CAMERA_HALF_HEIGHT);
        const int x =
            static_cast<int>(static_cast<float>(frame.width) * 0.5f + (world.x - center.x) * pixelsPerUnit);
        const int y =
            static_cast<int>(static_cast<float>(frame.height) * 0.5f - (world.y - center.y) * pixelsPerUnit);
        return frame.At(x, y);
    }
    /// How many samples of a ring around a world point differ between two frames by more than a little.
    double ChangedShare(const quill::Image& before, const quill::Image& after, glm::vec2 centre,
                        float innerRadius, float outerRadius) const {
        constexpr int SAMPLES = 240;
        constexpr int MIN_CHANGE = 40;
        int changed = 0;
        for (int i = 0; i < SAMPLES; ++i) {
            const float angle = static_cast<float>(i) * 2.39996f; // the golden angle spreads the samples
            const float radius = innerRadius + (outerRadius - innerRadius) * static_cast<float>(i) / SAMPLES;
            const glm::vec2 point = centre + radius * glm::vec2{std::cos(angle), std::sin(angle)};
            const std::uint8_t* a = PixelAt(before, point);
            const std::uint8_t* b = PixelAt(after, point);
            changed += std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > MIN_CHANGE;
        }
        return static_cast<double>(changed) / SAMPLES;
    }
    glm::vec2 CellCenter(BoardIndex index) { return Get<ICellsDataProvider>().BoardIndexToPosition(index); }
    template <class T = BubbleViewBase>
    T& BubbleAt(BoardIndex index) {
        return dynamic_cast<T&>(*Get<ICellsDataProvider>().GetBubble(index));
    }

    std::filesystem::path content;
    std::string pictureName;
    glm::vec2 center{0.0f};
};

} // namespace quillmoor::testing
