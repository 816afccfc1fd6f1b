#pragma once

#include "engine/animation/AnimationComponents.h"
#include "engine/animation/TweenRunner.h"
#include "engine/core/Random.h"
#include "support/WorldFixture.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quill::testkit {

/// A world whose engine container holds what animation needs, with a scene to build in, the
/// tween runner ticked in the update phase, and the log kept for checking.
class AnimationWorld : public ::testing::Test, protected WorldFixture {
protected:
    static constexpr std::uint64_t SEED = 7;

    AnimationWorld() {
        engineContainer.BindInstance(time);
        engineContainer.BindInstance(random);
        engineContainer.BindInstance(log);
        engineContainer.BindInstance(content);
        engineContainer.BuildAndInitialize();
        RegisterAnimationComponents(world->Components());
        scene = &world->CreateScene("Game", nullptr);
        scene->GetContainer().BuildAndInitialize();
    }
    ~AnimationWorld() override { world.reset(); } // components go while the runner and the log lines exist

    void Frame() {
        time.Advance(Milliseconds{10});
        world->Update();
        tweens.Tick(time.DeltaSeconds(), time.UnscaledDeltaSeconds());
        scheduler.RunWaits();
        world->LateUpdate();
        scheduler.CollectGarbage();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    Node& Make(const std::string& templateName) {
        return world->Instantiate(templateName, nullptr, &scene->GetContainer(), scene);
    }
    Node& Root(const std::string& name) { return world->CreateNode(name, nullptr, scene); }

    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> found;
        for (const auto& [lineLevel, text] : lines) {
            if (lineLevel == level) {
                found.push_back(text);
            }
        }
        return found;
    }

    Random random{SEED};
    TweenRunner tweens{random, log};
    Scene* scene = nullptr;
    std::vector<std::pair<LogLevel, std::string>> lines;
    Subscription listening{log.OnLogReceived.connect(
        [this](LogLevel level, const std::string& text) { lines.emplace_back(level, text); })};
};

} // namespace quill::testkit
