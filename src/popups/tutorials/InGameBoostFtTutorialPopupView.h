#pragma once

#include "engine/ui/Label.h"
#include "popups/tutorials/TutorialPopupViews.h"

namespace quillmoor {

/// A boost the first time the player is given it: the amount given, and one authored variant of the
/// picture and sentence per boost, of which only the given boost's shows.
class InGameBoostFtTutorialPopupView final
    : public TutorialPopupView<InGameBoostFtTutorialPopupData, InGameBoostFtTutorialPopupListenerBase> {
public:
    /// Paths below the view: the amount's label and each boost's objects.
    struct Props : TutorialPopupView::Props {
        std::string amountLabel = "Picture/Amount/Value";
        std::vector<std::string> lineObjects;
        std::vector<std::string> cellObjects;
        std::vector<std::string> columnObjects;
        std::vector<std::string> fillPowerUpObjects;
    };
    BOOST_DESCRIBE_CLASS(Props, (TutorialPopupView::Props),
                         (amountLabel, lineObjects, cellObjects, columnObjects, fillPowerUpObjects), (), ())

    using TutorialPopupView::TutorialPopupView;
    void Configure(const Props& props);

    quillmoor::PopupType PopupType() const override { return PopupType::InGameBoostFtTutorialPopup; }

protected:
    void Awake() override;
    void ShowPayload(const InGameBoostFtTutorialPopupData& data) override;

private:
    Props _props;
    quill::ComponentRef<quill::Label> _amountLabel;
};

} // namespace quillmoor
