/*
 * Shows one item bundle and its coin price, and passes the buy and close clicks to the listener.
 * Configure stores the paths and Awake resolves them before the data is written into the parts.
 * Each part is checked on its own, so a template lacking one still shows the rest.
 */
#include "popups/economy/SkuPurchasePopupView.h"

#include <fmt/format.h>

namespace quillmoor {

void SkuPurchasePopupView::Configure(const Props& props) {
    QuillmoorPopupPopupViewBase::Base::Configure(props);
    _props = props;
}

void SkuPurchasePopupView::Awake() {
    QuillmoorPopupPopupViewBase::Awake();
    _titleLabel = Part<quill::Label>(_props.titleLabel);
    _skuElement = Part<AmountedSkuElementView>(_props.skuElement);
    _priceLabel = Part<quill::Label>(_props.priceLabel);
    _buyButton = Part<quill::Button>(_props.buyButton);
    _closeButton = Part<quill::Button>(_props.closeButton);
}

void SkuPurchasePopupView::InitializeView() {
    const AmountedSku& sku = PopupData()->Sku;
    if (quill::Label* title = _titleLabel.Get()) {
        // The name takes two lookups: the inventory maps the item type to a purchase type, and the
        // store names that.
        title->SetText(_coinsStore->GetPurchaseName(_inventory->GetInternalPurchaseType(sku.SkuType)));
    }
    if (AmountedSkuElementView* element = _skuElement.Get()) {
        element->Setup(sku.Amount, _skusSprites->GetSprite(sku.SkuType),
                       sku.SkuType == SkuType::UNLIMITED_LIFE_MINUTES ? MINUTES_UNIT_TEXT : "");
        element->GetNode().SetActive(true);
    }
    if (quill::Label* price = _priceLabel.Get()) {
        // Plain digits without grouping: a price of 1500 reads "1500".
        price->SetText(fmt::format("{}", PopupData()->CoinsPrice));
    }
    if (SkuPurchasePopupListenerBase* listener = PopupListener()) {
        listener->OnPopupOpen();
    }
}

void SkuPurchasePopupView::RegisterListenerMethods() {
    AddClickHandler(_buyButton, [](SkuPurchasePopupListenerBase& listener) { listener.OnPurchaseClicked(); });
    AddClickHandler(_closeButton, [](SkuPurchasePopupListenerBase& listener) { listener.OnExitClick(); });
}

} // namespace quillmoor
