/*
 * Builds the text of four dialog layouts as strings and writes them, together with a slot layout
 * made elsewhere, into a test's temporary directory. The two small helpers give one button or one
 * plain node, and the larger functions join their results into a whole layout. The writer then
 * stores each layout under its path in the package folder. No state is kept between calls, so a
 * test has to run the writer on its own directory before a window that needs these layouts is
 * loaded.
 */
#pragma once
// Small fixture layouts of the bag's dialogs, the decomposition window and
// the temporary bag: every node their classes bind. The temporary bag's rows
// are 400 x 84 tables one above the other (cells of 80 x 84), its page dots
// 24 apart.
#include <string>

#include "game_itemtip/ItemTipLayouts.h"
#include "support/LayoutSource.h"
#include "support/TempDir.h"

namespace items_test {

// The indent goes in front of both lines, and the control line gets two more spaces, so it stays
// inside the button's node at whatever depth the caller picks.
inline std::string buttonSource(const std::string& name, const std::string& selector,
                                const std::string& indent = "  ") {
    return indent + "node CCSpriteButton root " + name + "\n" + indent + "  blockControl ccControl \"" +
           selector + "\" root 32\n";
}

inline std::string nodeSource(const char* kind, const std::string& name, const std::string& indent = "  ") {
    return indent + "node " + kind + " root " + name + "\n";
}

inline std::string destroySource() {
    std::string s = "node UIPackageDestroy\n  size contentSize 400 300\n";
    s += nodeSource("CCSprite", "PackageDestroyIcon") + nodeSource("CCLabelTTF", "PackageDestroyName") +
         nodeSource("CCLabelTTF", "PackageDestroyNumLabel");
    // The selector is derived from the node name: PackageDestroyCloseBtn gives
    // onClickPackageDestroyCloseBtn: with the colon included. Renaming a button here therefore
    // renames its selector as well.
    for (const char* button : {"PackageDestroyConfirmBtn", "PackageDestroyCloseBtn"})
        s += buttonSource(button, std::string("onClick") + button + ":");
    return s;
}

inline std::string splitSource() {
    std::string s = "node UIPackageSplit\n  size contentSize 400 300\n";
    s += "  node CustomEditBox root PackageSplitInputbox\n    size preferedSize 160 48\n";
    for (const char* button :
         {"PackageSplitPlusBtn", "PackageSplitMinusBtn", "PackageSplitConfirmBtn", "PackageSplitCloseBtn"})
        s += buttonSource(button, std::string("onClick") + button + ":");
    return s;
}

inline std::string resolveSource() {
    std::string s = "node UIResolve\n  size contentSize 400 300\n";
    for (int n = 1; n <= 3; ++n) {
        const std::string k = std::to_string(n);
        s += nodeSource("CCLabelTTF", "UIResolveLabel" + k) +
             buttonSource("UIResolveBtn" + k, "onClickUIResolveBtn" + k + ":");
    }
    return s + buttonSource("UIResolveCloseBtn", "onClickUIResolveCloseBtn:");
}

inline std::string tempPackageSource() {
    std::string s = "node UITempPackage\n  size contentSize 640 600\n  node CCNode\n";
    // The y of row r is 432 - 84 * (r - 1), which gives 432, 348, 264 and 180. The step equals the
    // row height, so the rows touch without overlapping.
    for (int r = 1; r <= 4; ++r)
        s += "    node CustomTableViewGroup root UITPRow" + std::to_string(r) +
             "\n      position position 30 " + std::to_string(432 - 84 * (r - 1)) +
             "\n      size contentSize 400 84\n      integerLabeled direction 0\n";
    s += nodeSource("CCNode", "UITPSlideFlagNode7");
    // The x runs from 146 for the first dot to 314 for the eighth. Flag11 below starts at 146 too,
    // on top of the first dot.
    for (int d = 1; d <= 8; ++d)
        s += "    node CCSprite root UITPSFlN7Flag" + std::to_string(d) + "\n      position position " +
             std::to_string(146 + 24 * (d - 1)) + " 160\n";
    s += "    node CCSprite root UITPSFlN7Flag11\n      position position 146 160\n";
    s += nodeSource("CCNode", "UITPNode001");
    // This path has no package/ prefix, but the slot layout is written below package/. Change the
    // folder in writeBagDialogLayouts and this string together.
    s += "    node CCBFile root UITPItemIcon01\n      file ccbFile "
         "\"20130603/Files/Action/UIItemAction1.ccbi\"\n";
    for (const char* label : {"UITPItemName", "UITPItemText", "UITPItemTimeText"})
        s += nodeSource("CCLabelTTF", label, "    ");
    // Names and selectors are paired by hand because they follow no common rule here: UITPCloseBtn
    // goes with onClickUITemporaryPackageCloseBtn:.
    const std::pair<const char*, const char*> buttons[] = {
        {"UITPCloseBtn", "onClickUITemporaryPackageCloseBtn:"},
        {"UITPPopBtn", "onClickPopBtn:"},
        {"UITPDestroyBtn", "onClickDestroyBtn:"},
        {"UITPAllPopBtn", "onClickAllPopBtn:"},
        {"UITPAllDestroyBtn", "onClickAllDestroyBtn:"}};
    for (const auto& [name, selector] : buttons)
        s += buttonSource(name, selector);
    return s;
}

// Every layout above, and the shared item slot, under the package folder.
inline void writeBagDialogLayouts(const testsupport::TempDir& temp) {
    const std::string folder = "package/20130603/Files/";
    testsupport::writeLayoutSource(temp, folder + "Package/UIPackageDestroy.ccbi", destroySource());
    testsupport::writeLayoutSource(temp, folder + "Package/UIPackageSplit.ccbi", splitSource());
    testsupport::writeLayoutSource(temp, folder + "Package/UIResolve.ccbi", resolveSource());
    testsupport::writeLayoutSource(temp, folder + "Package/UITempPackage.ccbi", tempPackageSource());
    testsupport::writeLayoutSource(temp, folder + "Action/UIItemAction1.ccbi",
                                   itemtip_test::itemSlotSource());
}

} // namespace items_test
