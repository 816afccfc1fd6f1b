/*
 * Declares the three parts of the quit confirmation: the data that opens it, the listener that
 * acts on its buttons, and the view between them. The data carries the level, from which the view
 * takes the number for its title, while the warning depends on the injected life state. All three
 * report the same popup type.
 */
#pragma once

#include "core/LevelData.h"
#include "engine/ui/Label.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/shell/popups/IPopupsService.h"
#include "popups/QuillmoorPopupPopupViewBase.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Opens the confirmation asked before a level is left.
class QuitLevelConfirmationPopupData final : public IPopupData {
public:
    // Taken by value and moved into the member, so the popup data holds its own level object.
    explicit QuitLevelConfirmationPopupData(quillmoor::LevelData levelData)
        : LevelData(std::move(levelData)) {}
    quillmoor::PopupType PopupType() const override { return PopupType::QuiteLevelConfirmationPopup; }

    const quillmoor::LevelData LevelData;
};

/// What the quit confirmation's buttons do; the level supplies it.
class QuitLevelConfirmationPopupListenerBase
    : public QoPopupsService::PopupListener<quillmoor::PopupType, QuitLevelConfirmationPopupData> {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::QuiteLevelConfirmationPopup; }
    virtual void OnPopupOpen() = 0;
    virtual void OnExitPopupClick() = 0;
    virtual void OnKeepPlayingClick() = 0;
    virtual void OnExitLevelClick() = 0;
};

/// Asks whether to leave the level, warning that leaving costs a life unless lives are unlimited.
class QuitLevelConfirmationPopupView final
    : public QuillmoorPopupPopupViewBase<QuitLevelConfirmationPopupData,
                                         QuitLevelConfirmationPopupListenerBase> {
public:
    /// Paths below the view.
    struct Props : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
        std::string levelTitle = "Header/Title";
        std::string unlimitedLifeContainer = "UnlimitedLife";
        std::string limitedLifeContainer = "LimitedLife";
        std::string xButton = "CloseButton";
        std::string keepPlayingButton = "KeepPlayingButton";
        std::string endLevelButton = "EndLevelButton";
    };
    // Boost.Describe sees just the members named here, so a new path has to be added to this list
    // as well as to the struct.
    BOOST_DESCRIBE_CLASS(Props, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props),
                         (levelTitle, unlimitedLifeContainer, limitedLifeContainer, xButton,
                          keepPlayingButton, endLevelButton),
                         (), ())

    QuitLevelConfirmationPopupView(quill::Node& node, quill::Injector& in)
        : QuillmoorPopupPopupViewBase(node, in), _life(in) {}
    void Configure(const Props& props);

    quillmoor::PopupType PopupType() const override { return PopupType::QuiteLevelConfirmationPopup; }

protected:
    void Awake() override;
    void InitializeView() override;
    void RegisterListenerMethods() override;
    // Counterpart of RegisterListenerMethods: it removes the click handlers as a group, so a new
    // button needs no line of its own here.
    void UnregisterListenerMethods() override { RemoveClickHandlers(); }

private:
    quill::Injected<LifeUserState> _life;
    // Holds the default paths until Configure replaces them; Awake reads it, so a later Configure
    // would not move the references already resolved.
    Props _props;
    quill::ComponentRef<quill::Label> _levelTitle;
    // This container and the next are shown in turn, never together, since they get opposite flags
    // from one reading of the life state.
    quill::NodeRef _unlimitedLifeContainer;
    quill::NodeRef _limitedLifeContainer;
    quill::ComponentRef<quill::Button> _xButton;
    quill::ComponentRef<quill::Button> _keepPlayingButton;
    quill::ComponentRef<quill::Button> _endLevelButton;
};

} // namespace quillmoor
