/*
 * Checks the consent and forced-update popups in two ways. Recording listeners show which
 * operation a button reaches and in what order, and that taps during an animation, or with a
 * listener of another popup, reach nobody. The listeners resolved from the master container then
 * show the effects: pages opened in the browser, the consent stored and its popup closed.
 */
#include "PopupsFixture.h"
#include "engine/ui/Label.h"
#include "popups/gates/ForceUpdatePopupView.h"
#include "popups/gates/GdprPopupView.h"

namespace quillmoor {
namespace {

using popups_testing::PopupsFixture;

// Keeps the names in one list, so a test checks the order of the calls and that no others came.
class RecordingGdprListener final : public GdprPopupListenerBase {
public:
    void OnPopupOpen() override { calls.emplace_back("OnPopupOpen"); }
    void OnAgreeClick() override { calls.emplace_back("OnAgreeClick"); }
    void OnTermsAndConditionsClick() override { calls.emplace_back("OnTermsAndConditionsClick"); }
    void OnPrivacyPolicyClick() override { calls.emplace_back("OnPrivacyPolicyClick"); }
    std::vector<std::string> calls;
};

class RecordingForceUpdateListener final : public ForceUpdatePopupListenerBase {
public:
    void OnPopupOpen() override { calls.emplace_back("OnPopupOpen"); }
    void OnUpdateClicked() override { calls.emplace_back("OnUpdateClicked"); }
    std::vector<std::string> calls;
};

using GatePopupsTest = PopupsFixture;

TEST_F(GatePopupsTest, EachConsentButtonReachesItsOwnOperationAndThePopupCannotBeClosedByThePlayer) {
    RecordingGdprListener listener;
    OpenAndSettle<GdprPopupData>(listener);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"OnPopupOpen"});
    EXPECT_EQ(Part(PopupType::GdprPopup, "Header/Title")->GetComponent<quill::Label>()->Text(),
              "Your Privacy");
    // The popup has the node but keeps it inactive, so the player gets no button to leave without
    // agreeing.
    EXPECT_FALSE(Part(PopupType::GdprPopup, "CloseButton")->IsActiveSelf());

    Tap(*Part(PopupType::GdprPopup, "Links/TermsButton"));
    Tap(*Part(PopupType::GdprPopup, "Links/PrivacyButton"));
    Tap(*Part(PopupType::GdprPopup, "AgreeButton"));
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"OnPopupOpen", "OnTermsAndConditionsClick",
                                                        "OnPrivacyPolicyClick", "OnAgreeClick"}));
    EXPECT_EQ(listener.PopupData->PopupType(), PopupType::GdprPopup)
        << "the view hands the listener its data";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GatePopupsTest, TapsWhileThePopupAnimatesReachNobody) {
    RecordingGdprListener listener;
    // OpenAndSettle would run past the animation; three frames are enough for the button to exist
    // while the opening still runs.
    auto opened = popups->OpenPopup(std::make_shared<GdprPopupData>(), listener);
    Frames(3);
    Tap(*Part(PopupType::GdprPopup, "AgreeButton"));
    RunFor(quill::Milliseconds{400});
    ASSERT_TRUE(opened.IsDone());
    // Checked after the opening is done, so the early tap was dropped and not kept for later.
    EXPECT_EQ(listener.calls, std::vector<std::string>{"OnPopupOpen"});

    // Looked up before the closing starts and tapped three frames into it.
    quill::Node& agree = *Part(PopupType::GdprPopup, "AgreeButton");
    auto closed = popups->ClosePopup(PopupType::GdprPopup);
    Frames(3);
    Tap(agree);
    RunFor(quill::Milliseconds{300});
    ASSERT_TRUE(closed.IsDone());
    EXPECT_EQ(listener.calls, std::vector<std::string>{"OnPopupOpen"});
}

TEST_F(GatePopupsTest, TheUpdateButtonReachesTheListenerAndThePopupStaysOpen) {
    RecordingForceUpdateListener listener;
    OpenAndSettle<ForceUpdatePopupData>(listener);
    EXPECT_FALSE(Part(PopupType::ForceUpdatePopup, "CloseButton")->IsActiveSelf());
    Tap(*Part(PopupType::ForceUpdatePopup, "UpdateButton"));
    // The second tap shows that the first one neither closed the popup nor disabled the button.
    Tap(*Part(PopupType::ForceUpdatePopup, "UpdateButton"));
    EXPECT_EQ(listener.calls,
              (std::vector<std::string>{"OnPopupOpen", "OnUpdateClicked", "OnUpdateClicked"}));
    EXPECT_TRUE(popups->IsPopupOpened(PopupType::ForceUpdatePopup));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GatePopupsTest, AListenerOfAnotherPopupIsRefusedAndThePopupStillOpensAndCloses) {
    // Belongs to another popup on purpose: the refusal logs one error and leaves the consent popup
    // without a listener, so the tap below calls nothing.
    RecordingForceUpdateListener listener;
    auto opened = popups->OpenPopup(std::make_shared<GdprPopupData>(), listener);
    RunFor(quill::Milliseconds{400});
    ASSERT_TRUE(opened.IsDone());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("popupListener type: ForceUpdatePopup is different from")) << errors[0];
    Tap(*Part(PopupType::GdprPopup, "AgreeButton"));
    EXPECT_TRUE(listener.calls.empty());
    CloseAndSettle(PopupType::GdprPopup);
    // A refused listener must not leave a lock behind, so opening and closing still balance.
    EXPECT_EQ(locks->HeldLockCount(), 0u);
}

TEST_F(GatePopupsTest, TheConsentLinksOpenInTheBrowserAndAgreeingIsStoredAndClosesThePopup) {
    // The game's own listener this time, so taps have effects instead of being recorded.
    auto& listener = master->GetContainer().Resolve<GdprPopupListener>();
    auto& consents = master->GetContainer().Resolve<IUserConsentsDataProvider>();
    OpenAndSettle<GdprPopupData>(listener);
    Tap(*Part(PopupType::GdprPopup, "Links/TermsButton"));
    Tap(*Part(PopupType::GdprPopup, "Links/PrivacyButton"));
    EXPECT_EQ(platform->Browser().opened,
              (std::vector<std::string>{links.TermsLink, links.PrivacyPolicyLink}));
    EXPECT_EQ(consents.GetConsentState(UserConsentType::GDPR), UserConsentStateType::NONE);
    EXPECT_TRUE(popups->IsPopupOpened(PopupType::GdprPopup)) << "reading the pages is no agreement";

    Tap(*Part(PopupType::GdprPopup, "AgreeButton"));
    // Checked before the closing is given its 300 ms, so storing the consent does not depend on
    // the popup being gone.
    EXPECT_EQ(consents.GetConsentState(UserConsentType::GDPR), UserConsentStateType::AGREED);
    RunFor(quill::Milliseconds{300});
    EXPECT_FALSE(popups->IsPopupOpened(PopupType::GdprPopup));
    EXPECT_EQ(locks->HeldLockCount(), 0u);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GatePopupsTest, TheUpdateButtonOpensTheStorePageOfTheChosenConfiguration) {
    auto& listener = master->GetContainer().Resolve<ForceUpdatePopupListener>();
    OpenAndSettle<ForceUpdatePopupData>(listener);
    Tap(*Part(PopupType::ForceUpdatePopup, "UpdateButton"));
    // Takes the expected page from the chosen configuration instead of a fixed text. The null
    // check has to stop the test, as the pointer is used next.
    const ProjectConfigurationBase* chosen = configurations.Configuration(log);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(platform->Browser().opened, std::vector<std::string>{chosen->GooglePlayStoreUrl});
    EXPECT_TRUE(popups->IsPopupOpened(PopupType::ForceUpdatePopup));
}

} // namespace
} // namespace quillmoor
