#pragma once

#include "engine/ui/Label.h"
#include "master/playerdata/economy/AmountedSku.h"
#include "master/shell/popups/IPopupsService.h"
#include "popups/QuillmoorPopupPopupViewBase.h"

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace quillmoor {

/// Opens the win popup with the level's rewards.
class WinLevelPopupData final : public IPopupData {
public:
    WinLevelPopupData(std::vector<AmountedSku> reward, std::int32_t levelNumber)
        : Reward(std::move(reward)), LevelNumber(levelNumber) {}
    quillmoor::PopupType PopupType() const override { return PopupType::WinLevelPopup; }

    const std::vector<AmountedSku> Reward;
    const std::int32_t LevelNumber;
};

/// What the win popup does on opening and on its close button; the level supplies it.
class WinLevelPopupListenerBase
    : public QoPopupsService::PopupListener<quillmoor::PopupType, WinLevelPopupData> {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::WinLevelPopup; }
    virtual void OnPopupOpen() = 0;
    virtual void OnExitClick() = 0;
};

/// The popup of a won level: its stars, and the coins won counted up from nothing.
class WinLevelPopupView final
    : public QuillmoorPopupPopupViewBase<WinLevelPopupData, WinLevelPopupListenerBase> {
public:
    static constexpr float COINS_TEXT_ANIMATION_DURATION_SECONDS = 0.8f;
    /// The count waits for the popup to have grown in, in milliseconds of game time.
    static constexpr int COINS_TEXT_ANIMATION_DELAY_MS = 350;

    /// Paths below the view.
    struct Props : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
        std::string coinsLabel = "Coins/Amount";
        std::string xButton = "CloseButton";
    };
    BOOST_DESCRIBE_CLASS(Props, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props),
                         (coinsLabel, xButton), (), ())

    using QuillmoorPopupPopupViewBase::QuillmoorPopupPopupViewBase;
    void Configure(const Props& props);

    quillmoor::PopupType PopupType() const override { return PopupType::WinLevelPopup; }

protected:
    void Awake() override;
    void InitializeView() override;
    void RegisterListenerMethods() override;
    void UnregisterListenerMethods() override { RemoveClickHandlers(); }

private:
    static quill::Task<> CountCoins(quill::ComponentRef<quill::Label> label, std::int32_t amount);

    Props _props;
    quill::ComponentRef<quill::Label> _coinsLabel;
    quill::ComponentRef<quill::Button> _xButton;
};

} // namespace quillmoor
