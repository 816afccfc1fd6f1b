#pragma once

#include "popups/QuillmoorPopupPopupViewBase.h"
#include "popups/tutorials/TutorialPopupsData.h"

#include <boost/describe.hpp>
#include <string>
#include <vector>

namespace quillmoor {

/// A first-time popup: a picture of what it teaches, a sentence and a close button. It tells its
/// listener when it opens, then fills itself from its data (`ShowPayload`); the close button reports
/// `OnExitClick`.
template <class TData, class TListener>
class TutorialPopupView : public QuillmoorPopupPopupViewBase<TData, TListener> {
    using Base = QuillmoorPopupPopupViewBase<TData, TListener>;

public:
    /// Paths below the view.
    struct Props : QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props {
        std::string closeButton = "CloseButton";
    };
    BOOST_DESCRIBE_CLASS(Props, (QoPopupsService::PopupViewBase<quillmoor::PopupType>::Props), (closeButton),
                         (), ())

    using Base::Base;
    void Configure(const Props& props) {
        Base::Base::Configure(props);
        _closeButtonPath = props.closeButton;
    }

protected:
    void Awake() override {
        Base::Awake();
        _closeButton = this->template Part<quill::Button>(_closeButtonPath);
    }
    void InitializeView() override {
        if (TListener* listener = this->PopupListener()) {
            listener->OnPopupOpen();
        }
        ShowPayload(*this->PopupData());
    }
    void RegisterListenerMethods() override {
        this->AddClickHandler(_closeButton, [this](TListener& listener) {
            if (AcceptsClicks()) {
                listener.OnExitClick();
            }
        });
    }
    void UnregisterListenerMethods() override { this->RemoveClickHandlers(); }

    /// Shows what the data picks; the popups that carry nothing show everything as authored.
    virtual void ShowPayload(const TData& data) { (void)data; }
    /// Whether a click on the close button counts now; the input locks decide for the usual popup.
    virtual bool AcceptsClicks() const { return true; }

    /// Shows or hides each authored part of one of the picture's variants.
    void ShowParts(const std::vector<std::string>& paths, bool shown) const {
        for (const std::string& path : paths) {
            if (quill::Node* part = this->PartNode(path)) {
                part->SetActive(shown);
            }
        }
    }

private:
    std::string _closeButtonPath;
    quill::ComponentRef<quill::Button> _closeButton;
};

/// Bombs: five bubbles of one colour join and leave a bomb.
class BombsCreationTutorialPopupView final
    : public TutorialPopupView<BombsCreationTutorialPopupData, BombsCreationTutorialPopupListenerBase> {
public:
    using TutorialPopupView::TutorialPopupView;
    quillmoor::PopupType PopupType() const override { return PopupType::BombsCreationTutorialPopup; }
};

/// The leafs mission: a bubble passes a leaf cell and the leaf flies to the mission panel.
class LeafsMissionFtTutorialPopupView final
    : public TutorialPopupView<LeafsMissionFtTutorialPopupData, LeafsMissionFtTutorialPopupListenerBase> {
public:
    using TutorialPopupView::TutorialPopupView;
    quillmoor::PopupType PopupType() const override { return PopupType::LeafsMissionFtTutorialPopup; }
};

} // namespace quillmoor
