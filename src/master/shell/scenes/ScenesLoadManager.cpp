/*
 * Runs scene changes one at a time behind a cover animation. A load or reload request is checked
 * at once, its setup data is stored, and it gets a ticket; the coroutine then waits for that
 * ticket, locks input, hides the screen, unloads what must go, loads the scene and shows the
 * screen again. What counts as active is read from the world at each use, not tracked here. A
 * fixed table translates between scene types and engine names.
 */
#include "master/shell/scenes/ScenesLoadManager.h"

#include "engine/content/Record.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <array>
#include <boost/mp11.hpp>
#include <stdexcept>

namespace quillmoor {

namespace {

struct SceneEntry {
    SceneType type;
    std::string_view name;
    bool needsSetupData;
};

// The lookups by type and by name both search this table, so a new scene type needs a row here
// before it can be loaded or recognised. NONE has no row, which is why the lookups throw for it.
constexpr std::array SCENES{
    SceneEntry{SceneType::IN_GAME, ScenesLoadManager::IN_GAME_SCENE_SCENE_NAME, true},
    SceneEntry{SceneType::LEVEL_CREATOR, ScenesLoadManager::LEVELS_CREATOR_SCENE_NAME, false},
    SceneEntry{SceneType::MAIN_SCREEN, ScenesLoadManager::MAIN_SCREEN_SCENE_NAME, false},
    SceneEntry{SceneType::MASTER_SCENE, ScenesLoadManager::MASTER_SCENE_NAME, false},
    SceneEntry{SceneType::POPUPS_SCENE, ScenesLoadManager::POPUPS_SCENE_NAME, false},
};

const SceneEntry* Find(SceneType sceneType) {
    const auto found = std::find_if(SCENES.begin(), SCENES.end(),
                                    [sceneType](const SceneEntry& entry) { return entry.type == sceneType; });
    return found != SCENES.end() ? &*found : nullptr;
}

bool Contains(const std::vector<SceneType>& scenes, SceneType sceneType) {
    return std::find(scenes.begin(), scenes.end(), sceneType) != scenes.end();
}

} // namespace

std::string_view ScenesLoadManager::SceneName(SceneType sceneType) {
    const SceneEntry* entry = Find(sceneType);
    if (entry == nullptr) {
        throw std::invalid_argument("No familiar with scene: " + quill::EnumName(sceneType));
    }
    return entry->name;
}

SceneType ScenesLoadManager::SceneTypeOf(std::string_view sceneName) {
    const auto found = std::find_if(SCENES.begin(), SCENES.end(),
                                    [sceneName](const SceneEntry& entry) { return entry.name == sceneName; });
    if (found == SCENES.end()) {
        throw std::invalid_argument("No familiar with scene: " + std::string{sceneName});
    }
    return found->type;
}

bool ScenesLoadManager::IsRequiringSetupData(SceneType sceneType) {
    const SceneEntry* entry = Find(sceneType);
    if (entry == nullptr) {
        throw std::invalid_argument("not familiar with scene: " + quill::EnumName(sceneType));
    }
    return entry->needsSetupData;
}

// Gives each described enumerator, NONE included, a null entry, so this must run before the first
// request or it would wipe stored data.
void ScenesLoadManager::Initialize() {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<SceneType>>(
        [this](auto enumerator) { _scenesSetupData[enumerator.value] = nullptr; });
}

// One loaded scene whose name is not in the table makes the whole call throw, and with it the
// request checks that rely on it.
std::vector<SceneType> ScenesLoadManager::GetActiveScenes() const {
    std::vector<SceneType> scenes;
    for (const quill::Scene* scene : _world->LoadedScenes()) {
        scenes.push_back(SceneTypeOf(scene->Name()));
    }
    return scenes;
}

// Null means either no entry or a request made without data. Stored data outlives the load and
// stays until the next accepted request for the same type replaces it.
std::shared_ptr<const ISceneSetupData> ScenesLoadManager::GetSceneSetupData(SceneType sceneType) const {
    const auto found = _scenesSetupData.find(sceneType);
    return found != _scenesSetupData.end() ? found->second : nullptr;
}

bool ScenesLoadManager::IsConstant(SceneType sceneType) const {
    return Contains(_constantScenes, sceneType);
}

quill::TaskHandle<> ScenesLoadManager::LoadAllConstantScenesAsync() {
    return _scope.Run(LoadConstantScenes(this));
}

// Takes no ticket, input lock or animation, unlike an ordinary load. With the master scene already
// loaded, just the popups scene is added.
quill::Task<> ScenesLoadManager::LoadConstantScenes(ScenesLoadManager* self) {
    const std::vector<SceneType> active = self->GetActiveScenes();
    for (const SceneType sceneType : self->_constantScenes) {
        if (!Contains(active, sceneType)) {
            self->_world->LoadScene(std::string{SceneName(sceneType)});
        }
    }
    co_return;
}

quill::TaskHandle<> ScenesLoadManager::LoadScene(SceneType sceneType,
                                                 std::shared_ptr<const ISceneSetupData> sceneSetupData) {
    return Start(Request::Load, sceneType, std::move(sceneSetupData));
}

quill::TaskHandle<> ScenesLoadManager::ReloadScene(SceneType sceneType,
                                                   std::shared_ptr<const ISceneSetupData> sceneSetupData) {
    return Start(Request::Reload, sceneType, std::move(sceneSetupData));
}

quill::TaskHandle<> ScenesLoadManager::Start(Request request, SceneType sceneType,
                                             std::shared_ptr<const ISceneSetupData> sceneSetupData) {
    // A refused request must leave before a ticket is drawn: turns are matched by exact number, so
    // a number nobody serves would hold up the loads after it.
    if (!IsValid(request, sceneType, sceneSetupData.get())) {
        _log->Error("{}{}", request == Request::Load ? "Cant load scene: " : "Cant reload scene: ",
                    quill::EnumName(sceneType));
        return {};
    }
    // Stored before the coroutine starts, so the new scene can find its data while it is being
    // loaded.
    _scenesSetupData[sceneType] = std::move(sceneSetupData);
    return _scope.Run(LoadSequence(this, sceneType, _nextLoadTicket++));
}

// Judges the state at the time of the request, not at the time of the turn. A load of NONE passes
// the first two checks and then throws at the setup-data lookup, while a reload of NONE is refused
// as not active.
bool ScenesLoadManager::IsValid(Request request, SceneType sceneType,
                                const ISceneSetupData* sceneSetupData) const {
    const std::string name = quill::EnumName(sceneType);
    const bool loaded = Contains(GetActiveScenes(), sceneType);
    if (request == Request::Load && loaded) {
        _log->Error("scene: {} is already loaded", name);
        return false;
    }
    if (request == Request::Reload && !loaded) {
        _log->Error("scene: {} is not active", name);
        return false;
    }
    if (IsRequiringSetupData(sceneType) && sceneSetupData == nullptr) {
        _log->Error("{} sceneSetupData==null", name);
        return false;
    }
    // Data is optional for scenes that don't require it, but data that is given must name the
    // scene being requested.
    if (sceneSetupData != nullptr && sceneSetupData->Scene() != sceneType) {
        _log->Error("sceneSetupData.Scene {} != scene {}", quill::EnumName(sceneSetupData->Scene()), name);
        return false;
    }
    return true;
}

quill::Task<> ScenesLoadManager::LoadSequence(ScenesLoadManager* self, SceneType sceneType, int ticket) {
    struct TurnPassedOn {
        ScenesLoadManager* self;
        ~TurnPassedOn() { ++self->_loadTicketServed; }
    };
    // Both counters start at 0, so ticket 0 goes straight on, while ticket 1 waits until the first
    // load has raised the served count to 1.
    if (self->_loadTicketServed != ticket) {
        co_await quill::WaitUntil([self, ticket] { return self->_loadTicketServed == ticket; });
    }
    // Created before the input lock and therefore destroyed after it: this load's lock is released
    // before the next load gets its turn.
    const TurnPassedOn turn{self};
    self->_log->Info("Loading Scene: {}", quill::EnumName(sceneType));
    const ScopedInputLock lock{*self->_inputLockService, self->_inputLockService->LockAllInputs()};
    co_await self->_leavesAnimations->PlayHideScreenAsync();

    const std::string sceneName{SceneName(sceneType)};
    // The target can be loaded here even for a plain load, because an earlier queued request may
    // have loaded it after the check. It is then unloaded first, constant or not, and taken off
    // the list so the loop below doesn't meet it again.
    std::vector<SceneType> loaded = self->GetActiveScenes();
    if (const auto itself = std::find(loaded.begin(), loaded.end(), sceneType); itself != loaded.end()) {
        loaded.erase(itself);
        co_await Unload(self, sceneType);
    }
    // Loading IN_GAME over MASTER_SCENE, POPUPS_SCENE and MAIN_SCREEN unloads just MAIN_SCREEN.
    for (const SceneType other : loaded) {
        if (!self->IsConstant(other)) {
            co_await Unload(self, other);
        }
    }
    self->_world->LoadScene(sceneName);

    co_await self->_leavesAnimations->PlayShowScreenAsync();
}

quill::Task<> ScenesLoadManager::Unload(ScenesLoadManager* self, SceneType sceneType) {
    // A scene that is already gone costs no frame.
    if (quill::Scene* scene = self->_world->FindScene(SceneName(sceneType))) {
        self->_world->UnloadScene(*scene);
        // The scene's memory goes at the end of the frame; the next step waits for that.
        co_await quill::NextFrame();
    }
}

} // namespace quillmoor
