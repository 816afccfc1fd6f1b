/*
 * Gives backend tests a scratch folder, repeatable ids and time, and ways to run one launch after
 * another over the same save. A test builds options, opens a backend and issues operations; frames
 * are then run by hand, through Update, until the results arrive. Closing or reopening the backend
 * ends a launch, after which its SQLite file can be read from outside. Log messages other than
 * Info are gathered alongside, so a test can check what was reported.
 */
#pragma once

#include "engine/core/Log.h"
#include "platform/local_backend/LocalBackend.h"
#include "platform/local_backend/SqliteDatabase.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quill::testing {

/// A scratch data folder, a quiet log that keeps its warnings, and helpers to drive a backend by frames.
class LocalBackendTest : public ::testing::Test {
public:
    // The process id, a random number and a counter together keep the folders of parallel runs and
    // of successive tests apart.
    LocalBackendTest() {
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("quill-backend-" + std::to_string(::getpid()) + "-" +
                  std::to_string(std::random_device{}()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(folder);
        log.SetEcho(false);
        logged = log.OnLogReceived.connect([this](LogLevel level, const std::string& text) {
            if (level != LogLevel::Info) {
                warnings.push_back(text);
            }
        });
    }
    ~LocalBackendTest() override {
        // The backend is closed before its folder is deleted from under it.
        backend.reset();
        std::filesystem::remove_all(folder);
    }

    /// Options over the scratch folder: inline, with ids that count up so runs repeat.
    LocalBackendOptions Options(bool runInline = true) {
        LocalBackendOptions options;
        options.dataDirectory = folder;
        options.runInline = runInline;
        // The counter belongs to the fixture, not to the options, so a reopened backend goes on
        // counting: if the first launch used id-1 and id-2, the next one starts at id-3.
        options.newId = [this] { return "id-" + std::to_string(++idCount); };
        options.now = [] { return std::chrono::system_clock::time_point{std::chrono::hours{24 * 365 * 56}}; };
        return options;
    }
    LocalBackend& Open(LocalBackendOptions options) {
        // The old backend must be gone before the new one is built; the assignment alone would
        // construct the new one first and have two on the same file.
        backend.reset();
        backend = std::make_unique<LocalBackend>(std::move(options), log);
        return *backend;
    }
    LocalBackend& Open(bool runInline = true) { return Open(Options(runInline)); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            backend->Update();
        }
    }

    /// Runs frames until the operation is done, as the game's polling would; a threaded backend gets a
    /// moment between frames.
    template <class T>
    CloudOperation<T> Await(CloudOperation<T> operation) {
        // With 200 microseconds of sleep after a frame that leaves the operation pending, a stuck
        // operation is given up after at least 0.4 seconds.
        constexpr int MAXIMUM_FRAMES = 2000;
        for (int frame = 0; frame < MAXIMUM_FRAMES && !operation.IsDone(); ++frame) {
            backend->Update();
            if (!operation.IsDone()) {
                std::this_thread::sleep_for(std::chrono::microseconds{200});
            }
        }
        EXPECT_TRUE(operation.IsDone()) << "the operation never completed";
        return operation;
    }
    template <class T>
    T Value(CloudOperation<T> operation) {
        Await(operation);
        if (operation.Failed()) {
            try {
                operation.Get();
            } catch (const CloudError& error) {
                ADD_FAILURE() << "failed: " << error.what();
            }
            // There is no T to return here, so the exception ends the test once the message is
            // recorded.
            throw std::runtime_error("the operation failed");
        }
        return operation.Get();
    }
    template <class T>
    std::string FailureOf(CloudOperation<T> operation) {
        Await(operation);
        try {
            operation.Get();
        } catch (const CloudError& error) {
            return error.what();
        }
        ADD_FAILURE() << "the operation succeeded";
        return {};
    }

    std::filesystem::path File() const { return folder / "backend.sqlite"; }

    /// A second look at the save from outside the backend.
    std::int64_t Count(const char* sql) {
        SqliteDatabase database{File(), SqliteDatabase::Mode::ReadOnly};
        // -1 marks a query that gave no integer, which keeps it apart from a count of 0.
        return database.QueryInteger(sql).value_or(-1);
    }
    std::vector<std::string> Texts(const char* sql) {
        SqliteDatabase database{File(), SqliteDatabase::Mode::ReadOnly};
        auto statement = database.Prepare(sql);
        std::vector<std::string> texts;
        while (statement.Step()) {
            texts.push_back(statement.Text(0));
        }
        return texts;
    }

    static std::string ReadBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    static void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    /// Runs `body` in a child process, which ends without any clean-up; gives its exit code.
    static int InChild(const std::function<int()>& body) {
        // Fork copies just the calling thread, so worker threads started earlier are absent in the
        // child and `body` has to open its own backend. Test failures recorded in the child stay
        // there; the parent learns nothing but the exit code.
        const pid_t child = ::fork();
        if (child == 0) {
            int code = 100;
            try {
                code = body();
            } catch (...) {
                code = 101;
            }
            ::_exit(code);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // -1 means that the child did not exit by itself, for instance because a signal ended it.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path folder;
    Log log;
    Subscription logged;
    std::vector<std::string> warnings;
    int idCount = 0;
    std::unique_ptr<LocalBackend> backend;
};

inline DataValue Object(DataValue::Object fields) {
    return DataValue{std::move(fields)};
}

} // namespace quill::testing
