#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "mainscreen/map/LevelButtonView.h"

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace quillmoor {

/// The map of one episode's levels and its gift. It only shows: nothing on it takes a click.
class ILevelsMapManager {
public:
    virtual ~ILevelsMapManager() = default;
    virtual void ToggleGiftAppearance(bool show) = 0;
    /// Numbers the buttons for the episode of `currentLevel` and shows each level as done, current or
    /// to do; with `showCurrentAsDone` the current level shows as done (the level just won).
    virtual void SetCurrentLevel(std::int32_t currentLevel, bool showCurrentAsDone) = 0;
    /// The world position of the button showing that level; the origin, with an error, when none does.
    virtual glm::vec3 GetLevelButtonPosition(std::int32_t levelNumber) const = 0;
    /// Levels 1 to 9 are episode 1, 10 to 18 episode 2, and so on; 0 is episode 0.
    virtual std::int32_t GetEpisodeByLevelNumber(std::int32_t levelNumber) const = 0;
    virtual std::int32_t LevelsAmountInEpisode() const = 0;
    /// Pops the gift, then hides it.
    virtual quill::TaskHandle<> AnimatePopGift() = 0;
};

/// The map as authored in the main screen: nine level buttons along the path, whose places in the row
/// are 1 to 9, and the gift at the path's end.
class LevelsMapManager final : public quill::Component, public ILevelsMapManager {
public:
    static constexpr std::int32_t LEVELS_AMOUNT_IN_EPISODE = 9;
    static constexpr int GIFT_POP_ANIMATION_DURATION_MILLISECONDS = 430;
    static constexpr const char* POP_TRIGGER = "Pop";
    static constexpr const char* GIFT_IDLE_STATE = "Idle";

    struct Props {
        std::vector<std::string> levelButtons; // paths below the map, each with a LevelButtonView
        std::string gift;                      // path below the map of the gift, which has the animator
    };
    BOOST_DESCRIBE_CLASS(Props, (), (levelButtons, gift), (), ())

    explicit LevelsMapManager(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { _props = props; }

    void ToggleGiftAppearance(bool show) override;
    void SetCurrentLevel(std::int32_t currentLevel, bool showCurrentAsDone) override;
    glm::vec3 GetLevelButtonPosition(std::int32_t levelNumber) const override;
    std::int32_t GetEpisodeByLevelNumber(std::int32_t levelNumber) const override;
    std::int32_t LevelsAmountInEpisode() const override { return LEVELS_AMOUNT_IN_EPISODE; }
    quill::TaskHandle<> AnimatePopGift() override;

    /// The buttons in authored order.
    std::vector<LevelButtonView*> LevelButtons() const;
    /// The level and episode that the map was last set to.
    std::int32_t CurrentLevel() const { return _currentLevel; }
    std::int32_t CurrentEpisode() const { return _currentEpisode; }

    static LevelStateType StateOf(std::int32_t level, std::int32_t currentLevel, bool showCurrentAsDone);

protected:
    void Awake() override;

private:
    static quill::Task<> PopGift(LevelsMapManager* self);

    Props _props;
    std::vector<quill::ComponentRef<LevelButtonView>> _levelButtons;
    quill::NodeRef _gift;
    quill::ComponentRef<quill::Animator> _giftAnimator;
    std::int32_t _currentEpisode = 0;
    std::int32_t _currentLevel = 0;
};

} // namespace quillmoor
