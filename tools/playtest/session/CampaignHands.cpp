#include "session/CampaignHands.h"

#include "core/InputLockService.h"
#include "engine/content/Record.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "ingame/shooting/IUserShooterManager.h"
#include "mainscreen/buttons/MainScreenButtons.h"
#include "master/shell/popups/IPopupsService.h"
#include "players/Aims.h"
#include "session/GameSession.h"
#include "session/LiveControls.h"
#include "tutorials/framework/TutorialDataService.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quillmoor::playtest {

namespace {

/// A player's pace: taps that repeat (a tutorial that ignores the first ones, a gift that wants to be
/// looked at) come this far apart.
constexpr quill::Microseconds TAP_INTERVAL = quill::Milliseconds{500};

/// The buttons that answer popups other than by their close button.
constexpr std::array<std::pair<PopupType, const char*>, 3> OWN_ANSWERS{{
    {PopupType::GdprPopup, "AgreeButton"},
    {PopupType::StartLevelPopup, "Lives/Normal/StartButton"},
    {PopupType::GiftPopup, "CollectButton"},
}};
/// Popups with nothing to tap: the end of the content ends the campaign, and an update gate cannot be
/// passed.
constexpr std::array<PopupType, 2> UNANSWERED{PopupType::OutOfContentPopup, PopupType::ForceUpdatePopup};

constexpr std::array<PopupType, 5> TUTORIAL_POPUPS{
    PopupType::DragTutorialPopup, PopupType::PcFtTutorialPopup, PopupType::BombsCreationTutorialPopup,
    PopupType::InGameBoostFtTutorialPopup, PopupType::LeafsMissionFtTutorialPopup};

void NoteOnce(std::vector<std::string>& names, std::string name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) {
        names.push_back(std::move(name));
    }
}

} // namespace

std::optional<std::string> CampaignHands::AnswerButton(PopupType type) {
    if (std::find(UNANSWERED.begin(), UNANSWERED.end(), type) != UNANSWERED.end()) {
        return std::nullopt;
    }
    const auto own = std::find_if(OWN_ANSWERS.begin(), OWN_ANSWERS.end(),
                                  [type](const auto& answer) { return answer.first == type; });
    return own != OWN_ANSWERS.end() ? own->second : "CloseButton";
}

bool CampaignHands::Paced() const {
    return _session.FrameCount() >= _nextTapFrame;
}

void CampaignHands::TapAt(glm::vec2 screen) {
    _session.PointerDown(screen);
    _session.Frame();
    _session.PointerUp(screen);
    _session.Frame();
    _nextTapFrame = _session.FrameCount() + _session.FramesFor(TAP_INTERVAL);
}

bool CampaignHands::TapWhenLive(quill::Button* button) {
    if (button == nullptr || !Paced()) {
        return false;
    }
    const std::optional<Control> control = ControlOf(_session.Engine(), *button);
    if (!control || !control->live) {
        return false;
    }
    TapAt(control->screen);
    return true;
}

bool CampaignHands::AnswerPopup(PopupType type) {
    const std::optional<std::string> path = AnswerButton(type);
    return path && TapPopupButton(type, *path);
}

bool CampaignHands::TapPopupButton(PopupType type, const std::string& path) {
    quill::Scene* popups = _session.FindScene("PopupsScene");
    if (popups == nullptr) {
        return false;
    }
    quill::Node* node = popups->Find("PopupsCanvas/" + std::string{quill::EnumName(type)} + "/" + path);
    if (!TapWhenLive(node != nullptr ? node->GetComponent<quill::Button>() : nullptr)) {
        return false;
    }
    NoteOnce(_popupsAnswered, quill::EnumName(type));
    return true;
}

bool CampaignHands::AnswerTutorial() {
    quill::Container& master = _session.Master().GetContainer();
    const IPopupsService& popups = master.Resolve<IPopupsService>();
    const TutorialType active = master.Resolve<ITutorialServiceDataProvider>().ActiveTutorial();
    if (active != TutorialType::NONE) {
        NoteOnce(_tutorialsMet, quill::EnumName(active));
    }
    // A tutorial that opens a popup waits for it to close.
    for (const PopupType type : TUTORIAL_POPUPS) {
        if (popups.IsPopupOpened(type)) {
            AnswerPopup(type);
            return true;
        }
    }
    if (active == TutorialType::NONE) {
        return false;
    }
    quill::Scene* inGame = _session.InGame();
    // The main screen's tutorial asks for nothing, and a tap there could open a level on the map. A tutorial
    // that waits for a tap holds every input, so that the tap cannot shoot; one that does not is yet to
    // open its popup.
    if (inGame == nullptr || inGame->IsUnloading() || !Paced() ||
        !master.Resolve<IInputLockService>().IsTagLocked(InputLockTag::SHOOTER)) {
        return true;
    }
    const glm::ivec4 viewport = _session.Engine().GetScreen().Viewport();
    glm::vec2 point{static_cast<float>(viewport.z) * 0.5f, static_cast<float>(viewport.w) * 0.5f};
    if (active == TutorialType::SWITCH_BUBBLE) {
        quill::Container& container = inGame->GetContainer();
        point = AimSampler{container, master}.ScreenOf(
            container.Resolve<IUserShooterManager>().NextBubblePosition());
    }
    TapAt(point);
    return true;
}

bool CampaignHands::TapStartLevel() {
    quill::Scene* mainScreen = _session.FindScene("MainScreenScene");
    const MainScreenButtons* buttons =
        mainScreen != nullptr ? mainScreen->FindComponent<MainScreenButtons>() : nullptr;
    if (buttons == nullptr) {
        return false;
    }
    quill::Node* start = buttons->GetNode().Find(MainScreenButtons::Props{}.startLevelButton);
    return TapWhenLive(start != nullptr ? start->GetComponent<quill::Button>() : nullptr);
}

} // namespace quillmoor::playtest
