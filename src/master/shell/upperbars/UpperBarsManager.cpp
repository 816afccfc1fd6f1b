/*
 * Gathers the life and coins bars into one list on waking and then treats them alike: their clicks
 * leave through a single event, a refresh reaches both, and a reward target is looked up by bar
 * type.
 */
#include "master/shell/upperbars/UpperBarsManager.h"

#include "engine/content/Record.h"
#include "engine/scene/Node.h"

namespace quillmoor {

// Until this has run the list is empty, so UpdateBars does nothing and GetA2BTarget logs an error
// and returns an empty target.
void UpperBarsManager::Awake() {
    _bars = {_lifeUpperBar.Get(), _coinsUpperBar.Get()};
    for (IUpperBar* bar : _bars) {
        _relays.emplace_back(
            bar->OnClickEvent().connect([this](UpperBarType type) { _onBarClickedEvent(type); }));
    }
}

void UpperBarsManager::OnDestroy() {
    _relays.clear();
}

void UpperBarsManager::ToggleBars(bool show) {
    quill::Node* container = _barsContainerPath.empty() ? &GetNode() : GetNode().Find(_barsContainerPath);
    if (container == nullptr) {
        _log->Error("UpperBarsManager on {}: no bars container at \"{}\"", GetNode().Name(),
                    _barsContainerPath);
        return;
    }
    container->SetActive(show);
}

void UpperBarsManager::UpdateBars() {
    for (IUpperBar* bar : _bars) {
        bar->UpdateBar();
    }
}

QoA2BService::A2BTargetRef UpperBarsManager::GetA2BTarget(UpperBarType type) const {
    for (const IUpperBar* bar : _bars) {
        if (bar->BarType() == type) {
            return bar->A2BTarget();
        }
    }
    _log->Error("Couldn't find upper bar with type: {}", quill::EnumName(type));
    return {};
}

} // namespace quillmoor
