#include "manager/sprite/BaseAttribute.h"

#include <vector>

#include "common/utils/Language.h"
#include "common/utils/Utils.h"

namespace {

constexpr int kNameSeparatorText = 2015;

} // namespace

void BaseAttribute::setName(const std::string& name) {
    std::vector<std::string> pieces;
    Utils::split(name, Language::GetText(kNameSeparatorText), pieces);
    m_strName = pieces.empty() ? name : pieces.front();
}
