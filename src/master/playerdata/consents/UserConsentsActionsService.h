#pragma once

#include "master/playerdata/consents/UserConsentsDataService.h"

namespace quillmoor {

/// What the consent popup does with the player's answer.
class IUserConsentsActionsService {
public:
    virtual ~IUserConsentsActionsService() = default;
    virtual void SetUserAgreedToGdpr() = 0;
};

/// Records the player's agreement through the consents' setter.
class UserConsentsActionsService final : public IUserConsentsActionsService {
public:
    explicit UserConsentsActionsService(quill::Injector& in) : _setter(in) {}

    void SetUserAgreedToGdpr() override {
        _setter->SetConsentState(UserConsentType::GDPR, UserConsentStateType::AGREED);
    }

private:
    quill::Injected<IUserConsentsDataSetter> _setter;
};

} // namespace quillmoor
