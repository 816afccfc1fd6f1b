#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quillmoor::playtest {

class CampaignHands;
class EffectWatch;
class GameSession;

/// A level the campaign won, and the attempts it took since the level was first opened in this run.
struct CampaignLevelWon {
    int level = 0;
    int attempts = 0;
};

/// How a campaign ended, and what the save held at its end.
struct CampaignReport {
    std::vector<CampaignLevelWon> won;
    /// The save's finished tutorials by name, in the order they were finished.
    std::vector<std::string> finishedTutorials;
    long long coins = 0;
    /// Tutorials that this run saw playing, by name, in the order they first came up.
    std::vector<std::string> tutorialsMet;
    /// Popups that this run answered, by type name, in the order they first came up.
    std::vector<std::string> popupsAnswered;
    /// The out-of-content notice came up: the end of the content.
    bool outOfContent = false;
    /// Why the run stopped short: a hang (what the game showed) or a level it could not win.
    std::string hang;
    std::string stuck;
    /// Broken board rules, as the level attempt saw them.
    std::vector<std::string> broken;
    std::int64_t frames = 0;
};

/// Plays the game as a player would, from wherever its save stands to the end of the content: it agrees
/// to the consent, answers every popup and tutorial by pointer (never buying anything), opens the next
/// level from the map, plays each level with the greedy player, retries lost levels, and waits on the
/// game's clock for a life when none is left. It stops at the out-of-content notice, after the level
/// limit, at a level lost too often in a row, at a hang (a minute of game time in which nothing it does
/// has any effect), at an error-level log line or at a broken board.
class Campaign {
public:
    using WonSink = std::function<void(const CampaignLevelWon&)>;

    /// With `lastLevel`, the run ends once that level is won and the map has come to rest after it.
    Campaign(GameSession& session, std::optional<int> lastLevel, WonSink onWon);
    ~Campaign();
    Campaign(const Campaign&) = delete;
    Campaign& operator=(const Campaign&) = delete;

    CampaignReport Run();

private:
    /// One look at the game and the one thing a player does about it.
    void Step();
    void PlayLevel();
    /// What the campaign does while an attempt waits: answers the tutorials; whether the shot must wait.
    bool AnswerBetweenShots();
    /// Play, or without a life, the wait for one; whether it did anything.
    bool AnswerStartPopup();
    void WaitForLife();
    /// One frame, with the watch for effects.
    void Advance();
    /// Whether a minute has gone without effect; notes the hang the first time.
    bool Idle();
    bool Stopped() const;

    GameSession& _session;
    std::optional<int> _lastLevel;
    WonSink _onWon;
    std::unique_ptr<CampaignHands> _hands;
    CampaignReport _report;
    /// The level whose attempts are being counted, and the attempts and the losses in a row.
    int _level = 0;
    int _attempts = 0;
    int _lossesInRow = 0;
    bool _limitReached = false;
    bool _finished = false;
    std::unique_ptr<EffectWatch> _effects;
};

} // namespace quillmoor::playtest
