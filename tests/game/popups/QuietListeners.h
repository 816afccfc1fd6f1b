#pragma once

#include "popups/gates/ForceUpdatePopupView.h"
#include "popups/gates/GdprPopupView.h"
#include "popups/settings/MainScreenSettingsPopupView.h"

namespace quillmoor::popups_testing {

/// Listens to a popup whose only answer is its close, without acting on either.
template <class TListener>
class QuietExitListener final : public TListener {
public:
    void OnPopupOpen() override {}
    void OnExitClick() override {}
};

/// Hears the consent popup and does nothing about it.
class QuietGdprListener final : public GdprPopupListenerBase {
public:
    void OnPopupOpen() override {}
    void OnAgreeClick() override {}
    void OnTermsAndConditionsClick() override {}
    void OnPrivacyPolicyClick() override {}
};

/// Hears the force-update popup and does nothing about it.
class QuietForceUpdateListener final : public ForceUpdatePopupListenerBase {
public:
    void OnPopupOpen() override {}
    void OnUpdateClicked() override {}
};

/// Hears the settings popup and does nothing about it.
class QuietSettingsListener final : public MainScreenSettingsPopupListenerBase {
public:
    void OnPopupOpen() override {}
    void OnExitPopupClick() override {}
    void OnSoundsFlagClick() override {}
    void OnMusicFlagClick() override {}
    void OnNotificationsFlagClick() override {}
    void OnTermsAndPrivacy() override {}
};

} // namespace quillmoor::popups_testing
