#include "manager/sprite/BaseAttribute.h"

#include <algorithm>

#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"

namespace {

constexpr int kNameSeparatorText = 2015;

} // namespace

BaseAttribute::~BaseAttribute() {
    // The children would otherwise still hold the frames they show until the
    // node's own teardown, after this point.
    removeAllChildrenWithCleanup(true);
    // The sheets may be shared with other entities: only what nothing shows goes.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const std::string& file : m_vecPlistFiles)
        frames->removeUnusedSpriteFramesFromFile(file);
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void BaseAttribute::addHp(int delta) {
    // Through the accessors: the own player keeps its HP in its attribute
    // record, not in these fields. Summed wide so that a large gain cannot wrap.
    const long long sum = static_cast<long long>(getHp()) + delta;
    setHp(static_cast<int>(std::max(0LL, std::min(sum, static_cast<long long>(getTotalHp())))));
}

void BaseAttribute::setName(const std::string& name) {
    std::vector<std::string> pieces;
    Utils::split(name, Language::GetText(kNameSeparatorText), pieces);
    m_strName = pieces.empty() ? name : pieces.front();
}

void BaseAttribute::recordPlistFile(const std::string& file) {
    if (!file.empty())
        m_vecPlistFiles.push_back(file);
}
