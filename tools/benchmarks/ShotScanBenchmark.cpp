#include "game/ingame/shooting/ShotBoard.h"

#include <benchmark/benchmark.h>

namespace quillmoor {
namespace {

/// The first level's start board: nine columns of eleven rows, five rows of bubbles over a notch,
/// the shooter's three-by-three area at the bottom.
const std::vector<std::string> TYPICAL_BOARD = {
    ".B .P .Y .G .V .O .P .B .Y", ".G .K .B .Y .P .K .V .G .O", ".Y .V .O .P .G .B .Y .O .P",
    ".P .B .G .K .O .Y .B .V .G", ".O .Y .P .V .B .G .P .P .B", ".V .G .O _- _- _- .G .Y .V",
    "_- _- _- _- _- _- _- _- _-", "_- _- _- _- _- _- _- _- _-", "_- _- _- s- s- s- _- _- _-",
    "_- _- _- s- s- s- _- _- _-", "_- _- _- s- s- s- _- _- _-",
};

/// One full scan of 360 rays from the shooter, as at the end of a chain reaction that changed the
/// board. A bubble in the top corner comes and goes between scans so that none is skipped.
void FullReachableTargetScan(benchmark::State& state) {
    constexpr float CELL_SIZE = 0.95f;
    testing::ShotRig rig(TYPICAL_BOARD, CELL_SIZE, {-4.275f, -6.2f});
    rig.Init();
    const BoardIndex toggled{0, 10};
    bool present = true;
    for (auto _ : state) {
        if (present) {
            rig.board.Remove(toggled);
        } else {
            rig.board.Place(toggled);
        }
        present = !present;
        rig.shots().RecalculateAvailableShotTargets();
        benchmark::DoNotOptimize(rig.shots().AvailableShotsTargets()->size());
    }
    state.SetLabel(std::to_string(rig.shots().AvailableShotsTargets()->size()) + " targets");
}
BENCHMARK(FullReachableTargetScan)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace quillmoor
