/*
 * Checks who owns a native object once Lua has a value for it, for tracked, plain and collected
 * pushes. Probe is reference counted and Plain is not; their destructors bump static counters that
 * SetUp zeroes, so a test can tell when an object dies. Scripts drop their references by setting
 * globals to nil, and collect() must follow, because Lua finalizes a value only during a
 * collection or when the state closes. Further tests cover events, unknown type names and the
 * class hierarchy as tolua++ sees it.
 */
#include "engine/script/LuaPush.h"
#include "LuaTestSupport.h"
#include "engine/base/Ref.h"
#include "engine/script/LuaTypes.h"

namespace {

struct Probe : engine::Ref {
    static int destroyed;
    ~Probe() override { ++destroyed; }
};
int Probe::destroyed = 0;

// Not reference counted: Lua's collector owns it outright.
struct Plain {
    static int destroyed;
    ~Plain() { ++destroyed; }
};
int Plain::destroyed = 0;

// isNull(obj): whether the Lua value no longer points at an object.
int isNull(lua_State* L) {
    // The userdata stores a pointer to the object, and tolua_tousertype returns that pointer, so
    // null means it has been cleared.
    lua_pushboolean(L, tolua_tousertype(L, 1, nullptr) == nullptr);
    return 1;
}

class LuaPushTest : public LuaTest {
protected:
    void SetUp() override {
        // The base goes first because it creates the state the classes are registered in. The
        // counters are zeroed after it, so objects freed by its engine reset do not count.
        LuaTest::SetUp();
        Probe::destroyed = 0;
        Plain::destroyed = 0;
        tolua_module(L, nullptr, 0);
        tolua_beginmodule(L, nullptr);
        engine::registerClass(L, "Probe", engine::luatype::Ref, nullptr);
        engine::registerClass(L, "Plain", "", engine::collectByDelete<Plain>);
        tolua_function(L, "isNull", isNull);
        tolua_endmodule(L);
    }

    void setGlobal(const char* name) { lua_setglobal(L, name); }
};

TEST_F(LuaPushTest, TrackedObjectStaysAliveWhileLuaHoldsItAndIsReleasedAfterCollection) {
    std::size_t live = engine::Ref::liveCount();
    Probe* probe = new Probe;
    engine::pushTracked(L, probe, "Probe");
    setGlobal("held");
    engine::pushTracked(L, probe, "Probe");
    setGlobal("again");
    EXPECT_NE(0, probe->m_nLuaID);
    // One reference from new and one for Lua make 2. The second push reuses the first value, which
    // is why a field set through held can be read through again.
    EXPECT_EQ(2u, probe->retainCount()) << "one reference for Lua, however often it is pushed";
    ASSERT_TRUE(run("assert(rawequal(held, again)) assert(tolua.type(held) == 'Probe')\n"
                    "held.mark = 'kept' assert(again.mark == 'kept')"));

    probe->release();
    collect();
    EXPECT_EQ(0, Probe::destroyed) << "Lua still refers to it";
    // Reading the count after release() is valid only because Lua's reference keeps the probe
    // alive: 2 - 1 = 1.
    EXPECT_EQ(1u, probe->retainCount());
    EXPECT_EQ(1u, lua().trackedCount());

    ASSERT_TRUE(run("held = nil"));
    collect();
    // One of the two globals still refers to the value, so this collection must not free it.
    EXPECT_EQ(0, Probe::destroyed);
    ASSERT_TRUE(run("again = nil"));
    collect();
    EXPECT_EQ(1, Probe::destroyed);
    EXPECT_EQ(live, engine::Ref::liveCount());
    EXPECT_EQ(0u, lua().trackedCount());
}

TEST_F(LuaPushTest, ObjectPushedAgainAfterCollectionIsHeldAgain) {
    Probe* probe = new Probe;
    engine::pushTracked(L, probe, "Probe");
    lua_pop(L, 1);
    // Only the stack referred to the value, so the collection drops Lua's reference, 2 to 1, while
    // the object lives on. The next push has to take a new reference instead of relying on the old
    // one.
    collect();
    EXPECT_EQ(1u, probe->retainCount());
    engine::pushTracked(L, probe, "Probe");
    setGlobal("held");
    EXPECT_EQ(2u, probe->retainCount());
    probe->release();
    ASSERT_TRUE(run("held = nil"));
    collect();
    EXPECT_EQ(1, Probe::destroyed);
}

TEST_F(LuaPushTest, DeadObjectReadsAsNullInLua) {
    Probe* probe = new Probe;
    engine::pushPlain(L, probe, "Probe");
    setGlobal("stale");
    EXPECT_EQ(1u, probe->retainCount()) << "plain pushes take no reference";
    ASSERT_TRUE(run("assert(not isNull(stale))"));
    // The only reference goes, so the object dies at once although the script still has stale. The
    // value is cleared at that point, and the script sees null and not a freed address.
    probe->release();
    EXPECT_EQ(1, Probe::destroyed);
    ASSERT_TRUE(run("assert(isNull(stale))"));

    // A later object gets its own value, even at a reused address.
    Probe* fresh = new Probe;
    engine::pushPlain(L, fresh, "Probe");
    setGlobal("fresh");
    ASSERT_TRUE(run("assert(not rawequal(stale, fresh)) assert(not isNull(fresh))"));
    fresh->release();
}

TEST_F(LuaPushTest, CollectedObjectsAreDeletedByTheCollector) {
    engine::pushCollected(L, new Plain, "Plain");
    setGlobal("plain");
    // Lua takes over the reference that new created, so the test makes no release() call; the
    // collection gives up that reference.
    engine::pushCollected(L, new Probe, "Probe");
    setGlobal("counted");
    collect();
    EXPECT_EQ(0, Plain::destroyed);
    EXPECT_EQ(0, Probe::destroyed);
    ASSERT_TRUE(run("plain = nil counted = nil"));
    collect();
    EXPECT_EQ(1, Plain::destroyed);
    EXPECT_EQ(1, Probe::destroyed);
}

TEST_F(LuaPushTest, ClassCollectorsServeBindingsThatRegisterForCollection) {
    // The way generated bindings hand over a new object: push, then register it
    // with tolua++'s collector, which calls the class's collector.
    engine::LuaEngine::pushPointer(L, new Plain, "Plain");
    tolua_register_gc(L, lua_gettop(L));
    // The value carries the Node type name, so it is Node's collector that runs. The cast passes
    // the address of the Ref part, and Probe's virtual destructor still counts the destruction.
    engine::LuaEngine::pushPointer(L, static_cast<engine::Ref*>(new Probe), engine::luatype::Node);
    tolua_register_gc(L, lua_gettop(L));
    lua_pop(L, 2);
    collect();
    EXPECT_EQ(1, Plain::destroyed);
    EXPECT_EQ(1, Probe::destroyed) << "engine classes release rather than free";
}

TEST_F(LuaPushTest, ResetReleasesWhatLuaHolds) {
    Probe* probe = new Probe;
    engine::pushTracked(L, probe, "Probe");
    setGlobal("held");
    engine::pushCollected(L, new Plain, "Plain");
    setGlobal("plain");
    probe->release();
    // Closing the state finalizes what it holds, so no collect() is needed. L must not be used
    // after this.
    engine::LuaEngine::reset();
    EXPECT_EQ(1, Probe::destroyed);
    EXPECT_EQ(1, Plain::destroyed);
}

TEST_F(LuaPushTest, UnknownTypePushesNil) {
    Probe* probe = new Probe;
    engine::LogCapture capture;
    // A failed push still adds one value, nil, so callers can pop as usual. No reference is taken:
    // the count stays 1 and the test's own release is the last.
    engine::pushTracked(L, probe, "NoSuchType");
    EXPECT_TRUE(lua_isnil(L, -1));
    lua_pop(L, 1);
    EXPECT_TRUE(capture.contains("'NoSuchType' is not registered"));
    EXPECT_EQ(1u, probe->retainCount());
    probe->release();
}

TEST_F(LuaPushTest, EventCallPassesNameAndGenericObject) {
    ASSERT_TRUE(run("function onEvent(name, source)\n"
                    "  seenName = name seenType = tolua.type(source) seen = source\n"
                    "  return 1\n"
                    "end"));
    lua_getglobal(L, "onEvent");
    int handler = lua().addHandler(-1);
    lua_pop(L, 1);
    Probe* probe = new Probe;
    // The result is the handler's return value. The source is passed as a generic Ref, so the
    // script sees that type name and not Probe.
    EXPECT_EQ(1, lua().executeEvent(handler, "", probe));
    ASSERT_TRUE(run("assert(seenName == '') assert(seenType == 'Ref')"));
    // The script stored the source in the global seen, so Lua's reference outlasts both the event
    // call and this release.
    probe->release();
    EXPECT_EQ(0, Probe::destroyed) << "the script kept it";
    ASSERT_TRUE(run("seen = nil"));
    collect();
    EXPECT_EQ(1, Probe::destroyed);
}

TEST_F(LuaPushTest, EngineTypesKeepTheirInheritance) {
    struct Case {
        const char* pushed;
        const char* asked;
        bool is;
    } cases[] = {
        {"LabelTTF", "Sprite", true},         {"LabelTTF", "NodeRGBA", true},
        {"LabelTTF", "Node", true},           {"LabelTTF", "Ref", true},
        {"LabelTTF", "Layer", false},         {"ControlButton", "Control", true},
        {"ControlButton", "LayerRGBA", true}, {"ControlButton", "Layer", true},
        {"ControlButton", "Sprite", false},   {"ScrollView", "Layer", true},
        {"ScrollView", "LayerRGBA", false},   {"LayoutProxy", "Layer", true},
        {"NineSliceSprite", "Sprite", false}, {"GradientLayer", "ColourLayer", true},
        {"Sprite", "LabelTTF", false},        {"Node", "Ref", true},
    };
    // Distinct addresses: tolua++ hands out one value per address and hierarchy.
    int values[sizeof(cases) / sizeof(cases[0])] = {};
    int i = 0;
    for (const Case& c : cases) {
        // The elements serve only as addresses; the test reads nothing through them.
        engine::LuaEngine::pushPointer(L, &values[i++], c.pushed);
        tolua_Error error;
        // Inheritance is followed through several levels but only upwards: a LabelTTF passes as
        // Sprite, Node and Ref, while a Sprite does not pass as LabelTTF.
        EXPECT_EQ(c.is, tolua_isusertype(L, lua_gettop(L), c.asked, 0, &error) != 0)
            << c.pushed << " as " << c.asked;
        lua_pop(L, 1);
    }
    ASSERT_TRUE(run("assert(ScrollViewDirectionNone == -1 and ScrollViewDirectionHorizontal == 0 and "
                    "ScrollViewDirectionVertical == 1 and ScrollViewDirectionBoth == 2)"));
}

} // namespace
