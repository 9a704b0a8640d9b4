/*
 * Runs short Lua scripts against the bound API and compares what they raise, return or change with
 * values worked out in C++. The argument tests pass each call to errorOf, which catches the Lua
 * error and returns its message, and compare that with a table of expected texts. The other tests
 * leave results in Lua globals, then read them back with global() as text or through the Lua stack
 * as C++ pointers. Objects fetched that way stay reachable through the global that names them, so
 * the pointer is still good after the stack is popped.
 */
#include <tolua++.h>

#include <string>

#include "LuaTestFixture.h"
#include "common/Event/EventDefine.h"
#include "common/Lua/CustomCCBProxy.h"
#include "common/Lua/LuaBindingSupport.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "data/activity/ActivityOnLineData.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelBMFont.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ParticleSystemQuad.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayoutWriter.h"
#include "engine/scene/Layer.h"
#include "engine/script/LuaPush.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UIMain_0316.h"

namespace {
// Objects the argument cases need.
constexpr const char* kObjects = R"lua(
    out = SocketOutputStream:createOutPutStream()
    param = EVENTPARAM:createEventParam()
    listener = CallBackEventLua:create("l")
    info = EventInfoLua:create()
)lua";
// tolua_error takes the leading "#f" as a marker for a function argument error: it drops those two
// characters and appends the argument line. The expected texts below therefore begin at "error in
// function".
constexpr const char* kProbeError = "#ferror in function 'probe'.";

// An object function written out the way tolua++ bindings check by hand: the
// reference the table's checker must agree with.
int handWrittenProbe(lua_State* L) {
    // Each tolua_is check that fails writes the argument index and the expected type into err.
    tolua_Error err;
    // The order matters: || stops at the first failed check, so err describes the leftmost wrong
    // argument. The zero after the type means the argument may not be left out, and the last check
    // refuses a fourth argument.
    if (!tolua_isusertype(L, 1, "EVENTPARAM", 0, &err) || !tolua_isnumber(L, 2, 0, &err) ||
        !tolua_isstring(L, 3, 0, &err) || !tolua_isnoobj(L, 4, &err))
        return luabind::argError(L, kProbeError, &err);
    // Index 2 is the first argument after the object, because param:probe(2, 'a') puts param
    // itself at index 1. The result here is 3.
    lua_pushnumber(L, luabind::argInt(L, 2) + 1);
    return 1;
}

// The same function as one row.
const luabind::Binding kProbe[] = {
    {"probe",
     {luabind::self, luabind::number, luabind::text},
     kProbeError,
     [](lua_State* L) {
         // Must compute the same result as handWrittenProbe, since the test compares the two
         // return values as well as the errors.
         lua_pushnumber(L, luabind::argInt(L, 2) + 1);
         return 1;
     }},
};

// The message from the error text on, without the chunk position in front.
std::string fromErrorText(const std::string& message) {
    // luaL_error puts the chunk name and line in front, and these differ between two calls. If the
    // marker is not found the whole message is kept, so an unexpected error shows in full and ""
    // stays "".
    const std::size_t at = message.find("error in function");
    return at == std::string::npos ? message : message.substr(at);
}

} // namespace

TEST_F(LuaBridgeTest, AFunctionBoundByOneRowChecksLikeAHandWrittenOne) {
    // A null name opens the global table, and the second call opens the EVENTPARAM class table
    // inside it. Each begin needs its end, or the Lua stack stays unbalanced. Both functions land
    // in the same class, so the same object can call either.
    tolua_beginmodule(L, nullptr);
    tolua_beginmodule(L, "EVENTPARAM");
    luabind::bindFunctions(L, "EVENTPARAM", kProbe);
    tolua_function(L, "handProbe", handWrittenProbe);
    tolua_endmodule(L);
    tolua_endmodule(L);
    ASSERT_TRUE(run("param = EVENTPARAM:createEventParam()"));
    struct Case {
        const char* arguments; // after the object
        const char* error;     // "" when the call must succeed
    };
    const Case cases[] = {
        {"(2, 'a')", ""},
        {"('x', 'a')", "error in function 'probe'.\n     argument #2 is 'string'; 'number' expected.\n"},
        {"(2)", "error in function 'probe'.\n     argument #3 is '[no object]'; 'string' expected.\n"},
        {"(2, 'a', 3)",
         "error in function 'probe'.\n     argument #4 is 'number'; '[no object]' expected.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const std::string fromRow = errorOf(std::string("result = param:probe") + c.arguments);
        // Read before the hand-written call runs, because that call assigns the same global.
        const std::string rowResult = global("result");
        const std::string fromHand = errorOf(std::string("result = param:handProbe") + c.arguments);
        EXPECT_EQ(fromErrorText(fromRow), c.error);
        EXPECT_EQ(fromErrorText(fromRow), fromErrorText(fromHand));
        EXPECT_EQ(rowResult, global("result"));
    }
    // Only the first case assigns result, as 2 + 1. In the others the call fails before the
    // assignment takes place, so the 3 is still there after the loop.
    EXPECT_EQ(global("result"), "3");
    // Called on the class table instead of an object.
    EXPECT_EQ(fromErrorText(errorOf("EVENTPARAM.probe(EVENTPARAM, 2, 'a')")),
              fromErrorText(errorOf("EVENTPARAM.handProbe(EVENTPARAM, 2, 'a')")));
}

TEST_F(LuaBridgeTest, AWrongCallbackIsReportedBeforeAnyOtherArgument) {
    ASSERT_TRUE(run("param = EVENTPARAM:createEventParam()"));
    // The dot call passes 1 as the object, nil as the function and 'x' as the event number, so
    // three arguments are wrong. The error must still name argument #2, which shows that the
    // function is checked ahead of the object.
    EXPECT_EQ(fromErrorText(errorOf("CallBackEventLua.registerCallBackEvent(1, nil, 'x', param)")),
              "error in function 'CallBackEventLua.isBounceable'.\n"
              "     argument #2 is 'nil'; 'function' expected.\n");
}

TEST_F(LuaBridgeTest, BoundFunctionsCheckTheirArgumentsWithTheirOwnTexts) {
    ASSERT_TRUE(run(kObjects));
    struct Case {
        const char* call;
        const char* error; // "" when the call must not fail
    };
    // The texts must match what scripts have been given, which is not always the called name:
    // LANGUAGEBYID reports 'create'. Several rows mark a limit: LANGUAGEBYID takes four arguments
    // but not five, outPutStream may lack its value, and setData lets a table through the argument
    // check.
    const Case cases[] = {
        {"EXECEVENT_CALLBACK('x')", "'."},
        {"EXECEVENT_CALLBACK(1, 2)", "'."},
        {"EXECEVENT_CALLBACKS(1, 2)", "'."},
        {"EXECEVENT_CALLBACKS(1, param, 3)", "'."},
        {"CGPacket('a')", "'."},
        {"CGLuaPacket(param)", "'."},
        {"CGLuaPacket(out, 1)", "'."},
        {"registerLuaPacket(1)", "'."},
        {"registerLuaPacket(1, 'f', 3)", "'."},
        {"customLabelLinkHandler(1, 2, 3)", "error in function 'create'."},
        {"customLabelLinkHandler(1, 2, 3, 4, 5)", "error in function 'create'."},
        {"LANGUAGEBYID({})", "error in function 'create'."},
        {"LANGUAGEBYID(1, 2, 3, 4, 5)", "error in function 'create'."},
        {"LANGUAGEBYID(1, 2, 3, 4)", ""},
        {"LANGUAGEBYIDS(1)", "error in function 'create'."},
        {"CoverManager_setCoverVisible(param, 1)", "error in function 'create'."},
        {"UIManageraddUITop(1, 2)", "error in function 'create'."},
        {"RemoveUIActivity(1)", "error in function 'create'."},
        {"switchPath({})", "tolua_switchPath"},
        {"switchPath('a', 'b')", "tolua_switchPath"},
        {"assert(getChongzhi(1) == nil)", ""},
        {"SocketOutputStream:createOutPutStream(1)", "error in function 'create'."},
        {"out:outPutStream({}, 1)", "error in function 'create'."},
        {"out:outPutStream(1, 2, 3)", "error in function 'create'."},
        {"out:outPutStream(1)", ""},
        {"LuaPacket:CreateLuaPacket(1)", "'."},
        {"EVENTPARAM:createEventParam(1)", "error in function 'create'."},
        {"param:setData('a', 1, 2)", "error in function 'create'."},
        {"param:setData(1, 2, 3, 4)", "error in function 'create'."},
        {"param:setData(1, 2, {})", ""},
        {"CallBackEventLua:create({})", "error in function 'CallBackEventLua.create'."},
        {"listener:registerCallBackEvent(nil, 1, param)",
         "error in function 'CallBackEventLua.isBounceable'."},
        {"listener:registerCallBackEvent(print, 1, param, 2)",
         "error in function 'CallBackEventLua.isBounceable'."},
        {"EventInfoLua:create(1)", "error in function 'EventInfoLua.create'."},
        {"info:getCallBackID(1)", "error in function 'tolua_EventInfoLua_getCallBackID'."},
        {"info:getEVENTPARAM('x')", "error in function 'tolua_EventInfoLua_getEVENTPARAM'."},
        {"info:getEVENTPARAM()", ""},
        {"CustomCCBProxy:create(1)", "error in function 'create'."},
        {"UIMainLogic:create(1)", "error in function 'UIMainLogic.create'."},
        {"ScrollView:create(1)", "error in function 'create'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        const std::string error = errorOf(c.call);
        // The empty text needs its own branch: find("") succeeds at position 0 in any string, so
        // the substring check would accept every error.
        if (*c.error == '\0')
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(LuaBridgeTest, SetDataWritesOnlyInsideThePayloadAndOnlyEngineObjectsAsPointers) {
    // Held as Ref* because the payload is compared by address further down, and the Ref part is
    // the address setData is expected to store for an engine object.
    engine::Ref* object = engine::Node::create();
    engine::pushPlain(L, static_cast<engine::Node*>(object), "Node");
    lua_setglobal(L, "node");
    int outside = 0;
    lua_pushlightuserdata(L, &outside);
    lua_setglobal(L, "light");
    // setData takes a field kind, an index and a value. Kind 1 cuts 7.9 to 7, and index 14 is
    // still accepted. Kind 5, index 15 and index -1 must change nothing. Of the four pointer
    // writes only the one with node counts; the light userdata, the number and the payload p are
    // dropped.
    ASSERT_TRUE(run(R"lua(
        p = EVENTPARAM:createEventParam()
        p:setData(1, 0, 7.9)
        p:setData(2, 14, -3)
        p:setData(3, 1, 2.5)
        p:setData(5, 2, 9)
        p:setData(1, 15, 9)
        p:setData(1, -1, 9)
        p:setData(4, 3, node)
        p:setData(4, 4, light)
        p:setData(4, 5, 12345)
        p:setData(4, 6, p)
    )lua"));
    lua_getglobal(L, "p");
    auto* p = static_cast<Events::EVENTPARAM*>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
    ASSERT_NE(p, nullptr);
    // Starts from a default payload and repeats only the four writes that should take effect, so a
    // refused write that got through would make the two differ.
    Events::EVENTPARAM expected;
    expected.nParam1[0] = 7;
    expected.nParam2[14] = -3;
    expected.fParam[1] = 2.5f;
    expected.pParam[3] = object;
    EXPECT_TRUE(*p == expected);
}

TEST_F(LuaBridgeTest, GlobalsReadTheClientState) {
    StaticVariable::s_bChongZhi = true;
    ASSERT_TRUE(
        run("charge = tostring(getChongzhi()); path = switchPath('ui/a.ccbi'); left = getDaoJiShi()"));
    // The flag is static and outlives the test, so it goes back to false once the script has read
    // it.
    StaticVariable::s_bChongZhi = false;
    EXPECT_EQ(global("charge"), "true");
    EXPECT_EQ(global("path"), Utils::switchPath("ui/a.ccbi"));
    ActivityOnLineData* gift = DataManager::getInstance()->getActivityOnLineData();
    // Without on-line activity data the script is expected to read 0.
    EXPECT_EQ(global("left"), std::to_string(gift ? gift->getTime() : 0));
}

TEST_F(LuaBridgeTest, HudControllerIsTheLayersOwnAndCreatedObjectsAreTracked) {
    const std::size_t before = engine::LuaEngine::defaultEngine()->trackedCount();
    // rawequal skips any __eq metamethod, so a and b must be the very same Lua value and not just
    // two values for one object.
    ASSERT_TRUE(run(R"lua(
        a = UIMainLogic:create()
        b = UIMainLogic:create()
        same = tostring(a ~= nil and rawequal(a, b))
        packet = LuaPacket:CreateLuaPacket()
        proxy = CustomCCBProxy:create()
    )lua"));
    EXPECT_EQ(global("same"), "true");
    lua_getglobal(L, "a");
    EXPECT_EQ(tolua_tousertype(L, -1, nullptr), UIMain_0316::getInstance()->getUIMainLogic());
    lua_pop(L, 1);
    // Both outlive the frame while Lua refers to them.
    engine::AutoreleasePool::instance().drain();
    // Only packet and proxy add to the count; the two UIMainLogic values leave it as it was.
    EXPECT_EQ(engine::LuaEngine::defaultEngine()->trackedCount(), before + 2);
    ASSERT_TRUE(run("assert(tolua.type(proxy) == 'CustomCCBProxy')"));
    UIMain_0316::purgeSharedUIMain();
}

TEST_F(LuaBridgeTest, ProxyNamesNodeTypesInItsOrder) {
    CustomCCBProxy* proxy = CustomCCBProxy::create();
    struct Case {
        engine::Node* node;
        const char* name;
    };
    // The name need not be the node's own class: a Scale9Sprite reads as "GradientLayer", the
    // proxy itself as "Layer", and a bare Node as "No Support".
    const Case cases[] = {
        {engine::LabelTTF::create("a", "Arial", 12), "LabelTTF"},
        {engine::Sprite::create(), "Sprite"},
        {engine::GradientLayer::create(), "GradientLayer"},
        {engine::ColourLayer::create(), "ColourLayer"},
        {engine::Scale9Sprite::create(), "GradientLayer"},
        {engine::Menu::create(), "Menu"},
        {engine::MenuItemFont::create("x"), "MenuItemFont"},
        {engine::ScrollView::create(), "ScrollView"},
        {proxy, "Layer"},
        {engine::Node::create(), "No Support"},
    };
    for (const Case& c : cases) {
        // A null node would also yield a null name, so a failed create is reported here first.
        ASSERT_NE(c.node, nullptr) << c.name;
        EXPECT_STREQ(proxy->getNodeTypeName(c.node), c.name);
    }
    EXPECT_EQ(proxy->getNodeTypeName(nullptr), nullptr);
}

TEST_F(LuaBridgeTest, ProxyReadsLayoutsWithoutClassAsPlainLayers) {
    engine::LayoutDocument doc;
    doc.root = engine::LayoutNodeRecord("");
    doc.root.addChild(engine::LayoutNodeRecord("CCSprite"));
    const std::string path = temp.file("plain.ccbi");
    ASSERT_TRUE(engine::writeLayoutFile(doc, path));
    ASSERT_TRUE(run("root = CustomCCBProxy:create():readCCBFromFile('" + path + "')"));
    lua_getglobal(L, "root");
    // The Lua value gives back a void pointer, so this cast holds only if the reader pushed a Node
    // pointer. The dynamic_cast below then tests the real class.
    auto* root = static_cast<engine::Node*>(tolua_tousertype(L, -1, nullptr));
    lua_pop(L, 1);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(dynamic_cast<engine::Layer*>(root), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 1u);
}
