/*
 * Builds a new player's state in memory, applies the requested level, inventory, lives and
 * tutorials to it, and stores it through a local backend as the user document of an anonymous
 * account. The backend runs inline with its own id and clock functions, so the account id is a
 * constant and the time is the prepared save's. Each operation is driven to its end before the
 * next step, because the document is keyed by the id that the sign-in returns.
 */
#include "session/SaveWriter.h"

#include "core/TutorialType.h"
#include "master/playerdata/database/IDataBaseService.h"
#include "master/playerdata/userstate/UserState.h"
#include "master/playerdata/userstate/UserStateService.h"
#include "platform/local_backend/LocalBackend.h"

#include <algorithm>
#include <boost/describe/enum.hpp>
#include <boost/mp11/algorithm.hpp>
#include <stdexcept>

namespace quillmoor::playtest {

namespace {

/// Inline operations finish within a frame or two; more means the backend is stuck.
constexpr int MAX_BACKEND_UPDATES = 100;
/// The one account of a prepared save; the game reads it back as its signed-in player.
constexpr const char* ACCOUNT_ID = "playtest-player";

// An operation that is already done costs no update. `what` names the step in the error, which
// also stops the later steps from building on a result that never came.
template <class T>
T Await(quill::LocalBackend& backend, const quill::CloudOperation<T>& operation, const char* what) {
    for (int update = 0; update < MAX_BACKEND_UPDATES && !operation.IsDone(); ++update) {
        backend.Update();
    }
    if (!operation.IsDone()) {
        throw std::runtime_error(std::string{"the save could not be prepared: "} + what + " never finished");
    }
    return operation.Get();
}

std::vector<TutorialType> EveryTutorial() {
    std::vector<TutorialType> tutorials;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<TutorialType>>([&tutorials](auto entry) {
        if (entry.value != TutorialType::NONE) {
            tutorials.push_back(entry.value);
        }
    });
    return tutorials;
}

} // namespace

void WriteSave(const std::filesystem::path& dataDirectory, const PreparedSave& save) {
    quill::Log log;
    log.SetEcho(false);
    quill::LocalBackendOptions options;
    options.dataDirectory = dataDirectory;
    options.runInline = true;
    options.newId = [] { return std::string{ACCOUNT_ID}; };
    options.now = [&save] { return save.now; };
    quill::LocalBackend backend{options, log};
    const quill::CloudAccount account =
        Await(backend, backend.Auth().SignInAnonymously(), "the anonymous sign-in");

    UserState state{save.now};
    state.PersonalInfoUserState.UserId = account.id;
    state.PersonalInfoUserState.Name = account.displayName;
    state.PersonalInfoUserState.RegistrationTime = save.now;
    state.ProgressionUserState.LevelNumber = save.levelNumber;
    std::vector<AmountedSku>& owned = state.InventoryUserState.Skus;
    // Replaces the amount where the new state already lists the kind, so that no kind gets a
    // second entry.
    for (const auto& [type, amount] : save.inventory) {
        const auto entry = std::find_if(owned.begin(), owned.end(),
                                        [type](const AmountedSku& sku) { return sku.SkuType == type; });
        if (entry != owned.end()) {
            entry->Amount = amount;
        } else {
            owned.emplace_back(type, amount);
        }
    }
    // Tests whether a value is present, not whether it is nonzero: a given 0 is written, and an
    // unset one keeps the default.
    if (save.lives) {
        state.LifeUserState.Life = *save.lives;
    }
    if (save.allTutorialsFinished) {
        state.TutorialUserState.FinishedTutorials = EveryTutorial();
    }
    Await(backend,
          backend.Documents().Set(UserStateService::USERS_COLLECTION_ID, account.id, ToStoredDocument(state)),
          "the user document's write");
    backend.Flush();
}

} // namespace quillmoor::playtest
