#pragma once

#include "engine/scene/Node.h"
#include "engine/tasks/Task.h"

#include <boost/describe.hpp>
#include <memory>
#include <string>

namespace QoPopupsService {

enum class PopupViewAssetsSourceType : int { None = 0, ResourcesFolder = 1, AssetBundles = 2 };
BOOST_DESCRIBE_ENUM(PopupViewAssetsSourceType, None, ResourcesFolder, AssetBundles)

/// Where popup templates come from and where their views go.
struct PopupServiceSetupData {
    PopupServiceSetupData(PopupViewAssetsSourceType sourceType, std::string folderPath)
        : ViewAssetAssetsSourceType(sourceType), PopupViewAssetsSourceFolderPath(std::move(folderPath)) {}

    PopupViewAssetsSourceType ViewAssetAssetsSourceType;
    std::string PopupViewAssetsSourceFolderPath;
    quill::NodeRef PopupContainer;
};

/// What a popup is opened with; each popup's data adds its own content.
template <class T>
class IPopupData {
public:
    virtual ~IPopupData() = default;
    virtual T PopupType() const = 0;
};

/// Receives a popup's button clicks. It may belong to a scene that unloads while its popup is open,
/// so views and the service hold it through `Alive`, which reads false once it is gone.
template <class T>
class IPopupListener {
public:
    IPopupListener() = default;
    IPopupListener(const IPopupListener&) = delete;
    IPopupListener& operator=(const IPopupListener&) = delete;
    virtual ~IPopupListener() = default;
    virtual T PopupType() const = 0;

    std::weak_ptr<const void> Alive() const { return _alive; }

private:
    std::shared_ptr<const int> _alive = std::make_shared<const int>(0);
};

/// A listener held without owning it: null once the listener is gone.
template <class T>
class ListenerRef {
public:
    ListenerRef() = default;
    explicit ListenerRef(IPopupListener<T>& listener) : _listener(&listener), _alive(listener.Alive()) {}
    IPopupListener<T>* Get() const { return _alive.expired() ? nullptr : _listener; }
    bool IsGone() const { return _listener != nullptr && _alive.expired(); }

private:
    IPopupListener<T>* _listener = nullptr;
    std::weak_ptr<const void> _alive;
};

/// The base of a popup's listener: the data of the open popup, set by its view.
template <class TType, class TData>
class PopupListener : public IPopupListener<TType> {
public:
    std::shared_ptr<TData> PopupData;
};

/// A popup's view as the service drives it.
template <class T>
class IPopupView {
public:
    virtual ~IPopupView() = default;
    virtual void Initialize(std::shared_ptr<IPopupData<T>> data, IPopupListener<T>& listener) = 0;
    virtual quill::Task<> AnimateOpen(bool immediate) = 0;
    virtual quill::Task<> AnimateClose(bool immediate) = 0;
};

} // namespace QoPopupsService
