#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/ports/IClock.h"
#include "engine/ports/ICloudBackend.h"
#include "master/playerdata/database/IDataBaseService.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/playerdata/userstate/UserState.h"

#include <optional>

namespace quillmoor {

/// Signs the player in anonymously, reads the player's document once, and creates it for a new player,
/// but only after a read that succeeded and found none: a read that keeps failing ends start-up
/// instead, so that a fresh document can never overwrite a save.
class UserStateService final : public IUserStateService, public quill::IDisposable {
public:
    static constexpr int DELAY_BETWEEN_FETCHES_MILLISECONDS = 200;
    static constexpr const char* USERS_COLLECTION_ID = "users_data";
    /// Retries of the anonymous sign-in after the first attempt.
    static constexpr int MAX_SIGN_IN_TRIES = 10;
    static constexpr int DELAY_BETWEEN_SIGN_IN_TRIES_MILLISECONDS = 1000;
    /// Reads of the document, the first included, before start-up gives up: five seconds of retries.
    static constexpr int MAX_DOCUMENT_READ_TRIES = 25;

    explicit UserStateService(quill::Injector& in)
        : _dataBaseService(in), _backend(in), _clock(in), _log(in) {}

    std::optional<quill::CloudAccount> GetUser() const override;
    const UserState* GetUserState() const override { return _userState ? &*_userState : nullptr; }
    bool HasInitialized() const override { return _hasInitialized; }
    void SyncUserState(const UserStateSection& section) override;
    quill::TaskHandle<> InitAsync() override;

    void Dispose() override;

private:
    quill::Task<> Initialize();
    /// Signs in when nobody is and loads the document; a run started while another is going waits for
    /// it, and does nothing once the document is loaded or when no start-up is waiting for it.
    quill::Task<> HandleAuthStateChanged();
    quill::Task<> SignUpAnonymouslyAsync();
    quill::Task<> InitUserState();
    void CreateUserState(const quill::CloudAccount& account);

    quill::Injected<IDataBaseService> _dataBaseService;
    quill::Injected<quill::ICloudBackend> _backend;
    quill::Injected<quill::IClock> _clock;
    quill::Injected<quill::Log> _log;
    quill::ICloudAuth* _auth = nullptr;
    quill::Subscription _authStateChanged;
    std::optional<UserState> _userState;
    bool _hasInitialized = false;
    int _runningInitializations = 0;
    bool _isDuringAuthStateChangedHandling = false;
    int _signInTriesCounter = 0;
    quill::TaskScope _scope;
};

} // namespace quillmoor
