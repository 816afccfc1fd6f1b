#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "master/shell/upperbars/IUpperBar.h"
#include "master/shell/upperbars/IUpperBarsManager.h"

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace quillmoor {

/// The master scene's upper bars manager: holds the life bar and the coins bar, in that order, under
/// one container object that it shows and hides.
class UpperBarsManager final : public quill::Component, public IUpperBarsManager {
public:
    struct Props {
        std::string barsContainer; // the object holding both bars, below this one; "" for this one
    };
    BOOST_DESCRIBE_CLASS(Props, (), (barsContainer), (), ())

    UpperBarsManager(quill::Node& node, quill::Injector& in)
        : Component(node), _lifeUpperBar(in), _coinsUpperBar(in), _log(in) {}
    void Configure(const Props& props) { _barsContainerPath = props.barsContainer; }

    void ToggleBars(bool show) override;
    void UpdateBars() override;
    QoA2BService::A2BTargetRef GetA2BTarget(UpperBarType type) const override;
    quill::Event<void(UpperBarType)>& OnBarClickedEvent() override { return _onBarClickedEvent; }

protected:
    /// Lists the bars as soon as the scene is built, so that they can be refreshed in its first frame.
    void Awake() override;
    void OnDestroy() override;

private:
    quill::Injected<ILifeUpperBar> _lifeUpperBar;
    quill::Injected<ICoinsUpperBar> _coinsUpperBar;
    quill::Injected<quill::Log> _log;
    std::string _barsContainerPath;
    std::vector<IUpperBar*> _bars; // objects of the same scene, which go with it
    std::vector<quill::Subscription> _relays;
    quill::Event<void(UpperBarType)> _onBarClickedEvent;
};

} // namespace quillmoor
