// Bitmap fonts in the text form: arbitrary bytes through the .fnt reader. A
// font that reads has a line height, one page with a file, and glyph
// rectangles inside the positive quarter; a refused one says why.
#include <string>

#include "engine/graphics/BitmapFontConfiguration.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/ScratchFolder.h"

FUZZ_TARGET(font) {
    const harness::ScratchFolder& scratch = harness::ScratchFolder::get();
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    bool ok = true;
    engine::BitmapFontConfiguration* font =
        engine::BitmapFontConfiguration::parse(text, "fuzz/font.fnt", &why);
    if (!font) {
        if (why.empty())
            ok = fuzz::failed("a font was refused without a reason");
    } else if (font->getLineHeight() <= 0 || font->getPageFile().empty()) {
        ok = fuzz::failed("a font read without a line height or a page");
    } else if (font->getAtlasName() != "fuzz/" + font->getPageFile()) {
        ok = fuzz::failed("the page is not looked for beside the font");
    } else {
        for (uint32_t id = 0; ok && id < 0x3000; ++id)
            if (const engine::BitmapFontGlyph* glyph = font->glyph(id))
                if (glyph->id != id || glyph->rect.origin.x < 0 || glyph->rect.origin.y < 0 ||
                    glyph->rect.size.width < 0 || glyph->rect.size.height < 0)
                    ok = fuzz::failed("glyph %u is read wrong", id);
    }
    scratch.reset();
    return ok;
}
