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
    struct Standard {
        const char* key;
        const char* vertex;
        const char* fragment;
        bool textured;
    };
    const Standard programs[] = {
        {kPositionTextureColor, ShaderProgram::positionTextureColorVert(),
         ShaderProgram::positionTextureColorFrag(), true},
        {kPositionColor, ShaderProgram::positionColorVert(), ShaderProgram::positionColorFrag(), false},
        {kPositionTextureColorAlphaTest, ShaderProgram::positionTextureColorVert(),
         ShaderProgram::positionTextureColorAlphaTestFrag(), true},
    };
    for (const Standard& standard : programs) {
        ShaderProgram* program = new ShaderProgram();
        program->initWithVertexShaderByteArray(standard.vertex, standard.fragment);
        program->addAttribute(ShaderProgram::kAttributeNamePosition, ShaderProgram::kVertexAttribPosition);
        program->addAttribute(ShaderProgram::kAttributeNameColor, ShaderProgram::kVertexAttribColor);
        if (standard.textured)
            program->addAttribute(ShaderProgram::kAttributeNameTexCoord,
                                  ShaderProgram::kVertexAttribTexCoords);
        program->link();
        program->updateUniforms();
        addProgram(program, standard.key);
        program->release();
    }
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
