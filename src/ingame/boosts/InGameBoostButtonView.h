#pragma once

#include "QoServices/QoA2BService/A2BService.h"
#include "engine/animation/TweenRunner.h"
#include "engine/injection/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ingame/boosts/HandleInGameBoostButtonClicked.h"
#include "ingame/boosts/IInGameBoostsDataProvider.h"

#include <boost/describe.hpp>
#include <optional>
#include <string>

namespace quillmoor {

/// One boost's button: a padlock until the boost unlocks, then the boost with its stock on a badge, or
/// a "+" that offers to buy more once the stock is spent.
class InGameBoostButtonView final : public quill::Component {
public:
    /// How far the stock badge swells when its number changes.
    static constexpr float STOCK_PUNCH_SCALE = 1.35f;
    static constexpr float STOCK_PUNCH_SECONDS = 0.24f;

    struct Props {
        InGameBoostType boostType = InGameBoostType::NONE;
        // Paths below this object. A locked boost's tap only presses its button.
        std::string lockedContainer;
        std::string unlockedButton;
        std::string unlockedContainer;
        std::string stockText;
        std::string stockContainer;
        std::string plusContainer;
        std::string maskRect;  // stays bright over the dimmed screen while this boost waits
        std::string a2BTarget; // where bought boosts land
    };
    BOOST_DESCRIBE_CLASS(Props, (),
                         (boostType, lockedContainer, unlockedButton, unlockedContainer, stockText,
                          stockContainer, plusContainer, maskRect, a2BTarget),
                         (), ())

    InGameBoostButtonView(quill::Node& node, quill::Injector& in)
        : Component(node), _boosts(in), _clicked(in), _tweens(in) {}
    void Configure(const Props& props) { _props = props; }

    InGameBoostType BoostType() const { return _props.boostType; }
    std::optional<QoA2BService::A2BTargetRef> A2BTargetPosition() const;
    quill::RectTransform* RectTransform() const;

    /// Shows the boost as locked, stocked or empty, as the player's data now stand.
    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    quill::Node* Part(const std::string& path) const;
    void OnUnlockedClick();
    void PunchStock();

    Props _props;
    quill::Injected<IInGameBoostsDataProvider> _boosts;
    quill::Injected<HandleInGameBoostButtonClicked::Factory> _clicked;
    quill::Injected<quill::TweenRunner> _tweens;
    quill::ComponentRef<quill::Button> _unlockedButton;
    quill::NodeRef _lockedContainer;
    quill::NodeRef _unlockedContainer;
    quill::ComponentRef<quill::Label> _stockText;
    quill::NodeRef _stockContainer;
    quill::NodeRef _plusContainer;
    quill::ComponentRef<quill::RectTransform> _maskRect;
    quill::ComponentRef<QoA2BService::A2BTargetView> _a2BTarget;
    quill::Subscription _unlockedClick;
    std::optional<std::int32_t> _shownStock;
    quill::Tween _stockPunch;
};

} // namespace quillmoor
