// The reader: custom classes through registered loaders, member and selector
// binding on the owner and the document root, custom properties, node-loaded
// notifications, nested files, relative geometry, the library's registration
// rules, and broken files.
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/io/FolderPackProvider.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/MenuLoaders.h"
#include "engine/layout/NestedFileLoader.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace {

// Records every binding call it gets, and takes the names it knows.
struct BindingLog {
    std::vector<std::string> members; // "<name>"
    std::vector<Node*> memberNodes;
    std::vector<std::string> customs; // "<name>=<value>"
    std::vector<std::string> loaded;  // class of each node told it was loaded, in order
};

// Turns a property value into text that names its type as well as its content, so a test comparing
// strings also catches a value delivered as the wrong type. An Integer holding 4 gives "int:4". A
// Float goes through std::to_string, which prints six decimals, so 1.5 gives "float:1.500000" and
// expected strings must be written that way.
std::string describe(Ref* value) {
    if (auto* i = dynamic_cast<Integer*>(value))
        return "int:" + std::to_string(i->getValue());
    if (auto* f = dynamic_cast<Float*>(value))
        return "float:" + std::to_string(f->getValue());
    if (auto* b = dynamic_cast<Bool*>(value))
        return std::string("bool:") + (b->getValue() ? "true" : "false");
    if (auto* s = dynamic_cast<String*>(value))
        return "string:" + s->getString();
    // Reached for a null pointer too, because dynamic_cast of null yields null and every branch
    // above is skipped.
    return "?";
}

// A window class as the game writes them: binds two members by name,
// resolves its button selector and hears when it has loaded.
class TestPanel : public Layer,
                  public MemberVariableAssigner,
                  public SelectorResolver,
                  public NodeLoaderListener {
public:
    static TestPanel* create() { return createNode<TestPanel>(); }
    // Gives back the references that assignRetained took for the two bound nodes. Without this the
    // label and the sprite would outlive the panel and upset tests that count live objects.
    ~TestPanel() override {
        releaseIf(title);
        releaseIf(icon);
    }

    bool onAssignCCBMemberVariable(Ref* target, const std::string& name, Node* node) override {
        // Recorded before any check, so the list holds every name offered to the panel, including
        // those it then declines. That is how a test can tell "asked and refused" from "not asked
        // at all".
        members.push_back(name);
        // False means "not taken" and lets the reader go on to its own assigner. True ends the
        // search for this name.
        if (target != this)
            return false;
        if (name == "m_title") {
            // A node of another type casts to null, yet the name still counts as taken. The tests
            // therefore check the pointer itself and do not rely on the return value.
            assignRetained(title, dynamic_cast<LabelTTF*>(node));
            return true;
        }
        if (name == "m_icon") {
            assignRetained(icon, dynamic_cast<Sprite*>(node));
            return true;
        }
        return false;
    }
    // Accepts only "level" and, unlike the member binding above, records after the check, so
    // customs holds just the values the panel took. An Integer 4 is stored as "level=int:4".
    bool onAssignCCBCustomProperty(Ref* target, const std::string& name, Ref* value) override {
        if (target != this || name != "level")
            return false;
        customs.push_back(name + "=" + describe(value));
        return true;
    }
    SelMenuHandler onResolveCCBCCMenuItemSelector(Ref*, const std::string&) override { return nullptr; }
    // The stored selector keeps its trailing colon and is compared as a whole, so "onClickClose"
    // without the colon would not match.
    SelControlHandler onResolveCCBCCControlSelector(Ref* target, const std::string& name) override {
        if (target == this && name == "onClickClose:")
            return controlSelector(&TestPanel::onClose);
        return nullptr;
    }
    // Takes a snapshot of how many children and member calls exist at the moment of the
    // notification. The counts cannot be rebuilt afterwards, and they let a test prove that
    // children and bindings come before the parent is told.
    void onNodeLoaded(Node* node, NodeLoader*) override {
        // Counted rather than flagged, so that a second notification for the same panel shows up
        // as 2.
        ++loadedCalls;
        childrenWhenLoaded = node->getChildrenCount();
        membersWhenLoaded = members.size();
    }
    void onClose(Ref*, ControlEvent) { ++closes; }

    LabelTTF* title = nullptr;
    Sprite* icon = nullptr;
    std::vector<std::string> members;
    std::vector<std::string> customs;
    int loadedCalls = 0;
    std::size_t childrenWhenLoaded = 0;
    std::size_t membersWhenLoaded = 0;
    int closes = 0;
};

// Inherits the handling of layer properties from LayerLoader and replaces only the creation step.
// Properties such as contentSize therefore reach a TestPanel without extra code here.
class TestPanelLoader : public LayerLoader {
public:
    static TestPanelLoader* loader() { return makeNodeLoader<TestPanelLoader>(); }

protected:
    Node* createNode(Node*, LayoutReader*) override { return TestPanel::create(); }
};

// An owner that is not a node, as many of the game's are.
class TestOwner : public Ref, public MemberVariableAssigner, public SelectorResolver {
public:
    // Balances the retains made by assignRetained below; the owner keeps its bound nodes alive
    // until it is destroyed or another node is assigned.
    ~TestOwner() override {
        releaseIf(name);
        releaseIf(ok);
    }
    bool onAssignCCBMemberVariable(Ref* target, const std::string& member, Node* node) override {
        // Noted before the target is compared, so an empty list proves that no binding call of any
        // kind reached this owner. The tests for broken files depend on that.
        seen.push_back(member);
        if (target != this)
            return false;
        if (member == "m_name") {
            assignRetained(name, dynamic_cast<LabelTTF*>(node));
            return true;
        }
        if (member == "m_ok ") { // names are passed exactly as stored, blanks included
            assignRetained(ok, dynamic_cast<ControlButton*>(node));
            return true;
        }
        return false;
    }
    SelMenuHandler onResolveCCBCCMenuItemSelector(Ref* target, const std::string& selector) override {
        if (target == this && selector == "onMenu:")
            return menuSelector(&TestOwner::onMenu);
        return nullptr;
    }
    SelControlHandler onResolveCCBCCControlSelector(Ref* target, const std::string& selector) override {
        if (target == this && selector == "onClickOK:")
            return controlSelector(&TestOwner::onOK);
        return nullptr;
    }
    // Keeps the event itself, so a test can check which of several registered events arrived and
    // not just that the handler ran.
    void onOK(Ref*, ControlEvent event) { events.push_back(event); }
    void onMenu(Ref*) { ++menus; }

    LabelTTF* name = nullptr;
    ControlButton* ok = nullptr;
    std::vector<std::string> seen;
    std::vector<ControlEvent> events;
    int menus = 0;
};

// The reader's own objects of the three interfaces, asked after the target.
class Fallback : public MemberVariableAssigner, public SelectorResolver, public NodeLoaderListener {
public:
    // Takes whatever it is offered. Since it is asked last, its list is exactly what the targets
    // before it refused.
    bool onAssignCCBMemberVariable(Ref*, const std::string& name, Node*) override {
        members.push_back(name);
        return true;
    }
    bool onAssignCCBCustomProperty(Ref*, const std::string& name, Ref* value) override {
        customs.push_back(name + "=" + describe(value));
        return true;
    }
    // Notes the request and then declines it, so the reader ends up without a handler and has to
    // take its "no handler" path.
    SelMenuHandler onResolveCCBCCMenuItemSelector(Ref*, const std::string& name) override {
        resolved.push_back(name);
        return nullptr;
    }
    SelControlHandler onResolveCCBCCControlSelector(Ref*, const std::string& name) override {
        resolved.push_back(name);
        return nullptr;
    }
    // Stores plain pointers without retaining them, so they may be compared only while the loaded
    // tree is still alive.
    void onNodeLoaded(Node* node, NodeLoader*) override { loaded.push_back(node); }

    std::vector<std::string> members, customs, resolved;
    std::vector<Node*> loaded;
};

LayoutNodeRecord node(const std::string& cls) {
    return LayoutNodeRecord(cls);
}

} // namespace

class LayoutReaderTest : public LayoutTest {
protected:
    // The base set-up has to come first, as it prepares the fixture this one builds on. Each test
    // then gets a default library of its own, so a loader registered in one test does not show up
    // in the next.
    void SetUp() override {
        LayoutTest::SetUp();
        library = NodeLoaderLibrary::createDefault();
        library->registerNodeLoader("TestPanel", TestPanelLoader::loader());
    }
};

TEST_F(LayoutReaderTest, CustomClassOwnerMembersControlSelectorAndNestedFile) {
    // The nested file: a node with a tagged sprite inside.
    put("ui/badge.ccbi", node("CCNode")
                             .add(LayoutProperty::size("contentSize", 40, 30))
                             .addChild(node("CCSprite").add(LayoutProperty::integer("tag", 42))));

    // The three children are looked up by index later: 0 is the label, 1 the button and 2 the
    // nested file. Adding a child in between shifts those lookups.
    LayoutNodeRecord root = node("TestPanel");
    root.add(LayoutProperty::size("contentSize", 300, 200));
    root.addChild(
        node("CCLabelTTF").bind(kLayoutTargetOwner, "m_name").add(LayoutProperty::text("string", "Hero")));
    // One stored control block carries two events joined with a bitwise or. The reader has to
    // register the same handler for both, which the loop over the events checks below.
    root.addChild(
        node("CCControlButton")
            .bind(kLayoutTargetOwner, "m_ok ")
            .add(LayoutProperty::blockControl("ccControl", "onClickOK:", kLayoutTargetOwner,
                                              kControlEventTouchUpInside | kControlEventTouchDown)));
    // The stored path ends in .ccb while the file on disk ends in .ccbi. The reader swaps the
    // ending before it looks the file up.
    root.addChild(node("CCBFile").add(LayoutProperty::nestedFile("ccbFile", "ui/badge.ccb")));
    put("ui/panel.ccbi", root);

    // The object is born with one reference and RefPtr adds its own. Releasing the first leaves
    // RefPtr as sole holder, so the owner goes away at the end of the test.
    RefPtr<TestOwner> owner(new TestOwner());
    owner->release();
    Node* loaded = reader()->readNodeGraphFromFile("ui/panel.ccbi", owner.get());
    ASSERT_NE(loaded, nullptr);

    // The custom class, made by its registered loader.
    auto* panel = dynamic_cast<TestPanel*>(loaded);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), Size(300, 200));
    // Stops the test here if a child is missing, because the lines below index children 1 and 2
    // directly.
    ASSERT_EQ(panel->getChildrenCount(), 3u);

    // Both members bound on the owner, under their names as stored.
    ASSERT_NE(owner->name, nullptr);
    EXPECT_EQ(owner->name->getString(), "Hero");
    ASSERT_NE(owner->ok, nullptr);
    EXPECT_EQ(owner->ok, panel->getChildAt(1));
    // Bindings arrive in the order of the children in the file, so the vector is compared as a
    // sequence.
    EXPECT_EQ(owner->seen, (std::vector<std::string>{"m_name", "m_ok "}));
    EXPECT_TRUE(panel->members.empty()) << "owner bindings do not reach the document root";

    // The control selector resolved on the owner, for the stored events.
    for (ControlEvent event : {kControlEventTouchUpInside, kControlEventTouchDown}) {
        auto handlers = owner->ok->getHandlersForControlEvent(event);
        ASSERT_EQ(handlers.size(), 1u);
        EXPECT_EQ(handlers[0].target, owner.get());
    }
    // This event was not among the stored bits. An empty list shows that the mask is honoured and
    // the handler is not registered for everything.
    EXPECT_TRUE(owner->ok->getHandlersForControlEvent(kControlEventTouchUpOutside).empty());
    // Only one of the two registered events is sent, so exactly one entry is expected; two would
    // mean that the button mixes its events up.
    owner->ok->sendActionsForControlEvents(kControlEventTouchUpInside);
    EXPECT_EQ(owner->events, (std::vector<ControlEvent>{kControlEventTouchUpInside}));

    // The nested file's root stands where its placeholder was, with its own nodes.
    Node* badge = panel->getChildAt(2);
    // LayoutFileNode is the placeholder's type. A failed cast shows that the placeholder was
    // replaced and not merely filled with the nested nodes.
    EXPECT_EQ(dynamic_cast<LayoutFileNode*>(badge), nullptr);
    EXPECT_EQ(badge->getContentSize(), Size(40, 30));
    ASSERT_NE(badge->getChildByTag(42), nullptr);
    EXPECT_NE(dynamic_cast<Sprite*>(badge->getChildByTag(42)), nullptr);
    EXPECT_NE(dynamic_cast<LayoutAnimationManager*>(badge->getUserObject()), nullptr)
        << "a nested file has its own animation manager";
    // If both roots shared one manager, the nested file's timelines would be mixed with those of
    // the outer file.
    EXPECT_NE(badge->getUserObject(), panel->getUserObject());

    EXPECT_EQ(panel->loadedCalls, 1);
    EXPECT_EQ(panel->childrenWhenLoaded, 3u) << "told after its children";
}

TEST_F(LayoutReaderTest, DocumentRootBindingsGoToTheRootAndTheReadersOwnObjectsAreAskedNext) {
    LayoutNodeRecord root = node("TestPanel");
    // The panel knows only "level". The other two extras are there to be refused by it, so that
    // they travel on to the reader's assigner.
    root.addExtra(LayoutProperty::integer("level", 4))
        .addExtra(LayoutProperty::string("unknownCustom", "x"))
        .addExtra(LayoutProperty::floatValue("speed", 1.5f));
    // Children 0 to 3 cover the binding outcomes: two names the root takes, one it refuses, and
    // one aimed at an owner that refuses it. The two buttons that follow are children 4 and 5.
    root.addChild(node("CCLabelTTF").bind(kLayoutTargetDocumentRoot, "m_title"));
    root.addChild(node("CCSprite").bind(kLayoutTargetDocumentRoot, "m_icon"));
    root.addChild(node("CCSprite").bind(kLayoutTargetDocumentRoot, "m_unknown"));
    root.addChild(node("CCSprite").bind(kLayoutTargetOwner, "m_nobody"));
    root.addChild(
        node("CCControlButton")
            .add(LayoutProperty::blockControl("ccControl", "onClickClose:", kLayoutTargetDocumentRoot,
                                              kControlEventTouchUpInside)));
    root.addChild(
        node("CCControlButton")
            .add(LayoutProperty::blockControl("ccControl", "onClickMissing:", kLayoutTargetDocumentRoot,
                                              kControlEventTouchUpInside)));

    // Lives on the stack and is not reference counted, so it must be declared before the read and
    // outlast it. The same object is passed three times, once for each interface.
    Fallback fallback;
    RefPtr<TestOwner> owner(new TestOwner());
    owner->release();
    Node* loaded =
        reader(&fallback, &fallback, &fallback)->readNodeGraphFromFile(put("p.ccbi", root), owner.get());
    auto* panel = dynamic_cast<TestPanel*>(loaded);
    ASSERT_NE(panel, nullptr);

    ASSERT_NE(panel->title, nullptr);
    EXPECT_EQ(panel->title, panel->getChildAt(0));
    ASSERT_NE(panel->icon, nullptr);
    EXPECT_EQ(panel->icon, panel->getChildAt(1));
    // "m_unknown" is listed although the panel refused it, because names are recorded before the
    // decision. "m_nobody" is absent, since it was aimed at the owner.
    EXPECT_EQ(panel->members, (std::vector<std::string>{"m_title", "m_icon", "m_unknown"}));
    // Only what the targets did not take reaches the reader's own assigner.
    EXPECT_EQ(fallback.members, (std::vector<std::string>{"m_unknown", "m_nobody"}));
    EXPECT_EQ(owner->seen, (std::vector<std::string>{"m_nobody"}));

    // Custom properties: offered to the node, then to the reader's assigner.
    EXPECT_EQ(panel->customs, (std::vector<std::string>{"level=int:4"}));
    EXPECT_EQ(fallback.customs, (std::vector<std::string>{"unknownCustom=string:x", "speed=float:1.500000"}));

    // Selectors: the root resolves its own; the other falls back and is skipped, logged.
    auto* close = dynamic_cast<ControlButton*>(panel->getChildAt(4));
    // An assertion, because sending the event to a button without a handler would leave closes at
    // 0 and hide the real cause.
    ASSERT_EQ(close->getHandlersForControlEvent(kControlEventTouchUpInside).size(), 1u);
    close->sendActionsForControlEvents(kControlEventTouchUpInside);
    EXPECT_EQ(panel->closes, 1);
    auto* missing = dynamic_cast<ControlButton*>(panel->getChildAt(5));
    EXPECT_TRUE(missing->getHandlersForControlEvent(kControlEventTouchUpInside).empty());
    // "onClickClose:" must not appear here: the root supplied its handler, so the fallback was not
    // consulted.
    EXPECT_EQ(fallback.resolved, (std::vector<std::string>{"onClickMissing:"}));
    EXPECT_TRUE(logged("no handler for control selector 'onClickMissing:'"));

    // Node-loaded: each node that does not listen itself goes to the reader's
    // listener, children before their parent; the root heard it itself.
    ASSERT_EQ(fallback.loaded.size(), 6u);
    EXPECT_EQ(fallback.loaded[0], panel->getChildAt(0));
    // The panel implements the listener interface itself, which is why it is missing from the
    // fallback's six entries and counts its own call instead.
    EXPECT_EQ(panel->loadedCalls, 1);
    // Three member calls had been made by then: title, icon and the refused one. A smaller number
    // would mean that the root was notified before its bindings were complete.
    EXPECT_EQ(panel->membersWhenLoaded, 3u);
}

TEST_F(LayoutReaderTest, MenuItemBlocksResolveOnTheirTargetAndNullOwnersAreSkipped) {
    LayoutNodeRecord root = node("CCMenu");
    root.addChild(node("CCMenuItemImage").add(LayoutProperty::block("block", "onMenu:", kLayoutTargetOwner)));
    root.addChild(node("CCMenuItemImage").add(LayoutProperty::block("block", "", kLayoutTargetOwner)));
    put("menu.ccbi", root);

    RefPtr<TestOwner> owner(new TestOwner());
    owner->release();
    Node* menu = reader()->readNodeGraphFromFile("menu.ccbi", owner.get());
    ASSERT_NE(dynamic_cast<Menu*>(menu), nullptr);
    auto* item = dynamic_cast<MenuItemImage*>(menu->getChildAt(0));
    ASSERT_NE(item, nullptr);
    // The target is the object the selector was resolved on, so activating the item calls the
    // owner's onMenu and raises menus to 1.
    EXPECT_EQ(item->getTarget(), owner.get());
    item->activate();
    EXPECT_EQ(owner->menus, 1);
    EXPECT_EQ(dynamic_cast<MenuItemImage*>(menu->getChildAt(1))->getTarget(), nullptr);

    // Without an owner the owner-side bindings find no target and the file still loads.
    Node* again = reader()->readNodeGraphFromFile("menu.ccbi", nullptr);
    // The same file with a null owner must still produce a tree. Unresolved bindings are skipped
    // and do not count as a read error.
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(dynamic_cast<MenuItemImage*>(again->getChildAt(0))->getTarget(), nullptr);
}

TEST_F(LayoutReaderTest, FirstRegistrationOfANameWinsAndRemovalLetsAnotherIn) {
    // Behaves like the standard menu loader but counts the nodes it makes. The count shows which
    // of two loaders for the same class name the reader really used.
    struct CountingMenuLoader : MenuLoader {
        int made = 0;
        Node* createNode(Node* parent, LayoutReader* reader) override {
            ++made;
            return MenuLoader::createNode(parent, reader);
        }
    };
    // A separate library, so that removing and replacing the menu loader leaves the fixture's
    // library alone. The readers in this test are created on it directly for the same reason.
    NodeLoaderLibrary* own = NodeLoaderLibrary::createDefault();
    auto* counting = makeNodeLoader<CountingMenuLoader>();
    // Kept to compare by identity: after the refused registration the library must still return
    // this very object, not just some menu loader.
    NodeLoader* standard = own->getNodeLoader("CCMenu");
    ASSERT_NE(standard, nullptr);

    // Registered after the standard loader: ignored.
    EXPECT_FALSE(own->registerNodeLoader("CCMenu", counting));
    EXPECT_EQ(own->getNodeLoader("CCMenu"), standard);
    const std::string file = put("m.ccbi", node("CCMenu"));
    ASSERT_NE(LayoutReader::create(own)->readNodeGraphFromFile(file), nullptr);
    // The read above succeeded with the standard loader, so a count of 0 proves that the refused
    // one was left out completely.
    EXPECT_EQ(counting->made, 0);

    // Removed first, then registered: used from then on.
    own->unregisterNodeLoader("CCMenu");
    // Removal has to come before the new registration, since a name that is still occupied refuses
    // the newcomer.
    EXPECT_EQ(own->getNodeLoader("CCMenu"), nullptr);
    EXPECT_TRUE(own->registerNodeLoader("CCMenu", counting));
    ASSERT_NE(LayoutReader::create(own)->readNodeGraphFromFile(file), nullptr);
    EXPECT_EQ(counting->made, 1);

    // A custom name registered first shadows nothing else, and the empty name is a name.
    EXPECT_TRUE(own->registerNodeLoader("", LayerLoader::loader()));
    EXPECT_FALSE(own->registerNodeLoader("", NodeLoader::loader()));
    Node* unnamed = LayoutReader::create(own)->readNodeGraphFromFile(put("u.ccbi", node("")));
    EXPECT_NE(dynamic_cast<Layer*>(unnamed), nullptr);
    // "Other" is a free name, so the refusal is due to the null loader alone.
    EXPECT_FALSE(own->registerNodeLoader("Other", nullptr));

    // The default library holds every standard kind.
    EXPECT_EQ(
        NodeLoaderLibrary::createDefault()->classNames(),
        (std::vector<std::string>{"CCBFile", "CCControlButton", "CCLabelBMFont", "CCLabelTTF", "CCLayer",
                                  "CCLayerColor", "CCLayerGradient", "CCMenu", "CCMenuItemImage", "CCNode",
                                  "CCParticleSystemQuad", "CCScale9Sprite", "CCScrollView", "CCSprite"}));
}

TEST_F(LayoutReaderTest, BrokenFilesGiveNullAndAClearErrorWithoutBindingAnything) {
    LayoutNodeRecord good = node("CCNode");
    good.add(LayoutProperty::integer("tag", 7));
    good.addChild(node("CCSprite").bind(kLayoutTargetOwner, "m_name"));
    // The intact bytes serve twice: as the base for every damaged copy, and at the end as the good
    // file that the same reader must still accept.
    const std::vector<uint8_t> valid = writeLayout(document(good));

    // Copies the valid bytes before applying the change, so each case carries one kind of damage
    // and the cases do not affect one another.
    auto edited = [&](auto edit) {
        std::vector<uint8_t> b = valid;
        edit(b);
        return b;
    };
    // Each error is a fragment searched for within the message, so the wording around it may
    // change without breaking the case.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;
    } cases[] = {
        {"wrong magic", edited([](auto& b) { b[3] = 'x'; }), "bad magic"},
        {"wrong version", edited([](auto& b) { b[4] = 0x14; }), "unsupported layout version 4"},
        {"truncated node", edited([](auto& b) { b.resize(b.size() - 3); }), "unexpected end of data"},
        {"string index past the cache", edited([](auto& b) {
             // The sprite gets one child, whose class is string 100 of a cache of 4.
             b.pop_back();
             b.insert(b.end(), {0x02, 0xC0, 0x14});
         }),
         "past the string cache"},
    };
    for (const auto& c : cases) {
        // Every case uses the name "bad.ccbi", so a log line left by an earlier case would satisfy
        // the check below even if this one logged nothing.
        log->clear();
        RefPtr<TestOwner> owner(new TestOwner());
        owner->release();
        LayoutReader* r = reader();
        EXPECT_EQ(r->readNodeGraphFromFile(putBytes("bad.ccbi", c.bytes), owner.get()), nullptr) << c.what;
        EXPECT_NE(r->getLastError().find(c.error), std::string::npos) << c.what << ": " << r->getLastError();
        EXPECT_TRUE(logged("layout 'bad.ccbi' not loaded")) << c.what;
        EXPECT_EQ(r->getAnimationManager(), nullptr);
        // The valid document does bind "m_name" on the owner. An untouched owner therefore shows
        // that the read failed before any binding was made.
        EXPECT_TRUE(owner->seen.empty()) << c.what;
    }

    // An unknown property type, written by hand after a valid header and cache.
    LayoutDocument withType = document(node("CCNode").add(LayoutProperty::integer("tag", 1)));
    std::vector<uint8_t> bytes = writeLayout(withType);
    // The property's type code is the byte after the two property counts (0x06 0x01).
    for (std::size_t i = 0; i + 2 < bytes.size(); ++i)
        if (bytes[i] == 0x02 && bytes[i + 1] == 0x01 && bytes[i + 2] == 0x1C) {
            // The new type code takes one byte more than the old one, hence the insert after the
            // overwrite. The loop must stop right there, as the data has shifted. If the pattern
            // were not found, the file would stay valid and the null check below would fail, so
            // the test cannot pass by accident.
            bytes[i + 2] = 0x70;
            bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(i) + 3, 0x01);
            break;
        }
    LayoutReader* r = reader();
    EXPECT_EQ(r->readNodeGraphFromFile(putBytes("type.ccbi", bytes)), nullptr);
    EXPECT_NE(r->getLastError().find("unknown property type 28"), std::string::npos) << r->getLastError();

    // An unknown class name, anywhere in the tree: refused before any node or binding.
    RefPtr<TestOwner> owner(new TestOwner());
    owner->release();
    LayoutNodeRecord unknown = node("CCNode");
    // The bound label stands before the unknown class in the file, and that class sits one level
    // deeper. A reader that built nodes as it went would have called the owner before noticing the
    // bad name.
    unknown.addChild(node("CCLabelTTF").bind(kLayoutTargetOwner, "m_name"));
    unknown.addChild(node("CCNode").addChild(node("NoSuchWindow")));
    r = reader();
    EXPECT_EQ(r->readNodeGraphFromFile(put("unknown.ccbi", unknown), owner.get()), nullptr);
    EXPECT_EQ(r->getLastError(), "unknown class name 'NoSuchWindow'");
    EXPECT_TRUE(owner->seen.empty());

    // A missing file.
    r = reader();
    EXPECT_EQ(r->readNodeGraphFromFile("nothing/here.ccbi"), nullptr);
    EXPECT_EQ(r->getLastError(), "file not found");

    // A loader that makes no node ends the read.
    struct NoNodeLoader : NodeLoader {
        // The class name is registered, so the file passes the check for unknown names and fails
        // only when the node is to be created.
        Node* createNode(Node*, LayoutReader*) override { return nullptr; }
    };
    library->registerNodeLoader("Broken", makeNodeLoader<NoNodeLoader>());
    r = reader();
    EXPECT_EQ(r->readNodeGraphFromFile(put("broken.ccbi", node("CCNode").addChild(node("Broken")))), nullptr);
    EXPECT_EQ(r->getLastError(), "the loader of class 'Broken' made no node");

    // The same reader reads a good file afterwards.
    EXPECT_NE(r->readNodeGraphFromFile(putBytes("good.ccbi", valid)), nullptr);
    // The error of the previous failed read must not linger on the reader after a success.
    EXPECT_TRUE(r->getLastError().empty());
}

TEST_F(LayoutReaderTest, NestedFileTakesThePlaceholdersPlacementAndItsDeclaredCustomProperties) {
    // Both the size and the position of the nested root are percentages, so the result shows which
    // container they were measured against and whether the placeholder's own position replaced the
    // stored one.
    LayoutDocument sub =
        document(node("TestPanel")
                     .add(LayoutProperty::size("contentSize", 50, 40, kLayoutSizePercent))
                     .add(LayoutProperty::position("position", 50, 50, kLayoutPositionPercent))
                     .addExtra(LayoutProperty::integer("level", 1))
                     .addChild(node("CCSprite").bind(kLayoutTargetDocumentRoot, "m_icon"))
                     .addChild(node("CCLabelTTF").bind(kLayoutTargetOwner, "m_name")));
    put("parts/sub.ccbi", sub);

    LayoutNodeRecord holder = node("CCNode");
    holder.add(LayoutProperty::size("contentSize", 200, 100));
    // Each placement value differs from the engine default or from the nested root's own value, so
    // one that is not carried over is noticed. "level" is also an extra of the nested root and
    // counts as declared; "notDeclared" is not.
    holder.addChild(node("CCBFile")
                        .add(LayoutProperty::position("position", 10, 20))
                        .add(LayoutProperty::scaleLock("scale", 2, 3))
                        .add(LayoutProperty::degrees("rotation", 30))
                        .add(LayoutProperty::integer("tag", 5))
                        .add(LayoutProperty::check("visible", false))
                        .add(LayoutProperty::nestedFile("ccbFile", "parts/sub.ccb"))
                        .addExtra(LayoutProperty::integer("level", 9))
                        .addExtra(LayoutProperty::integer("notDeclared", 1))
                        .bind(kLayoutTargetOwner, "m_ok "));
    LayoutNodeRecord root = node("CCNode");
    root.addChild(holder);

    Fallback fallback;
    RefPtr<TestOwner> owner(new TestOwner());
    owner->release();
    Node* loaded = reader(&fallback)->readNodeGraphFromFile(put("main.ccbi", root), owner.get());
    ASSERT_NE(loaded, nullptr);
    Node* inner = loaded->getChildAt(0)->getChildAt(0);
    auto* panel = dynamic_cast<TestPanel*>(inner);
    ASSERT_NE(panel, nullptr) << "the placeholder is replaced by the nested root";
    EXPECT_EQ(panel->getPosition(), Point(10, 20)) << "the placeholder's position wins";
    EXPECT_EQ(panel->getScaleX(), 2);
    EXPECT_EQ(panel->getScaleY(), 3);
    EXPECT_EQ(panel->getRotation(), 30);
    EXPECT_EQ(panel->getTag(), 5);
    EXPECT_TRUE(panel->isVisible()) << "a nested root is always shown";
    // 50 percent of the holder's width 200 is 100, and 40 percent of its height 100 is 40.
    // Measured against the 480 x 320 window it would have been 240 x 128.
    EXPECT_EQ(panel->getContentSize(), Size(100, 40)) << "measured against the placeholder's parent";

    // Bindings inside the nested file: its document root is its own root; the owner is shared.
    EXPECT_EQ(panel->icon, panel->getChildAt(0));
    EXPECT_EQ(owner->name, panel->getChildAt(1));
    // The placeholder's member binds the nested root in its place.
    EXPECT_EQ(owner->seen, (std::vector<std::string>{"m_name", "m_ok "}));
    // The sprite's "m_icon" went to the nested panel. Had the outer root been asked, a plain node
    // that assigns nothing, the name would have ended up here.
    EXPECT_TRUE(fallback.members.empty());

    // Custom properties: the nested root's own, then the placeholder's declared one; the other is dropped.
    EXPECT_EQ(panel->customs, (std::vector<std::string>{"level=int:1", "level=int:9"}));
    EXPECT_TRUE(fallback.customs.empty());
    EXPECT_EQ(panel->loadedCalls, 1) << "told once, by its own file";
}

TEST_F(LayoutReaderTest, NestedFilesThatAreMissingBrokenOrCircularFailTheRead) {
    RefPtr<TestOwner> owner(new TestOwner());
    owner->release();
    // Builds the smallest file that includes another one: a plain node with a single nested-file
    // child.
    auto including = [](const std::string& path) {
        LayoutNodeRecord r = node("CCNode");
        r.addChild(node("CCBFile").add(LayoutProperty::nestedFile("ccbFile", path)));
        return r;
    };
    LayoutReader* r = reader();
    EXPECT_EQ(r->readNodeGraphFromFile(put("a.ccbi", including("missing.ccb")), owner.get()), nullptr);
    // The message names the file with the .ccbi ending, as it was searched for, not the .ccb path
    // that is stored.
    EXPECT_EQ(r->getLastError(), "nested file 'missing.ccbi' not found");

    // The data stops after five bytes, so the nested read fails at once. The outer read has to
    // fail with it and put the nested file's name in front of the reason.
    putBytes("broken.ccbi", {'i', 'b', 'c', 'c', 0x0C});
    r = reader();
    EXPECT_EQ(r->readNodeGraphFromFile(put("b.ccbi", including("broken.ccb")), owner.get()), nullptr);
    EXPECT_NE(r->getLastError().find("nested file 'broken.ccbi': unexpected end of data"), std::string::npos)
        << r->getLastError();

    // Two files are used so that the cycle is indirect: loop1 includes loop2, which includes loop1
    // again. Comparing a file only with its direct parent would not detect this.
    put("loop1.ccbi", including("loop2.ccb"));
    put("loop2.ccbi", including("loop1.ccb"));
    r = reader();
    EXPECT_EQ(r->readNodeGraphFromFile("loop1.ccbi", owner.get()), nullptr);
    EXPECT_NE(r->getLastError().find("'loop1.ccbi' includes itself"), std::string::npos) << r->getLastError();

    // A chain deeper than the limit, without a cycle.
    for (std::size_t i = 0; i <= LayoutReader::kMaxFileDepth; ++i)
        put("deep" + std::to_string(i) + ".ccbi", including("deep" + std::to_string(i + 1) + ".ccb"));
    // With the limit at 16 the loop writes deep0 to deep16, and this leaf is deep17. Starting at
    // deep0 gives a chain of 18 files, which is refused; starting at deep2 gives exactly 16, which
    // is allowed.
    put("deep" + std::to_string(LayoutReader::kMaxFileDepth + 1) + ".ccbi", node("CCNode"));
    r = reader();
    EXPECT_EQ(r->readNodeGraphFromFile("deep0.ccbi"), nullptr);
    EXPECT_NE(r->getLastError().find("nested deeper than 16"), std::string::npos) << r->getLastError();
    r = reader();
    EXPECT_NE(r->readNodeGraphFromFile("deep2.ccbi"), nullptr)
        << "sixteen files in a chain are fine: " << r->getLastError();

    // A flattened name is found next to the file that includes it.
    put("folder/flat.ccbi", node("CCSprite"));
    // No file exists under "elsewhere/". The reader drops the folder and tries the bare name
    // beside the including file, which gives "folder/flat.ccbi".
    put("folder/outer.ccbi", including("elsewhere/flat.ccb"));
    Node* flat = reader()->readNodeGraphFromFile("folder/outer.ccbi");
    ASSERT_NE(flat, nullptr);
    EXPECT_NE(dynamic_cast<Sprite*>(flat->getChildAt(0)), nullptr);
    EXPECT_TRUE(owner->seen.empty());
}

TEST_F(LayoutReaderTest, PositionsAndSizesAreMadeAbsoluteAgainstTheParent) {
    // The scale belongs to the class and not to one reader, so it has to be set before the read
    // whose values it multiplies.
    LayoutReader::setResolutionScale(2);
    // Every entry stores the pair (30, 10) inside a 400 x 200 parent. Top left measures down from
    // the upper edge, 200 - 10 = 190; the right-hand types give 400 - 30 = 370; percent gives 30%
    // of 400 = 120 and 10% of 200 = 20; the resolution type doubles both.
    const struct {
        uint32_t type;
        Point absolute;
    } positions[] = {
        {kLayoutPositionBottomLeft, Point(30, 10)}, {kLayoutPositionTopLeft, Point(30, 190)},
        {kLayoutPositionTopRight, Point(370, 190)}, {kLayoutPositionBottomRight, Point(370, 10)},
        {kLayoutPositionPercent, Point(120, 20)},   {kLayoutPositionMultiplyResolution, Point(60, 20)},
    };
    // The same pair read as a size. Relative to the container it is what remains of the parent,
    // 400 - 30 by 200 - 10. The horizontal and vertical percent types convert only one axis and
    // leave the other as stored.
    const struct {
        uint32_t type;
        Size absolute;
    } sizes[] = {
        {kLayoutSizeAbsolute, Size(30, 10)},
        {kLayoutSizePercent, Size(120, 20)},
        {kLayoutSizeRelativeContainer, Size(370, 190)},
        {kLayoutSizeHorizontalPercent, Size(120, 10)},
        {kLayoutSizeVerticalPercent, Size(30, 20)},
        {kLayoutSizeMultiplyResolution, Size(60, 20)},
    };
    // Its children are added in a fixed order: six positions, six sizes, the truncated percentage
    // and the scale. The checks walk them with one running index, so both sides must be changed
    // together.
    LayoutNodeRecord parent = node("CCNode");
    parent.add(LayoutProperty::size("contentSize", 400, 200));
    for (const auto& p : positions)
        parent.addChild(node("CCNode").add(LayoutProperty::position("position", 30, 10, p.type)));
    for (const auto& s : sizes)
        parent.addChild(node("CCNode").add(LayoutProperty::size("contentSize", 30, 10, s.type)));
    // The percentage truncates toward zero: 33.3% of 400 is 133.
    parent.addChild(
        node("CCNode").add(LayoutProperty::position("position", 33.3f, 0, kLayoutPositionPercent)));
    parent.addChild(
        node("CCNode").add(LayoutProperty::scaleLock("scale", 1.5f, 2, kLayoutScaleMultiplyResolution)));
    LayoutNodeRecord root = node("CCNode");
    // The root's container is the window (480 x 320) unless the caller gives one.
    root.add(LayoutProperty::position("position", 50, 50, kLayoutPositionPercent));
    root.addChild(parent);

    Node* loaded = read(root);
    ASSERT_NE(loaded, nullptr);
    // 50 percent of 480 is 240 and 50 percent of 320 is 160.
    EXPECT_EQ(loaded->getPosition(), Point(240, 160));
    Node* box = loaded->getChildAt(0);
    std::size_t i = 0;
    for (const auto& p : positions)
        EXPECT_EQ(box->getChildAt(i++)->getPosition(), p.absolute) << "position type " << p.type;
    for (const auto& s : sizes)
        EXPECT_EQ(box->getChildAt(i++)->getContentSize(), s.absolute) << "size type " << s.type;
    EXPECT_EQ(box->getChildAt(i++)->getPositionX(), 133);
    // The index is not advanced here, because both scale checks look at the same last child: 1.5 x
    // 2 = 3 and 2 x 2 = 4.
    EXPECT_EQ(box->getChildAt(i)->getScaleX(), 3);
    EXPECT_EQ(box->getChildAt(i)->getScaleY(), 4);

    // Reads the file written by the read above once more, this time with a container of 100 x 60,
    // so the same 50 percent now gives (50, 30).
    Node* sized = reader()->readNodeGraphFromFile("read.ccbi", nullptr, Size(100, 60));
    EXPECT_EQ(sized->getPosition(), Point(50, 30));
}

TEST_F(LayoutReaderTest, DesktopOnlyValuesAreSkippedAndDefaultsStayWhenAValueIsMissing) {
    LayoutNodeRecord root = node("CCSprite");
    root.add(LayoutProperty::integer("tag", 3));
    LayoutProperty desktop = LayoutProperty::integer("tag", 99);
    desktop.platform = kLayoutPlatformDesktop;
    // Added after the tag of 3, so a reader that failed to skip it would overwrite the tag with
    // 99.
    root.add(desktop);
    LayoutProperty phone = LayoutProperty::byte("opacity", 10);
    phone.platform = kLayoutPlatformPhone;
    // The counterpart of the desktop value: a property marked for the phone has to be applied.
    root.add(phone);
    // An unknown name must not end the read. It is logged and the sprite is still returned.
    root.add(LayoutProperty::integer("noSuchProperty", 1));
    Node* loaded = read(root);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getTag(), 3);
    EXPECT_EQ(dynamic_cast<Sprite*>(loaded)->getOpacity(), 10);
    // Not stored means the engine's default.
    EXPECT_EQ(loaded->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_TRUE(loaded->isVisible());
    EXPECT_EQ(loaded->getScaleX(), 1);
    EXPECT_TRUE(logged("integer property 'noSuchProperty' is not known here"));
}

TEST_F(LayoutReaderTest, ReadsGoThroughSearchPathsAndPacks) {
    put("res/in-search-path.ccbi", node("CCSprite"));
    files().setSearchPaths({"res/", ""});
    // The name carries no folder, so the file can be found only through the "res/" search path.
    EXPECT_NE(dynamic_cast<Sprite*>(reader()->readNodeGraphFromFile("in-search-path.ccbi")), nullptr);

    FolderPackProvider packs;
    tmp.write("pack/inside.ccbi", "");
    EXPECT_TRUE(writeLayoutFile(document(node("CCLayer")), tmp.file("pack/inside.ccbi")));
    // The provider has to be in place before the pack is opened, since it is what presents a plain
    // folder as a pack.
    files().setPackProvider(&packs);
    ASSERT_TRUE(files().openZpkFile(tmp.file("pack"), true));
    EXPECT_NE(dynamic_cast<Layer*>(reader()->readNodeGraphFromFile("inside.ccbi")), nullptr);
    // The provider is a local object and the file system was handed its address, so it is detached
    // before it goes out of scope.
    files().setPackProvider(nullptr);
}

TEST_F(LayoutReaderTest, NothingStaysBehindOnceTheRootGoes) {
    // A nested file with its own auto-played timeline, as the root of a file that animates it too.
    LayoutDocument sub =
        document(node("CCNode").addChild(node("CCSprite")
                                             .animate(0, "rotation", LayoutPropertyType::Degrees,
                                                      {LayoutKeyframe::at(0, LayoutValue::ofFloat(0)),
                                                       LayoutKeyframe::at(1, LayoutValue::ofFloat(90))})));
    // One sequence record serves both documents, each of which plays it automatically. Two sets of
    // timelines are therefore running when the tree is torn down.
    LayoutSequenceRecord spin;
    spin.name = "spin";
    spin.duration = 1;
    sub.sequences = {spin};
    sub.autoPlaySequenceId = 0;
    put("sub.ccbi", sub);
    // The root itself is the placeholder, so the position track first belongs to a node that does
    // not survive the read. It has to be moved to the nested root that takes its place.
    LayoutDocument outer = document(node("CCBFile")
                                        .add(LayoutProperty::nestedFile("ccbFile", "sub.ccb"))
                                        .animate(0, "position", LayoutPropertyType::Position,
                                                 {LayoutKeyframe::at(0, LayoutValue::ofPoint(1, 1)),
                                                  LayoutKeyframe::at(1, LayoutValue::ofPoint(2, 2))}));
    outer.sequences = {spin};
    outer.autoPlaySequenceId = 0;
    put("outer.ccbi", outer);
    // Objects still waiting in the pool would be counted now and be gone later, so they are
    // released before the starting count is taken.
    AutoreleasePool::instance().drain();
    const std::size_t before = Ref::liveCount();
    {
        // Retains the root, so that it survives the drain further down. The enclosing block ends
        // its lifetime before the final count.
        RefPtr<Node> root(reader()->readNodeGraphFromFile("outer.ccbi"));
        ASSERT_NE(root.get(), nullptr);
        auto* timelines = dynamic_cast<LayoutAnimationManager*>(root->getUserObject());
        ASSERT_NE(timelines, nullptr);
        EXPECT_NE(timelines->findTrack(root.get(), 0, "position"), nullptr)
            << "the placeholder's keyframes moved to the nested root";
        EXPECT_EQ(timelines->getRunningSequenceName(), "spin");
        // Drops the temporary references left by the read while the tree is still held. From here
        // on only real owners keep anything alive.
        AutoreleasePool::instance().drain();
        // Timelines that never ran keep their nodes in the action manager until cleaned up.
        root->cleanup();
    }
    // Tearing the tree down may put more objects into the pool, so it is emptied once more before
    // counting.
    AutoreleasePool::instance().drain();
    // Equality means that every object created by the read is gone. A reference cycle between
    // nodes, managers and actions would leave the count higher.
    EXPECT_EQ(Ref::liveCount(), before);
}
