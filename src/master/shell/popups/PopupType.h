#pragma once

#include <boost/describe.hpp>
#include <cstdint>

namespace quillmoor {

/// The game's popups. Each popup's template is the content template named exactly like its value, so
/// the values keep their spelling ("QuiteLevelConfirmationPopup" included).
enum class PopupType : std::int32_t {
    None = 0,
    StartLevelPopup = 1,
    LostLevelPopup = 2,
    WinLevelPopup = 3,
    PauseLevelPopup = 4,
    QuiteLevelConfirmationPopup = 5,
    MainScreenSettingsPopup = 6,
    GiftPopup = 7,
    ForceUpdatePopup = 8,
    OutOfContentPopup = 9,
    NoCoinsPopup = 10,
    StoreComingSoonPopup = 11,
    GdprPopup = 12,
    DragTutorialPopup = 13,
    PcFtTutorialPopup = 14,
    BombsCreationTutorialPopup = 15,
    InGameBoostFtTutorialPopup = 16,
    SkuPurchasePopup = 17,
    LeafsMissionFtTutorialPopup = 18,
};
BOOST_DESCRIBE_ENUM(PopupType, None, StartLevelPopup, LostLevelPopup, WinLevelPopup, PauseLevelPopup,
                    QuiteLevelConfirmationPopup, MainScreenSettingsPopup, GiftPopup, ForceUpdatePopup,
                    OutOfContentPopup, NoCoinsPopup, StoreComingSoonPopup, GdprPopup, DragTutorialPopup,
                    PcFtTutorialPopup, BombsCreationTutorialPopup, InGameBoostFtTutorialPopup,
                    SkuPurchasePopup, LeafsMissionFtTutorialPopup)

} // namespace quillmoor
