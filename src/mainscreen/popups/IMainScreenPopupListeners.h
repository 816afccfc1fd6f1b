#pragma once

#include "popups/economy/GiftPopupView.h"
#include "popups/economy/OutOfContentPopupView.h"
#include "popups/level/StartLevelPopupView.h"
#include "popups/settings/MainScreenSettingsPopupView.h"

namespace quillmoor {

// The main screen's listeners of the popups it opens, each one service of the main screen's container. A
// popup is opened with the listener itself, so each interface is its popup's listener base.

/// Starts a level from the main screen, or refills the lives for coins first.
class IMainScreenStartLevelPopupListener : public StartLevelPopupListenerBase {};
/// Switches the player's sound, music and reminder flags and opens the legal pages.
class IMainScreenSettingsPopupListener : public MainScreenSettingsPopupListenerBase {};
/// Keeps an episode gift on screen for a moment before it may be closed.
class IGiftPopupListener : public GiftPopupListenerBase {};
/// Closes the notice that every level has been played, or opens the store page for an update.
class IOutOfContentPopupListener : public OutOfContentPopupListenerBase {};

} // namespace quillmoor
