/*
 * Fills one list element's label and picture from an amount, a unit and a sprite. Awake finds both
 * components by the configured paths and keeps references to them, so Configure has to run before
 * it. Setup writes through each reference on its own: when one is missing, the other part is still
 * shown.
 */
#include "master/playerdata/economy/AmountedSkuElementView.h"

#include "engine/scene/World.h"

#include <cmath>

#include <fmt/format.h>

namespace quillmoor {

namespace {
constexpr double TENTHS_PER_UNIT = 10.0;

template <class T>
T* FindBelow(const quill::Component& owner, const std::string& path, const char* field) {
    // An empty path stands for the component's own node, not for a missing setting.
    const quill::Node* node = path.empty() ? &owner.GetNode() : owner.GetNode().Find(path);
    T* found = node != nullptr ? node->GetComponent<T>() : nullptr;
    if (found == nullptr) {
        owner.GetWorld().GetLog().Error("AmountedSkuElementView on {}: {} \"{}\" names no {}",
                                        owner.GetNode().Name(), field, path, quill::TypeName<T>());
    }
    return found;
}
} // namespace

void AmountedSkuElementView::Awake() {
    _amountText = FindBelow<quill::Label>(*this, _props.amountText, "amountText");
    _image = FindBelow<quill::UiImage>(*this, _props.image, "image");
}

std::string AmountedSkuElementView::FormatAmount(float amount) {
    // Rounding to whole tenths before the split lets a carry reach the whole part: 2.96 becomes 30
    // tenths and reads "3".
    const double tenths = std::round(static_cast<double>(amount) * TENTHS_PER_UNIT);
    const auto whole = static_cast<long long>(tenths / TENTHS_PER_UNIT);
    const auto decimal = static_cast<long long>(std::fabs(std::fmod(tenths, TENTHS_PER_UNIT)));
    // An integer zero has no sign, so -0.3 gets its minus here, while -1.3 already carries it in
    // the whole part -1.
    const char* sign = tenths < 0.0 && whole == 0 ? "-" : "";
    return decimal == 0 ? fmt::format("{}{}", sign, whole) : fmt::format("{}{}.{}", sign, whole, decimal);
}

void AmountedSkuElementView::Setup(float amount, const quill::Sprite* sprite, const std::string& unitText) {
    if (quill::Label* label = _amountText.Get()) {
        std::string text = FormatAmount(amount);
        if (!unitText.empty()) {
            text += UNIT_TEXT_SIZE_TAG + unitText + "</size>";
        }
        label->SetText(std::move(text));
    }
    if (quill::UiImage* image = _image.Get()) {
        image->SetSprite(sprite != nullptr ? sprite->name : std::string{});
    }
}

} // namespace quillmoor
