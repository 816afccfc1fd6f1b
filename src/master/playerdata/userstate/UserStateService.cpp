#include "master/playerdata/userstate/UserStateService.h"

#include "engine/tasks/Waits.h"
#include "master/playerdata/userstate/UserDataUnavailableError.h"

#include <exception>

namespace quillmoor {

std::optional<quill::CloudAccount> UserStateService::GetUser() const {
    return _auth != nullptr ? _auth->CurrentUser() : std::nullopt;
}

void UserStateService::SyncUserState(const UserStateSection& section) {
    const std::optional<quill::CloudAccount> user = GetUser();
    if (!user) {
        _log->Error("Cannot sync {}: nobody is signed in", section.StateId());
        return;
    }
    quill::DataValue::Object fields;
    fields.emplace_back(section.StateId(), section.ToDocument());
    (void)_dataBaseService->UpdateAsync(USERS_COLLECTION_ID, user->id, std::move(fields));
}

quill::TaskHandle<> UserStateService::InitAsync() {
    return _scope.Run(Initialize());
}

quill::Task<> UserStateService::Initialize() {
    _auth = &_backend->Auth();
    // Assigning replaces an earlier subscription, so a second start-up keeps exactly one.
    _authStateChanged =
        _auth->OnStateChanged().connect([this] { (void)_scope.Run(HandleAuthStateChanged()); });
    ++_runningInitializations;
    std::exception_ptr failure;
    try {
        co_await HandleAuthStateChanged();
        co_await quill::WaitUntil([this] { return _hasInitialized; });
    } catch (...) {
        failure = std::current_exception();
    }
    --_runningInitializations;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

quill::Task<> UserStateService::HandleAuthStateChanged() {
    co_await quill::WaitWhile([this] { return _isDuringAuthStateChangedHandling; });
    if (_hasInitialized || _runningInitializations == 0) {
        co_return;
    }
    _isDuringAuthStateChangedHandling = true;
    std::exception_ptr failure;
    try {
        if (!_auth->CurrentUser()) {
            co_await SignUpAnonymouslyAsync();
        }
        if (!_auth->CurrentUser()) {
            throw NoUserAccountError("Nobody is signed in, so the user document cannot be read");
        }
        co_await InitUserState();
        _hasInitialized = true;
    } catch (...) {
        failure = std::current_exception();
    }
    _isDuringAuthStateChangedHandling = false;
    if (failure) {
        std::rethrow_exception(failure);
    }
}

quill::Task<> UserStateService::SignUpAnonymouslyAsync() {
    for (;;) {
        std::optional<std::string> failure;
        try {
            co_await _auth->SignInAnonymously().Wait();
        } catch (const std::exception& error) {
            failure = error.what();
        }
        if (!failure) {
            co_return;
        }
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
        if (tries >= MAX_DOCUMENT_READ_TRIES) {
            _log->Error("Failed to get user state snapshot from database {} times; the last exception: {}",
                        tries, *failure);
            throw UserDataUnavailableError("The user document could not be read: " + *failure);
        }
        _log->Warning("Failed to get user state snapshot from database with exception " + *failure +
                      ". Trying again");
        co_await quill::Delay(quill::Milliseconds{DELAY_BETWEEN_FETCHES_MILLISECONDS});
    }
    if (!_userState) {
        CreateUserState(*account);
    }
}

void UserStateService::CreateUserState(const quill::CloudAccount& account) {
    UserState created{_clock->UtcNow()};
    created.PersonalInfoUserState.Name = account.displayName;
    created.PersonalInfoUserState.UserId = account.id;
    created.PersonalInfoUserState.RegistrationTime = _clock->UtcNow();
    (void)_dataBaseService->SetAsync(USERS_COLLECTION_ID, account.id, ToStoredDocument(created));
    _userState = std::move(created);
}

void UserStateService::Dispose() {
    _authStateChanged.disconnect();
}

} // namespace quillmoor
