#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/ports/IPreferences.h"

#include <boost/describe.hpp>
#include <cstdint>
#include <map>
#include <string>

namespace quillmoor {

enum class UserConsentType : std::int32_t { NONE = 0, GDPR = 1 };
BOOST_DESCRIBE_ENUM(UserConsentType, NONE, GDPR)

enum class UserConsentStateType : std::int32_t { NONE = 0, AGREED = 1, DECLINED = 2 };
BOOST_DESCRIBE_ENUM(UserConsentStateType, NONE, AGREED, DECLINED)

/// The player's answers to the consents; `NONE` until asked.
class IUserConsentsDataProvider {
public:
    virtual ~IUserConsentsDataProvider() = default;
    virtual UserConsentStateType GetConsentState(UserConsentType type) const = 0;
};

/// Records an answer, on the device as well as in memory.
class IUserConsentsDataSetter {
public:
    virtual ~IUserConsentsDataSetter() = default;
    virtual void SetConsentState(UserConsentType type, UserConsentStateType state) = 0;
};

/// The consents, the only player state kept on the device rather than in the cloud document: a local
/// preference per consent holds 1 for agreed and 0 for declined, and is absent until the player answers.
/// They are read when the container is built, before start-up's consent gate asks.
class UserConsentsDataService final : public IUserConsentsDataProvider,
                                      public IUserConsentsDataSetter,
                                      public quill::IInitializable {
public:
    static constexpr const char* GDPR_CONSENT_KEY = "GDPR_CONSENT";
    static constexpr int AGREED_VALUE = 1;
    static constexpr int DECLINED_VALUE = 0;

    explicit UserConsentsDataService(quill::Injector& in) : _preferences(in), _log(in) {}

    void Initialize() override;
    UserConsentStateType GetConsentState(UserConsentType type) const override;
    void SetConsentState(UserConsentType type, UserConsentStateType state) override;

private:
    std::string PreferenceKey(UserConsentType type) const;

    quill::Injected<quill::IPreferences> _preferences;
    quill::Injected<quill::Log> _log;
    std::map<UserConsentType, UserConsentStateType> _states;
};

} // namespace quillmoor
