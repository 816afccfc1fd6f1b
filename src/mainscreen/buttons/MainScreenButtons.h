#pragma once

#include "QoServices/QoA2BService/A2BService.h"
#include "core/ILevelsDataContainer.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "mainscreen/popups/IMainScreenPopupListeners.h"
#include "master/playerdata/userstate/ProgressionUserState.h"
#include "master/shell/popups/IPopupsService.h"

#include <boost/describe.hpp>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>

namespace quillmoor {

/// The main screen's own controls: the start-level button, which also receives flying boosts, and the
/// settings button.
class IMainScreenButtons {
public:
    virtual ~IMainScreenButtons() = default;
    virtual glm::vec3 StartLevelButtonPosition() const = 0;
    virtual QoA2BService::A2BTargetRef StartLevelButtonA2BTarget() = 0;
    /// Shows "Level " and the number on the start-level button.
    virtual void UpdateLevelNumber(std::int32_t levelNumber) = 0;
};

/// The start-level and settings buttons as authored in the main screen. The start button opens the
/// current level's popup, or the out-of-content notice once every level is played.
class MainScreenButtons final : public quill::Component, public IMainScreenButtons {
public:
    static constexpr const char* LEVEL_TEXT_PREFIX = "Level ";

    /// Paths below the node.
    struct Props {
        std::string settingsButton = "SettingsButton";
        std::string startLevelButton = "StartLevelButton";
        std::string startLevelLabel = "StartLevelButton/Label";
        std::string startLevelA2BTarget = "StartLevelButton/Target";
    };
    BOOST_DESCRIBE_CLASS(Props, (), (settingsButton, startLevelButton, startLevelLabel, startLevelA2BTarget),
                         (), ())

    MainScreenButtons(quill::Node& node, quill::Injector& in)
        : Component(node), _outOfContentListener(in), _startLevelListener(in), _settingsListener(in),
          _levels(in), _popups(in), _progression(in) {}
    void Configure(const Props& props) { _props = props; }

    glm::vec3 StartLevelButtonPosition() const override;
    QoA2BService::A2BTargetRef StartLevelButtonA2BTarget() override;
    void UpdateLevelNumber(std::int32_t levelNumber) override;

    /// What a click on the start-level button does.
    void OnStartLevelClick();
    void OnSettingsClick();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Props _props;
    quill::Injected<IOutOfContentPopupListener> _outOfContentListener;
    quill::Injected<IMainScreenStartLevelPopupListener> _startLevelListener;
    quill::Injected<IMainScreenSettingsPopupListener> _settingsListener;
    quill::Injected<ILevelsDataContainer> _levels;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<ProgressionUserState> _progression;
    quill::ComponentRef<quill::Button> _settingsButton;
    quill::ComponentRef<quill::Button> _startLevelButton;
    quill::ComponentRef<quill::Label> _startLevelLabel;
    quill::ComponentRef<QoA2BService::A2BTargetView> _startLevelA2BTarget;
    quill::Subscription _settingsClicked;
    quill::Subscription _startLevelClicked;
};

/// Opens the level's start popup, or the out-of-content notice when the levels run out; the main screen's
/// start button and its after-win sequence both open the next level this way.
void OpenLevelOrOutOfContentPopup(IPopupsService& popups, const ILevelsDataContainer& levels,
                                  std::int32_t levelNumber, IMainScreenStartLevelPopupListener& startLevel,
                                  IOutOfContentPopupListener& outOfContent);

} // namespace quillmoor
