#include "../BoardFixture.h"
#include "master/playerdata/database/IDataBaseService.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "ingame/level/state/IInGameStateProvider.h"

namespace quillmoor::testing {
namespace {

const char* const LEVEL = R"(level: 1
difficulty: SIMPLE
pc: FIRE
colors: G P B Y
moves: 20
mission: EXPLODE_ANY 50
grid:
^- ^- ^- ^-
.G .P .B .Y
.P .B .Y .G
_- s- s- _-
)";

class LevelFlowTest : public BoardFixture {};

TEST_F(LevelFlowTest, Probe) {
    LoadLevels({LEVEL});
    auto& database = master->GetContainer().Resolve<IDataBaseService>();
    auto h1 = database.InitializeDatabaseAsync();
    for (int i = 0; i < 200 && !h1.IsDone(); ++i) Frame();
    auto h2 = master->GetContainer().Resolve<IUserStateService>().InitAsync();
    for (int i = 0; i < 200 && !h2.IsDone(); ++i) Frame();
    std::cout << "init done " << h1.IsDone() << h2.IsDone() << " user " << (master->GetContainer().Resolve<IUserStateService>().GetUser().has_value()) << "\n";
    master->GetContainer().Resolve<TutorialUserState>().FinishedTutorials.push_back(TutorialType::NEXT_LEVEL);
    log.OnLogReceived.connect([this](quill::LogLevel, const std::string& text) {
        quill::Scene* scene = engine->GetWorld().FindScene("InGameScene");
        std::cout << "LOG " << text << " scene " << (scene != nullptr);
        if (scene) std::cout << " state " << (int)scene->GetContainer().Resolve<IInGameStateProvider>().CurrentStateType();
        std::cout << "\n";
    });
    PlayLevel(1);
    std::cout << "lives " << master->GetContainer().Resolve<LifeUserState>().GetCurrentUserLifeGamesCount() << "\n";
    for (auto& e : errors) std::cout << "ERR " << e << "\n";
}

} // namespace
} // namespace quillmoor::testing
