#pragma once

#include "engine/core/Event.h"
#include "engine/injection/Container.h"
#include "engine/injection/Hooks.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/upperbars/IUpperBarsManager.h"
#include "popups/economy/NoticePopupViews.h"

namespace quillmoor {

/// What a click on an upper bar does on the main screen: the coins bar, and the life bar when no life is
/// left, open the store placeholder.
class MainScreenUpperBarInputListener final : public quill::IInitializable, public quill::IDisposable {
public:
    explicit MainScreenUpperBarInputListener(quill::Injector& in)
        : _storeListener(in), _upperBars(in), _popups(in), _life(in) {}

    void Initialize() override;
    void Dispose() override { _barClicked.disconnect(); }

    void OnBarClicked(UpperBarType type);

private:
    quill::Injected<IStoreComingSoonPopupListener> _storeListener;
    quill::Injected<IUpperBarsManager> _upperBars;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<LifeUserState> _life;
    quill::Subscription _barClicked;
};

} // namespace quillmoor
