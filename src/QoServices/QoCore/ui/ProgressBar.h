#pragma once

#include "engine/ui/RectTransform.h"

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// A bar whose filler grows across the bar's full space as a fraction rises.
class ProgressBar : public quill::Component {
public:
    struct Props {
        std::string fillerSpace; // path below the bar of the full bar's rectangle; empty: its own
        std::string filler;      // path below the bar of the rectangle that grows; empty: its own
    };
    BOOST_DESCRIBE_CLASS(Props, (), (fillerSpace, filler), (), ())

    explicit ProgressBar(quill::Node& node) : Component(node) {}
    void Configure(const Props& props);

    /// Sizes the filler, keeping its anchors, to the fraction of the space's width; past 1 it is full.
    void SetPercentage(float value);

protected:
    void Awake() override;

private:
    quill::RectTransform* Find(const std::string& path, const char* field) const;

    std::string _fillerSpacePath;
    std::string _fillerPath;
    quill::ComponentRef<quill::RectTransform> _fillerSpace;
    quill::ComponentRef<quill::RectTransform> _filler;
};

} // namespace quillmoor
