#pragma once

#include "commands/CommandAsync.h"
#include "core/TutorialType.h"
#include "engine/tasks/Waits.h"
#include "master/playerdata/analytics/IAnalyticsService.h"
#include "master/playerdata/userstate/TutorialUserState.h"
#include "tutorials/framework/ActiveTutorialGuard.h"
#include "tutorials/framework/TutorialActionsService.h"
#include "tutorials/framework/TutorialAnalyticsEvents.h"
#include "tutorials/framework/TutorialDataService.h"
#include "tutorials/overlay/ITutorialViewManager.h"
#include "tutorials/overlay/TutorialOverlayGuard.h"

#include <algorithm>

namespace quillmoor {

/// The base of every tutorial, `TCommand` being the tutorial itself: one tutorial plays at a time, and
/// each, once it is free to, asks whether it should play, announces itself, plays, is recorded once in
/// the player's finished list and announces its end. A tutorial names its type, its test and its steps.
///
/// A tutorial whose test waited asks again when another has taken the slot in the meantime, so that
/// tutorials never play over each other.
///
/// Its run holds the active-tutorial slot, and the overlay during the play step, through guards: when
/// the test or a step fails, or the scene that started the tutorial unloads and cancels it, the slot is
/// given back and the overlay cleared, and the tutorial is not recorded. Input locks a step takes are its
/// own to hold the same way (`ScopedInputLock`).
template <class TCommand>
class TutorialCommandBaseAsync : public Commands::CommandAsync<TCommand> {
public:
    explicit TutorialCommandBaseAsync(quill::Injector& in)
        : Commands::CommandAsync<TCommand>(in), TutorialState(in), _actions(in), _tutorialData(in),
          _analytics(in), _overlay(in) {}

    /// The common run; a tutorial only supplies the steps below.
    quill::Task<> ExecuteAsync() final;

    /// The player's tutorial section, for the tutorials' own tests.
    quill::Injected<TutorialUserState> TutorialState;

protected:
    /// Read afresh at each step of the run, so it must not change while the tutorial runs.
    virtual TutorialType GetTutorialType() const = 0;
    /// Whether the tutorial plays now; asked once the slot is free.
    virtual quill::Task<bool> ShouldPlayTutorial() = 0;
    /// The tutorial's own steps, while it holds the slot.
    virtual quill::Task<> PlayTutorial() = 0;
    /// What follows once the tutorial is recorded and the slot is free again; nothing by default.
    virtual quill::Task<> PostTutorialFinished() { return quill::CompletedTask(); }

    bool IsTutorialFinished(TutorialType tutorial) const {
        const auto& finished = TutorialState->FinishedTutorials;
        return std::find(finished.begin(), finished.end(), tutorial) != finished.end();
    }

private:
    bool IsThereActiveTutorial() const { return _tutorialData->ActiveTutorial() != TutorialType::NONE; }

    quill::Injected<ITutorialActionsService> _actions;
    quill::Injected<ITutorialServiceDataProvider> _tutorialData;
    quill::Injected<IAnalyticsService> _analytics;
    quill::Injected<ITutorialViewManager> _overlay;
};

template <class TCommand>
quill::Task<> TutorialCommandBaseAsync<TCommand>::ExecuteAsync() {
    while (true) {
        if (IsThereActiveTutorial()) {
            co_await quill::WaitUntil(
                [data = _tutorialData.Get()] { return data->ActiveTutorial() == TutorialType::NONE; });
        }
        if (!co_await ShouldPlayTutorial()) {
            co_return;
        }
        // A test that waits (for a move to end) may find the slot taken by then. Two tutorials at once
        // would both hold the input while one overlay shows only the later one, so this one asks again
        // once the slot is free.
        if (!IsThereActiveTutorial()) {
            break;
        }
    }
    _analytics->SendEvent(StartedTutorialAnalyticsEvent{GetTutorialType()});
    ActiveTutorialGuard slot{*_actions, *_tutorialData, GetTutorialType()};
    {
        TutorialOverlayGuard overlay{*_overlay};
        co_await PlayTutorial();
        overlay.Dismiss();
    }
    TutorialState->AddTutorialToFinishedList(GetTutorialType());
    TutorialState->Sync();
    _analytics->SendEvent(FinishedTutorialAnalyticsEvent{GetTutorialType()});
    slot.Release();
    co_await PostTutorialFinished();
}

} // namespace quillmoor
