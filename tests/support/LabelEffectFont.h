#pragma once
// The bitmap font of floating texts for tests: every printable ASCII
// character 8 points wide on one page.
#include <string>

#include "support/ImageFixtures.h"
#include "support/TempDir.h"

namespace testsupport {

// Under the package folder, which is "package/" of the temporary folder in the
// game's suites.
inline void writeLabelEffectFont(const TempDir& temp, const std::string& packageFolder = "package/") {
    std::string fnt = "info face=\"Label Effect\" size=16 unicode=1 padding=0,0,0,0 spacing=1,1\n"
                      "common lineHeight=18 base=16 scaleW=128 scaleH=96 pages=1 packed=0\n"
                      "page id=0 file=\"labelEffect.png\"\nchars count=95\n";
    for (int c = 32; c < 127; ++c) {
        const int i = c - 32;
        fnt += "char id=" + std::to_string(c) + " x=" + std::to_string(i % 16 * 8) +
               " y=" + std::to_string(i / 16 * 16) +
               " width=8 height=16 xoffset=0 yoffset=0 xadvance=8 page=0 chnl=15\n";
    }
    temp.write(packageFolder + "font/labelEffect.fnt", fnt);
    temp.write(packageFolder + "font/labelEffect.png", asText(makePng(128, 96)));
}

} // namespace testsupport
