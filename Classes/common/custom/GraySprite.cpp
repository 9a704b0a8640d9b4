/*
 * Gives sprites a fragment shader that turns their texels gray. The factories run one of the
 * engine's initialisers, and initWithTexture then sets the program after the base class has taken
 * the texture. The shader cache is the state the sprites share: a program found there is reused,
 * otherwise one is built and stored.
 */
#include "common/custom/GraySprite.h"

#include "common/custom/CreateWith.h"
#include "common/custom/ShaderSetup.h"
#include "engine/graphics/ShaderCache.h"
#include "engine/graphics/ShaderProgram.h"

namespace {

constexpr const char* kSource = "Classes/common/custom/GraySprite.cpp";

// The shared program: made, linked and cached by the first gray sprite after
// each reset of the shader cache; the sprites keep it alive on their own.
engine::ShaderProgram* grayProgram() {
    return engine::ShaderCache::getInstance()->programForKey(GraySprite::kGrayProgramKey);
}

} // namespace

const char* GraySprite::grayFragmentShader() {
    // The weights add up to 1, so white stays white, while pure red (1, 0, 0) becomes 0.299 in
    // each channel.
    return "#ifdef GL_ES\n"
           "#endif\n"
           "uniform sampler2D u_texture;\n"
           "varying vec2 v_texCoord;\n"
           "varying vec4 v_fragmentColor;\n"
           "void main(void)\n"
           "{\n"
           "vec4 col = texture2D(u_texture, v_texCoord);\n"
           "float grey = dot(col.rgb, vec3(0.299, 0.587 ,0.114));\n"
           "gl_FragColor = vec4(grey,grey,grey,col.a);\n"
           "}\n";
}

GraySprite* GraySprite::createGraySpriteWithSpriteFilePath(const std::string& path) {
    return createWith<GraySprite>([&](GraySprite* s) { return s->initWithFile(path); });
}

GraySprite* GraySprite::createGraySpriteWithSpriteFrame(const std::string& frameName) {
    return createWith<GraySprite>([&](GraySprite* s) { return s->initWithSpriteFrameName(frameName); });
}

GraySprite* GraySprite::createGraySprite() {
    return createWith<GraySprite>([](GraySprite*) { return true; });
}

bool GraySprite::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) {
    if (!engine::Sprite::initWithTexture(texture, rect, rotated))
        return false;
    // A cached program was linked before it was stored, so setting it is enough.
    if (engine::ShaderProgram* shared = grayProgram()) {
        setShaderProgram(shared);
        logPendingGLError(kSource, "initWithTexture", __LINE__);
        return true;
    }
    engine::ShaderProgram* program = engine::ShaderProgram::create();
    program->initWithVertexShaderByteArray(engine::ShaderProgram::positionTextureColorVert(),
                                           grayFragmentShader());
    // Stored only after a successful link; after a failed one the cache stays empty for this key
    // and the next gray sprite builds again.
    if (installShaderProgram(this, program, kSource, "initWithTexture"))
        engine::ShaderCache::getInstance()->addProgram(program, kGrayProgramKey);
    return true;
}
