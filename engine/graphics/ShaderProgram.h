#pragma once
// Shader programs. A program records its two sources, its attribute
// bindings, whether it was linked and whether its standard uniforms were
// updated, so tests can see what would run. Headless nothing compiles; a
// pixel back end compiles the sources on first use.
#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class ShaderProgram : public Ref {
public:
    // Attribute names and the indices the engine binds them to.
    static constexpr const char* kAttributeNamePosition = "a_position";
    static constexpr const char* kAttributeNameColor = "a_color";
    static constexpr const char* kAttributeNameTexCoord = "a_texCoord";
    enum : unsigned int { kVertexAttribPosition = 0, kVertexAttribColor = 1, kVertexAttribTexCoords = 2 };
    // The standard uniform and varyings of textured, coloured quads.
    static constexpr const char* kUniformSampler = "u_texture";

    // The alpha-test program's threshold: fragments with alpha at or below it are dropped.
    static constexpr const char* kUniformAlphaValue = "u_alphaValue";

    // The engine's standard shaders for textured, coloured quads.
    static const char* positionTextureColorVert();
    static const char* positionTextureColorFrag();
    // Coloured shapes without a texture.
    static const char* positionColorVert();
    static const char* positionColorFrag();
    // Textured quads whose nearly transparent fragments are dropped (stencils).
    static const char* positionTextureColorAlphaTestFrag();

    ShaderProgram();
    ~ShaderProgram() override;

    static ShaderProgram* create();

    // False for an empty source.
    bool initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource);
    // Read through the file utilities (packs included); false, with an error
    // line, when a file cannot be read.
    bool initWithVertexShaderFilename(const std::string& vertexFile, const std::string& fragmentFile);

    void addAttribute(const std::string& name, unsigned int index);
    // Marks the program linked; false when it has no sources.
    bool link();
    void updateUniforms();
    void use() {}

    const std::string& getVertexSource() const { return m_vertexSource; }
    const std::string& getFragmentSource() const { return m_fragmentSource; }
    const std::string& getVertexFile() const { return m_vertexFile; }
    const std::string& getFragmentFile() const { return m_fragmentFile; }
    const std::map<std::string, unsigned int>& getAttributes() const { return m_attributes; }
    // -1 when the attribute is not bound.
    int attributeIndex(const std::string& name) const;
    bool isLinked() const { return m_linked; }
    bool areUniformsUpdated() const { return m_uniformsUpdated; }
    // Unique per program; the version changes when the sources or bindings do.
    unsigned int getId() const { return m_id; }
    unsigned int getVersion() const { return m_version; }

private:
    std::string m_vertexSource;
    std::string m_fragmentSource;
    std::string m_vertexFile;
    std::string m_fragmentFile;
    std::map<std::string, unsigned int> m_attributes;
    bool m_linked = false;
    bool m_uniformsUpdated = false;
    unsigned int m_id = 0;
    unsigned int m_version = 0;
};

} // namespace engine
