#pragma once

#include "popups/level/LostLevelPopupView.h"
#include "popups/level/PauseLevelPopupView.h"
#include "popups/level/QuitLevelConfirmationPopupView.h"
#include "popups/level/StartLevelPopupView.h"
#include "popups/level/WinLevelPopupView.h"

namespace quillmoor {

// The in-game scene's listeners of the level popups, each one service of the in-game container. A
// popup is opened with the listener itself, so each interface is its popup's listener base.

/// The start-level popup opened in a level, for a new attempt.
class IInGameStartLevelPopupListener : public StartLevelPopupListenerBase {};
/// Credits the win when the win popup opens, and leaves for the main screen.
class IWinLevelPopupListener : public WinLevelPopupListenerBase {};
/// Plays again, or buys the offer to keep playing.
class ILostLevelPopupListener : public LostLevelPopupListenerBase {};
/// Holds the level while the pause popup is open.
class IPauseLevelPopupListener : public PauseLevelPopupListenerBase {};
/// Holds the level while the quit confirmation is open, and ends it as quit.
class IQuitLevelConfirmationPopupListener : public QuitLevelConfirmationPopupListenerBase {};

} // namespace quillmoor
