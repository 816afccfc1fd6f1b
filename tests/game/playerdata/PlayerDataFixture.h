#pragma once

#include "commands/CommandBinderExtensions.h"
#include "master/playerdata/PlayerDataInstaller.h"
#include "master/playerdata/consents/UserConsentsDataService.h"
#include "master/playerdata/database/IDataBaseService.h"
#include "master/playerdata/economy/RewardSkusCommand.h"
#include "master/playerdata/userstate/IUserStateService.h"
#include "master/playerdata/userstate/UserStatesLoader.h"
#include "master/shell/upperbars/IUpperBarsManager.h"
#include "platform/headless/MemoryPreferences.h"
#include "support/EngineFixture.h"
#include "support/FakeCloudBackend.h"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quillmoor::playertest {

/// Counts refreshes; can be told to fail, as a broken bar would.
class RecordingUpperBars final : public IUpperBarsManager {
public:
    void ToggleBars(bool show) override { shown = show; }
    void UpdateBars() override {
        if (failUpdates) {
            throw std::runtime_error("the bars are broken");
        }
        ++updates;
    }
    QoA2BService::A2BTargetRef GetA2BTarget(UpperBarType) const override { return {}; }
    quill::Event<void(UpperBarType)>& OnBarClickedEvent() override { return clicked; }

    bool shown = true;
    bool failUpdates = false;
    int updates = 0;
    quill::Event<void(UpperBarType)> clicked;
};

/// A log line with the game time it was written at.
struct LoggedLine {
    quill::LogLevel level;
    std::string text;
    quill::Microseconds at;
};

/// The master scene's container holding the player's data over a real headless engine, with the cloud
/// backend faked in memory and a calendar that moves with the frames (10 ms each).
class PlayerDataFixture : public ::testing::Test, protected quill::testkit::EngineFixture {
protected:
    PlayerDataFixture() {
        Start();
        backend = std::make_unique<quill::testkit::FakeCloudBackend>(engine->GetTime());
        _lines = log.OnLogReceived.connect([this](quill::LogLevel level, const std::string& text) {
            lines.push_back({level, text, engine->GetTime().GameTime()});
        });
    }
    ~PlayerDataFixture() override {
        master.reset();
        backend.reset();
    }

    /// Builds the container with everything the player's data binds; `bind` adds what a test needs.
    void BuildMaster(const std::function<void(quill::Container&)>& bind = {}) {
        master = std::make_unique<quill::Container>(log, &engine->EngineContainer(), "Master");
        master->BindInstance<quill::ICloudBackend>(*backend);
        master->BindInstance<IUpperBarsManager>(upperBars);
        InstallPlayerData(*master);
        Commands::CommandBinderExtensions::BindCommandImmediate<RewardSkusCommand>(*master);
        if (bind) {
            bind(*master);
        }
        master->BuildAndInitialize();
    }

    template <class T>
    T& Get() {
        return master->Resolve<T>();
    }

    /// The player agreed to the consent on an earlier launch.
    void AgreeToConsent() { platform->Preferences().SetInt(UserConsentsDataService::GDPR_CONSENT_KEY, 1); }

    /// Runs frames until the operation ends, for at most `maxFrames`.
    void RunUntilDone(const quill::TaskHandle<>& operation, int maxFrames = 3000) {
        for (int frame = 0; frame < maxFrames && !operation.IsDone(); ++frame) {
            Frame();
        }
        ASSERT_TRUE(operation.IsDone()) << "still running after " << maxFrames << " frames";
    }

    /// The failure an ended operation gave; null for a success.
    std::exception_ptr FailureOf(const quill::TaskHandle<>& operation) {
        std::exception_ptr failure;
        quill::TaskScope scope;
        scope.Run(Catch(operation, &failure));
        Frame();
        return failure;
    }

    /// Start-up's cloud step: the backend, then the player's document, then the shared sections.
    void StartCloud() {
        RunUntilDone(Get<IDataBaseService>().InitializeDatabaseAsync());
        const quill::TaskHandle<> loading = Get<IUserStateService>().InitAsync();
        RunUntilDone(loading);
        ASSERT_FALSE(FailureOf(loading));
        Get<IUserStatesLoader>().LoadUserStates(*Get<IUserStateService>().GetUserState());
        Frames(3); // the writes the load started
    }

    std::vector<LoggedLine> Lines(quill::LogLevel level) const {
        std::vector<LoggedLine> found;
        for (const LoggedLine& line : lines) {
            if (line.level == level) {
                found.push_back(line);
            }
        }
        return found;
    }
    std::vector<LoggedLine> LinesContaining(const std::string& text) const {
        std::vector<LoggedLine> found;
        for (const LoggedLine& line : lines) {
            if (line.text.find(text) != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    quill::VirtualCalendar& Calendar() { return platform->Calendar(); }
    quill::DataValue StoredField(const std::string& id, const std::string& field) const {
        const auto document = backend->Document("users_data", id);
        const quill::DataValue* value = document ? document->Find(field) : nullptr;
        return value != nullptr ? *value : quill::DataValue{};
    }

    RecordingUpperBars upperBars;
    std::unique_ptr<quill::testkit::FakeCloudBackend> backend;
    std::unique_ptr<quill::Container> master;
    std::vector<LoggedLine> lines;

private:
    static quill::Task<> Catch(quill::TaskHandle<> operation, std::exception_ptr* failure) {
        try {
            co_await operation;
        } catch (...) {
            *failure = std::current_exception();
        }
    }

    quill::Subscription _lines;
};

} // namespace quillmoor::playertest
