#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// One item in a popup's list: its picture and its amount, with an optional smaller unit after it.
class AmountedSkuElementView : public quill::Component {
public:
    /// The unit's text size, in canvas units.
    static constexpr const char* UNIT_TEXT_SIZE_TAG = "<size=80>"; // the unit, smaller than the amount

    struct Props {
        std::string amountText; // path below this node of the amount's label
        std::string image;      // path below this node of the item's image
    };
    BOOST_DESCRIBE_CLASS(Props, (), (amountText, image), (), ())

    explicit AmountedSkuElementView(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) { _props = props; }

    /// Shows the amount with at most one decimal, the unit after it when it has one, and the sprite.
    void Setup(float amount, const quill::Sprite* sprite, const std::string& unitText);

    /// The amount as "0.#" writes it: rounded to one decimal, halves away from zero, no trailing zero.
    static std::string FormatAmount(float amount);

protected:
    void Awake() override;

private:
    Props _props;
    quill::ComponentRef<quill::Label> _amountText;
    quill::ComponentRef<quill::UiImage> _image;
};

} // namespace quillmoor
