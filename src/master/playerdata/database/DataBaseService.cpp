/*
 * Brings the cloud backend up in a fixed order and runs the document operations against it. The
 * public `...Async` methods start a private coroutine in `_scope` and return its handle, except
 * `GetDocumentAsync`, which is itself the coroutine. The operations reach the database through
 * `Documents()`, which throws until start-up has set `_documents`. Plain writes turn a failure
 * into an error line, the `Try` forms return its text, and a read throws it.
 */
#include "master/playerdata/database/DataBaseService.h"

#include <stdexcept>

namespace quillmoor {

// Called inside the `try` block of each operation, so a missing database takes the same path as a
// failed request: logged, returned or rethrown as that operation does.
quill::ICloudDocuments& DataBaseService::Documents() const {
    if (_documents == nullptr) {
        throw std::runtime_error("the document database is not available");
    }
    return *_documents;
}

quill::TaskHandle<> DataBaseService::InitializeDatabaseAsync() {
    return _scope.Run(Initialize());
}

quill::Task<> DataBaseService::Initialize() {
    const quill::DependencyStatus status = co_await _backend->CheckAndFixDependencies().Wait();
    // Stopping here leaves `_documents` null and connects no handler. The task still completes
    // normally, so a caller learns of the failure only from the log or from later operations,
    // which report that the database is not available.
    if (status != quill::DependencyStatus::Available) {
        _log->Error("Could not resolve all backend dependencies: {}", quill::EnumName(status));
        co_return;
    }
    // Set before the settings are fetched below, so document operations can already run while that
    // fetch is pending.
    _documents = &_backend->Documents();

    _backend->Crashes().SetCollectionEnabled(true);
    // Connected only once crash collection is on. Error lines logged earlier, such as the one
    // about dependencies above, are not recorded.
    _logHandler = _log->OnLogReceived.connect(
        [this](quill::LogLevel level, const std::string& text) { OnLogReceived(level, text); });

    // Start-up asks for the consent before it starts the backend; collecting without it would record
    // the player before they agreed.
    _backend->Analytics().SetCollectionEnabled(_consents->GetConsentState(UserConsentType::GDPR) ==
                                               UserConsentStateType::AGREED);

    // Start-up waits here, so the handle from `InitializeDatabaseAsync` completes only after the
    // fetch, and push messaging is set up after it.
    co_await _remoteSettingsService->FetchSettings();

    quill::IPushMessaging& push = _backend->Push();
    // Both handlers are connected before registration is enabled at the end, so a token that
    // arrives as a result finds its listener.
    _tokenHandler = push.OnTokenReceived().connect(
        [this](const std::string&) { _log->Info("Received a push registration token"); });
    _messageHandler = push.OnMessageReceived().connect(
        [this](const std::string& from) { _log->Info("Received a new message from: " + from); });
    push.SetTokenRegistrationOnInitEnabled(true);
}

void DataBaseService::OnLogReceived(quill::LogLevel level, const std::string& text) {
    // A backend that logs an error while recording one must not record itself for ever.
    if (level != quill::LogLevel::Error || _isRecordingCrash) {
        return;
    }
    // While this is set, an error line logged from within `RecordException` comes back into this
    // method and returns at the check above, so one error yields one record.
    _isRecordingCrash = true;
    _backend->Crashes().RecordException(text);
    _isRecordingCrash = false;
}

quill::TaskHandle<> DataBaseService::AddAsync(std::string collection, quill::DataValue data) {
    return _scope.Run(Add(std::move(collection), std::move(data)));
}

// The parameters are taken by value so that the coroutine owns them: the caller may be gone by the
// time the request finishes.
quill::Task<> DataBaseService::Add(std::string collection, quill::DataValue data) {
    std::optional<std::string> failure;
    std::string document;
    try {
        document = co_await Documents().Add(collection, std::move(data)).Wait();
    } catch (const std::exception& error) {
        // Copies the text, since the exception and its `what()` pointer end with the catch block.
        failure = error.what();
    }
    if (failure) {
        // Logged at error level, so once start-up has connected the log handler a failed write
        // also becomes a crash record.
        _log->Error("Failed execute AddAsync to collection: {}. Exception {}", collection, *failure);
    } else {
        _log->Info("Succeeded AddAsync to collection: {}, document: {}", collection, document);
    }
}

quill::TaskHandle<> DataBaseService::SetAsync(std::string collection, std::string document,
                                              quill::DataValue data) {
    return _scope.Run(Set(std::move(collection), std::move(document), std::move(data)));
}

quill::Task<> DataBaseService::Set(std::string collection, std::string document, quill::DataValue data) {
    std::optional<std::string> failure;
    try {
        // Only `data` is moved; the two names are still needed for the outcome line below.
        co_await Documents().Set(collection, document, std::move(data)).Wait();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        _log->Error("Failed execute SetAsync to collection: {}. Exception {}", collection, *failure);
    } else {
        _log->Info("Succeeded SetAsync to collection: {}, document: {}", collection, document);
    }
}

quill::TaskHandle<> DataBaseService::UpdateAsync(std::string collection, std::string document,
                                                 quill::DataValue::Object fields) {
    return _scope.Run(Update(std::move(collection), std::move(document), std::move(fields)));
}

quill::Task<> DataBaseService::Update(std::string collection, std::string document,
                                      quill::DataValue::Object fields) {
    std::optional<std::string> failure;
    try {
        // Each key in `fields` replaces a whole top-level field, so a nested object must be passed
        // complete.
        co_await Documents().Update(collection, document, std::move(fields)).Wait();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        _log->Error("Failed execute UpdateAsync to collection: {}. Exception {}", collection, *failure);
    } else {
        _log->Info("Succeeded UpdateAsync to collection: {}, document: {}", collection, document);
    }
}

quill::TaskHandle<> DataBaseService::DeleteDocumentAsync(std::string collection, std::string document) {
    return _scope.Run(Delete(std::move(collection), std::move(document)));
}

// Follows the other plain writes: the outcome goes to the log, and the awaiting caller sees normal
// completion either way.
quill::Task<> DataBaseService::Delete(std::string collection, std::string document) {
    std::optional<std::string> failure;
    try {
        co_await Documents().Delete(collection, document).Wait();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure) {
        _log->Error("Failed DeleteDocument. collection: {}, document: {}. Exception :{}", collection,
                    document, *failure);
    } else {
        _log->Info("DeleteDocument succeeded. collection: {}, document: {}", collection, document);
    }
}

quill::TaskHandle<std::optional<std::string>>
DataBaseService::TrySetAsync(std::string collection, std::string document, quill::DataValue data) {
    return _scope.Run(TrySet(std::move(collection), std::move(document), std::move(data)));
}

// Differs from `Set` in what happens to a failure: it is returned unlogged, which also keeps it
// out of the crash records. An empty result means the write succeeded.
quill::Task<std::optional<std::string>> DataBaseService::TrySet(std::string collection, std::string document,
                                                                quill::DataValue data) {
    std::optional<std::string> failure;
    try {
        co_await Documents().Set(collection, document, std::move(data)).Wait();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure) {
        _log->Info("Succeeded SetAsync to collection: {}, document: {}", collection, document);
    }
    co_return failure;
}

quill::TaskHandle<std::optional<std::string>>
DataBaseService::TryUpdateAsync(std::string collection, std::string document,
                                quill::DataValue::Object fields) {
    return _scope.Run(TryUpdate(std::move(collection), std::move(document), std::move(fields)));
}

// The same contract as `TrySet`: the caller must check the returned text, because nothing else
// reports the failure.
quill::Task<std::optional<std::string>>
DataBaseService::TryUpdate(std::string collection, std::string document, quill::DataValue::Object fields) {
    std::optional<std::string> failure;
    try {
        co_await Documents().Update(collection, document, std::move(fields)).Wait();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure) {
        _log->Info("Succeeded UpdateAsync to collection: {}, document: {}", collection, document);
    }
    co_return failure;
}

// Not started in `_scope`, unlike the writes: the task goes straight to the caller, who awaits it
// and receives its exception.
quill::Task<std::optional<quill::DataValue>> DataBaseService::GetDocumentAsync(std::string collection,
                                                                               std::string document) {
    std::optional<std::string> failure;
    std::optional<quill::DataValue> stored;
    try {
        stored = co_await Documents().Get(collection, document).Wait();
    } catch (const std::exception& error) {
        // Adds the original exception's type to the text, because the rethrow below turns every
        // failure into a `runtime_error`. `GetSnapshotAsync` awaits this outside its own `try`, so
        // the prefix is not added twice.
        failure = SnapshotFailure(error);
    }
    if (failure) {
        throw std::runtime_error(*failure);
    }
    co_return stored;
}

void DataBaseService::Dispose() {
    // The handler captures `this`, so it must not outlive the service. Error lines logged from
    // here on are no longer recorded as crashes.
    _logHandler.disconnect();
}

} // namespace quillmoor
