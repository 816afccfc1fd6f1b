/*
 * Declares the database service as pairs: a public method that returns a handle, and a private
 * coroutine that does the work in `_scope`. `InitializeDatabaseAsync` has to get past its
 * dependency check before the document methods can succeed, since that is what sets `_documents`.
 * The subscriptions made during start-up call back into the same object.
 */
#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/ports/ICloudBackend.h"
#include "master/playerdata/consents/UserConsentsDataService.h"
#include "master/playerdata/database/IDataBaseService.h"
#include "master/playerdata/remotesettings/RemoteSettingsService.h"

namespace quillmoor {

/// Starts the cloud backend and wraps its document database. Every error line of the game's log is
/// also recorded as a crash report, from start-up until the service is disposed. Analytics collection
/// is switched on only once the player has agreed to the consent.
class DataBaseService final : public IDataBaseService, public quill::IDisposable {
public:
    explicit DataBaseService(quill::Injector& in)
        : _remoteSettingsService(in), _consents(in), _backend(in), _log(in) {}

    quill::TaskHandle<> InitializeDatabaseAsync() override;
    quill::TaskHandle<> AddAsync(std::string collection, quill::DataValue data) override;
    quill::TaskHandle<> SetAsync(std::string collection, std::string document,
                                 quill::DataValue data) override;
    quill::TaskHandle<> UpdateAsync(std::string collection, std::string document,
                                    quill::DataValue::Object fields) override;
    quill::TaskHandle<> DeleteDocumentAsync(std::string collection, std::string document) override;
    // For callers that write again after a failure: the handle yields the error text, or nothing
    // on success.
    quill::TaskHandle<std::optional<std::string>> TrySetAsync(std::string collection, std::string document,
                                                              quill::DataValue data) override;
    quill::TaskHandle<std::optional<std::string>> TryUpdateAsync(std::string collection, std::string document,
                                                                 quill::DataValue::Object fields) override;
    // Returns a task rather than a handle, so a failure reaches whoever awaits it.
    quill::Task<std::optional<quill::DataValue>> GetDocumentAsync(std::string collection,
                                                                  std::string document) override;

    // Ends crash recording of log lines; it does not reset `_documents`.
    void Dispose() override;

private:
    // The coroutine behind `InitializeDatabaseAsync`. It connects the handlers anew on each run,
    // so it is meant for one call at start-up.
    quill::Task<> Initialize();
    quill::Task<> Add(std::string collection, quill::DataValue data);
    quill::Task<> Set(std::string collection, std::string document, quill::DataValue data);
    quill::Task<> Update(std::string collection, std::string document, quill::DataValue::Object fields);
    quill::Task<> Delete(std::string collection, std::string document);
    quill::Task<std::optional<std::string>> TrySet(std::string collection, std::string document,
                                                   quill::DataValue data);
    quill::Task<std::optional<std::string>> TryUpdate(std::string collection, std::string document,
                                                      quill::DataValue::Object fields);
    // Passes error lines to the crash reports and ignores all other levels.
    void OnLogReceived(quill::LogLevel level, const std::string& text);
    /// The database, or a failure for a backend whose dependencies could not be resolved.
    quill::ICloudDocuments& Documents() const;

    quill::Injected<IRemoteSettingsService> _remoteSettingsService;
    quill::Injected<IUserConsentsDataProvider> _consents;
    quill::Injected<quill::ICloudBackend> _backend;
    quill::Injected<quill::Log> _log;
    // Points at the backend's own database object and is not owned here. Null until the dependency
    // check has succeeded.
    quill::ICloudDocuments* _documents = nullptr;
    // Kept as a member so that `Dispose` can disconnect it.
    quill::Subscription _logHandler;
    quill::Subscription _tokenHandler;
    quill::Subscription _messageHandler;
    // True only during a `RecordException` call, to stop an error logged there from being recorded
    // in turn.
    bool _isRecordingCrash = false;
    // Declared last and therefore destroyed first, while the members that its coroutines use still
    // exist. Keep it below them.
    quill::TaskScope _scope;
};

} // namespace quillmoor
