#pragma once

#include "master/shell/popups/IPopupsService.h"
#include "popups/tutorials/TutorialPopupsData.h"

namespace quillmoor {

// The in-game scene's listeners of the five first-time popups. Each does nothing when its popup opens
// and closes its own popup on the close button; the tutorial that opened it waits for that close.

class IDragTutorialPopupListener : public DragTutorialPopupListenerBase {};
class IPcFtTutorialPopupListener : public PcFtTutorialPopupListenerBase {};
class IBombsCreationTutorialPopupListener : public BombsCreationTutorialPopupListenerBase {};
class IInGameBoostFtTutorialPopupListener : public InGameBoostFtTutorialPopupListenerBase {};
class ILeafsMissionFtTutorialPopupListener : public LeafsMissionFtTutorialPopupListenerBase {};

/// Closes its popup on the close button; `TInterface` is one of the five interfaces above.
template <class TInterface>
class ClosingTutorialPopupListener final : public TInterface {
public:
    explicit ClosingTutorialPopupListener(quill::Injector& in) : _popups(in) {}

    void OnPopupOpen() override {}
    void OnExitClick() override { (void)_popups->ClosePopup(this->PopupType()); }

private:
    quill::Injected<IPopupsService> _popups;
};

using DragTutorialPopupListener = ClosingTutorialPopupListener<IDragTutorialPopupListener>;
using PcFtTutorialPopupListener = ClosingTutorialPopupListener<IPcFtTutorialPopupListener>;
using BombsCreationTutorialPopupListener = ClosingTutorialPopupListener<IBombsCreationTutorialPopupListener>;
using InGameBoostFtTutorialPopupListener = ClosingTutorialPopupListener<IInGameBoostFtTutorialPopupListener>;
using LeafsMissionFtTutorialPopupListener =
    ClosingTutorialPopupListener<ILeafsMissionFtTutorialPopupListener>;

} // namespace quillmoor
