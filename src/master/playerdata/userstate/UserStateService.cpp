/*
 * Start-up and saving are two paths that meet in Write. InitAsync runs Initialize, which signs in
 * if needed, loads the document into _userState and, for a new player, leaves the first document
 * in _unsavedCreation. SyncUserStates files each section's map in _unsaved under a fresh sync
 * number, Write copies what is due into one database operation, and AwaitWrite drops or flags
 * those entries once the outcome is known. RetryLater closes the loop by calling Write again.
 * Initialize has to run before saving: until it sets _auth, GetUser is empty and a sync only logs.
 */
#include "master/playerdata/userstate/UserStateService.h"

#include "engine/tasks/Waits.h"
#include "master/playerdata/userstate/UserDataUnavailableError.h"

#include <algorithm>
#include <exception>

namespace quillmoor {

namespace {
constexpr int MILLISECONDS_PER_SECOND = 1000;
} // namespace

std::optional<quill::CloudAccount> UserStateService::GetUser() const {
    return _auth != nullptr ? _auth->CurrentUser() : std::nullopt;
}

void UserStateService::SyncUserState(const UserStateSection& section) {
    SyncUserStates({&section});
}

void UserStateService::SyncUserStates(const std::vector<const UserStateSection*>& sections) {
    const std::optional<quill::CloudAccount> user = GetUser();
    // The return comes before _unsaved is touched, so maps offered while nobody is signed in are
    // not queued for a later write.
    if (!user) {
        for (const UserStateSection* section : sections) {
            _log->Error("Cannot sync {}: nobody is signed in", section->StateId());
        }
        return;
    }
    std::vector<std::string> fields;
    for (const UserStateSection* section : sections) {
        std::string field = section->StateId();
        quill::DataValue document = section->ToDocument();
        // A newer map replaces the waiting one, so a field has at most one entry. The failed flag
        // is left as it is, and the new sync number keeps an older write still under way from
        // settling this map.
        if (UnsavedSection* unsaved = FindUnsaved(field)) {
            unsaved->document = std::move(document);
            unsaved->sync = ++_syncs;
        } else {
            _unsaved.push_back(UnsavedSection{field, std::move(document), ++_syncs, false});
        }
        fields.push_back(std::move(field));
    }
    Write(user->id, fields);
}

// The pointer leads into _unsaved and holds only until that vector next grows or shrinks.
UserStateService::UnsavedSection* UserStateService::FindUnsaved(const std::string& field) {
    const auto found =
        std::find_if(_unsaved.begin(), _unsaved.end(),
                     [&field](const UnsavedSection& unsaved) { return unsaved.field == field; });
    return found != _unsaved.end() ? &*found : nullptr;
}

void UserStateService::Write(const std::string& account, const std::vector<std::string>& fields) {
    WrittenSections written;
    quill::DataValue::Object carried;
    for (const UnsavedSection& unsaved : _unsaved) {
        const bool named = std::find(fields.begin(), fields.end(), unsaved.field) != fields.end();
        // A whole-document write must hold every section synced since the document was made.
        if (named || unsaved.failed || _unsavedCreation) {
            written.emplace_back(unsaved.field, unsaved.sync);
            // Copied, not moved: the entry must keep its map until AwaitWrite learns that the
            // write succeeded.
            carried.emplace_back(unsaved.field, unsaved.document);
        }
    }
    if (_unsavedCreation) {
        // The sections are merged into a copy, so _unsavedCreation stays as it was made and can be
        // merged afresh if this write fails.
        quill::DataValue document = *_unsavedCreation;
        for (auto& [field, value] : carried) {
            document.Set(field, std::move(value));
        }
        (void)_scope.Run(
            AwaitWrite(_dataBaseService->TrySetAsync(USERS_COLLECTION_ID, account, std::move(document)),
                       std::move(written), true));
    } else if (!carried.empty()) {
        (void)_scope.Run(
            AwaitWrite(_dataBaseService->TryUpdateAsync(USERS_COLLECTION_ID, account, std::move(carried)),
                       std::move(written), false));
    }
}

quill::Task<> UserStateService::AwaitWrite(quill::TaskHandle<std::optional<std::string>> write,
                                           WrittenSections written, bool creation) {
    const std::optional<std::string> failure = co_await write;
    // Field and sync must both match. If sync 5 of a field is being written while sync 6 replaces
    // its map, the end of write 5 matches nothing: success does not erase map 6, and failure does
    // not flag it.
    const auto carried = [&written](const UnsavedSection& unsaved) {
        return std::find(written.begin(), written.end(), std::pair{unsaved.field, unsaved.sync}) !=
               written.end();
    };
    if (failure) {
        for (UnsavedSection& unsaved : _unsaved) {
            // A flag that is already set survives the failure of a write that did not carry the
            // section.
            unsaved.failed = unsaved.failed || carried(unsaved);
        }
        if (!_isSavingFailing) {
            _isSavingFailing = true;
            _log->Error("The progress could not be saved: {}. It is kept, and written again every {} s and "
                        "with the next save",
                        *failure, DELAY_BETWEEN_SAVE_RETRIES_MILLISECONDS / MILLISECONDS_PER_SECOND);
        } else {
            _log->Warning("The progress could still not be saved: {}", *failure);
        }
        // Several writes can fail within one delay; the flag lets them share a single pending
        // retry.
        if (!_isRetryScheduled) {
            _isRetryScheduled = true;
            (void)_scope.Run(RetryLater());
        }
        co_return;
    }
    if (creation) {
        // Cleared before the test below, which counts an unsaved creation as saving that still
        // fails.
        _unsavedCreation.reset();
    }
    std::erase_if(_unsaved, carried);
    const bool anyFailed = std::any_of(_unsaved.begin(), _unsaved.end(),
                                       [](const UnsavedSection& unsaved) { return unsaved.failed; });
    if (_isSavingFailing && !anyFailed && !_unsavedCreation) {
        _isSavingFailing = false;
        _log->Info("The progress is saved again");
    }
}

quill::Task<> UserStateService::RetryLater() {
    co_await quill::DelayRealtime(quill::Milliseconds{DELAY_BETWEEN_SAVE_RETRIES_MILLISECONDS});
    // Lowered before Write, so that a failure of this very write can schedule the next retry.
    _isRetryScheduled = false;
    if (const std::optional<quill::CloudAccount> user = GetUser()) {
        // No field is named, so this carries just the failed sections, or all unsaved ones while
        // the creation is pending. With neither, Write starts no operation.
        Write(user->id, {});
    }
}

quill::TaskHandle<> UserStateService::InitAsync() {
    return _scope.Run(Initialize());
}

quill::Task<> UserStateService::Initialize() {
    _auth = &_backend->Auth();
    // Assigning replaces an earlier subscription, so a second start-up keeps exactly one.
    _authStateChanged =
        _auth->OnStateChanged().connect([this] { (void)_scope.Run(HandleAuthStateChanged()); });
    // Raised before the handler runs, because HandleAuthStateChanged returns at once while the
    // count is zero. This also makes sign-in changes outside start-up do nothing.
    ++_runningInitializations;
    std::exception_ptr failure;
    try {
        co_await HandleAuthStateChanged();
        co_await quill::WaitUntil([this] { return _hasInitialized; });
    } catch (...) {
        // Kept and rethrown below, so the count goes down on failure as well as on success.
        failure = std::current_exception();
    }
    --_runningInitializations;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

quill::Task<> UserStateService::HandleAuthStateChanged() {
    co_await quill::WaitWhile([this] { return _isDuringAuthStateChangedHandling; });
    // Checked after the wait, since the run that was waited for may have loaded the document. If
    // that run failed, a start-up still counted here makes its own attempt.
    if (_hasInitialized || _runningInitializations == 0) {
        co_return;
    }
    _isDuringAuthStateChangedHandling = true;
    std::exception_ptr failure;
    try {
        if (!_auth->CurrentUser()) {
            co_await SignUpAnonymouslyAsync();
        }
        // SignUpAnonymouslyAsync returns normally even when it gives up, so its result is judged
        // by whether there is a user now.
        if (!_auth->CurrentUser()) {
            throw NoUserAccountError("Nobody is signed in, so the user document cannot be read");
        }
        co_await InitUserState();
        _hasInitialized = true;
    } catch (...) {
        failure = std::current_exception();
    }
    // Lowered before the rethrow; otherwise later runs would wait on the flag for ever.
    _isDuringAuthStateChangedHandling = false;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

quill::Task<> UserStateService::SignUpAnonymouslyAsync() {
    for (;;) {
        // The failure is carried out of the handler because C++ does not allow co_await inside a
        // catch block, and the pause before the next try needs it.
        std::optional<std::string> failure;
        try {
            co_await _auth->SignInAnonymously().Wait();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!failure) {
            co_return;
        }
        // Counting from 0 with a cap of 10, the eleventh failed attempt finds the counter at 10
        // and ends the loop.
        if (_signInTriesCounter >= MAX_SIGN_IN_TRIES) {
            _log->Error("Failed to sign in anonymously and reached the cap of tries!" + *failure);
            co_return;
        }
        _log->Error("Failed to sign in anonymously: " + *failure + " Trying again.");
        ++_signInTriesCounter;
        co_await quill::Delay(quill::Milliseconds{DELAY_BETWEEN_SIGN_IN_TRIES_MILLISECONDS});
    }
}

quill::Task<> UserStateService::InitUserState() {
    std::optional<quill::CloudAccount> account;
    for (int tries = 1;; ++tries) {
        std::optional<std::string> failure;
        try {
            account = _auth->CurrentUser();
            if (!account) {
                // Caught just below, so a missing account counts as a failed read and is retried
                // like one.
                throw std::runtime_error("nobody is signed in");
            }
            _userState = co_await _dataBaseService->GetSnapshotAsync(USERS_COLLECTION_ID, account->id,
                                                                     UserState{_clock->UtcNow()});
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!failure) {
            break;
        }
        // With 25 tries there are at most 24 pauses of 200 ms, 4.8 s besides the reads themselves.
        if (tries >= MAX_DOCUMENT_READ_TRIES) {
            _log->Error("Failed to get user state snapshot from database {} times; the last exception: {}",
                        tries, *failure);
            throw UserDataUnavailableError("The user document could not be read: " + *failure);
        }
        _log->Warning("Failed to get user state snapshot from database with exception " + *failure +
                      ". Trying again");
        co_await quill::Delay(quill::Milliseconds{DELAY_BETWEEN_FETCHES_MILLISECONDS});
    }
    // The loop is left only after a read without failure, so account is set here and an empty
    // _userState means that no document was found.
    if (!_userState) {
        CreateUserState(*account);
    }
}

void UserStateService::CreateUserState(const quill::CloudAccount& account) {
    UserState created{_clock->UtcNow()};
    created.PersonalInfoUserState.Name = account.displayName;
    created.PersonalInfoUserState.UserId = account.id;
    created.PersonalInfoUserState.RegistrationTime = _clock->UtcNow();
    // Set before Write, which takes the whole-document path only while _unsavedCreation holds a
    // value. The conversion also has to come before created is moved away.
    _unsavedCreation = ToStoredDocument(created);
    _userState = std::move(created);
    Write(account.id, {});
}

void UserStateService::Dispose() {
    // The connected callback captures this, so the subscription must not outlive the service.
    _authStateChanged.disconnect();
}

} // namespace quillmoor
