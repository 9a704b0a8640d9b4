/*
 * Keeps one process-wide table of shader programs by key and fills it with three standard programs
 * when first used. Each entry holds a reference, while programForKey hands out a plain pointer. A
 * reset empties the table and builds new standard programs under the same keys, so pointers should
 * be looked up again afterwards.
 */
#include "engine/graphics/ShaderCache.h"

#include "engine/base/RefPtr.h"
#include "engine/graphics/GraphicsReset.h"
#include "engine/graphics/ShaderProgram.h"

namespace engine {

// The instance stays on the heap for the life of the process, so its programs are not released by
// static destruction at exit.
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
        RefPtr<ShaderProgram> program = RefPtr<ShaderProgram>::adopt(new ShaderProgram());
        // Sources go in before link(), which refuses a program without them.
        program->initWithVertexShaderByteArray(standard.vertex, standard.fragment);
        program->addAttribute(ShaderProgram::kAttributeNamePosition, ShaderProgram::kVertexAttribPosition);
        program->addAttribute(ShaderProgram::kAttributeNameColor, ShaderProgram::kVertexAttribColor);
        if (standard.textured)
            program->addAttribute(ShaderProgram::kAttributeNameTexCoord,
                                  ShaderProgram::kVertexAttribTexCoords);
        program->link();
        program->updateUniforms();
        // The table takes its own reference; the local one ends with this pass.
        addProgram(program.get(), standard.key);
    }
}

ShaderProgram* ShaderCache::programForKey(const std::string& key) const {
    auto it = m_programs.find(key);
    return it == m_programs.end() ? nullptr : it->second.get();
}

void ShaderCache::addProgram(ShaderProgram* program, const std::string& key) {
    // A null program is ignored and leaves an entry of that name in place.
    if (!program)
        return;
    m_programs[key] = program;
}

void ShaderCache::clear() {
    // Emptied before the programs go, so none of their destructors sees itself listed.
    std::unordered_map<std::string, RefPtr<ShaderProgram>> old;
    old.swap(m_programs);
}

void ShaderCache::reset() {
    clear();
    loadDefaultPrograms();
}

} // namespace engine
