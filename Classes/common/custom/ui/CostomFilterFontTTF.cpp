/*
 * Makes a red label and tries to replace its shader program with one built from two resource
 * files. The base label is initialised first, then the program is loaded and installed. Only a
 * failure of the base label fails the creation; a shader problem leaves a label with the standard
 * program.
 */
#include "common/custom/ui/CostomFilterFontTTF.h"

#include "common/custom/CreateWith.h"
#include "common/custom/ShaderSetup.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/ShaderProgram.h"

namespace {
constexpr const char* kSource = "CostomFilterFontTTF";
}

CostomFilterFontTTF* CostomFilterFontTTF::create(const std::string& text, const std::string& fontName,
                                                 float fontSize) {
    return createWith<CostomFilterFontTTF>([&](CostomFilterFontTTF* l) {
        return l->initWithString(text, fontName, fontSize, engine::Size(), engine::kTextAlignmentCenter,
                                 engine::kVerticalTextAlignmentTop);
    });
}

bool CostomFilterFontTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                                         const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                         engine::TextVAlignment vAlignment) {
    if (!engine::LabelTTF::initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment))
        return false;
    setColor(engine::Colour3B(255, 0, 0));
    // Taken before the installation, after which the label may no longer point to the standard
    // program.
    engine::ShaderProgram* standard = getShaderProgram();
    // Holds the standard program through the installation, so it is still alive if it has to be
    // put back.
    engine::RefPtr<engine::ShaderProgram> keepStandard(standard);
    engine::ShaderProgram* program = engine::ShaderProgram::create();
    // The program reports the file it cannot read; the label stays as it is.
    if (!program->initWithVertexShaderFilename(kVertexShaderFile, kFragmentShaderFile))
        return true;
    if (!installShaderProgram(this, program, kSource, "initWithString")) {
        engine::errorLog("CostomFilterFontTTF: \"%s\" and \"%s\" do not link; the standard program stays",
                         kVertexShaderFile, kFragmentShaderFile);
        // Unlike the unreadable-file case, the installation may already have touched the label, so
        // the standard program is set again explicitly.
        setShaderProgram(standard);
    }
    return true;
}
