#pragma once

#include "engine/ports/ICloudBackend.h"
#include "engine/tasks/Task.h"
#include "master/playerdata/userstate/UserStateSection.h"

#include <optional>
#include <vector>

namespace quillmoor {

struct UserState;

/// Signs the player in, loads (or creates) the player's document once at start-up, and writes single
/// sections back to it.
class IUserStateService {
public:
    virtual ~IUserStateService() = default;
    /// The signed-in account; none before `InitAsync` has started or while nobody is signed in.
    virtual std::optional<quill::CloudAccount> GetUser() const = 0;
    /// The document as loaded or created; null until `InitAsync` has done so.
    virtual const UserState* GetUserState() const = 0;
    virtual bool HasInitialized() const = 0;
    /// Replaces the section's field of the player's document; returns at once. A write that fails is
    /// kept and written again, so no synced state is lost while the game runs.
    virtual void SyncUserState(const UserStateSection& section) = 0;
    /// As `SyncUserState` for several sections that must be stored together or not at all, such as a
    /// reward and the progress it was paid for.
    virtual void SyncUserStates(const std::vector<const UserStateSection*>& sections) {
        for (const UserStateSection* section : sections) {
            SyncUserState(*section);
        }
    }
    /// Done once the document is loaded or created. Fails with `UserDataUnavailableError` when the
    /// document cannot be read, and with `NoUserAccountError` when nobody could be signed in; in both
    /// cases nothing has been written.
    virtual quill::TaskHandle<> InitAsync() = 0;
};

} // namespace quillmoor
