/*
 * Shows either a countdown of unlimited lives or the life count with the time to the next one.
 * Configured paths are kept until the parts are resolved, and each update sets both the visibility
 * and the texts, so the bar can switch modes freely.
 */
#include "master/shell/upperbars/LifeUpperBar.h"

#include <cstdlib>

#include <fmt/format.h>

namespace quillmoor {

void LifeUpperBar::Configure(const Props& props) {
    SetParts(props.button, props.a2BTarget);
    _paths = props;
}

void LifeUpperBar::ResolveParts() {
    _lifeText = Part<quill::Label>(_paths.lifeText);
    _lifeCountText = Part<quill::Label>(_paths.lifeCountText);
    _infinityIcon = _paths.infinityIcon.empty() ? &GetNode() : GetNode().Find(_paths.infinityIcon);
    if (!_infinityIcon) {
        GetWorld().GetLog().Error("LifeUpperBar on {}: no infinity icon at \"{}\"", GetNode().Name(),
                                  _paths.infinityIcon);
    }
}

void LifeUpperBar::UpdateBar() {
    EnsureParts();
    quill::Label* time = _lifeText.Get();
    quill::Label* count = _lifeCountText.Get();
    quill::Node* infinity = _infinityIcon.Get();
    // The three parts are needed together; with one missing, nothing is changed, which avoids a
    // half-updated bar.
    if (time == nullptr || count == nullptr || infinity == nullptr) {
        return; // reported once, when the parts were looked for
    }
    const LifeUserState& lives = *_lifeUserState;
    // Unlimited lives win over the count: the icon replaces the number, and the time label counts
    // down what remains.
    if (lives.HasInfinityLife()) {
        infinity->SetActive(true);
        count->GetNode().SetActive(false);
        time->SetText(FormatMinutesSeconds(lives.RemainingTimeForInfinityLife()));
        return;
    }
    infinity->SetActive(false);
    count->GetNode().SetActive(true);
    const int games = lives.GetCurrentUserLifeGamesCount();
    count->SetText(fmt::format("{}", games));
    // A count above the threshold shows the full text in place of a countdown.
    time->SetText(games > LIVES_BELOW_FULL ? std::string{FULL_TEXT}
                                           : FormatMinutesSeconds(lives.GetTimeUntilNextLife()));
}

std::string LifeUpperBar::FormatMinutesSeconds(std::chrono::system_clock::duration span) {
    constexpr long long SECONDS_PER_MINUTE = 60;
    constexpr long long MINUTES_PER_HOUR = 60;
    // Whole seconds, towards zero; the text shows no sign.
    const long long seconds = std::llabs(std::chrono::duration_cast<std::chrono::seconds>(span).count());
    // Hours are dropped: 3725 seconds is 62 minutes, which wraps to 2, with 5 seconds over, giving
    // "02:05".
    return fmt::format("{:02}:{:02}", seconds / SECONDS_PER_MINUTE % MINUTES_PER_HOUR,
                       seconds % SECONDS_PER_MINUTE);
}

} // namespace quillmoor
