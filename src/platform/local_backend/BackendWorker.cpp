/*
 * Passes queued items to the store in order and carries the results back to the frame loop. Jobs
 * gather in a batch that shares one transaction; a Commit item ends it, stamps each result with
 * its earliest frame and moves the batch to the finished queue, which Update empties. The store
 * and the batch need no lock, as one thread at a time uses them; the two mutexes guard the queues.
 * Inline mode runs the same steps on the caller's thread.
 */
#include "platform/local_backend/BackendWorker.h"

#include <exception>

#include <fmt/format.h>

namespace quill {

BackendWorker::BackendWorker(std::unique_ptr<BackendStore> store, bool runInline, FaultPlan faults)
    : _store(std::move(store)), _file(_store->File()), _readOnly(_store->IsReadOnly()), _runInline(runInline),
      _faults(std::move(faults)) {
    // Started in the body, once every member exists, because the thread uses them at once.
    if (!_runInline) {
        _thread = std::thread([this] { RunThread(); });
    }
}

BackendWorker::~BackendWorker() {
    Flush();
    if (_thread.joinable()) {
        {
            // Set under the lock, so the worker cannot miss it between testing its condition and
            // going to sleep.
            std::lock_guard lock{_queueMutex};
            _stopping = true;
        }
        _queueChanged.notify_one();
        _thread.join();
    }
}

void BackendWorker::Update() {
    // Delivery comes first, so inline results also wait for a later frame. A job committed in
    // frame 5 gets `deliverFrom` 6 and arrives in the next Update at the earliest.
    DeliverReady();
    Enqueue(Commit{.deliverFrom = _frame + 1, .durable = nullptr});
    if (_runInline) {
        RunQueued();
    }
    ++_frame;
}

void BackendWorker::Flush() {
    auto durable = std::make_shared<std::promise<void>>();
    auto done = durable->get_future();
    Enqueue(Commit{.deliverFrom = _frame + 1, .durable = durable});
    // Inline, nobody else would run the commit, and the wait below would not end.
    if (_runInline) {
        RunQueued();
    }
    done.wait();
}

void BackendWorker::Enqueue(Item item) {
    {
        std::lock_guard lock{_queueMutex};
        _queue.push_back(std::move(item));
    }
    _queueChanged.notify_one();
}

void BackendWorker::RunQueued() {
    while (true) {
        Item item;
        {
            std::lock_guard lock{_queueMutex};
            if (_queue.empty()) {
                return;
            }
            item = std::move(_queue.front());
            _queue.pop_front();
        }
        // Runs with the queue unlocked, so that work does not block new items.
        std::visit([this](auto& each) { Process(each); }, item);
    }
}

void BackendWorker::RunThread() {
    while (true) {
        Item item;
        {
            std::unique_lock lock{_queueMutex};
            _queueChanged.wait(lock, [this] { return !_queue.empty() || _stopping; });
            // Empty here means stopping, so items still queued are finished before the thread
            // ends.
            if (_queue.empty()) {
                return;
            }
            item = std::move(_queue.front());
            _queue.pop_front();
        }
        std::visit([this](auto& each) { Process(each); }, item);
    }
}

void BackendWorker::Process(Job& job) {
    Finished finished{.access = job.access,
                      .extraFrames = job.fault.extraFrames,
                      .deliver = {},
                      .fail = std::move(job.fail),
                      .failure = job.fault.failure,
                      .readyFrame = 0};
    // A planned fault skips the work but still joins the batch, which keeps its place in the issue
    // order.
    if (!finished.failure) {
        // After a failure in this frame, later writes fail without running; reads still run.
        if (_batchFailure && job.access == StoreAccess::Write) {
            finished.failure = *_batchFailure;
        } else {
            finished.deliver = Run(job, finished.failure);
        }
    }
    _batch.push_back(std::move(finished));
}

std::function<void()> BackendWorker::Run(Job& job, std::optional<std::string>& failure) {
    if (job.access == StoreAccess::None) {
        try {
            return job.run(*_store);
        } catch (const std::exception& error) {
            failure = error.what();
            return {};
        }
    }
    SqliteDatabase& database = _store->Database();
    try {
        // The first operation of a frame that uses the store opens the transaction the others
        // join.
        if (!database.InTransaction()) {
            database.Execute("BEGIN");
        }
        // Each operation can be undone alone when it refuses, without touching the rest of its frame.
        database.Execute("SAVEPOINT operation");
    } catch (const SqliteError& error) {
        failure = fmt::format("The save {} cannot be used: {}", _file.string(), error.what());
        FailBatch(*failure);
        return {};
    }
    try {
        auto deliver = job.run(*_store);
        database.Execute("RELEASE operation");
        return deliver;
    } catch (const SqliteError& error) {
        failure = fmt::format("The save {} could not be {}: {}", _file.string(),
                              job.access == StoreAccess::Write ? "written" : "read", error.what());
        // A write that fails takes the rest of its frame with it, so that nothing is stored by halves.
        if (job.access == StoreAccess::Write || !database.InTransaction()) {
            // A read also ends up here if SQLite has closed the transaction itself, as the
            // savepoint is then gone.
            FailBatch(*failure);
            return {};
        }
    } catch (const std::exception& error) {
        // Any other exception is the operation refusing: only its own changes are undone below,
        // and the frame can still commit.
        failure = error.what();
    }
    try {
        database.Execute("ROLLBACK TO operation");
        // ROLLBACK TO leaves the savepoint in place, so it must be released as well.
        database.Execute("RELEASE operation");
    } catch (const SqliteError& error) {
        FailBatch(fmt::format("The save {} could not be written: {}", _file.string(), error.what()));
    }
    return {};
}

void BackendWorker::FailBatch(const std::string& message) {
    SqliteDatabase& database = _store->Database();
    database.RollBack();
    const std::string lost = fmt::format("Not stored, as the frame it belonged to failed: {}", message);
    // If the second of three writes fails, the first is marked lost here, the second keeps its own
    // message, and the third is turned away in Process. Finished reads keep their results.
    for (Finished& finished : _batch) {
        if (finished.access == StoreAccess::Write && !finished.failure) {
            finished.failure = lost;
        }
    }
    _batchFailure = lost;
}

void BackendWorker::Process(Commit& commit) {
    SqliteDatabase& database = _store->Database();
    if (database.InTransaction()) {
        try {
            database.Execute("COMMIT");
        } catch (const SqliteError& error) {
            FailBatch(fmt::format("The save {} could not be written: {}", _file.string(), error.what()));
        }
    }
    _batchFailure.reset();
    {
        std::lock_guard lock{_finishedMutex};
        for (Finished& finished : _batch) {
            // With `deliverFrom` 6 and two extra frames, the result is due in frame 8.
            finished.readyFrame = commit.deliverFrom + finished.extraFrames;
            _finished.push_back(std::move(finished));
        }
    }
    _batch.clear();
    if (commit.durable) {
        // Set even if the commit failed, so Flush does not hang; the failure reaches the callers
        // through their results.
        commit.durable->set_value();
    }
}

void BackendWorker::Process(Direct& direct) {
    direct.run(*_store);
}

void BackendWorker::DeliverReady() {
    // Results are moved out first and delivered unlocked, so a callback may post or flush without
    // a deadlock.
    std::vector<Finished> ready;
    {
        std::lock_guard lock{_finishedMutex};
        // In issue order: a slow result holds back the ones behind it.
        while (!_finished.empty() && _finished.front().readyFrame <= _frame) {
            ready.push_back(std::move(_finished.front()));
            _finished.pop_front();
        }
    }
    std::exception_ptr firstError;
    for (Finished& finished : ready) {
        try {
            if (finished.failure) {
                finished.fail(*finished.failure);
            } else if (finished.deliver) {
                finished.deliver();
            }
        } catch (...) {
            // One throwing callback does not keep the others from running; the first exception is
            // passed on at the end.
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

} // namespace quill
