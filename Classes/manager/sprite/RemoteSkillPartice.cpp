/*
 * Picks a particle description path at creation and makes the emitter from it on entering the
 * scene. Both public creators end in createWithFile, which only stores the path, so a layer that
 * is created but not yet shown has read no file.
 */
#include "manager/sprite/RemoteSkillPartice.h"

#include <cstdio>

#include "engine/base/Create.h"
#include "engine/graphics/ParticleSystemQuad.h"

namespace {

const char kGuideFile[] = "20130323/effpic/xinshou.plist";
constexpr int kDefaultEffect = 10480;

} // namespace

std::string RemoteSkillPartice::descriptionFile(int effectId) {
    switch (effectId) {
    case 10446:
    case 10478:
    case 10480:
    case 10481:
        break;
    // An id without a description is replaced, not refused: 10479 gives
    // "20130323/effpic/psys_effect_skill_10480.plist", and so does 0, which Skill passes when it
    // has no flying effect.
    default:
        effectId = kDefaultEffect;
        break;
    }
    char file[64];
    std::snprintf(file, sizeof file, "20130323/effpic/psys_effect_skill_%d.plist", effectId);
    return file;
}

RemoteSkillPartice* RemoteSkillPartice::createWithFile(const std::string& file) {
    return engine::createRefWith<RemoteSkillPartice>([&](RemoteSkillPartice* layer) {
        if (!layer->init())
            return false;
        layer->m_strFileName = file;
        return true;
    });
}

RemoteSkillPartice* RemoteSkillPartice::createRemoteSkillPartice(int effectId) {
    return createWithFile(descriptionFile(effectId));
}

RemoteSkillPartice* RemoteSkillPartice::createRemoteSkillPartice() {
    return createWithFile(kGuideFile);
}

void RemoteSkillPartice::onEnter() {
    BasePartice::onEnter();
    // Entering again keeps the trail already made rather than adding a second one.
    if (m_pEmitter)
        return;
    m_pEmitter = engine::ParticleSystemQuad::create(m_strFileName);
    // Must follow the assignment above, because this call is what shows the emitter.
    setBlendAdditive(true);
}
