/*
 * Stands in for the cloud services by keeping documents, account and configuration in maps. The
 * asynchronous calls of the nested ports go through Issue, which settles at once whether the call
 * fails and queues its completion with a due frame. A pump task calls Update once per frame, which
 * takes the due entries out of the queue and completes them, and only then do those calls change
 * or read the stored state. Analytics, crash and push calls skip the queue and write straight to
 * the public fields a test reads.
 */
#pragma once

#include "engine/core/Time.h"
#include "engine/ports/ICloudBackend.h"
#include "engine/tasks/TaskScope.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace quill::testkit {

/// The backend calls a test can make fail or slow down.
enum class FakeCall {
    CheckDependencies,
    SignIn,
    Add,
    Set,
    Update,
    Get,
    Delete,
    SetDefaults,
    Fetch,
    Activate
};

/// A cloud backend in memory. Every call completes on a later frame (the next one by default), never
/// while it is made, and in the order made when their latencies are equal. A test can make the next
/// calls of a kind fail or take more frames, and reads what was stored, logged and recorded.
/// Make it while a scheduler is current: it completes calls from a task of its own, once per frame.
class FakeCloudBackend final : public ICloudBackend {
public:
    struct LoggedEvent {
        std::string name;
        std::vector<std::pair<std::string, std::string>> parameters;

        /// The value of a parameter; nothing when the event lacks it.
        std::optional<std::string> Parameter(const std::string& key) const {
            // With duplicate keys the first one wins.
            const auto found = std::find_if(parameters.begin(), parameters.end(),
                                            [&key](const auto& parameter) { return parameter.first == key; });
            return found != parameters.end() ? std::optional<std::string>{found->second} : std::nullopt;
        }
    };

    // The pump starts in the body, when all members it touches exist. `time` is kept by reference
    // and must outlive the backend.
    explicit FakeCloudBackend(const Time& time) : _time(time) { _scope.Run(Pump(this)); }
    // The ports, the pump and the queued completions all refer back to this very object, so a copy
    // would act on the one it came from. Deleting the copies also rules out moves.
    FakeCloudBackend(const FakeCloudBackend&) = delete;
    FakeCloudBackend& operator=(const FakeCloudBackend&) = delete;

    // What a test sets up.

    /// The next `times` calls of the kind fail with `message`.
    void FailNext(FakeCall call, int times, std::string message = "the fake backend failed on purpose") {
        // Replaces the earlier plan and does not add to it: a plan of 2 followed by a plan of 1
        // leaves one failure. Zero cancels what is left.
        _failures[call] = {times, std::move(message)};
    }
    /// Calls of the kind take this many frames from now on.
    void SetLatency(FakeCall call, int frames) { _latencies[call] = frames; }
    /// Someone signed in on an earlier launch.
    void SignInAs(std::optional<CloudAccount> account) { _account = std::move(account); }
    // Takes effect at once and counts as no call; an existing document with the same id is
    // replaced.
    void PutDocument(const std::string& collection, const std::string& id, DataValue body) {
        _documents[{collection, id}] = std::move(body);
    }

    // Read when the check completes, not when it is made, so a change made while the call is
    // pending still counts. The same holds for the account and server values below.
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    /// The account an anonymous sign-in gives.
    CloudAccount anonymousAccount{"player-1", "", true};
    /// What the server's remote configuration defines.
    std::map<std::string, DataValue> serverValues;

    // What a test reads back.

    int Calls(FakeCall call) const {
        // Calls are counted when made, so pending and failed ones are included. A kind that was
        // never called has no entry and gives 0.
        const auto found = _calls.find(call);
        return found != _calls.end() ? found->second : 0;
    }
    // Hands out a copy of what is stored now. Writes still waiting in the queue do not show.
    std::optional<DataValue> Document(const std::string& collection, const std::string& id) const {
        const auto found = _documents.find({collection, id});
        return found != _documents.end() ? std::optional<DataValue>{found->second} : std::nullopt;
    }
    std::size_t DocumentCount() const { return _documents.size(); }
    const std::map<std::string, DataValue>& RegisteredDefaults() const { return _remoteConfig.defaults; }

    /// The fields of every update, in the order the updates were made.
    std::vector<std::string> updatedFields;
    // The events, reports and flags below are recorded during the call itself, with no frame to
    // wait for.
    std::vector<LoggedEvent> analyticsEvents;
    std::vector<std::string> crashReports;
    bool analyticsCollectionEnabled = false;
    bool crashCollectionEnabled = false;
    bool tokenRegistrationOnInit = false;
    int flushes = 0;

    // The backend.

    CloudOperation<DependencyStatus> CheckAndFixDependencies() override {
        return Issue<DependencyStatus>(FakeCall::CheckDependencies, [this] { return dependencyStatus; });
    }
    ICloudAuth& Auth() override { return _auth; }
    ICloudDocuments& Documents() override { return _documentsPort; }
    IRemoteConfig& RemoteConfig() override { return _remoteConfig; }
    ICloudAnalytics& Analytics() override { return _analytics; }
    ICrashReporting& Crashes() override { return _crashes; }
    IPushMessaging& Push() override { return _push; }

    // Being public, it can also be called by hand; it then completes whatever is due by the
    // current frame.
    void Update() override {
        std::vector<Pending> due;
        // Calls not yet due move to the front and stay queued. The partition is stable so that
        // calls due together complete in the order they were made. For calls made in frame 10 with
        // latencies 1 and 3, frame 11 takes the first and frame 13 the second.
        const auto split =
            std::stable_partition(_pending.begin(), _pending.end(), [this](const Pending& pending) {
                return pending.dueFrame > _time.FrameCount();
            });
        // The due calls leave the queue before any of them runs. A completion may lead to a new
        // call, which appends to `_pending` and could invalidate iterators into it; that new call
        // waits for a later Update.
        due.assign(std::make_move_iterator(split), std::make_move_iterator(_pending.end()));
        _pending.erase(split, _pending.end());
        for (Pending& pending : due) {
            pending.complete();
        }
    }
    void Flush() override { ++flushes; }

    Event<void(const std::string&)> tokenReceived;
    Event<void(const std::string&)> messageReceived;

private:
    struct Pending {
        std::int64_t dueFrame;
        std::function<void()> complete;
    };
    struct Failure {
        int remaining = 0;
        std::string message;
    };

    static Task<> Pump(FakeCloudBackend* self) {
        for (;;) {
            // Waits before the first Update, so nothing completes while the backend is being
            // constructed.
            co_await NextFrame();
            self->Update();
        }
    }

    /// Counts the call, decides now whether it fails, and completes it `latency` frames later with what
    /// `result` gives then; a `result` that throws fails the call with its message.
    template <class T, class F>
    CloudOperation<T> Issue(FakeCall call, F result) {
        ++_calls[call];
        CloudOperation<T> operation;
        std::optional<std::string> failure;
        // The planned failure is used up when the call is made. After a plan of one failure, the
        // first of two calls made in the same frame fails and the second succeeds, whatever their
        // latencies.
        if (Failure& planned = _failures[call]; planned.remaining > 0) {
            --planned.remaining;
            failure = planned.message;
        }
        // Looks the kind up first because `[]` would insert a latency of 0 for a kind never set. A
        // latency of 0 makes the call due at the very next Update.
        const auto latency = _latencies.contains(call) ? _latencies[call] : 1;
        _pending.push_back({_time.FrameCount() + latency, [operation, failure, result]() mutable {
                                if (failure) {
                                    // Returns without running `result`, so a call that fails on
                                    // purpose leaves no trace in the state: a failed Set stores
                                    // nothing and a failed sign-in keeps the account as it was.
                                    operation.Fail(*failure);
                                    return;
                                }
                                try {
                                    // A void result cannot be passed on as an argument, so it is
                                    // run on its own before the success is reported.
                                    if constexpr (std::is_void_v<T>) {
                                        result();
                                        operation.Succeed();
                                    } else {
                                        operation.Succeed(result());
                                    }
                                } catch (const std::exception& error) {
                                    operation.Fail(error.what());
                                }
                            }});
        return operation;
    }

    class FakeAuth final : public ICloudAuth {
    public:
        explicit FakeAuth(FakeCloudBackend& backend) : _backend(backend) {}
        std::optional<CloudAccount> CurrentUser() const override { return _backend._account; }
        CloudOperation<CloudAccount> SignInAnonymously() override {
            return _backend.Issue<CloudAccount>(FakeCall::SignIn, [this] {
                _backend._account = _backend.anonymousAccount;
                // Raised after the account is stored, so listeners already find it in CurrentUser,
                // but before the operation itself succeeds. SignInAs changes the account without
                // raising it.
                _stateChanged();
                return _backend.anonymousAccount;
            });
        }
        Event<void()>& OnStateChanged() override { return _stateChanged; }

    private:
        FakeCloudBackend& _backend;
        Event<void()> _stateChanged;
    };

    class FakeDocuments final : public ICloudDocuments {
    public:
        explicit FakeDocuments(FakeCloudBackend& backend) : _backend(backend) {}
        CloudOperation<std::string> Add(const std::string& collection, DataValue body) override {
            return _backend.Issue<std::string>(FakeCall::Add, [this, collection, body] {
                // The number is given on completion, so failed adds use none up. One counter
                // serves all collections: the first document added is "document-1", the next
                // "document-2" wherever it goes.
                const std::string id = "document-" + std::to_string(++_added);
                _backend._documents[{collection, id}] = body;
                return id;
            });
        }
        CloudOperation<> Set(const std::string& collection, const std::string& id, DataValue body) override {
            return _backend.Issue<void>(FakeCall::Set, [this, collection, id, body] {
                // Replaces the whole document or creates it, while Update below changes single
                // fields of one that exists.
                _backend._documents[{collection, id}] = body;
            });
        }
        CloudOperation<> Update(const std::string& collection, const std::string& id,
                                DataValue::Object fields) override {
            // Noted before the call is issued, so the fields of an update that fails later are
            // listed too.
            for (const auto& field : fields) {
                _backend.updatedFields.push_back(field.first);
            }
            return _backend.Issue<void>(FakeCall::Update, [this, collection, id, fields] {
                const auto found = _backend._documents.find({collection, id});
                if (found == _backend._documents.end()) {
                    // Issue turns this exception into a failed operation with the same message.
                    throw std::runtime_error("no document " + collection + "/" + id);
                }
                for (const auto& [key, value] : fields) {
                    found->second.Set(key, value);
                }
            });
        }
        CloudOperation<std::optional<DataValue>> Get(const std::string& collection,
                                                     const std::string& id) override {
            // A document that does not exist is a success with an empty optional, not a failure.
            return _backend.Issue<std::optional<DataValue>>(
                FakeCall::Get, [this, collection, id] { return _backend.Document(collection, id); });
        }
        CloudOperation<> Delete(const std::string& collection, const std::string& id) override {
            // Erasing an absent key does nothing, so deleting a document that does not exist
            // succeeds.
            return _backend.Issue<void>(
                FakeCall::Delete, [this, collection, id] { _backend._documents.erase({collection, id}); });
        }

    private:
        FakeCloudBackend& _backend;
        int _added = 0;
    };

    class FakeRemoteConfig final : public IRemoteConfig {
    public:
        explicit FakeRemoteConfig(FakeCloudBackend& backend) : _backend(backend) {}
        CloudOperation<> SetDefaults(std::map<std::string, DataValue> values) override {
            // The new defaults replace the whole earlier set; they are not merged into it.
            return _backend.Issue<void>(FakeCall::SetDefaults, [this, values] { defaults = values; });
        }
        CloudOperation<> Fetch(std::chrono::seconds) override {
            // Takes a snapshot of the server values, which GetValue ignores until Activate. The
            // interval argument is unused, so every fetch that succeeds reads them anew.
            return _backend.Issue<void>(FakeCall::Fetch, [this] { _fetched = _backend.serverValues; });
        }
        CloudOperation<bool> Activate() override {
            return _backend.Issue<bool>(FakeCall::Activate, [this] {
                // Tells whether activation altered anything. After a fetch of new values the first
                // Activate gives true and a second one false; with nothing ever fetched, both maps
                // are empty and it gives false.
                const bool changed = _activated != _fetched;
                _activated = _fetched;
                return changed;
            });
        }
        // Activated server values come before defaults, and a key in neither gives a
        // default-constructed DataValue. A key that vanishes from the server falls back to its
        // default after the next fetch and activation.
        DataValue GetValue(const std::string& key) const override {
            if (const auto found = _activated.find(key); found != _activated.end()) {
                return found->second;
            }
            if (const auto found = defaults.find(key); found != defaults.end()) {
                return found->second;
            }
            return {};
        }

        // Public so that RegisteredDefaults can show it to a test.
        std::map<std::string, DataValue> defaults;

    private:
        FakeCloudBackend& _backend;
        std::map<std::string, DataValue> _fetched;
        std::map<std::string, DataValue> _activated;
    };

    class FakeAnalytics final : public ICloudAnalytics {
    public:
        explicit FakeAnalytics(FakeCloudBackend& backend) : _backend(backend) {}
        void SetCollectionEnabled(bool enabled) override { _backend.analyticsCollectionEnabled = enabled; }
        void LogEvent(const std::string& name,
                      const std::vector<std::pair<std::string, std::string>>& parameters) override {
            _backend.analyticsEvents.push_back({name, parameters});
        }

    private:
        FakeCloudBackend& _backend;
    };

    class FakeCrashes final : public ICrashReporting {
    public:
        explicit FakeCrashes(FakeCloudBackend& backend) : _backend(backend) {}
        void SetCollectionEnabled(bool enabled) override { _backend.crashCollectionEnabled = enabled; }
        void RecordException(const std::string& message) override {
            _backend.crashReports.push_back(message);
        }

    private:
        FakeCloudBackend& _backend;
    };

    class FakePush final : public IPushMessaging {
    public:
        explicit FakePush(FakeCloudBackend& backend) : _backend(backend) {}
        void SetTokenRegistrationOnInitEnabled(bool enabled) override {
            _backend.tokenRegistrationOnInit = enabled;
        }
        // The events live in the backend's public fields, so a test can raise them itself to play
        // the part of the push service.
        Event<void(const std::string&)>& OnTokenReceived() override { return _backend.tokenReceived; }
        Event<void(const std::string&)>& OnMessageReceived() override { return _backend.messageReceived; }

    private:
        FakeCloudBackend& _backend;
    };

    const Time& _time;
    std::optional<CloudAccount> _account;
    std::map<std::pair<std::string, std::string>, DataValue> _documents;
    std::map<FakeCall, Failure> _failures;
    std::map<FakeCall, int> _latencies;
    std::map<FakeCall, int> _calls;
    // Kept in the order the calls were made, which Update relies on.
    std::vector<Pending> _pending;
    // The ports get `*this` while the backend is still under construction, so their constructors
    // may only store the reference.
    FakeAuth _auth{*this};
    FakeDocuments _documentsPort{*this};
    FakeRemoteConfig _remoteConfig{*this};
    FakeAnalytics _analytics{*this};
    FakeCrashes _crashes{*this};
    FakePush _push{*this};
    // Declared last so that it is destroyed first, before the queue and the other state the pump
    // works on.
    TaskScope _scope;
};

} // namespace quill::testkit
