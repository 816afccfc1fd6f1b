#pragma once

#include "QoServices/QoPopupsService/PopupContracts.h"
#include "engine/content/Record.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/injection/Hooks.h"
#include "engine/scene/World.h"
#include "engine/tasks/TaskScope.h"

#include <map>
#include <optional>
#include <vector>

namespace QoPopupsService {

/// Opens one popup per type from its data and listener, animates it open and closed, and destroys it
/// when closed. Opens and closes run in the service's own scope, so they finish even when their caller
/// is gone; what they hand back can be awaited.
template <class T>
class IPopupsService {
public:
    virtual ~IPopupsService() = default;

    /// Raised before the view exists.
    virtual quill::Event<void(T)>& OnPopupOpen() = 0;
    /// Raised after the view is gone, and also for an open that could make no view.
    virtual quill::Event<void(T)>& OnPopupClosed() = 0;
    virtual void Initialize(std::optional<PopupServiceSetupData> setupData) = 0;
    virtual bool IsPopupOpened(T type) const = 0;
    /// Done when the open animation has ended.
    virtual quill::TaskHandle<> OpenPopup(std::shared_ptr<IPopupData<T>> data,
                                          IPopupListener<T>& listener) = 0;
    /// Done when the view is destroyed; a close of a popup that is closing already waits for that close.
    virtual quill::TaskHandle<> ClosePopup(T type) = 0;
    virtual std::vector<T> GetAllActivePopups() const = 0;
    virtual bool IsAnyPopupOpen() const = 0;
};

template <class T>
class PopupsService : public IPopupsService<T>, public quill::ITickable {
public:
    explicit PopupsService(quill::Injector& container)
        : _container(container), _log(container), _world(container) {}

    quill::Event<void(T)>& OnPopupOpen() override { return _onPopupOpen; }
    quill::Event<void(T)>& OnPopupClosed() override { return _onPopupClosed; }

    void Initialize(std::optional<PopupServiceSetupData> setupData) override {
        if (!setupData) {
            _log->Error("PopupsService setup data is null. cannot initialize");
            return;
        }
        _setupData = std::move(setupData);
    }

    bool IsPopupOpened(T type) const override { return _activePopups.contains(type); }

    quill::TaskHandle<> OpenPopup(std::shared_ptr<IPopupData<T>> data, IPopupListener<T>& listener) override {
        return _scope.Run(OpenPopupAsync(this, std::move(data), ListenerRef<T>{listener}));
    }

    quill::TaskHandle<> ClosePopup(T type) override {
        const auto found = _activePopups.find(type);
        if (found != _activePopups.end() && found->second.closing.IsValid()) {
            return found->second.closing;
        }
        auto close = _scope.Run(ClosePopupAsync(this, type));
        if (const auto open = _activePopups.find(type); open != _activePopups.end() && !close.IsDone()) {
            open->second.closing = close;
        }
        return close;
    }

    std::vector<T> GetAllActivePopups() const override {
        std::vector<T> types;
        for (const auto& [type, popup] : _activePopups) {
            types.push_back(type);
        }
        return types;
    }

    bool IsAnyPopupOpen() const override { return !_activePopups.empty(); }

    /// Closes popups whose listener has gone with its scene, and forgets views destroyed from outside.
    void Tick() override {
        for (const auto& [type, popup] : std::map<T, ActivePopup>{_activePopups}) {
            if (!popup.node) {
                _activePopups.erase(type);
                _onPopupClosed(type);
            } else if (popup.listener.IsGone() && !popup.closing.IsValid()) {
                (void)ClosePopup(type);
            }
        }
    }

protected:
    struct ActivePopup {
        quill::NodeRef node;
        IPopupView<T>* view = nullptr;
        ListenerRef<T> listener;
        quill::TaskHandle<> opening;
        quill::TaskHandle<> closing;
    };

    static quill::Task<> OpenPopupAsync(PopupsService* self, std::shared_ptr<IPopupData<T>> data,
                                        ListenerRef<T> listener) {
        const T type = data->PopupType();
        if (self->IsPopupOpened(type)) {
            self->_log->Warning("Cannot open popup {}. The popup is already opened", quill::EnumName(type));
            co_return;
        }
        self->_onPopupOpen(type);
        quill::Node* node = self->MakeView(type);
        IPopupView<T>* view = node != nullptr ? node->GetComponent<IPopupView<T>>() : nullptr;
        if (view == nullptr) {
            if (node != nullptr) {
                self->_log->Error("Cannot clone popup, popup is null");
                self->_world->Destroy(*node);
            }
            // Whatever was switched on for the popup is switched off again.
            self->_onPopupClosed(type);
            co_return;
        }
        self->_activePopups[type] = ActivePopup{quill::NodeRef{node}, view, listener, {}, {}};
        IPopupListener<T>* liveListener = listener.Get();
        if (liveListener == nullptr) {
            co_return; // its scene went while it was being opened; the next tick closes it
        }
        view->Initialize(std::move(data), *liveListener);
        quill::TaskHandle<> opening = RunOnView(*node, view->AnimateOpen(false));
        if (const auto registered = self->_activePopups.find(type); registered != self->_activePopups.end()) {
            registered->second.opening = opening;
        }
        co_await opening;
    }

    static quill::Task<> ClosePopupAsync(PopupsService* self, T type) {
        const auto found = self->_activePopups.find(type);
        if (found == self->_activePopups.end()) {
            self->_log->Warning("Cannot close popup {}. The popup is not opened", quill::EnumName(type));
            co_return;
        }
        const quill::NodeRef node = found->second.node;
        IPopupView<T>* view = found->second.view;
        // A close that comes while the popup still opens (its listener's scene went) lets the open end
        // first, so that each animation gives back the locks it took.
        if (const quill::TaskHandle<> opening = found->second.opening; !opening.IsDone()) {
            co_await opening;
        }
        if (quill::Node* live = node.Get()) {
            co_await RunOnView(*live, view->AnimateClose(false));
        }
        self->_activePopups.erase(type);
        if (quill::Node* live = node.Get()) {
            self->_world->Destroy(*live);
        }
        self->_onPopupClosed(type);
    }

    /// A view's animation runs in the view's own scope, so that it ends if the view is destroyed.
    static quill::TaskHandle<> RunOnView(quill::Node& node, quill::Task<> animation) {
        auto* component = dynamic_cast<quill::Component*>(node.GetComponent<IPopupView<T>>());
        return component->Scope().Run(std::move(animation));
    }

    quill::Node* MakeView(T type) {
        if (!_setupData) {
            _log->Error("Cannot clone popup, popup is null");
            return nullptr;
        }
        const std::string name = quill::EnumName(type);
        const std::string path = _setupData->PopupViewAssetsSourceFolderPath.empty()
                                     ? name
                                     : _setupData->PopupViewAssetsSourceFolderPath + "/" + name;
        if (_setupData->ViewAssetAssetsSourceType != PopupViewAssetsSourceType::ResourcesFolder) {
            _log->Error("Cannot load popup from source: {}",
                        quill::EnumName(_setupData->ViewAssetAssetsSourceType));
            _log->Error("Cannot clone popup, popup is null");
            return nullptr;
        }
        if (!_world->Content().Exists("templates/" + path + ".json")) {
            _log->Error("Cannot find popup view: {} in resources folder", name);
            _log->Error("Cannot clone popup, popup is null");
            return nullptr;
        }
        quill::Node* parent = _setupData->PopupContainer.Get();
        if (parent == nullptr) {
            _log->Error("Cannot clone popup, popup is null");
            return nullptr;
        }
        return &_world->Instantiate(path, parent, &_container);
    }

    quill::Injector& _container;
    quill::Injected<quill::Log> _log;
    quill::Injected<quill::World> _world;
    std::optional<PopupServiceSetupData> _setupData;
    std::map<T, ActivePopup> _activePopups;
    quill::Event<void(T)> _onPopupOpen;
    quill::Event<void(T)> _onPopupClosed;
    quill::TaskScope _scope;
};

} // namespace QoPopupsService
