#pragma once

#include "engine/ui/Label.h"
#include "master/playerdata/userstate/LifeUserState.h"
#include "master/shell/upperbars/UpperBarBase.h"

#include <boost/describe.hpp>
#include <chrono>
#include <string>

namespace quillmoor {

/// The life bar: the whole lives available and the time to the next one ("Full" when the lives are
/// full), or, while lives are unlimited, an infinity sign and the unlimited time left. It follows the
/// clock by refreshing itself every frame.
class LifeUpperBar final : public UpperBarBase<ILifeUpperBar, UpperBarType::LIFE> {
public:
    /// More whole lives than this leave nothing to wait for.
    static constexpr int LIVES_BELOW_FULL = 4;
    static constexpr const char* FULL_TEXT = "Full";

    struct Props {
        std::string lifeText; // the time or "Full"; paths below the bar, "" for the bar's own node
        std::string lifeCountText;
        std::string infinityIcon;
        std::string button;
        std::string a2BTarget;
    };
    BOOST_DESCRIBE_CLASS(Props, (), (lifeText, lifeCountText, infinityIcon, button, a2BTarget), (), ())

    LifeUpperBar(quill::Node& node, quill::Injector& in) : UpperBarBase(node), _lifeUserState(in) {}
    void Configure(const Props& props);

    void UpdateBar() override;

    /// Minutes within the hour and seconds, "mm:ss", each of two digits; whole hours and any fraction of
    /// a second are left out.
    static std::string FormatMinutesSeconds(std::chrono::system_clock::duration span);

protected:
    void ResolveParts() override;
    void Update() override { UpdateBar(); }

private:
    quill::Injected<LifeUserState> _lifeUserState;
    Props _paths;
    quill::ComponentRef<quill::Label> _lifeText;
    quill::ComponentRef<quill::Label> _lifeCountText;
    quill::NodeRef _infinityIcon;
};

} // namespace quillmoor
