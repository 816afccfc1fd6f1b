#pragma once

#include "engine/ui/Label.h"
#include "master/playerdata/userstate/InventoryUserState.h"
#include "master/shell/upperbars/UpperBarBase.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// The coins bar: the player's coin balance, refreshed when asked.
class CoinsUpperBar final : public UpperBarBase<ICoinsUpperBar, UpperBarType::COINS> {
public:
    struct Props {
        std::string coinsAmountText; // paths below the bar; "" for the bar's own node
        std::string button;
        std::string a2BTarget;
    };
    BOOST_DESCRIBE_CLASS(Props, (), (coinsAmountText, button, a2BTarget), (), ())

    CoinsUpperBar(quill::Node& node, quill::Injector& in) : UpperBarBase(node), _inventoryUserState(in) {}
    void Configure(const Props& props);

    /// Shows the balance as a plain number: no grouping, "." before any decimals.
    void UpdateBar() override;

protected:
    void ResolveParts() override;

private:
    quill::Injected<InventoryUserState> _inventoryUserState;
    std::string _coinsAmountTextPath;
    quill::ComponentRef<quill::Label> _coinsAmountText;
};

} // namespace quillmoor
