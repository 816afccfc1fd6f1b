#pragma once

#include "QoServices/QoA2BService/A2BService.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "master/shell/upperbars/IUpperBar.h"

#include <string>

namespace quillmoor {

/// What both upper bars share: the button whose clicks the bar raises as its own type, the target
/// below it that flying rewards land on, and finding its parts by their paths below its object.
template <class TInterface, UpperBarType TYPE>
class UpperBarBase : public quill::Component, public TInterface {
public:
    QoA2BService::A2BTargetRef A2BTarget() const override {
        QoA2BService::A2BTargetView* target = Below<QoA2BService::A2BTargetView>(_a2BTargetPath);
        return target != nullptr ? QoA2BService::A2BTargetRef{*target} : QoA2BService::A2BTargetRef{};
    }
    UpperBarType BarType() const override { return TYPE; }
    quill::Event<void(UpperBarType)>& OnClickEvent() override { return _onClickEvent; }

protected:
    explicit UpperBarBase(quill::Node& node) : Component(node) {}

    void SetParts(std::string buttonPath, std::string a2BTargetPath) {
        _buttonPath = std::move(buttonPath);
        _a2BTargetPath = std::move(a2BTargetPath);
    }

    /// Takes hold of the bar's own parts; runs once, when the bar wakes or is first updated, whichever
    /// comes first, since a hidden bar may be asked to update before it has ever woken.
    virtual void ResolveParts() = 0;
    void EnsureParts() {
        if (!_partsResolved) {
            _partsResolved = true;
            ResolveParts();
        }
    }

    /// The component on the node at `path` below the bar ("" for the bar's own node), or null.
    template <class T>
    T* Below(const std::string& path) const {
        const quill::Node* node = path.empty() ? &GetNode() : GetNode().Find(path);
        return node != nullptr ? node->GetComponent<T>() : nullptr;
    }
    /// As `Below`, for a part the bar cannot do without: a missing one is an authoring error.
    template <class T>
    T* Part(const std::string& path) const {
        T* found = Below<T>(path);
        if (found == nullptr) {
            GetWorld().GetLog().Error("{} on {}: no {} at \"{}\"", quill::TypeName<TInterface>(),
                                      GetNode().Name(), quill::TypeName<T>(), path);
        }
        return found;
    }

    void Awake() override { EnsureParts(); }
    void Start() override {
        if (quill::Button* button = Part<quill::Button>(_buttonPath)) {
            _onButtonClick = button->OnClick.connect([this] { _onClickEvent(TYPE); });
        }
    }
    void OnDestroy() override { _onButtonClick.disconnect(); }

private:
    std::string _buttonPath;
    std::string _a2BTargetPath;
    bool _partsResolved = false;
    quill::Event<void(UpperBarType)> _onClickEvent;
    quill::Subscription _onButtonClick;
};

} // namespace quillmoor
