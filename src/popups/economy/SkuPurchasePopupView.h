#pragma once

#include "engine/ui/Label.h"
#include "master/playerdata/economy/AmountedSku.h"
#include "master/playerdata/economy/AmountedSkuElementView.h"
#include "master/playerdata/economy/ICoinsStoreService.h"
#include "master/playerdata/economy/SkusSpriteSettings.h"
#include "master/playerdata/economy/UserInventoryDataService.h"
#include "master/shell/popups/IPopupsService.h"
#include "popups/QuillmoorPopupPopupViewBase.h"

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

namespace quillmoor {

/// Opens the offer to buy a bundle of one item for coins.
class SkuPurchasePopupData final : public IPopupData {
public:
    SkuPurchasePopupData(AmountedSku sku, std::int32_t coinsPrice) : Sku(sku), CoinsPrice(coinsPrice) {}
    quillmoor::PopupType PopupType() const override { return PopupType::SkuPurchasePopup; }

    AmountedSku Sku;
    std::int32_t CoinsPrice = 0;
};

/// What the purchase offer's buttons do; the scene that makes the offer supplies it.
class SkuPurchasePopupListenerBase
    : public QoPopupsService::PopupListener<quillmoor::PopupType, SkuPurchasePopupData> {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::SkuPurchasePopup; }
    virtual void OnPopupOpen() = 0;
    virtual void OnPurchaseClicked() = 0;
    virtual void OnExitClick() = 0;
};

/// The purchase offer: the item's name, its picture with the amount, and the coin price on the buy button.
class SkuPurchasePopupView final
    : public QuillmoorPopupPopupViewBase<SkuPurchasePopupData, SkuPurchasePopupListenerBase> {
public:
    /// The unit written after an amount of unlimited-life minutes.
    static constexpr const char* MINUTES_UNIT_TEXT = "min";

    /// Paths below the view.
    struct Props : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
        std::string titleLabel = "Header/Title";
        std::string skuElement = "Sku";
        std::string priceLabel = "BuyButton/Price";
        std::string buyButton = "BuyButton";
        std::string closeButton = "CloseButton";
    };
    BOOST_DESCRIBE_CLASS(Props, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props),
                         (titleLabel, skuElement, priceLabel, buyButton, closeButton), (), ())

    SkuPurchasePopupView(quill::Node& node, quill::Injector& in)
        : QuillmoorPopupPopupViewBase(node, in), _inventory(in), _coinsStore(in), _skusSprites(in) {}
    void Configure(const Props& props);

    quillmoor::PopupType PopupType() const override { return PopupType::SkuPurchasePopup; }

protected:
    void Awake() override;
    void InitializeView() override;
    void RegisterListenerMethods() override;
    void UnregisterListenerMethods() override { RemoveClickHandlers(); }

private:
    quill::Injected<IUserInventoryDataProvider> _inventory;
    quill::Injected<ICoinsStoreService> _coinsStore;
    quill::Injected<SkusSpriteSettings> _skusSprites;
    Props _props;
    quill::ComponentRef<quill::Label> _titleLabel;
    quill::ComponentRef<AmountedSkuElementView> _skuElement;
    quill::ComponentRef<quill::Label> _priceLabel;
    quill::ComponentRef<quill::Button> _buyButton;
    quill::ComponentRef<quill::Button> _closeButton;
};

} // namespace quillmoor
