/*
 * Drives a popup view from binding to closing. The typed class checks and stores the data and
 * listener, then calls the base Initialize, which runs the derived view's hooks. AnimateOpen and
 * AnimateClose return coroutines that take locks, play a clip and give locks back. One lock pair
 * spans only the animation, while the other is taken on opening and given back at the end of
 * closing, so each open needs a matching close.
 */
#pragma once

#include "QoServices/QoCore/AnimationsAsyncUtils.h"
#include "QoServices/QoPopupsService/PopupContracts.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/content/Record.h"
#include "engine/injection/Container.h"
#include "engine/scene/World.h"

#include <boost/core/demangle.hpp>
#include <string>

namespace QoPopupsService {

/// The base of every popup view: binds the view to its data and listener, and plays its open and
/// close clips around the four input-lock hooks.
template <class TType>
class PopupViewBase : public quill::Component, public IPopupView<TType> {
public:
    struct Props {
        std::string openCloseAnimation; // the node, under this one, with the clips; "" for this node
        std::string openAnimationClipName = "OpenPopupAnimation";
        std::string closeAnimationClipName = "ClosePopupAnimation";
    };
    BOOST_DESCRIBE_CLASS(Props, (), (openCloseAnimation, openAnimationClipName, closeAnimationClipName), (),
                         ())

    explicit PopupViewBase(quill::Node& node) : Component(node) {}
    void Configure(const Props& props) {
        // Awake reads this path, so Configure has to run before it for the setting to count.
        _animationPath = props.openCloseAnimation;
        _openAnimationClipName = props.openAnimationClipName;
        _closeAnimationClipName = props.closeAnimationClipName;
    }

    virtual TType PopupType() const = 0;
    virtual const std::string& OpenAnimationClipName() const { return _openAnimationClipName; }
    virtual void SetOpenAnimationClipName(std::string name) { _openAnimationClipName = std::move(name); }
    virtual const std::string& CloseAnimationClipName() const { return _closeAnimationClipName; }
    virtual void SetCloseAnimationClipName(std::string name) { _closeAnimationClipName = std::move(name); }

    void Initialize(std::shared_ptr<IPopupData<TType>> data, IPopupListener<TType>& listener) override {
        (void)data;
        (void)listener;
        // Both arguments go unused here because PopupViewTypedBase has stored them by now, so the
        // hooks can read PopupData() and PopupListener().
        RegisterListenerMethods();
        InitializeView();
    }

    quill::Task<> AnimateOpen(bool immediate) override { return Open(this, immediate); }
    quill::Task<> AnimateClose(bool immediate) override { return Close(this, immediate); }

protected:
    virtual void InitializeView() = 0;
    virtual void RegisterListenerMethods() = 0;
    virtual void UnregisterListenerMethods() = 0;
    virtual void LockTotalUserInput() = 0;
    virtual void UnLockTotalUserInput() = 0;
    virtual void UnLockUserInputExceptOfPopup() = 0;
    virtual void LockUserInputExceptOfPopup() = 0;

    void Awake() override {
        // A path that matches no node, or a node without the component, leaves the reference
        // empty, and PlayClip allows for that.
        quill::Node* node = _animationPath.empty() ? &GetNode() : GetNode().Find(_animationPath);
        _openCloseAnimation = node != nullptr ? node->GetComponent<quill::ClipAnimation>() : nullptr;
    }
    // This also runs for a view whose Initialize turned its data or listener down, so an override
    // must cope with nothing registered and a null PopupListener().
    void OnDestroy() override { UnregisterListenerMethods(); }

    /// Plays a clip and waits for it; immediately, it only poses the clip's end.
    quill::Task<> AnimateClip(std::string clipName, bool immediate) {
        return PlayClip(_openCloseAnimation, std::move(clipName), immediate);
    }

private:
    // The reference and the name are taken by value, so the suspended coroutine owns its copies.
    static quill::Task<> PlayClip(quill::ComponentRef<quill::ClipAnimation> animation, std::string clipName,
                                  bool immediate) {
        quill::ClipAnimation* player = animation.Get();
        if (player != nullptr && player->HasClip(clipName)) {
            // Sampling at the clip's full length gives the end pose without waiting: a clip of 0.5
            // seconds is sampled at 0.5. Without a player or the clip, even an immediate call goes
            // on to PlayAsync.
            if (immediate) {
                player->Sample(clipName, player->Length(clipName));
                co_return;
            }
            // Puts the view in the clip's first pose before playback is started.
            player->Sample(clipName, 0.0f);
        }
        co_await QoCore::AnimationsAsyncUtils::PlayAsync(animation, clipName);
    }

    static quill::Task<> Open(PopupViewBase* self, bool immediate) {
        // This lock outlasts the coroutine: it stays while the popup is open, and Close gives it
        // back. The total lock covers just the opening clip.
        self->LockUserInputExceptOfPopup();
        self->LockTotalUserInput();
        co_await self->AnimateClip(self->OpenAnimationClipName(), immediate);
        self->UnLockTotalUserInput();
    }

    static quill::Task<> Close(PopupViewBase* self, bool immediate) {
        self->LockTotalUserInput();
        co_await self->AnimateClip(self->CloseAnimationClipName(), immediate);
        // The total lock goes first, and the lock on everything except the popup goes last, which
        // ends what Open began.
        self->UnLockTotalUserInput();
        self->UnLockUserInputExceptOfPopup();
    }

    std::string _animationPath;
    std::string _openAnimationClipName = "OpenPopupAnimation";
    std::string _closeAnimationClipName = "ClosePopupAnimation";
    quill::ComponentRef<quill::ClipAnimation> _openCloseAnimation;
};

/// A popup view over its own data and listener types. A data object or listener of another type is
/// logged and leaves the view as authored, with buttons that do nothing; it still opens and closes.
template <class TType, class TData, class TListener>
class PopupViewTypedBase : public PopupViewBase<TType> {
public:
    using PopupViewBase<TType>::PopupViewBase;

    void Initialize(std::shared_ptr<IPopupData<TType>> data, IPopupListener<TType>& listener) override {
        quill::Log& log = this->GetWorld().GetLog();
        // The cast shares ownership with `data`, so the view keeps the data alive after the caller
        // lets go.
        auto typed = std::dynamic_pointer_cast<TData>(data);
        if (!typed) {
            log.Error("popupData type: {} is different from {}", quill::EnumName(data->PopupType()),
                      boost::core::demangle(typeid(TData).name()));
            return;
        }
        auto* typedListener = dynamic_cast<TListener*>(&listener);
        if (typedListener == nullptr) {
            log.Error("popupListener type: {} is different from {}", quill::EnumName(listener.PopupType()),
                      boost::core::demangle(typeid(TListener).name()));
            return;
        }
        _popupData = std::move(typed);
        _listener = typedListener;
        _listenerAlive = typedListener->Alive();
        // The listener must have the data before the base Initialize runs, since the hooks called
        // there may already use it. View and listener share one object, so a change made by either
        // is seen by both.
        typedListener->PopupData = _popupData;
        PopupViewBase<TType>::Initialize(_popupData, listener);
    }

    const std::shared_ptr<TData>& PopupData() const { return _popupData; }
    /// The listener, or null when none was accepted or its scene has gone.
    TListener* PopupListener() const { return _listenerAlive.expired() ? nullptr : _listener; }

private:
    std::shared_ptr<TData> _popupData;
    TListener* _listener = nullptr;
    // A default weak pointer counts as expired, so PopupListener() gives null until Initialize has
    // accepted a listener. The raw pointer must be read only through that check.
    std::weak_ptr<const void> _listenerAlive;
};

} // namespace QoPopupsService
