// The layout source compiler: a source compiles to a file the engine's reader
// reads back as the same tree, and broken sources are refused by line.
#include <string>

#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayoutParser.h"
#include "engine/ui/ControlButton.h"
#include "layout/LayoutFixture.h"
#include "tools/layout_source/LayoutSource.h"

using namespace engine;

namespace {

// Takes the two members and the button selector the source names.
class Owner : public Ref, public MemberVariableAssigner, public SelectorResolver {
public:
    // Returns true only for a name it stores, so a wrong target or an unknown name is reported
    // back as not taken.
    bool onAssignCCBMemberVariable(Ref* target, const std::string& name, Node* node) override {
        if (target != this)
            return false;
        if (name == "m_pTitle")
            title = node;
        else if (name == "m_pCloseBtn")
            close = node;
        else
            return false;
        return true;
    }
    // The sources below bind no menu item.
    SelMenuHandler onResolveCCBCCMenuItemSelector(Ref*, const std::string&) override { return nullptr; }
    SelControlHandler onResolveCCBCCControlSelector(Ref* target, const std::string& name) override {
        // The trailing colon is part of the name as the source writes it.
        if (target == this && name == "onClickClose:")
            return controlSelector(&Owner::onClose);
        return nullptr;
    }
    void onClose(Ref*, ControlEvent) { ++closes; }

    Node* title = nullptr;
    Node* close = nullptr;
    int closes = 0;
};

// The raw string starts with a line break, so the compiler first meets an empty line and has to
// pass over it. Two blanks of indentation make one level.
const char kInner[] = R"(
node CCNode
  node CCLabelTTF
    text string "inner"
)";

// Being a raw string, it hands \" and \n to the compiler as written, backslash included, so the
// compiler's own escapes are tested and not those of C++. The indented key lines belong to the
// title, and the extra line to the button.
const char kOuter[] = R"(
# A window with a title, a close button, a nested part and a fade-in.
timeline 0 "Default Timeline" 1.5 autoplay
timeline 1 "Out" 0.5 chain 0
callback 1 0.5 "onOut" owner
node CCLayer
  size contentSize 300 200
  node CCLabelTTF owner m_pTitle
    position position 10 20
    text string "Hello \"you\"\nagain"
    byte opacity 128
    key 0 0 byte opacity 0
    key 0 1.5 byte opacity 255 ease 3 2
  node CCControlButton owner m_pCloseBtn
    position position 250 150 1
    blockControl ccControl "onClickClose:" owner 32
    extra integer level 7
  node CCBFile
    file ccbFile "inner.ccbi"
)";

class LayoutSourceTest : public LayoutTest {};

TEST_F(LayoutSourceTest, CompiledSourceReadsBackAsTheSameTree) {
    std::string error;
    // Written first because the outer file names inner.ccbi, which has to exist when the reader
    // meets the placeholder.
    ASSERT_TRUE(layoutsource::compileToFile(kInner, tmp.file("inner.ccbi"), &error)) << error;
    LayoutDocument compiled;
    // Compiled twice, once into memory and once to a file, so that the file can be compared with
    // the records it was made from.
    ASSERT_TRUE(layoutsource::compile(kOuter, &compiled, &error)) << error;
    ASSERT_TRUE(layoutsource::compileToFile(kOuter, tmp.file("outer.ccbi"), &error)) << error;

    // The file holds exactly the compiled records.
    const std::string bytes = tmp.read("outer.ccbi");
    LayoutDocument parsed;
    ASSERT_TRUE(parseLayout(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &parsed).ok);
    // The string list is dropped from the parsed side, so the comparison rests on the other
    // fields.
    parsed.strings.clear();
    EXPECT_EQ(parsed, compiled);

    Owner owner;
    // One object plays all three parts: it takes the members, resolves the selectors and is the
    // owner that the source's "owner" targets refer to.
    Node* root = reader(&owner, &owner)->readNodeGraphFromFile("outer.ccbi", &owner);
    // On failure the last log line is shown, as the reader's result is just a null pointer.
    ASSERT_NE(root, nullptr) << log->lines().back().text;
    EXPECT_FLOAT_EQ(root->getContentSize().width, 300);
    // The children keep the order of the source: title, button, nested file.
    ASSERT_EQ(root->getChildrenCount(), 3u);
    auto* title = dynamic_cast<LabelTTF*>(root->getChildren()->objectAtIndex(0));
    auto* close = dynamic_cast<ControlButton*>(root->getChildren()->objectAtIndex(1));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(title->getString(), "Hello \"you\"\nagain");
    EXPECT_FLOAT_EQ(title->getPosition().x, 10);
    // The title's position has no third number and is kept as it is. The button's ends in 1, so
    // its 150 is taken from the layer's height: 200 - 150 = 50.
    EXPECT_FLOAT_EQ(title->getPosition().y, 20);
    // Top-left: y counts down from the container's top.
    EXPECT_FLOAT_EQ(close->getPosition().y, 50);
    EXPECT_EQ(owner.title, title);
    EXPECT_EQ(owner.close, close);
    // Sent straight to the control, without a touch, so this covers the selector binding alone.
    close->sendActionsForControlEvents(kControlEventTouchUpInside);
    EXPECT_EQ(owner.closes, 1);

    // The nested file's root stands in the placeholder's place.
    auto* inner = static_cast<Node*>(root->getChildren()->objectAtIndex(2));
    // The one child is the label of kInner, so this node is the nested root itself and not a
    // wrapper around it.
    ASSERT_EQ(inner->getChildrenCount(), 1u);
    auto* innerLabel = dynamic_cast<LabelTTF*>(inner->getChildren()->objectAtIndex(0));
    ASSERT_NE(innerLabel, nullptr);
    EXPECT_EQ(innerLabel->getString(), "inner");

    // The sequences stand in the order declared. The leading 1 of the callback line names its
    // timeline, so the callback is found in the second sequence.
    ASSERT_EQ(compiled.sequences.size(), 2u);
    EXPECT_EQ(compiled.autoPlaySequenceId, 0);
    EXPECT_EQ(compiled.sequences[1].chainedSequenceId, 0);
    ASSERT_EQ(compiled.sequences[1].callbacks.size(), 1u);
    EXPECT_EQ(compiled.sequences[1].callbacks[0].target, kLayoutTargetOwner);
    // The reader leaves the animation manager on the root node as its user object.
    const auto* animator = static_cast<LayoutAnimationManager*>(root->getUserObject());
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->getSequenceId("Out"), 1);
    // Nothing here starts a timeline; it runs because the source marks it autoplay.
    EXPECT_EQ(animator->getRunningSequenceName(), "Default Timeline");
    // Both key lines name timeline 0 and opacity, and they are looked up as a track of the title
    // node.
    const LayoutTimelineTrack* fade = animator->findTrack(title, 0, "opacity");
    ASSERT_NE(fade, nullptr);
}

// A member name with a trailing blank is written in quotes and kept as written.
TEST_F(LayoutSourceTest, QuotedMemberNameKeepsItsBlanks) {
    LayoutDocument compiled;
    std::string error;
    // The closing quote stands after the blank, which makes the blank part of the name. The word
    // root selects the document root as target, where kOuter uses owner.
    ASSERT_TRUE(layoutsource::compile("node CCLayer\n  node CCSprite root \"attack \"\n", &compiled, &error))
        << error;
    ASSERT_EQ(compiled.root.children.size(), 1u);
    EXPECT_EQ(compiled.root.children[0].memberName, "attack ");
    EXPECT_EQ(compiled.root.children[0].memberTarget, kLayoutTargetDocumentRoot);
}

// Each source holds one mistake, and the message must carry the number of the line it is on,
// counted from 1. Three blanks are no whole level, while four skip a level below the root; the two
// get different messages. A source without a node has no line to point at, so its message has no
// number.
TEST_F(LayoutSourceTest, BrokenSourcesAreRefusedWithTheirLine) {
    struct Case {
        const char* source;
        const char* error;
    };
    const Case cases[] = {
        {"node CCLayer\n  colour position 1 2\n", "line 2: unknown property kind 'colour'"},
        {"node CCLayer\n  position position 1 x\n", "line 2: expected a number, got 'x'"},
        {"node CCLayer\n  position position 1\n", "line 2: expected a number"},
        {"node CCLayer\n  text string \"open\n", "line 2: unterminated text"},
        {"node CCLayer\n  text string \"a\\tb\"\n", "line 2: bad escape in a text"},
        {"node CCLayer\n   node CCNode\n", "line 2: indentation"},
        {"node CCLayer\n    node CCNode\n", "line 2: a node indented deeper"},
        {"position position 1 2\n", "line 1: 'position' is not inside a node"},
        {"node CCLayer\nnode CCLayer\n", "line 2: a second root node"},
        {"node CCLayer\n  key 3 0 byte opacity 1\n", "line 2: timeline 3 is not declared"},
        {"node CCLayer\n  byte opacity 256\n", "line 2: expected a whole number from 0 to 255"},
        {"node CCLayer\n  check visible yes\n", "line 2: expected true or false"},
        {"node CCLayer\n  integer tag 1 2\n", "line 2: unexpected '2'"},
        {"node CCLayer member m\n", "line 1: expected root, owner or none"},
        {"# nothing\n", "no node"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Document and error are new for each case, so no message is left over from the one
        // before.
        LayoutDocument document;
        std::string error;
        EXPECT_FALSE(layoutsource::compile(c.source, &document, &error));
        // A substring is enough, so a message may say more than the case lists.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace
