#pragma once

#include "core/LevelData.h"
#include "engine/ui/Label.h"
#include "master/playerdata/userstate/ProgressionUserState.h"
#include "master/playerdata/userstate/SettingsUserState.h"
#include "master/shell/popups/IPopupsService.h"
#include "popups/QuillmoorPopupPopupViewBase.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Opens the pause popup of a level.
class PauseLevelPopupData final : public IPopupData {
public:
    explicit PauseLevelPopupData(quillmoor::LevelData levelData) : LevelData(std::move(levelData)) {}
    quillmoor::PopupType PopupType() const override { return PopupType::PauseLevelPopup; }

    const quillmoor::LevelData LevelData;
};

/// What the pause popup's buttons do; the level supplies it.
class PauseLevelPopupListenerBase
    : public QoPopupsService::PopupListener<quillmoor::PopupType, PauseLevelPopupData> {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::PauseLevelPopup; }
    virtual void OnPopupOpen() = 0;
    virtual void OnExitPopupClick() = 0;
    virtual void OnExitLevelClick() = 0;
    virtual void OnMusicFlagClick() = 0;
    virtual void OnSoundFlagClick() = 0;
};

/// The pause popup: the music and sound switches, going back to the level, or leaving it. A new player
/// on the first level cannot leave it.
class PauseLevelPopupView final
    : public QuillmoorPopupPopupViewBase<PauseLevelPopupData, PauseLevelPopupListenerBase> {
public:
    /// How faint the exit label is while the player may not leave the level.
    static constexpr float EXIT_LEVEL_DISABLED_LABEL_ALPHA = 0.5f;

    /// Paths below the view. The "off" icons are what the flags show; the "on" ones, when named, show
    /// in their place while the flag is on.
    struct Props : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
        std::string levelTitle = "Header/Title";
        std::string exitLevelButton = "ExitLevelButton";
        std::string exitLevelLabel = "ExitLevelButton/Label";
        std::string musicOffIcon = "Rows/MusicButton/Off";
        std::string musicOnIcon = "Rows/MusicButton/On";
        std::string soundsOffIcon = "Rows/SoundsButton/Off";
        std::string soundsOnIcon = "Rows/SoundsButton/On";
        std::string xButton = "CloseButton";
        std::string musicButton = "Rows/MusicButton";
        std::string soundsButton = "Rows/SoundsButton";
    };
    BOOST_DESCRIBE_CLASS(Props, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props),
                         (levelTitle, exitLevelButton, exitLevelLabel, musicOffIcon, musicOnIcon,
                          soundsOffIcon, soundsOnIcon, xButton, musicButton, soundsButton),
                         (), ())

    PauseLevelPopupView(quill::Node& node, quill::Injector& in)
        : QuillmoorPopupPopupViewBase(node, in), _progression(in), _settings(in) {}
    void Configure(const Props& props);

    quillmoor::PopupType PopupType() const override { return PopupType::PauseLevelPopup; }

protected:
    void Awake() override;
    void InitializeView() override;
    void RegisterListenerMethods() override;
    void UnregisterListenerMethods() override { RemoveClickHandlers(); }

private:
    quill::Injected<ProgressionUserState> _progression;
    quill::Injected<SettingsUserState> _settings;
    Props _props;
    quill::ComponentRef<quill::Label> _levelTitle;
    quill::ComponentRef<quill::Button> _exitLevelButton;
    quill::ComponentRef<quill::Label> _exitLevelLabel;
    quill::NodeRef _musicOffIcon;
    quill::NodeRef _musicOnIcon;
    quill::NodeRef _soundsOffIcon;
    quill::NodeRef _soundsOnIcon;
    quill::ComponentRef<quill::Button> _xButton;
    quill::ComponentRef<quill::Button> _musicButton;
    quill::ComponentRef<quill::Button> _soundsButton;
};

} // namespace quillmoor
