#pragma once

#include <boost/describe.hpp>
#include <string>

namespace quillmoor {

/// The addresses of the project's legal pages, opened in the browser: the consent popup shows the terms
/// and the privacy policy, the settings popup the legal home page.
struct ProjectLinksSettings {
    std::string TermsLink;
    std::string PrivacyPolicyLink;
    std::string LegalHomeLink;
};
BOOST_DESCRIBE_STRUCT(ProjectLinksSettings, (), (TermsLink, PrivacyPolicyLink, LegalHomeLink))

} // namespace quillmoor
