/*
 * Drives the main screen's settings popup by pointer taps and checks its rows, labels and the
 * calls its listener receives. The listener and the tests share one SettingsUserState from the
 * master scene's container: a tap reaches the listener, the listener flips the flag there, and the
 * row must then show the new value. Flags and the notification permission are set before the popup
 * opens.
 */
#include "PopupsFixture.h"
#include "engine/ui/Label.h"
#include "popups/settings/MainScreenSettingsPopupView.h"

namespace quillmoor {
namespace {

using popups_testing::PopupsFixture;

/// Flips the shared flags as the main screen's listener does, and notes every call.
class FlippingSettingsListener final : public MainScreenSettingsPopupListenerBase {
public:
    // Keeps a reference, not a copy, so a flip lands in the same section that the container hands
    // out.
    explicit FlippingSettingsListener(SettingsUserState& settings) : _settings(settings) {}
    void OnPopupOpen() override { calls.emplace_back("OnPopupOpen"); }
    void OnExitPopupClick() override { calls.emplace_back("OnExitPopupClick"); }
    void OnSoundsFlagClick() override {
        calls.emplace_back("OnSoundsFlagClick");
        _settings.SoundsOn = !_settings.SoundsOn;
    }
    void OnMusicFlagClick() override {
        calls.emplace_back("OnMusicFlagClick");
        _settings.MusicOn = !_settings.MusicOn;
    }
    void OnNotificationsFlagClick() override {
        calls.emplace_back("OnNotificationsFlagClick");
        _settings.NotificationsOn = !_settings.NotificationsOn;
    }
    void OnTermsAndPrivacy() override { calls.emplace_back("OnTermsAndPrivacy"); }
    std::vector<std::string> calls;

private:
    SettingsUserState& _settings;
};

class MainScreenSettingsPopupTest : public PopupsFixture {
protected:
    // The base set-up has to run first, because it loads the scenes and fills `master`, whose
    // container is used next.
    void SetUp() override {
        PopupsFixture::SetUp();
        settings = &master->GetContainer().Resolve<SettingsUserState>();
        // The listener needs the resolved settings at construction, which is why it is an optional
        // filled here and not a plain member.
        listener.emplace(*settings);
        master->GetContainer().Resolve<PersonalInfoUserState>().UserId = "p-1c9e";
    }

    // The row must exist, since the result of Part is dereferenced directly.
    quill::Node& Row(const std::string& name) const {
        return *Part(PopupType::MainScreenSettingsPopup, "Rows/" + name);
    }
    /// Which of a row's two looks shows.
    std::string Look(const std::string& row) const {
        // Reads both nodes, so a switch that turns one look on but forgets to turn the other off
        // gives "both or neither" and fails either expectation.
        const bool on = Row(row).Find("On")->IsActiveSelf();
        const bool off = Row(row).Find("Off")->IsActiveSelf();
        return on && !off ? "on" : off && !on ? "off" : "both or neither";
    }
    const quill::Label& LabelAt(const std::string& path) const {
        return *Part(PopupType::MainScreenSettingsPopup, path)->GetComponent<quill::Label>();
    }

    SettingsUserState* settings = nullptr;
    std::optional<FlippingSettingsListener> listener;
};

// Music and notifications are turned off before opening, while sounds keep their default, so the
// rows must differ and cannot pass by all showing one look.
TEST_F(MainScreenSettingsPopupTest, TheViewShowsThePlayersFlagsIdAndVersion) {
    settings->MusicOn = false;
    settings->NotificationsOn = false;
    OpenAndSettle<MainScreenSettingsPopupData>(*listener);
    EXPECT_EQ(Look("MusicButton"), "off");
    EXPECT_EQ(Look("SoundsButton"), "on");
    EXPECT_EQ(Look("NotificationsButton"), "off");
    EXPECT_EQ(LabelAt("Rows/NotificationsButton/Label").Text(), "Notifications: Off");
    EXPECT_EQ(LabelAt("UserId").Text(), "User ID: p-1c9e");
    EXPECT_EQ(LabelAt("Version").Text(), "Version: " + engine->Options().version);
    // Opening alone makes one call, and showing the flags must not trigger any of the click
    // callbacks.
    EXPECT_EQ(listener->calls, std::vector<std::string>{"OnPopupOpen"});
    // The streamed message is evaluated only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainScreenSettingsPopupTest, TheNotificationsSwitchWorksOnlyOnceThePlatformAllowsNotifications) {
    struct Case {
        // Empty while the platform has given no status yet, which must block the switch just like
        // a refusal.
        std::optional<quill::NotificationPermission> permission;
        bool usable;
    };
    for (const Case& c : {Case{std::nullopt, false}, Case{quill::NotificationPermission::NotRequested, false},
                          Case{quill::NotificationPermission::Denied, false},
                          Case{quill::NotificationPermission::Allowed, true}}) {
        const std::string permission = c.permission ? quill::EnumName(*c.permission) : "none yet";
        notifications.permission = c.permission;
        listener->calls.clear();
        OpenAndSettle<MainScreenSettingsPopupData>(*listener);
        const quill::Label& label = LabelAt("Rows/NotificationsButton/Label");
        EXPECT_EQ(Row("NotificationsButton").GetComponent<quill::Button>()->IsInteractable(), c.usable)
            << permission;
        EXPECT_FLOAT_EQ(label.GetColor().a, c.usable ? 1.0f : 0.35f) << permission;
        EXPECT_EQ(label.Text(), "Notifications: On") << "the flag still shows: " << permission;

        // The tap is sent even when the button is disabled, to prove that it is ignored and not
        // merely drawn faint.
        Tap(Row("NotificationsButton"));
        // The flag starts as on. With Allowed the tap turns it off, so false is expected; with
        // Denied nothing happens and it stays true.
        EXPECT_EQ(settings->NotificationsOn, !c.usable) << permission;
        EXPECT_EQ(label.Text(), c.usable ? "Notifications: Off" : "Notifications: On") << permission;
        CloseAndSettle(PopupType::MainScreenSettingsPopup);
        // The Allowed case leaves the flag off, and every case expects to start from on, so
        // restoring it keeps the cases independent of their order.
        settings->NotificationsOn = true;
    }
}

TEST_F(MainScreenSettingsPopupTest, EachSwitchFlipsItsLookAtOnceAndTheOtherButtonsReachTheListener) {
    OpenAndSettle<MainScreenSettingsPopupData>(*listener);
    Tap(Row("MusicButton"));
    // Only the press and release frames of Tap have run, with no settling time between.
    EXPECT_EQ(Look("MusicButton"), "off") << "right after the click";
    EXPECT_EQ(Look("SoundsButton"), "on");
    Tap(Row("SoundsButton"));
    EXPECT_EQ(Look("SoundsButton"), "off");
    // A second tap on the same row checks that the switch also goes back, not just off.
    Tap(Row("MusicButton"));
    EXPECT_EQ(Look("MusicButton"), "on");
    Tap(*Part(PopupType::MainScreenSettingsPopup, "TermsButton"));
    Tap(*Part(PopupType::MainScreenSettingsPopup, "CloseButton"));
    // Each of the three switch taps is followed by a fresh OnPopupOpen, while the terms and close
    // buttons add only their own call: 1 + 3 × 2 + 2 gives the nine entries.
    EXPECT_EQ(listener->calls,
              (std::vector<std::string>{"OnPopupOpen", "OnMusicFlagClick", "OnPopupOpen", "OnSoundsFlagClick",
                                        "OnPopupOpen", "OnMusicFlagClick", "OnPopupOpen", "OnTermsAndPrivacy",
                                        "OnExitPopupClick"}));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace quillmoor
