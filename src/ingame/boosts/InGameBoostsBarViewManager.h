/*
 * Declares the bar component, which holds references to its buttons' views and serves the bar
 * interface by boost type.
 */
#pragma once

#include "engine/core/Log.h"
#include "ingame/boosts/IInGameBoostsViews.h"
#include "ingame/boosts/InGameBoostButtonView.h"

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace quillmoor {

/// The bar of the four boost buttons under the board.
class InGameBoostsBarViewManager final : public quill::Component, public IInGameBoostsBarViewManager {
public:
    struct Props {
        std::vector<std::string> buttons; // paths below this object of the buttons' views
    };
    BOOST_DESCRIBE_CLASS(Props, (), (buttons), (), ())

    explicit InGameBoostsBarViewManager(quill::Node& node) : Component(node) {}
    // Has to come before `Awake`, which reads the paths once; later props would not rebuild the
    // button list.
    void Configure(const Props& props) { _props = props; }

    void UpdateBoostsBarView() override;
    void UpdateBoostButton(InGameBoostType boost) override;
    quill::RectTransform* GetRectFormMask(InGameBoostType boost) override;
    std::optional<QoA2BService::A2BTargetRef> GetA2BTargetPosition(InGameBoostType boost) override;

protected:
    void Awake() override;

private:
    InGameBoostButtonView* Find(InGameBoostType boost) const;
    void LogMissing(InGameBoostType boost) const;

    Props _props;
    // Empty until `Awake`, so lookups before it find nothing. Keeps the order of `Props::buttons`,
    // less the paths that gave no button.
    std::vector<quill::ComponentRef<InGameBoostButtonView>> _buttons;
};

} // namespace quillmoor
