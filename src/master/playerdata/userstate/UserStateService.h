#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/ports/IClock.h"
#include "engine/ports/ICloudBackend.h"
#include "master/playerdata/database/IDataBaseService.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/playerdata/userstate/UserState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quillmoor {

/// Signs the player in anonymously, reads the player's document once, and creates it for a new player,
/// but only after a read that succeeded and found none: a read that keeps failing ends start-up
/// instead, so that a fresh document can never overwrite a save.
///
/// A section whose write fails stays unsaved in memory: every later write carries it too, and it is
/// written again every few seconds until a write succeeds. One error is logged when saving starts to
/// fail, and one information line when it works again.
class UserStateService final : public IUserStateService, public quill::IDisposable {
public:
    static constexpr int DELAY_BETWEEN_FETCHES_MILLISECONDS = 200;
    static constexpr const char* USERS_COLLECTION_ID = "users_data";
    /// Retries of the anonymous sign-in after the first attempt.
    static constexpr int MAX_SIGN_IN_TRIES = 10;
    static constexpr int DELAY_BETWEEN_SIGN_IN_TRIES_MILLISECONDS = 1000;
    /// Reads of the document, the first included, before start-up gives up: five seconds of retries.
    static constexpr int MAX_DOCUMENT_READ_TRIES = 25;
    /// Real time between writes of what could not be saved; a full disk or a lost connection is seldom
    /// over sooner.
    static constexpr int DELAY_BETWEEN_SAVE_RETRIES_MILLISECONDS = 5000;

    explicit UserStateService(quill::Injector& in)
        : _dataBaseService(in), _backend(in), _clock(in), _log(in) {}

    std::optional<quill::CloudAccount> GetUser() const override;
    const UserState* GetUserState() const override { return _userState ? &*_userState : nullptr; }
    bool HasInitialized() const override { return _hasInitialized; }
    void SyncUserState(const UserStateSection& section) override;
    void SyncUserStates(const std::vector<const UserStateSection*>& sections) override;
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

    /// A section's latest synced map that is not yet known to be stored.
    struct UnsavedSection {
        std::string field;
        quill::DataValue document;
        /// Which sync made this map; a write's outcome settles only the maps it carried.
        std::uint64_t sync = 0;
        /// Its last write failed, so every later write carries it along.
        bool failed = false;
    };
    /// What one write carried: each field with the sync its map came from.
    using WrittenSections = std::vector<std::pair<std::string, std::uint64_t>>;

    /// Writes the named unsaved sections and every one whose write failed, in one operation: an update
    /// of the document, or the whole document while the new player's one has not been stored.
    void Write(const std::string& account, const std::vector<std::string>& fields);
    quill::Task<> AwaitWrite(quill::TaskHandle<std::optional<std::string>> write, WrittenSections written,
                             bool creation);
    quill::Task<> RetryLater();
    UnsavedSection* FindUnsaved(const std::string& field);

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
    std::vector<UnsavedSection> _unsaved;
    std::uint64_t _syncs = 0;
    /// The new player's document, while no write of it has succeeded.
    std::optional<quill::DataValue> _unsavedCreation;
    /// Saving has failed and not yet worked again.
    bool _isSavingFailing = false;
    bool _isRetryScheduled = false;
    quill::TaskScope _scope;
};

} // namespace quillmoor
