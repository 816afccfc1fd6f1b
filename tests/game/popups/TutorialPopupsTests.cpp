/*
 * Opens the first-time popups and checks which variant they show, that their listeners hear the
 * opening and the close click, and how their close buttons behave under input locks. Most tests
 * use a listener that counts calls and closes its popup on the click, so a tap travels from the
 * button through the listener back to the service. The drag popup is also tested with the level's
 * own listener, under a lock of all inputs. Waiting matters throughout: a button is tapped either
 * in mid-opening on purpose or after the animation has had time to end.
 */
#include "PopupsFixture.h"
#include "engine/ui/Label.h"
#include "ingame/level/popups/TutorialPopupListeners.h"
#include "popups/tutorials/TutorialPopupsData.h"

#include <gtest/gtest.h>

namespace quillmoor::popups_testing {
namespace {

/// Counts the openings and close clicks of one first-time popup, and closes it on the click as the
/// level's listeners do.
template <class TBase>
class ClosingListener final : public TBase {
public:
    // The service is kept by pointer and not owned, so it must outlive the listener.
    explicit ClosingListener(IPopupsService& popups) : _popups(&popups) {}
    void OnPopupOpen() override { ++opened; }
    // The click is counted before the close is asked for. `this->` is needed: without it
    // `PopupType()` would name the enum and give its zero value, not the type that the template
    // base reports.
    void OnExitClick() override {
        ++exits;
        (void)_popups->ClosePopup(this->PopupType());
    }
    int opened = 0;
    int exits = 0;

private:
    IPopupsService* _popups;
};

class TutorialPopupsTest : public PopupsFixture {
protected:
    // Opens a popup and waits until it has settled, so that its buttons can be used and the next
    // popup can follow. A failed ASSERT leaves only this helper; the calling test goes on.
    template <class TListener>
    void Open(std::shared_ptr<IPopupData> data, TListener& listener) {
        // The type is read first because the data is moved away on the next line.
        const PopupType type = data->PopupType();
        auto opened = popups->OpenPopup(std::move(data), listener);
        RunFor(quill::Milliseconds{400});
        ASSERT_TRUE(opened.IsDone());
        // A missing view is not always accompanied by a logged error, so the message checks the
        // list before taking its first entry.
        ASSERT_NE(PopupNode(type), nullptr) << (errors.empty() ? "" : errors.front());
    }
    /// Presses and releases within one frame, so that a popup still growing cannot move the button away
    /// between the two.
    void QuickTap(const quill::Node& node) {
        std::array<glm::vec3, 4> corners{};
        node.GetComponent<quill::RectTransform>()->GetWorldCorners(corners);
        // The middle of two opposite corners is the centre of the node, here turned into screen
        // coordinates for the pointer.
        const glm::vec3 screen = PopupsCamera().WorldToScreenPoint((corners[0] + corners[2]) * 0.5f);
        Pointer(quill::InputEventType::PointerDown, {screen.x, screen.y});
        Pointer(quill::InputEventType::PointerUp, {screen.x, screen.y});
        Frame();
    }
    // A missing node fails the check and counts as hidden, so the caller can go on to the other
    // paths. A node under an inactive parent counts as hidden too.
    bool Shown(PopupType type, const std::string& path) const {
        const quill::Node* node = Part(type, path);
        EXPECT_NE(node, nullptr) << path;
        return node != nullptr && node->IsActiveInHierarchy();
    }
    /// Which of the named variants show: each variant is its picture, its sentence and its title.
    std::vector<std::string> ShownVariants(PopupType type, const std::vector<std::string>& variants) const {
        // The picture decides whether a variant counts as shown, and the other two nodes must
        // agree with it. For "Ice" these are "Picture/Ice", "IceSentence" and "Header/IceTitle".
        // The result keeps the order of `variants`.
        std::vector<std::string> shown;
        for (const std::string& variant : variants) {
            const bool picture = Shown(type, "Picture/" + variant);
            EXPECT_EQ(Shown(type, variant + "Sentence"), picture) << variant;
            EXPECT_EQ(Shown(type, "Header/" + variant + "Title"), picture) << variant;
            if (picture) {
                shown.push_back(variant);
            }
        }
        return shown;
    }
};

TEST_F(TutorialPopupsTest, ThePowerCharacterPopupShowsOnlyTheLevelsCharacter) {
    const std::vector<std::string> characters{"Fire", "Paint", "Ice"};
    // The names of the nodes differ from those of the enum: COLOR_DESTROYER shows "Paint" and
    // MISSILE shows "Ice". NONE shows no variant at all, and the check after the loop wants no
    // warning for it either.
    const struct {
        PcType pcType;
        std::vector<std::string> shown;
    } cases[] = {
        {PcType::FIRE, {"Fire"}},
        {PcType::COLOR_DESTROYER, {"Paint"}},
        {PcType::MISSILE, {"Ice"}},
        {PcType::NONE, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(quill::EnumName(c.pcType));
        // A new listener for each case starts its count at 0. It stays alive until the popup has
        // closed at the end of the round, which also clears the way for the next popup of the same
        // type.
        ClosingListener<PcFtTutorialPopupListenerBase> listener{*popups};
        Open(std::make_shared<PcFtTutorialPopupData>(c.pcType), listener);
        EXPECT_EQ(ShownVariants(PopupType::PcFtTutorialPopup, characters), c.shown);
        EXPECT_EQ(listener.opened, 1);
        // By now the opening has given the listener its data, with the character of this case in
        // it.
        ASSERT_EQ(listener.PopupData->PcType, c.pcType);
        CloseAndSettle(PopupType::PcFtTutorialPopup);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(TutorialPopupsTest, TheBoostPopupShowsOnlyTheGivenBoostAndItsAmount) {
    const std::vector<std::string> boosts{"Line", "Cell", "Column", "Fill"};
    // Each boost has its own amount, so a label left over from the case before would be noticed.
    // 12 covers two digits, and NONE with 0 must still write "0" while no variant shows.
    const struct {
        InGameBoostType boost;
        std::int32_t amount;
        std::vector<std::string> shown;
        const char* label;
    } cases[] = {
        {InGameBoostType::COLUMN_BOOST, 3, {"Column"}, "3"},
        {InGameBoostType::LINE_BOOST, 2, {"Line"}, "2"},
        {InGameBoostType::REMOVE_ONE_CELL_BOOST, 1, {"Cell"}, "1"},
        {InGameBoostType::FILL_POWER_UP_BOOST, 12, {"Fill"}, "12"},
        {InGameBoostType::NONE, 0, {}, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(quill::EnumName(c.boost));
        ClosingListener<InGameBoostFtTutorialPopupListenerBase> listener{*popups};
        Open(std::make_shared<InGameBoostFtTutorialPopupData>(c.boost, c.amount), listener);
        EXPECT_EQ(ShownVariants(PopupType::InGameBoostFtTutorialPopup, boosts), c.shown);
        EXPECT_EQ(Part(PopupType::InGameBoostFtTutorialPopup, "Picture/Amount/Value")
                      ->GetComponent<quill::Label>()
                      ->Text(),
                  c.label);
        EXPECT_EQ(listener.opened, 1);
        CloseAndSettle(PopupType::InGameBoostFtTutorialPopup);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(TutorialPopupsTest, EachPopupTellsItsListenerItOpenedAndItsCloseButtonClosesIt) {
    // The listeners are declared ahead of the checks and live to the end of the test, longer than
    // the popups that call them.
    ClosingListener<DragTutorialPopupListenerBase> drag{*popups};
    ClosingListener<PcFtTutorialPopupListenerBase> pc{*popups};
    ClosingListener<BombsCreationTutorialPopupListenerBase> bombs{*popups};
    ClosingListener<InGameBoostFtTutorialPopupListenerBase> boost{*popups};
    ClosingListener<LeafsMissionFtTutorialPopupListenerBase> leafs{*popups};
    // The listener parameter is `auto&` because each listener is a different type, and the counts
    // belong to `ClosingListener`, not to a shared base.
    const auto check = [this](std::shared_ptr<IPopupData> data, auto& listener) {
        const PopupType type = data->PopupType();
        SCOPED_TRACE(quill::EnumName(type));
        Open(std::move(data), listener);
        EXPECT_EQ(listener.opened, 1);
        Tap(*Part(type, "CloseButton"));
        RunFor(quill::Milliseconds{300});
        // Exactly one exit: the tap must not be reported twice while the popup closes.
        EXPECT_EQ(listener.exits, 1);
        EXPECT_FALSE(popups->IsPopupOpened(type));
    };
    check(std::make_shared<DragTutorialPopupData>(), drag);
    check(std::make_shared<PcFtTutorialPopupData>(PcType::FIRE), pc);
    check(std::make_shared<BombsCreationTutorialPopupData>(), bombs);
    check(std::make_shared<InGameBoostFtTutorialPopupData>(InGameBoostType::LINE_BOOST, 1), boost);
    check(std::make_shared<LeafsMissionFtTutorialPopupData>(), leafs);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(TutorialPopupsTest, TheDragPopupClosesUnderALockOfEveryTagButOnlyOnceItHasOpened) {
    // The drag tutorial holds every tag, popups included, until its popup has closed.
    const ScopedInputLock tutorial{*locks, locks->LockAllInputs()};
    // The level's own listener is used in place of `ClosingListener`, so the test covers what the
    // game does on the click.
    const std::shared_ptr<DragTutorialPopupListener> listener =
        master->GetContainer().Make<DragTutorialPopupListener>();
    auto opened = popups->OpenPopup(std::make_shared<DragTutorialPopupData>(), *listener);
    // One frame is enough for the view and its button to exist, but the popup is still opening.
    Frame();
    QuickTap(*Part(PopupType::DragTutorialPopup, "CloseButton"));
    // Long enough for a close that a tap had asked for to have followed the opening.
    RunFor(quill::Milliseconds{800});
    // The other tests allow 400 ms for an opening and 300 ms for a close. Together that is 700 ms,
    // so after 800 ms a close that had been put off would show.
    ASSERT_TRUE(opened.IsDone());
    EXPECT_TRUE(popups->IsPopupOpened(PopupType::DragTutorialPopup)) << "a tap while it opens does nothing";

    // The same button works now although every tag is still locked, so it was the opening that
    // held back the first tap, not the tutorial's lock.
    Tap(*Part(PopupType::DragTutorialPopup, "CloseButton"));
    RunFor(quill::Milliseconds{300});
    EXPECT_FALSE(popups->IsPopupOpened(PopupType::DragTutorialPopup));
    EXPECT_TRUE(locks->IsTagLocked(InputLockTag::POPUPS)) << "the tutorial's own lock stays";
    EXPECT_FALSE(IsButtonLive(MainScreenButton()));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(TutorialPopupsTest, TheOtherPopupsCloseButtonsKeepTheirPopupsLock) {
    ClosingListener<PcFtTutorialPopupListenerBase> pc{*popups};
    ClosingListener<BombsCreationTutorialPopupListenerBase> bombs{*popups};
    ClosingListener<InGameBoostFtTutorialPopupListenerBase> boost{*popups};
    ClosingListener<LeafsMissionFtTutorialPopupListenerBase> leafs{*popups};
    // The four popups stay open together. `Open` waits for each one to settle, so no opening
    // animation is left to lock the buttons when they are first checked.
    Open(std::make_shared<PcFtTutorialPopupData>(PcType::MISSILE), pc);
    Open(std::make_shared<BombsCreationTutorialPopupData>(), bombs);
    Open(std::make_shared<InGameBoostFtTutorialPopupData>(InGameBoostType::COLUMN_BOOST, 3), boost);
    Open(std::make_shared<LeafsMissionFtTutorialPopupData>(), leafs);
    const PopupType types[] = {PopupType::PcFtTutorialPopup, PopupType::BombsCreationTutorialPopup,
                               PopupType::InGameBoostFtTutorialPopup, PopupType::LeafsMissionFtTutorialPopup};
    for (const PopupType type : types) {
        EXPECT_TRUE(IsButtonLive(*Part(type, "CloseButton"))) << quill::EnumName(type);
    }
    {
        // The lock lasts for this block only. Unlike the drag popup's button, these four must go
        // dead under it, and come back once it is released.
        const ScopedInputLock all{*locks, locks->LockAllInputs()};
        for (const PopupType type : types) {
            EXPECT_FALSE(IsButtonLive(*Part(type, "CloseButton"))) << quill::EnumName(type);
        }
    }
    for (const PopupType type : types) {
        EXPECT_TRUE(IsButtonLive(*Part(type, "CloseButton"))) << quill::EnumName(type);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

} // namespace
} // namespace quillmoor::popups_testing
