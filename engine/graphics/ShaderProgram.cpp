/*
 * Holds the GLSL sources, attribute indices and state flags of a shader program, and supplies the
 * built-in sources. No shader is compiled in these methods: link() and updateUniforms() only set
 * flags. A program is given sources and attributes, then linked; new sources clear both flags.
 * m_version goes up with each call that sets sources or an attribute, and m_id names the program
 * when its release is announced.
 */
#include "engine/graphics/ShaderProgram.h"

#include <atomic>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/graphics/GpuRelease.h"
#include "engine/io/FileUtils.h"

namespace engine {

// The v_ names and types must match those in the fragment shader it is paired with. The precision
// words sit under GL_ES because older desktop GLSL does not accept them.
const char* ShaderProgram::positionTextureColorVert() {
    return "attribute vec4 a_position;\n"
           "attribute vec2 a_texCoord;\n"
           "attribute vec4 a_color;\n"
           "#ifdef GL_ES\n"
           "varying lowp vec4 v_fragmentColor;\n"
           "varying mediump vec2 v_texCoord;\n"
           "#else\n"
           "varying vec4 v_fragmentColor;\n"
           "varying vec2 v_texCoord;\n"
           "#endif\n"
           "uniform mat4 u_MVPMatrix;\n"
           "void main()\n"
           "{\n"
           "    gl_Position = u_MVPMatrix * a_position;\n"
           "    v_fragmentColor = a_color;\n"
           "    v_texCoord = a_texCoord;\n"
           "}\n";
}

const char* ShaderProgram::positionTextureColorFrag() {
    return "#ifdef GL_ES\n"
           "precision lowp float;\n"
           "#endif\n"
           "varying vec4 v_fragmentColor;\n"
           "varying vec2 v_texCoord;\n"
           "uniform sampler2D u_texture;\n"
           "void main()\n"
           "{\n"
           "    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);\n"
           "}\n";
}

const char* ShaderProgram::positionColorVert() {
    return "attribute vec4 a_position;\n"
           "attribute vec4 a_color;\n"
           "#ifdef GL_ES\n"
           "varying lowp vec4 v_fragmentColor;\n"
           "#else\n"
           "varying vec4 v_fragmentColor;\n"
           "#endif\n"
           "uniform mat4 u_MVPMatrix;\n"
           "void main()\n"
           "{\n"
           "    gl_Position = u_MVPMatrix * a_position;\n"
           "    v_fragmentColor = a_color;\n"
           "}\n";
}

const char* ShaderProgram::positionColorFrag() {
    return "#ifdef GL_ES\n"
           "precision lowp float;\n"
           "#endif\n"
           "varying vec4 v_fragmentColor;\n"
           "void main()\n"
           "{\n"
           "    gl_FragColor = v_fragmentColor;\n"
           "}\n";
}

// Tests the texture's own alpha before the vertex colour is applied, so fading through that colour
// does not change the cut-out. The test is inclusive: at a threshold of 0.5 an alpha of 0.5 is
// discarded, and at 0 only fully transparent pixels go.
const char* ShaderProgram::positionTextureColorAlphaTestFrag() {
    return "#ifdef GL_ES\n"
           "precision lowp float;\n"
           "#endif\n"
           "varying vec4 v_fragmentColor;\n"
           "varying vec2 v_texCoord;\n"
           "uniform sampler2D u_texture;\n"
           "uniform float u_alphaValue;\n"
           "void main()\n"
           "{\n"
           "    vec4 texColor = texture2D(u_texture, v_texCoord);\n"
           "    if (texColor.a <= u_alphaValue)\n"
           "        discard;\n"
           "    gl_FragColor = texColor * v_fragmentColor;\n"
           "}\n";
}

namespace {
// Starts at 1; atomic so that programs made on different threads get different ids.
std::atomic<unsigned int> g_nextProgramId{1};
} // namespace

ShaderProgram::ShaderProgram() : m_id(g_nextProgramId++) {}

ShaderProgram::~ShaderProgram() {
    // The id still means something to the receiver once this object is gone, unlike its address.
    notifyGpuRelease(GpuObject::Program, m_id);
}

ShaderProgram* ShaderProgram::create() {
    return createRefWith<ShaderProgram>(noInit);
}

bool ShaderProgram::initWithVertexShaderByteArray(const char* vertexSource, const char* fragmentSource) {
    // Refused before any member changes, so a failed call keeps the earlier sources and flags.
    if (!vertexSource || !*vertexSource || !fragmentSource || !*fragmentSource) {
        errorLog("ShaderProgram: empty shader source");
        return false;
    }
    m_vertexSource = vertexSource;
    m_fragmentSource = fragmentSource;
    ++m_version;
    m_linked = false;
    m_uniformsUpdated = false;
    return true;
}

bool ShaderProgram::initWithVertexShaderFilename(const std::string& vertexFile,
                                                 const std::string& fragmentFile) {
    FileUtils& files = FileUtils::getInstance();
    std::string vertex = files.getStringFromFile(vertexFile);
    std::string fragment = files.getStringFromFile(fragmentFile);
    // An empty file counts as unreadable. When both are empty, the message names the vertex file.
    if (vertex.empty() || fragment.empty()) {
        errorLog("ShaderProgram: cannot read shader \"%s\"",
                 (vertex.empty() ? vertexFile : fragmentFile).c_str());
        return false;
    }
    if (!initWithVertexShaderByteArray(vertex.c_str(), fragment.c_str()))
        return false;
    // Recorded only once the sources have been accepted.
    m_vertexFile = vertexFile;
    m_fragmentFile = fragmentFile;
    return true;
}

void ShaderProgram::addAttribute(const std::string& name, unsigned int index) {
    // A repeated name takes the new index, and the version goes up even if the index is the same.
    m_attributes[name] = index;
    ++m_version;
}

int ShaderProgram::attributeIndex(const std::string& name) const {
    auto it = m_attributes.find(name);
    return it == m_attributes.end() ? -1 : int(it->second);
}

bool ShaderProgram::link() {
    if (m_vertexSource.empty() || m_fragmentSource.empty()) {
        errorLog("ShaderProgram: link without sources");
        return false;
    }
    // True means only that both sources are present, not that the GLSL in them is valid.
    m_linked = true;
    return true;
}

void ShaderProgram::updateUniforms() {
    m_uniformsUpdated = true;
}

} // namespace engine
