/*
 * Holds the layout sources as text and compiles them, one .ccbi per box, into a test's package
 * folder. The text is checked only when writeTipsLayouts runs, where a source that does not
 * compile fails the test.
 */
#pragma once
// Layout sources of the shared message boxes, with the members and buttons
// the boxes bind, for tests that show them.
#include <string>
#include <utility>

#include "support/LayoutSource.h"
#include "support/TempDir.h"

namespace testsupport {

// In these sources a button's name comes back in its handler: Tips1Btn1 goes with
// "onClickTips1Btn1:". Rename both together.
inline const char kTips1Layout[] = R"(
node UITips1
  size contentSize 400 300
  node CCSpriteButton root Tips1CloseBtn
    blockControl ccControl "onClickTips1CloseBtn:" root 32
  node CCSpriteButton root Tips1Btn1
    blockControl ccControl "onClickTips1Btn1:" root 32
  node CCLabelTTF root Tips1Label
)";
inline const char kTips2Layout[] = R"(
node UITips2
  size contentSize 400 300
  node CCSpriteButton root Tips2CloseBtn
    blockControl ccControl "onClickTips2CloseBtn:" root 32
  node CCSpriteButton root Tips2Btn1
    blockControl ccControl "onClickTips2Btn1:" root 32
  node CCSpriteButton root Tips2Btn2
    blockControl ccControl "onClickTips2Btn2:" root 32
  node CCLabelTTF root Tips2Label
)";
inline const char kTips08Layout[] = R"(
node UITips08
  node CCSpriteButton root Tips08CloseBtn
    blockControl ccControl "onClickTips08CloseBtn:" root 32
  node CCSpriteButton root Tips08Btn1
    blockControl ccControl "onClickTips08Btn1:" root 32
  node CCSpriteButton root Tips08Btn2
    blockControl ccControl "onClickTips08Btn2:" root 32
  node CCLabelTTF root Tips08Label
)";

inline const char kTips05Layout[] = R"(
node UITips05
  node CCLabelTTF root Msg
  node CCSprite root Tips05Icon
  node CCLabelTTF root Tips05Times
)";

// Writes the boxes' layouts where the game looks for them.
inline void writeTipsLayouts(const TempDir& folder) {
    // Only the first entry spells out std::pair, and it fixes the element type for the list. Both
    // its members decay to const char*, so texts of different lengths fit and the later entries
    // can be bare braces.
    for (auto [name, source] : {std::pair{"UITips1", kTips1Layout},
                                {"UITips2", kTips2Layout},
                                {"UITips08", kTips08Layout},
                                {"UITips05", kTips05Layout}})
        writeLayoutSource(folder, std::string("package/20130603/Files/Tips/") + name + ".ccbi", source);
}

} // namespace testsupport
