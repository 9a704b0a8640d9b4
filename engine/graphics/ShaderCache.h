#pragma once
// Shader programs by name, with the engine's standard programs preloaded.
#include <string>
#include <unordered_map>

#include "engine/base/RefPtr.h"

namespace engine {

class ShaderProgram;

class ShaderCache {
public:
    // The standard program for textured, coloured quads (sprites and labels).
    static constexpr const char* kPositionTextureColor = "ShaderPositionTextureColor";
    // Coloured shapes and layers.
    static constexpr const char* kPositionColor = "ShaderPositionColor";
    // Stencils with an alpha threshold.
    static constexpr const char* kPositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";

    static ShaderCache* getInstance();

    // Null when no program has that name.
    ShaderProgram* programForKey(const std::string& key) const;
    // Retained; replaces a program of the same name.
    void addProgram(ShaderProgram* program, const std::string& key);

    // Back to the standard programs only.
    void reset();

private:
    ShaderCache();
    ~ShaderCache() = delete;
    void loadDefaultPrograms();
    void clear();

    std::unordered_map<std::string, RefPtr<ShaderProgram>> m_programs;
};

} // namespace engine
