/*
 * Checks XML reading from two sides: a document loaded through the file layer and walked with
 * element handles, and input that has to be refused. The fixture supplies the temporary folder and
 * the file utilities, so a file is written first, made reachable through a pack or a search path,
 * and only then loaded by its relative name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FolderPackProvider.h"
#include "engine/io/XmlReader.h"
#include "io/IoFixture.h"

using namespace engine;

namespace {
// The note between two tiles and the non-numeric s in grid_v are there to be stepped over and
// defaulted.
const char kGrid[] = R"(<?xml version="1.0"?>
<map gridW="32" gridH="16.5" name="town">
    <grid_h>
        <tile x="1" y="2" s="1" m="0"/>
        <note>ignored</note>
        <tile x="3" y="-4" s="0" m="1"/>
    </grid_h>
    <grid_v><tile x="9" y="9" s="x"/></grid_v>
</map>)";
} // namespace

class XmlReaderTest : public IoTest {};

TEST_F(XmlReaderTest, WalksElementsAndReadsAttributes) {
    tmp.write("pack/maps/town.xml", kGrid);
    FolderPackProvider provider;
    files().setPackProvider(&provider);
    // The file lies in pack/maps but is loaded as maps/town.xml: names count from the opened
    // folder.
    ASSERT_TRUE(files().openZpkFile(tmp.file("pack"), true));

    XmlDocument doc;
    ASSERT_TRUE(doc.loadFile("maps/town.xml"));
    XmlElement map = doc.rootElement();
    ASSERT_TRUE(map);
    EXPECT_EQ(map.name(), "map");
    EXPECT_EQ(map.intAttribute("gridW"), 32);
    EXPECT_FLOAT_EQ(map.floatAttribute("gridH"), 16.5f);
    EXPECT_EQ(map.attribute("name"), "town");
    EXPECT_EQ(map.attribute("missing", "dflt"), "dflt");
    EXPECT_EQ(map.intAttribute("missing", -1), -1);
    EXPECT_EQ(map.intAttribute("name", -2), -2); // not a number
    EXPECT_FALSE(map.hasAttribute("missing"));

    std::vector<std::string> names;
    for (XmlElement child : map.children())
        names.push_back(child.name());
    EXPECT_EQ(names, (std::vector<std::string>{"grid_h", "grid_v"}));

    std::vector<std::pair<int, int>> tiles;
    // Asking by name steps over the note, so the walk goes from (1, 2) to (3, -4) and ends on a
    // null handle.
    for (XmlElement t = map.firstChild("grid_h").firstChild("tile"); t; t = t.nextSibling("tile"))
        tiles.emplace_back(t.intAttribute("x"), t.intAttribute("y"));
    EXPECT_EQ(tiles, (std::vector<std::pair<int, int>>{{1, 2}, {3, -4}}));
    EXPECT_EQ(map.firstChild("grid_h").firstChild("note").text(), "ignored");
    // The attribute exists but holds x, so the default 7 comes back.
    EXPECT_EQ(map.firstChild("grid_v").firstChild().intAttribute("s", 7), 7);

    // Nothing found is a null handle that answers with defaults.
    XmlElement none = map.firstChild("absent").firstChild().nextSibling();
    EXPECT_FALSE(none);
    EXPECT_EQ(none.name(), "");
    EXPECT_EQ(none.intAttribute("x", 3), 3);
    EXPECT_EQ(none.text(), "");
    int count = 0;
    // Both arms add one, so even a null handle handed out by the loop would be counted.
    for (XmlElement c : none.children())
        count += c ? 1 : 1;
    EXPECT_EQ(count, 0);
}

TEST_F(XmlReaderTest, MissingOrMalformedFileIsRefusedWithAnError) {
    tmp.write("package/bad.xml", "<map><tile x=\"1\"></map>");
    files().setSearchPaths({""});
    for (const char* name : {"bad.xml", "missing.xml"}) {
        SCOPED_TRACE(name);
        LogCapture cap;
        XmlDocument doc;
        EXPECT_FALSE(doc.loadFile(name));
        EXPECT_FALSE(doc.rootElement());
        EXPECT_FALSE(doc.errorText().empty());
        EXPECT_TRUE(cap.contains(name));
    }
    LogCapture cap;
    XmlDocument doc;
    // This parse must succeed first, or the failed one would have no earlier root to clear.
    ASSERT_TRUE(doc.parse("<a/>", 4));
    EXPECT_FALSE(doc.parse("<a>", 3));
    EXPECT_FALSE(doc.rootElement()); // a failed parse leaves nothing of the earlier one
    EXPECT_TRUE(cap.contains("XML <memory> not read"));
}
