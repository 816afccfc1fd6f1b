#pragma once

#include "QoServices/QoPopupsService/PopupViewBase.h"
#include "core/InputLockService.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Button.h"
#include "master/shell/popups/PopupType.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quillmoor {

/// The base of every popup view of the game. From the start of its open animation until the end of
/// its close animation it holds a lock of every input tag but `POPUPS`; while either animation plays
/// it also holds a lock of every tag. The locks are guards, so a view destroyed mid-way gives them back.
template <class TData, class TListener>
class QuillmoorPopupPopupViewBase : public QoPopupsService::PopupViewTypedBase<PopupType, TData, TListener> {
public:
    using Base = QoPopupsService::PopupViewTypedBase<PopupType, TData, TListener>;

    QuillmoorPopupPopupViewBase(quill::Node& node, quill::Injector& in) : Base(node), _inputLockService(in) {}

protected:
    void LockTotalUserInput() override {
        _lockAll.emplace(*_inputLockService, _inputLockService->LockAllInputs());
    }
    void UnLockTotalUserInput() override { _lockAll.reset(); }
    void UnLockUserInputExceptOfPopup() override { _lockExceptPopups.reset(); }
    void LockUserInputExceptOfPopup() override {
        _lockExceptPopups.emplace(*_inputLockService,
                                  _inputLockService->LockAllExcept({InputLockTag::POPUPS}));
    }

    void OnDestroy() override {
        Base::OnDestroy();
        _lockAll.reset();
        _lockExceptPopups.reset();
    }

    /// The node at `path` below the view. An empty path names no part; a path that finds nothing is
    /// logged and reads as null, so a view whose template lacks a part still opens and closes.
    quill::Node* PartNode(const std::string& path) const {
        if (path.empty()) {
            return nullptr;
        }
        quill::Node* node = this->GetNode().Find(path);
        if (node == nullptr) {
            this->GetWorld().GetLog().Error("{} on {}: no node at \"{}\"", quill::EnumName(this->PopupType()),
                                            quill::NodePath(this->GetNode()), path);
        }
        return node;
    }

    /// The component on the part at `path`, logged when the part lacks it.
    template <class T>
    quill::ComponentRef<T> Part(const std::string& path) const {
        const quill::Node* node = PartNode(path);
        T* component = node != nullptr ? node->template GetComponent<T>() : nullptr;
        if (node != nullptr && component == nullptr) {
            this->GetWorld().GetLog().Error("{} on {}: no {} at \"{}\"", quill::EnumName(this->PopupType()),
                                            quill::NodePath(this->GetNode()), quill::TypeName<T>(), path);
        }
        return component;
    }

    /// Calls `operation` on the listener when the button is clicked, until `RemoveClickHandlers`. A
    /// listener whose scene has gone is not called.
    void AddClickHandler(const quill::ComponentRef<quill::Button>& button,
                         std::function<void(TListener&)> operation) {
        quill::Button* target = button.Get();
        if (target == nullptr) {
            return;
        }
        _clickHandlers.emplace_back(target->OnClick.connect([this, operation = std::move(operation)] {
            if (TListener* listener = this->PopupListener()) {
                operation(*listener);
            }
        }));
    }

    void RemoveClickHandlers() { _clickHandlers.clear(); }

private:
    quill::Injected<IInputLockService> _inputLockService;
    std::optional<ScopedInputLock> _lockAll;
    std::optional<ScopedInputLock> _lockExceptPopups;
    std::vector<quill::Subscription> _clickHandlers;
};

} // namespace quillmoor
