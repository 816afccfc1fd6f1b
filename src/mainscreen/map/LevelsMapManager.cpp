/*
 * Collects the authored level buttons and the gift in Awake, then reuses the same buttons for
 * whichever episode holds the current level. SetCurrentLevel gives each button its level number,
 * and GetLevelButtonPosition searches by that number, so it finds nothing useful until
 * SetCurrentLevel has run. The gift has its own cycle: AnimatePopGift triggers and hides it, and
 * ToggleGiftAppearance brings it back.
 */
#include "mainscreen/map/LevelsMapManager.h"

#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"

#include <chrono>

namespace quillmoor {

void LevelsMapManager::Awake() {
    quill::Log& log = GetWorld().GetLog();
    for (const std::string& path : _props.levelButtons) {
        quill::Node* button = GetNode().Find(path);
        LevelButtonView* view = button != nullptr ? button->GetComponent<LevelButtonView>() : nullptr;
        if (view == nullptr) {
            // A bad path costs just its own button; the remaining paths are still collected.
            log.Error("LevelsMapManager on {}: no level button at \"{}\"", GetNode().Name(), path);
            continue;
        }
        _levelButtons.emplace_back(view);
    }
    _gift = GetNode().Find(_props.gift);
    // A missing gift node leaves the animator empty too, so the one check below reports both
    // cases.
    _giftAnimator = _gift ? _gift->GetComponent<quill::Animator>() : nullptr;
    if (!_giftAnimator) {
        log.Error("LevelsMapManager on {}: no gift animator at \"{}\"", GetNode().Name(), _props.gift);
    }
}

// Builds a new list on each call and leaves out refs that no longer resolve, so callers need no
// null check.
std::vector<LevelButtonView*> LevelsMapManager::LevelButtons() const {
    std::vector<LevelButtonView*> buttons;
    for (const auto& button : _levelButtons) {
        if (LevelButtonView* view = button.Get()) {
            buttons.push_back(view);
        }
    }
    return buttons;
}

void LevelsMapManager::ToggleGiftAppearance(bool show) {
    quill::Node* gift = _gift.Get();
    if (gift == nullptr) {
        return;
    }
    gift->SetActive(show);
    if (quill::Animator* animator = _giftAnimator.Get(); show && animator != nullptr) {
        // A gift that popped earlier comes back whole.
        animator->Play(GIFT_IDLE_STATE);
    }
}

LevelStateType LevelsMapManager::StateOf(std::int32_t level, std::int32_t currentLevel,
                                         bool showCurrentAsDone) {
    if (showCurrentAsDone && level == currentLevel) {
        return LevelStateType::DONE;
    }
    if (level > currentLevel) {
        return LevelStateType::TODO;
    }
    return level == currentLevel ? LevelStateType::CURRENT : LevelStateType::DONE;
}

void LevelsMapManager::SetCurrentLevel(std::int32_t currentLevel, bool showCurrentAsDone) {
    const std::int32_t episode = GetEpisodeByLevelNumber(currentLevel);
    _currentEpisode = episode;
    _currentLevel = currentLevel;
    GetWorld().GetLog().Info("Init LevelsMapManager! currentLevel: {}  currentEpisode: {}", currentLevel,
                             episode);
    for (LevelButtonView* button : LevelButtons()) {
        // For current level 12 the episode is 2, so the button in place 3 gets 3 + (2 - 1) * 9 =
        // 12 and becomes the current one.
        const std::int32_t level = button->NumberInRow() + (episode - 1) * LEVELS_AMOUNT_IN_EPISODE;
        button->Setup(StateOf(level, currentLevel, showCurrentAsDone), level);
    }
}

glm::vec3 LevelsMapManager::GetLevelButtonPosition(std::int32_t levelNumber) const {
    for (const LevelButtonView* button : LevelButtons()) {
        if (button->LevelNumber() == levelNumber) {
            return button->Position();
        }
    }
    GetWorld().GetLog().Error("Cannot find level button with level number {}", levelNumber);
    return glm::vec3{0.0f};
}

std::int32_t LevelsMapManager::GetEpisodeByLevelNumber(std::int32_t levelNumber) const {
    // Integer division rounded up: 9 / 9 is 1 with no remainder and stays 1, while 10 / 9 is 1
    // with remainder 1 and becomes 2.
    const std::int32_t episode = levelNumber / LEVELS_AMOUNT_IN_EPISODE;
    return levelNumber % LEVELS_AMOUNT_IN_EPISODE != 0 ? episode + 1 : episode;
}

quill::TaskHandle<> LevelsMapManager::AnimatePopGift() {
    // PopGift uses its raw pointer to this map again after the delay, so the map must outlive the
    // task started here.
    return Scope().Run(PopGift(this));
}

quill::Task<> LevelsMapManager::PopGift(LevelsMapManager* self) {
    if (quill::Animator* animator = self->_giftAnimator.Get()) {
        animator->SetTrigger(POP_TRIGGER);
    }
    co_await quill::Delay(std::chrono::milliseconds{GIFT_POP_ANIMATION_DURATION_MILLISECONDS});
    // The ref is resolved after the delay, not before it, because the gift may be gone by then.
    if (quill::Node* gift = self->_gift.Get()) {
        gift->SetActive(false);
    }
}

} // namespace quillmoor
