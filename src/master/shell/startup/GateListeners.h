#pragma once

#include "QoServices/QoProjectConfigurationService/ProjectConfigurations.h"
#include "engine/core/Log.h"
#include "engine/ports/IBrowser.h"
#include "master/playerdata/consents/UserConsentsActionsService.h"
#include "master/shell/ProjectLinksSettings.h"
#include "master/shell/popups/IPopupsService.h"
#include "popups/gates/ForceUpdatePopupView.h"
#include "popups/gates/GdprPopupView.h"

namespace quillmoor {

/// What the consent popup's buttons do: the agreement, which closes it, besides the two links its
/// base answers.
class IGdprPopupListener {
public:
    virtual ~IGdprPopupListener() = default;
    virtual void OnPopupOpen() = 0;
    virtual void OnAgreeClick() = 0;
};

/// Records the player's agreement and opens the terms and privacy pages.
class GdprPopupListener final : public GdprPopupListenerBase, public IGdprPopupListener {
public:
    explicit GdprPopupListener(quill::Injector& in) : _popups(in), _links(in), _consents(in), _browser(in) {}

    void OnPopupOpen() override {}
    void OnAgreeClick() override;
    void OnTermsAndConditionsClick() override { _browser->OpenUrl(_links->TermsLink); }
    void OnPrivacyPolicyClick() override { _browser->OpenUrl(_links->PrivacyPolicyLink); }

private:
    quill::Injected<IPopupsService> _popups;
    quill::Injected<ProjectLinksSettings> _links;
    quill::Injected<IUserConsentsActionsService> _consents;
    quill::Injected<quill::IBrowser> _browser;
};

/// The force-update popup's buttons; adds nothing to the base.
class IForceUpdatePopupListener {
public:
    virtual ~IForceUpdatePopupListener() = default;
};

/// Opens the game's store page.
class ForceUpdatePopupListener final : public ForceUpdatePopupListenerBase, public IForceUpdatePopupListener {
public:
    explicit ForceUpdatePopupListener(quill::Injector& in) : _configurations(in), _browser(in), _log(in) {}

    void OnPopupOpen() override {}
    void OnUpdateClicked() override;

private:
    quill::Injected<ProjectConfigurations> _configurations;
    quill::Injected<quill::IBrowser> _browser;
    quill::Injected<quill::Log> _log;
};

} // namespace quillmoor
