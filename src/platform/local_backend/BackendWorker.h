#pragma once

#include "engine/ports/CloudOperation.h"
#include "platform/local_backend/BackendStore.h"
#include "platform/local_backend/FaultPlan.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

namespace quill {

/// What an operation does with the file: nothing, reads, or writes (a write that fails undoes its frame).
enum class StoreAccess { None, Read, Write };

/// Hands an operation's result on unchanged.
struct KeepValue {
    template <class Value>
    Value operator()(Value&& value) const {
        return std::forward<Value>(value);
    }
    void operator()() const {}
};

/// Runs the backend's operations in the order issued, on one thread that owns the store (or inline, in
/// `Update`), commits all that one frame wrote as one transaction, and hands every result back on the
/// frame loop in issue order, never in the frame of the call. The frame loop calls everything but the
/// work functions, which run where the store is.
class BackendWorker {
public:
    using Failure = std::function<void(const std::string& message)>;

    BackendWorker(std::unique_ptr<BackendStore> store, bool runInline, FaultPlan faults);
    /// Commits what was issued and stops.
    ~BackendWorker();
    BackendWorker(const BackendWorker&) = delete;
    BackendWorker& operator=(const BackendWorker&) = delete;

    /// Queues `work(BackendStore&)`; once its frame has committed, `onSuccess` gets its result (nothing for
    /// void) on the frame loop, or `onFailure` the message. A `CloudError` from either is a failure.
    template <class Work, class OnSuccess>
    void Post(std::string_view operation, StoreAccess access, Work work, OnSuccess onSuccess,
              Failure onFailure);

    /// As `Post`, as an operation whose value is `finish(result)`, worked out on the frame loop.
    template <class T, class Work, class Finish = KeepValue>
    CloudOperation<T> Submit(std::string_view operation, StoreAccess access, Work work, Finish finish = {});

    /// Runs `read` on the store now and waits for it, after everything already issued; for opening only.
    template <class Read>
    auto ReadNow(Read read) -> decltype(read(std::declval<BackendStore&>()));

    /// Once per frame: delivers the results that are due, then commits what this frame issued.
    void Update();
    /// Commits what was issued and waits until it is durable; results still arrive in a later `Update`.
    void Flush();

    FaultPlan& Faults() { return _faults; }
    const std::filesystem::path& File() const { return _file; }
    bool IsReadOnly() const { return _readOnly; }

private:
    struct Job {
        std::string operation;
        StoreAccess access = StoreAccess::None;
        FaultPlan::Fault fault;
        /// Does the work and gives what delivers its result.
        std::function<std::function<void()>(BackendStore&)> run;
        Failure fail;
    };
    struct Commit {
        std::int64_t deliverFrom = 0;
        std::shared_ptr<std::promise<void>> durable;
    };
    struct Direct {
        std::function<void(BackendStore&)> run;
    };
    using Item = std::variant<Job, Commit, Direct>;

    /// A result waiting for its frame.
    struct Finished {
        StoreAccess access = StoreAccess::None;
        int extraFrames = 0;
        std::function<void()> deliver;
        Failure fail;
        std::optional<std::string> failure;
        std::int64_t readyFrame = 0;
    };

    template <class T, class Produce>
    static void Complete(const CloudOperation<T>& operation, Produce produce);

    void Enqueue(Item item);
    void RunQueued();
    void RunThread();
    void Process(Job& job);
    void Process(Commit& commit);
    void Process(Direct& direct);
    std::function<void()> Run(Job& job, std::optional<std::string>& failure);
    void FailBatch(const std::string& message);
    void DeliverReady();

    // Worker side: the store and the frame being collected.
    std::unique_ptr<BackendStore> _store;
    std::vector<Finished> _batch;
    std::optional<std::string> _batchFailure;

    // Shared between the frame loop and the worker.
    std::mutex _queueMutex;
    std::condition_variable _queueChanged;
    std::deque<Item> _queue;
    bool _stopping = false;
    std::mutex _finishedMutex;
    std::deque<Finished> _finished;

    // Frame loop side.
    std::filesystem::path _file;
    bool _readOnly;
    bool _runInline;
    std::int64_t _frame = 0;
    FaultPlan _faults;
    std::thread _thread;
};

template <class T, class Produce>
void BackendWorker::Complete(const CloudOperation<T>& operation, Produce produce) {
    try {
        if constexpr (std::is_void_v<T>) {
            produce();
            operation.Succeed();
        } else {
            operation.Succeed(produce());
        }
    } catch (const CloudError& error) {
        operation.Fail(error.what());
    }
}

template <class Work, class OnSuccess>
void BackendWorker::Post(std::string_view operation, StoreAccess access, Work work, OnSuccess onSuccess,
                         Failure onFailure) {
    using Value = decltype(work(std::declval<BackendStore&>()));
    Job job{.operation = std::string{operation},
            .access = access,
            .fault = _faults.Take(operation),
            .run = {},
            .fail = onFailure};
    job.run = [work = std::move(work), onSuccess = std::move(onSuccess),
               onFailure](BackendStore& store) mutable -> std::function<void()> {
        auto deliver = [onSuccess, onFailure](auto&&... value) mutable {
            try {
                onSuccess(std::move(value)...);
            } catch (const CloudError& error) {
                onFailure(error.what());
            }
        };
        if constexpr (std::is_void_v<Value>) {
            work(store);
            return deliver;
        } else {
            // Shared, as a `std::function` must be copyable and the value need not be.
            auto value = std::make_shared<Value>(work(store));
            return [deliver, value]() mutable { deliver(std::move(*value)); };
        }
    };
    Enqueue(std::move(job));
}

template <class T, class Work, class Finish>
CloudOperation<T> BackendWorker::Submit(std::string_view operation, StoreAccess access, Work work,
                                        Finish finish) {
    CloudOperation<T> result;
    auto onSuccess = [result, finish = std::move(finish)](auto&&... value) mutable {
        Complete(result, [&] { return finish(std::move(value)...); });
    };
    Post(operation, access, std::move(work), std::move(onSuccess),
         [result](const std::string& message) { result.Fail(message); });
    return result;
}

template <class Read>
auto BackendWorker::ReadNow(Read read) -> decltype(read(std::declval<BackendStore&>())) {
    using Value = decltype(read(std::declval<BackendStore&>()));
    std::promise<Value> promise;
    auto answer = promise.get_future();
    Enqueue(Direct{[&promise, &read](BackendStore& store) {
        try {
            if constexpr (std::is_void_v<Value>) {
                read(store);
                promise.set_value();
            } else {
                promise.set_value(read(store));
            }
        } catch (...) {
            promise.set_exception(std::current_exception());
        }
    }});
    if (_runInline) {
        RunQueued();
    }
    return answer.get();
}

} // namespace quill
