/*
 * Drives the A2B particle flights through a real engine on a small JSON scene and checks when
 * particles leave, when the target is told of them and what becomes of them after landing. The
 * fixture writes the content, loads the scene and hands the tests the service and a target that
 * stamps its arrival calls. A test sends a request, steps frames of 10 ms and compares those
 * stamps with the start time, then looks at the children of the Pool node, where the particles
 * live and wait for reuse.
 */
#include "QoServices/KitComponents.h"
#include "QoServices/QoA2BService/A2BService.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

using namespace QoA2BService;

/// Records the game time of each arrival animation.
class RecordingTarget final : public quill::Component, public IA2BTarget {
public:
    explicit RecordingTarget(quill::Node& node) : Component(node) {}
    glm::vec3 TargetPosition() const override { return GetNode().WorldPosition(); }
    // Stamps come from the same game clock that NowMs reads, so the tests can subtract one from
    // the other.
    void PlayPostA2BAnimation() override {
        arrivals.push_back(std::chrono::duration_cast<quill::Milliseconds>(
                               GetWorld().EngineContainer().Resolve<quill::Time>().GameTime())
                               .count());
    }
    std::vector<long long> arrivals;
};

class A2BServiceTest : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    // The content has to exist before the scene is loaded, and the kit components have to be
    // registered before it too, because the scene names A2BService as a component type.
    A2BServiceTest() {
        WriteContent("templates/Particle.json", R"({"name": "Particle", "components": [
            {"type": "A2BParticleView", "sprite": "Sprite"}], "children": [
            {"name": "Sprite", "components": [{"type": "SpriteRenderer"}]},
            {"name": "Sparkles", "components": [{"type": "A2BParticleEffectView", "effectType": "MATCHES_TO_POWER_BAR"}]},
            {"name": "Trail", "components": [{"type": "A2BParticleEffectView", "effectType": "BUBBLE_MOVE_FAST"}]}]})");
        WriteContent("scenes/MasterScene.json", R"({"nodes": [
            {"name": "A2B", "components": [{"type": "A2BService", "bind": true, "poolContainer": "Pool",
                "particleInstance": "Particle"}], "children": [{"name": "Pool"}]},
            {"name": "CoinsBar", "position": [3, 8]}]})");
        Start();
        RegisterKitComponents(engine->GetWorld().Components());
        master = &engine->GetWorld().LoadScene("MasterScene");
        service = &master->GetContainer().Resolve<IA2BService>();
        target = &master->Find("CoinsBar")->AddComponent<RecordingTarget>();
        Frames(10); // the flights start at 100 ms of game time
    }

    long long NowMs() const {
        return std::chrono::duration_cast<quill::Milliseconds>(engine->GetTime().GameTime()).count();
    }
    A2BData Request(int amount) {
        return A2BData{A2BTargetRef{*target}, {0.0f, -4.0f}, amount, {1.0f, 1.0f}};
    }

    quill::Scene* master = nullptr;
    IA2BService* service = nullptr;
    RecordingTarget* target = nullptr;
};

TEST_F(A2BServiceTest, ParticlesLeaveEvery50MsAndTheTargetPlaysBeforeEachLands) {
    const long long start = NowMs();
    auto flight = service->PlayAsync(Request(3));
    long long doneAt = -1;
    // The cap of 150 frames is 1500 ms. If the flight has not ended by then, doneAt stays -1 and
    // the check below fails instead of the loop running on.
    for (int frame = 0; frame < 150 && doneAt < 0; ++frame) {
        Frame();
        if (flight.IsDone()) {
            doneAt = NowMs() - start;
        }
    }
    ASSERT_EQ(target->arrivals.size(), 3u);
    // The third particle leaves at 100 ms and the whole flight is done at 1100 ms, so one particle
    // flies for 1000 ms. The target plays 280 ms before each landing: 1000 - 280 = 720, then 50 ms
    // later for each further particle.
    EXPECT_EQ(target->arrivals[0] - start, 720);
    EXPECT_EQ(target->arrivals[1] - start, 770);
    EXPECT_EQ(target->arrivals[2] - start, 820);
    EXPECT_EQ(doneAt, 1100);
    const A2BService& a2b = *master->Find("A2B")->GetComponent<A2BService>();
    EXPECT_EQ(a2b.PooledCount(), 3u);
    EXPECT_EQ(master->Find("A2B/Pool")->ChildCount(), 3u);
}

TEST_F(A2BServiceTest, ShortFlightsPlayAtOnceAndParticlesShrinkAndComeBackAtTheirRequestsSize) {
    const long long start = NowMs();
    auto flight = service->PlayAsync(Request(1)
                                         .SetDurationSec(0.2f)
                                         .SetTargetSize({0.5f, 0.5f})
                                         .SetEffectType(A2BEffectType::MATCHES_TO_POWER_BAR));
    // A flight of 200 ms is shorter than the 280 ms lead, so the target plays in the PlayAsync
    // call itself, before any frame has run.
    EXPECT_EQ(target->arrivals.size(), 1u) << "early is 0";
    EXPECT_EQ(target->arrivals[0], start);
    quill::Node& particle = *master->Find("A2B/Pool")->Child(0);
    EXPECT_TRUE(particle.Find("Sparkles")->IsActiveSelf());
    EXPECT_FALSE(particle.Find("Trail")->IsActiveSelf());
    EXPECT_FALSE(particle.Find("Sprite")->GetComponent<quill::SpriteRenderer>()->IsEnabled())
        << "no sprite given";
    RunFor(quill::Milliseconds{200});
    EXPECT_TRUE(flight.IsDone());
    EXPECT_FALSE(particle.IsActiveSelf());
    EXPECT_NEAR(particle.Find("Sprite")->LocalScale().x, 0.5f, 1e-5f);
    EXPECT_EQ(particle.WorldPosition(), master->Find("CoinsBar")->WorldPosition());

    (void)service->PlayAsync(Request(2));
    // Only the first of the two particles has left so far, and it is the one that landed above,
    // with its scale set back from 0.5 to 1.
    EXPECT_EQ(master->Find("A2B/Pool")->ChildCount(), 1u) << "the idle particle is taken first";
    EXPECT_NEAR(particle.Find("Sprite")->LocalScale().x, 1.0f, 1e-5f);
    // Five frames make up the 50 ms gap. The first particle is still flying, so the second needs a
    // new node in the pool.
    Frames(5);
    EXPECT_EQ(master->Find("A2B/Pool")->ChildCount(), 2u);
}

TEST_F(A2BServiceTest, AFlightWhoseTargetGoesLandsWithoutIt) {
    auto flight = service->PlayAsync(Request(2));
    // After 200 ms both particles are in the air and neither has reached its 720 ms mark, so the
    // target goes before it is ever called.
    Frames(20);
    engine->GetWorld().Destroy(*master->Find("CoinsBar"));
    RunFor(quill::Milliseconds{1200});
    EXPECT_TRUE(flight.IsDone());
    EXPECT_EQ(master->Find("A2B")->GetComponent<A2BService>()->PooledCount(), 2u);
}

} // namespace
} // namespace quillmoor
