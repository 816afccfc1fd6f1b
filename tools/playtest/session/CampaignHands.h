#pragma once

#include "master/shell/popups/PopupType.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

namespace quill {
class Button;
}

namespace quillmoor::playtest {

class GameSession;

/// The campaign's hands on the screen: taps buttons by name once they take presses, and answers the
/// tutorials with taps, a tap at most every half second as a patient player would. It never taps a
/// purchase, a refill or a store.
class CampaignHands {
public:
    explicit CampaignHands(GameSession& session) : _session(session) {}

    /// Taps the button that answers the open popup of this type (its close, its play or its collect),
    /// once that button is live; whether it tapped.
    bool AnswerPopup(PopupType type);
    /// Taps the button at `path` below the open popup's root once it is live; whether it tapped.
    bool TapPopupButton(PopupType type, const std::string& path);
    /// Answers what a tutorial asks: closes its popup, or taps the screen (at the next bubble for the
    /// switch tutorial) while an overlay tutorial plays in a level. Whether a tutorial or its popup was
    /// up, tapped or not.
    bool AnswerTutorial();
    /// Taps the main screen's start button ("Level N") once it is live; whether it tapped.
    bool TapStartLevel();

    /// Popup type names answered, and tutorial names seen playing, in the order they first came up.
    const std::vector<std::string>& PopupsAnswered() const { return _popupsAnswered; }
    const std::vector<std::string>& TutorialsMet() const { return _tutorialsMet; }

    /// The answer to a popup: the path of its button below the popup's root, or nothing for a popup
    /// the campaign does not answer by a tap (the out-of-content notice ends it).
    static std::optional<std::string> AnswerButton(PopupType type);

private:
    bool TapWhenLive(quill::Button* button);
    void TapAt(glm::vec2 screen);
    bool Paced() const;

    GameSession& _session;
    std::int64_t _nextTapFrame = 0;
    std::vector<std::string> _popupsAnswered;
    std::vector<std::string> _tutorialsMet;
};

} // namespace quillmoor::playtest
