#include "engine/graphics/ShaderCache.h"

#include "engine/base/Ref.h"
#include "engine/graphics/GraphicsReset.h"
#include "engine/graphics/ShaderProgram.h"

namespace engine {

ShaderCache* ShaderCache::getInstance() {
    static ShaderCache* instance = new ShaderCache();
    return instance;
}

ShaderCache::ShaderCache() {
    registerGraphicsPurgeHook();
    loadDefaultPrograms();
}

void ShaderCache::loadDefaultPrograms() {
    ShaderProgram* program = new ShaderProgram();
    program->initWithVertexShaderByteArray(ShaderProgram::positionTextureColorVert(),
                                           ShaderProgram::positionTextureColorFrag());
    program->addAttribute(ShaderProgram::kAttributeNamePosition, ShaderProgram::kVertexAttribPosition);
    program->addAttribute(ShaderProgram::kAttributeNameColor, ShaderProgram::kVertexAttribColor);
    program->addAttribute(ShaderProgram::kAttributeNameTexCoord, ShaderProgram::kVertexAttribTexCoords);
    program->link();
    program->updateUniforms();
    addProgram(program, kPositionTextureColor);
    program->release();
}

ShaderProgram* ShaderCache::programForKey(const std::string& key) const {
    auto it = m_programs.find(key);
    return it == m_programs.end() ? nullptr : it->second;
}

void ShaderCache::addProgram(ShaderProgram* program, const std::string& key) {
    if (!program)
        return;
    program->retain();
    auto it = m_programs.find(key);
    if (it != m_programs.end()) {
        it->second->release();
        it->second = program;
    } else {
        m_programs[key] = program;
    }
}

void ShaderCache::clear() {
    std::unordered_map<std::string, ShaderProgram*> old;
    old.swap(m_programs);
    for (auto& entry : old)
        entry.second->release();
}

void ShaderCache::reset() {
    clear();
    loadDefaultPrograms();
}

} // namespace engine
