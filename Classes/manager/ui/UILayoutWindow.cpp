/*
 * Decodes button selectors and writes the check lines for the window binding templates; none of it
 * depends on the window class.
 */
#include "manager/ui/UILayoutWindow.h"

namespace {
const char kPrefix[] = "onClick";
constexpr std::size_t kPrefixLength = sizeof kPrefix - 1;
} // namespace

namespace uilayout {

std::string buttonNameOfSelector(const std::string& selector) {
    // The length test comes first, so "onClick:" with its 8 characters is refused and back() never
    // meets an empty string. "onClickClose:" has 13 characters, so 5 are taken from position 7,
    // which gives "Close".
    if (selector.size() <= kPrefixLength + 1 || selector.compare(0, kPrefixLength, kPrefix) != 0 ||
        selector.back() != ':')
        return std::string();
    return selector.substr(kPrefixLength, selector.size() - kPrefixLength - 1);
}

void reportWrongMemberClass(const std::string& memberName) {
    engine::logAt(engine::LogLevel::Warning, "layout member %s is of another class; left empty",
                  memberName.c_str());
    engine::checkLine("Classes/manager/ui/UILayoutWindow", "onAssignCCBMemberVariable", __LINE__);
}

void reportNullMember(const std::string& memberName) {
    engine::logAt(engine::LogLevel::Warning, "layout member %s has no node; left empty", memberName.c_str());
    engine::checkLine("Classes/manager/ui/UILayoutWindow", "onAssignCCBMemberVariable", __LINE__);
}

void reportMissingMember(const std::string& memberName) {
    engine::logAt(engine::LogLevel::Warning, "layout member %s is missing; left empty", memberName.c_str());
    engine::checkLine("Classes/manager/ui/UILayoutWindow", "onNodeLoaded", __LINE__);
}

} // namespace uilayout
