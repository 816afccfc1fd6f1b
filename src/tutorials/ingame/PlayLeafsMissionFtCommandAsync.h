#pragma once

#include "ingame/level/ILevelDataProvider.h"
#include "ingame/level/popups/TutorialPopupListeners.h"
#include "tutorials/framework/TutorialCommandBaseAsync.h"

namespace quillmoor {

/// The first start of a level that asks for leafs: a popup explains the leafs mission. The popup's own
/// lock keeps the board still while it is open.
class PlayLeafsMissionFtCommandAsync final : public TutorialCommandBaseAsync<PlayLeafsMissionFtCommandAsync> {
public:
    explicit PlayLeafsMissionFtCommandAsync(quill::Injector& in)
        : TutorialCommandBaseAsync(in), _level(in), _popups(in), _listener(in) {}

protected:
    TutorialType GetTutorialType() const override { return TutorialType::LEAFS_MISSION_FT; }
    quill::Task<bool> ShouldPlayTutorial() override;
    quill::Task<> PlayTutorial() override;

private:
    quill::Injected<ILevelDataProvider> _level;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<ILeafsMissionFtTutorialPopupListener> _listener;
};

} // namespace quillmoor
