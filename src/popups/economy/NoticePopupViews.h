#pragma once

#include "master/playerdata/analytics/AnalyticsEventBase.h"
#include "master/playerdata/analytics/IAnalyticsService.h"
#include "master/shell/popups/IPopupsService.h"
#include "master/shell/scenes/IScenesLoadManager.h"
#include "master/shell/upperbars/IUpperBarsManager.h"
#include "popups/ButtonsPopupView.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// Why the store placeholder was opened.
enum class StorePlaceHolderPopupTrigger : int {
    NONE = 0,
    NO_ENOUGH_COINS_PURCHASE = 1,
    UPPER_BAR_CLICKED = 2
};
BOOST_DESCRIBE_ENUM(StorePlaceHolderPopupTrigger, NONE, NO_ENOUGH_COINS_PURCHASE, UPPER_BAR_CLICKED)

/// Opens the not-enough-coins notice; it carries nothing.
class NoCoinsPopupData final : public IPopupData {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::NoCoinsPopup; }
};

/// Opens the store placeholder, saying why.
class StoreComingSoonPopupData final : public IPopupData {
public:
    explicit StoreComingSoonPopupData(StorePlaceHolderPopupTrigger openTrigger) : OpenTrigger(openTrigger) {}
    quillmoor::PopupType PopupType() const override { return PopupType::StoreComingSoonPopup; }
    const StorePlaceHolderPopupTrigger OpenTrigger;
};

/// Sent each time the store placeholder opens, with what opened it.
class StorePlaceHolderOpenedAnalyticsEvent final : public AnalyticsEventBase {
public:
    std::string EventId() const override { return "StorePlaceHolderOpenedAnalyticsEvent"; }
    StorePlaceHolderPopupTrigger Trigger = StorePlaceHolderPopupTrigger::NONE;

    BOOST_DESCRIBE_CLASS(StorePlaceHolderOpenedAnalyticsEvent, (AnalyticsEventBase), (Trigger), (), ())
};

/// The not-enough-coins notice's buttons. The main screen and the level both open it.
class INoCoinsPopupListener : public QoPopupsService::PopupListener<quillmoor::PopupType, NoCoinsPopupData> {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::NoCoinsPopup; }
    virtual void OnPopupOpen() = 0;
    virtual void OnExitClick() = 0;
};

/// Shows the coin balance while the notice is open, and afterwards only where it belongs.
class NoCoinsPopupListener final : public INoCoinsPopupListener {
public:
    explicit NoCoinsPopupListener(quill::Injector& in) : _scenes(in), _popups(in), _upperBars(in) {}

    void OnPopupOpen() override { _upperBars->ToggleBars(true); }
    void OnExitClick() override;

private:
    quill::Injected<IScenesLoadManager> _scenes;
    quill::Injected<IPopupsService> _popups;
    quill::Injected<IUpperBarsManager> _upperBars;
};

/// The store placeholder's buttons. The main screen and the level both open it.
class IStoreComingSoonPopupListener
    : public QoPopupsService::PopupListener<quillmoor::PopupType, StoreComingSoonPopupData> {
public:
    quillmoor::PopupType PopupType() const override { return PopupType::StoreComingSoonPopup; }
    virtual void OnPopupOpen() = 0;
    virtual void OnExitClick() = 0;
};

/// Reports each opening of the store placeholder.
class StoreComingSoonPopupListener final : public IStoreComingSoonPopupListener {
public:
    explicit StoreComingSoonPopupListener(quill::Injector& in) : _popups(in), _analytics(in) {}

    void OnPopupOpen() override;
    void OnExitClick() override { (void)_popups->ClosePopup(PopupType::StoreComingSoonPopup); }

private:
    quill::Injected<IPopupsService> _popups;
    quill::Injected<IAnalyticsService> _analytics;
};

/// Where a notice's one close button lies below the view.
struct NoticePopupProps : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
    std::string closeButton = "CloseButton";
};
BOOST_DESCRIBE_STRUCT(NoticePopupProps, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props),
                      (closeButton))

/// A notice with one close button; its listener hears the opening and the close.
template <class TData, class TListener>
class NoticePopupView : public ButtonsPopupView<TData, TListener, NoticePopupProps> {
    using Base = ButtonsPopupView<TData, TListener, NoticePopupProps>;

public:
    NoticePopupView(quill::Node& node, quill::Injector& in)
        : Base(node, in, {{&NoticePopupProps::closeButton, &TListener::OnExitClick}}) {}
};

/// The not-enough-coins notice.
class NoCoinsPopupView final : public NoticePopupView<NoCoinsPopupData, INoCoinsPopupListener> {
public:
    using NoticePopupView::NoticePopupView;
    quillmoor::PopupType PopupType() const override { return PopupType::NoCoinsPopup; }
};

/// The store placeholder: the store is not open yet.
class StoreComingSoonPopupView final
    : public NoticePopupView<StoreComingSoonPopupData, IStoreComingSoonPopupListener> {
public:
    using NoticePopupView::NoticePopupView;
    quillmoor::PopupType PopupType() const override { return PopupType::StoreComingSoonPopup; }
};

} // namespace quillmoor
