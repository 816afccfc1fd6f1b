/*
 * Reads the player's progress straight from the save database, without the game, and judges
 * whether a later reading has lost any of it. ReadSaveProgress turns a file into a SaveProgress
 * and reports trouble in its `damage` text instead of throwing. ProgressLoss compares two such
 * readings, and Describe words one for a report. Both look at `damage` first, because the other
 * fields may be unset or only partly filled when it is not empty.
 */
#include "soaks/RobustSave.h"

#include "master/playerdata/database/IDataBaseService.h"
#include "master/playerdata/userstate/UserState.h"
#include "master/playerdata/userstate/UserStateService.h"
#include "platform/local_backend/SqliteDatabase.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace quillmoor::playtest {

namespace {

constexpr const char* SAVE_FILE = "backend.sqlite";

} // namespace

SaveProgress ReadSaveProgress(const std::filesystem::path& dataDirectory) {
    SaveProgress progress;
    const std::filesystem::path file = dataDirectory / SAVE_FILE;
    // A missing file is an ordinary state, a player who has not saved yet, so it is not called
    // damage.
    if (!std::filesystem::exists(file)) {
        return progress;
    }
    progress.exists = true;
    try {
        quill::SqliteDatabase database{file, quill::SqliteDatabase::Mode::ReadOnly};
        const std::optional<std::string> integrity = database.QueryText("PRAGMA integrity_check");
        // An empty optional also differs from "ok", so a check that returns no row counts as
        // damage.
        if (integrity != "ok") {
            progress.damage = "integrity_check: " + integrity.value_or("no answer");
            return progress;
        }
        quill::SqliteStatement read = database.Prepare("SELECT body FROM documents WHERE collection = ?");
        read.BindAll(UserStateService::USERS_COLLECTION_ID);
        if (!read.Step()) {
            return progress;
        }
        const std::string body = read.Text(0);
        // The body is copied out before this second step moves the statement on. A second row is
        // damage, because it would be unclear which document is the player's.
        if (read.Step()) {
            progress.damage = "more than one player document";
            return progress;
        }
        // Set before the body is parsed: a document that cannot be read leaves both `hasPlayer`
        // and `damage` set.
        progress.hasPlayer = true;
        UserState state{std::chrono::system_clock::time_point{}};
        quill::ReadData(quill::ParseData(body, "the player document"), state,
                        quill::DataPath{"the player document", {}}, STORED_DOCUMENT_READ);
        progress.levelNumber = state.ProgressionUserState.LevelNumber;
        progress.lifeStamp = state.LifeUserState.LastSavingLifeTime;
        for (const AmountedSku& sku : state.InventoryUserState.Skus) {
            // Several entries of one type add up, so 10 and 5 of the same type are kept as 15.
            progress.amounts[sku.SkuType] += sku.Amount;
        }
        for (const TutorialType tutorial : state.TutorialUserState.FinishedTutorials) {
            progress.finishedTutorials.emplace_back(quill::EnumName(tutorial));
        }
    } catch (const std::exception& error) {
        progress.damage = error.what();
    }
    return progress;
}

std::vector<std::string> ProgressLoss(const SaveProgress& before, const SaveProgress& after) {
    std::vector<std::string> losses;
    // A damaged save is the only loss reported, since its other values prove nothing.
    if (!after.damage.empty()) {
        losses.push_back("the save is damaged: " + after.damage);
        return losses;
    }
    if (before.hasPlayer && !after.hasPlayer) {
        losses.emplace_back(after.exists ? "the player's document is gone" : "the save file is gone");
        return losses;
    }
    // Without an earlier player there was nothing to lose, whatever the later save holds.
    if (!before.hasPlayer) {
        return losses;
    }
    if (after.levelNumber < before.levelNumber) {
        losses.push_back(fmt::format("level {} went back to {}", before.levelNumber, after.levelNumber));
    }
    for (const std::string& tutorial : before.finishedTutorials) {
        if (std::find(after.finishedTutorials.begin(), after.finishedTutorials.end(), tutorial) ==
            after.finishedTutorials.end()) {
            losses.push_back("the finished lesson " + tutorial + " was forgotten");
        }
    }
    for (const auto& [type, amount] : before.amounts) {
        if (type == SkuType::UNLIMITED_LIFE_MINUTES) {
            continue; // runs out with time
        }
        // A type that is missing afterwards counts as 0, so an entry that vanished is reported
        // like one that was spent.
        const auto found = after.amounts.find(type);
        const float now = found != after.amounts.end() ? found->second : 0.0f;
        // Only a boost is ever spent by this player, and only by playing a level.
        const bool spendable = type != SkuType::COIN && after.levelNumber > before.levelNumber;
        if (now < amount && !spendable) {
            losses.push_back(fmt::format("{} went down from {} to {}", quill::EnumName(type), amount, now));
        }
    }
    return losses;
}

std::string Describe(const SaveProgress& progress) {
    if (!progress.damage.empty()) {
        return "damaged: " + progress.damage;
    }
    if (!progress.hasPlayer) {
        return progress.exists ? "a save without a player yet" : "no save";
    }
    std::string text =
        fmt::format("level {}, {} lessons", progress.levelNumber, progress.finishedTutorials.size());
    for (const auto& [type, amount] : progress.amounts) {
        text += fmt::format(", {} {}", quill::EnumName(type), amount);
    }
    return text;
}

} // namespace quillmoor::playtest
