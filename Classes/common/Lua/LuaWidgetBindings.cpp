// The windows and widgets scripts build activity windows with.
#include <cstdio>
#include <string>

#include "common/Lua/LuaBindingSupport.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomLabelTTFLink.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomTime.h"
#include "engine/base/Geometry.h"
#include "engine/script/LuaPush.h"
#include "engine/script/LuaTypes.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainLogic.h"

namespace luabind {
namespace {

constexpr const char* kCreateError = "#ferror in function 'create'.";

// Reads the pointer without looking at its type, so call it after tolua_isusertype has accepted
// argument 1. That check lets nil through, and then the result is null.
template <class T> T* self(lua_State* L) {
    return static_cast<T*>(tolua_tousertype(L, 1, nullptr));
}

// --- windows and labels ---

int createLabelLink(lua_State* L) {
    // The size needs two tests: tolua_isusertype alone would accept nil, so tolua_isvaluenil
    // refuses it first. The argument order is two texts, a number, the size, then the horizontal
    // and the vertical alignment as numbers.
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "CustomLabelTTFLink", 0, &err) || !tolua_isstring(L, 2, 0, &err) ||
        !tolua_isstring(L, 3, 0, &err) || !tolua_isnumber(L, 4, 0, &err) ||
        (tolua_isvaluenil(L, 5, &err) || !tolua_isusertype(L, 5, kSizeType, 0, &err)) ||
        !tolua_isnumber(L, 6, 0, &err) || !tolua_isnumber(L, 7, 0, &err) || !tolua_isnoobj(L, 8, &err))
        return argError(L, kCreateError, &err);
    // Even an accepted userdata may hold a null pointer; a default size then stands in for it.
    const auto* size = static_cast<engine::Size*>(tolua_tousertype(L, 5, nullptr));
    CustomLabelTTFLink* label = CustomLabelTTFLink::create(
        tolua_tostring(L, 2, ""), tolua_tostring(L, 3, ""), static_cast<float>(lua_tonumber(L, 4)),
        size ? *size : engine::Size(), static_cast<engine::TextHAlignment>(argInt(L, 6)),
        static_cast<engine::TextVAlignment>(argInt(L, 7)));
    engine::pushTracked(L, label, "CustomLabelTTFLink");
    return 1;
}

int createBaseLayer(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "UIBaseLayer", 0, &err) || !tolua_isnoobj(L, 2, &err))
        return argError(L, kCreateError, &err);
    engine::pushTracked(L, UIBaseLayer::createLayer(), "UIBaseLayer");
    return 1;
}

int setIsClickAndVisible(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "UIBaseLayer", 0, &err) || !tolua_isboolean(L, 2, 0, &err) ||
        !tolua_isnoobj(L, 3, &err))
        return argError(L, kCreateError, &err);
    // tolua_error leaves the function, so the call below always has a layer. The second parameter
    // of setIsClickAndVisible is fixed at true and is not open to scripts.
    UIBaseLayer* layer = self<UIBaseLayer>(L);
    if (!layer)
        tolua_error(L, "invalid 'self' in function 'setVisible'", nullptr);
    layer->setIsClickAndVisible(tolua_toboolean(L, 2, 0) != 0, true);
    return 0;
}

int createCustomTime(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "CustomTime", 0, &err) || !tolua_isnumber(L, 2, 0, &err) ||
        !tolua_isstring(L, 3, 0, &err) || !tolua_isnumber(L, 4, 0, &err) || !tolua_isnoobj(L, 5, &err))
        return argError(L, kCreateError, &err);
    // The time goes over as a Lua number, without being cut to an integer, while argument 4 is
    // read as an integer. Scripts have no say in the time type, which is fixed at the default.
    CustomTime* time =
        CustomTime::create(lua_tonumber(L, 2), tolua_tostring(L, 3, ""), argInt(L, 4), TimeUIType_Default);
    engine::pushTracked(L, time, "CustomTime");
    return 1;
}

int setTime(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "CustomTime", 0, &err) || !tolua_isnumber(L, 2, 0, &err) ||
        !tolua_isnoobj(L, 3, &err))
        return argError(L, kCreateError, &err);
    // A nil object makes the call do nothing, unlike setIsClickAndVisible above, which raises an
    // error for it.
    if (CustomTime* time = self<CustomTime>(L))
        time->setTime(lua_tonumber(L, 2));
    return 0;
}

// Wrong arguments give the script no value instead of an error; the two EffectEquipColor functions
// below behave the same way.
int createControlButton(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "CustomControlButton", 0, &err) || !tolua_isnoobj(L, 2, &err))
        return 0;
    engine::pushTracked(L, CustomControlButton::create(), "CustomControlButton");
    return 1;
}

int createEffectEquipColor(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "EffectEquipColor", 0, &err) || !tolua_isnoobj(L, 2, &err))
        return 0;
    engine::pushTracked(L, EffectEquipColor::createEffectEquipColor(), "EffectEquipColor");
    return 1;
}

int setEquipColor(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "EffectEquipColor", 0, &err) || !tolua_isnumber(L, 2, 0, &err) ||
        !tolua_isnoobj(L, 3, &err))
        return 0;
    if (EffectEquipColor* frame = self<EffectEquipColor>(L))
        frame->setEquipColor(argInt(L, 2));
    return 0;
}

// Registered through registerUIMainLogicFunctions, separately from the create function of the same
// class, which sits with the proxy bindings.
int setIsActivityBtnParticleShow(lua_State* L) {
    tolua_Error err;
    if (!tolua_isusertype(L, 1, "UIMainLogic", 0, &err) || !tolua_isboolean(L, 2, 0, &err) ||
        !tolua_isnumber(L, 3, 0, &err) || !tolua_isnoobj(L, 4, &err))
        return argError(
            L, "#ferror in function 'UIMainLogic.tolua_UIMainLogic_setIsActivityBtnParticleShow'.", &err);
    if (UIMainLogic* logic = self<UIMainLogic>(L))
        logic->isShowActivityPar(tolua_toboolean(L, 2, 0) != 0, argInt(L, 3));
    return 0;
}

// --- the scroll view ---

// Each function checks (view, its arguments...) and raises its own text.
struct Check {
    const char* type; // a Lua type name, "number", "boolean" or "string"
    // An optional argument may be left out or given as nil; if it has a value, the type is still
    // checked.
    bool optional;
};

// Walks the list from stack position 2, since the view is at 1. For view:addChild(node, nil, 5)
// position 3 is skipped as absent, 4 is checked as a number and 5 must be empty. On failure err
// describes the offending argument.
bool checkArgs(lua_State* L, std::initializer_list<Check> args, tolua_Error* err) {
    if (!tolua_isusertype(L, 1, "CustomScrollView", 0, err))
        return false;
    int index = 2;
    for (const Check& c : args) {
        const bool absent = lua_isnoneornil(L, index);
        if (!(c.optional && absent)) {
            // Made a std::string so that == compares the characters and not two pointers.
            const std::string type = c.type;
            // A nil also passes the object check, even for a required argument, so the functions
            // below test their node, point or size pointers before reading them.
            const bool ok = type == "number"    ? tolua_isnumber(L, index, 0, err)
                            : type == "boolean" ? tolua_isboolean(L, index, 0, err)
                                                : tolua_isusertype(L, index, c.type, 0, err);
            if (!ok)
                return false;
        }
        ++index;
    }
    // By now index is one past the last listed argument. Anything there, even an explicit nil, is
    // one argument too many.
    return tolua_isnoobj(L, index, err) != 0;
}

// Belongs at the top of a binding, once: it declares err and view in the function's own scope and
// returns on a failed check. The name must be a string literal, because it is joined to its
// neighbours at compile time. After it, view can still be null if the script passed nil.
#define SCROLL_CHECK(name, ...)                                                                              \
    tolua_Error err;                                                                                         \
    if (!checkArgs(L, {__VA_ARGS__}, &err))                                                                  \
        return argError(L, "#ferror in function 'CustomScrollView." name "'.", &err);                        \
    CustomScrollView* view = self<CustomScrollView>(L)

constexpr Check kNumber{"number", false};
constexpr Check kFlag{"boolean", false};
constexpr Check kNode{engine::luatype::Node, false};

// Most setters end here, which lets scripts chain calls, as in
// view:setBounceable(true):setPageNum(2).
int pushView(lua_State* L, CustomScrollView* view) {
    engine::pushPlain(L, view, "CustomScrollView");
    return 1;
}

int scrollCreate(lua_State* L) {
    // The common check does not fit here, since argument 1 is the class table and not a view.
    tolua_Error err;
    if (!tolua_isusertable(L, 1, "CustomScrollView", 0, &err) || !tolua_isnoobj(L, 2, &err))
        return argError(L, "#ferror in function 'CustomScrollView.create'.", &err);
    return pushView(L, CustomScrollView::create());
}

int isBounceable(lua_State* L) {
    SCROLL_CHECK("isBounceable");
    // A nil view gives false, a real boolean that scripts can test directly.
    lua_pushboolean(L, view && view->isBounceable());
    return 1;
}
int setBounceable(lua_State* L) {
    SCROLL_CHECK("setBounceable", kFlag);
    if (view)
        view->setBounceable(tolua_toboolean(L, 2, 0) != 0);
    return pushView(L, view);
}
int isClippingToBounds(lua_State* L) {
    SCROLL_CHECK("isClippingToBounds");
    lua_pushboolean(L, view && view->isClippingToBounds());
    return 1;
}
int setClippingToBounds(lua_State* L) {
    SCROLL_CHECK("setClippingToBounds", kFlag);
    if (view)
        view->setClippingToBounds(tolua_toboolean(L, 2, 0) != 0);
    return pushView(L, view);
}
int addChild(lua_State* L) {
    SCROLL_CHECK("addChild", kNode, (Check{"number", true}), (Check{"number", true}));
    auto* node = static_cast<engine::Node*>(tolua_tousertype(L, 2, nullptr));
    // A nil node adds nothing, yet the view is still returned.
    if (view && node) {
        const int z = lua_isnoneornil(L, 3) ? 0 : argInt(L, 3);
        // Without a tag the node's present one is passed back in, so it is not overwritten:
        // view:addChild(node) uses z 0 and the tag the node already has.
        const int tag = lua_isnoneornil(L, 4) ? node->getTag() : argInt(L, 4);
        view->addChild(node, z, tag);
    }
    return pushView(L, view);
}
int getContainer(lua_State* L) {
    SCROLL_CHECK("getContainer");
    // The script receives the container itself, not a copy, so changes to it show in the view.
    engine::pushPlain(L, view ? view->getContainer() : nullptr, engine::luatype::Node);
    return 1;
}
int setContainer(lua_State* L) {
    SCROLL_CHECK("setContainer", kNode);
    if (view)
        view->setContainer(static_cast<engine::Node*>(tolua_tousertype(L, 2, nullptr)));
    return pushView(L, view);
}
// Copies handed to Lua are Lua's to collect.
int pushPoint(lua_State* L, const engine::Point& point) {
    engine::pushCollected(L, new engine::Point(point), kPointType);
    return 1;
}
int pushSize(lua_State* L, const engine::Size& size) {
    engine::pushCollected(L, new engine::Size(size), kSizeType);
    return 1;
}
// The pointer leads into a userdata owned by Lua. It is good while the argument is on the stack,
// so use it within the call and do not store it.
const engine::Point* argPoint(lua_State* L, int index) {
    return static_cast<const engine::Point*>(tolua_tousertype(L, index, nullptr));
}
const engine::Size* argSize(lua_State* L, int index) {
    return static_cast<const engine::Size*>(tolua_tousertype(L, index, nullptr));
}
// The result is a copy. Setting x on it does not scroll the view; the script has to pass it to
// setContentOffset.
int getContentOffset(lua_State* L) {
    SCROLL_CHECK("getContentOffset");
    return pushPoint(L, view ? view->getContentOffset() : engine::Point());
}
int setContentOffset(lua_State* L) {
    SCROLL_CHECK("setContentOffset", (Check{kPointType, false}));
    // The second parameter is fixed at false; for a move over time scripts have
    // setContentOffsetInDuration.
    if (view && argPoint(L, 2))
        view->setContentOffset(*argPoint(L, 2), false);
    return pushView(L, view);
}
int setContentOffsetInDuration(lua_State* L) {
    SCROLL_CHECK("setContentOffsetInDuration", (Check{kPointType, false}), kNumber);
    if (view && argPoint(L, 2))
        view->setContentOffsetInDuration(*argPoint(L, 2), static_cast<float>(lua_tonumber(L, 3)));
    return pushView(L, view);
}
// Another copy: to resize the content, a script must hand the changed size to setContentSize.
int getContentSize(lua_State* L) {
    SCROLL_CHECK("getContentSize");
    return pushSize(L, view ? view->getContentSize() : engine::Size());
}
int setContentSize(lua_State* L) {
    SCROLL_CHECK("setContentSize", (Check{kSizeType, false}));
    if (view && argSize(L, 2))
        view->setContentSize(*argSize(L, 2));
    return pushView(L, view);
}
int getDirection(lua_State* L) {
    SCROLL_CHECK("getDirection");
    // The direction travels as the enum's number, in the same numbering that setDirection takes. A
    // nil view gives 0.
    lua_pushnumber(L, view ? static_cast<int>(view->getDirection()) : 0);
    return 1;
}
int setDirection(lua_State* L) {
    SCROLL_CHECK("setDirection", kNumber);
    if (view)
        view->setDirection(static_cast<engine::ScrollViewDirection>(argInt(L, 2)));
    return pushView(L, view);
}
// Answers 1 or 0, not a boolean. Lua treats 0 as true, so scripts must compare the result with 1;
// isNodeVisible and isTouchMoved follow the same rule.
int isDragging(lua_State* L) {
    SCROLL_CHECK("isDragging");
    lua_pushnumber(L, view && view->isDragging() ? 1 : 0);
    return 1;
}
int isNodeVisible(lua_State* L) {
    SCROLL_CHECK("isNodeVisible", kNode);
    auto* node = static_cast<engine::Node*>(tolua_tousertype(L, 2, nullptr));
    // A nil node counts as not visible, and the view is not asked.
    lua_pushnumber(L, view && node && view->isNodeVisible(node) ? 1 : 0);
    return 1;
}
int isTouchMoved(lua_State* L) {
    SCROLL_CHECK("isTouchMoved");
    lua_pushnumber(L, view && view->isTouchMoved() ? 1 : 0);
    return 1;
}
int getViewSize(lua_State* L) {
    SCROLL_CHECK("getViewSize");
    return pushSize(L, view ? view->getViewSize() : engine::Size());
}
int setViewSize(lua_State* L) {
    SCROLL_CHECK("setViewSize", (Check{kSizeType, false}));
    if (view && argSize(L, 2))
        view->setViewSize(*argSize(L, 2));
    return pushView(L, view);
}
int getZoomScale(lua_State* L) {
    SCROLL_CHECK("getZoomScale");
    // A nil view reports 1, the scale of an unzoomed view, where other getters fall back to 0.
    lua_pushnumber(L, view ? view->getZoomScale() : 1);
    return 1;
}
// The boolean may be left out and then counts as false.
int setZoomScale(lua_State* L) {
    SCROLL_CHECK("setZoomScale", kNumber, (Check{"boolean", true}));
    if (view)
        view->setZoomScale(static_cast<float>(lua_tonumber(L, 2)), tolua_toboolean(L, 3, 0) != 0);
    return pushView(L, view);
}
int setZoomScaleInDuration(lua_State* L) {
    SCROLL_CHECK("setZoomScaleInDuration", kNumber, kNumber);
    if (view)
        view->setZoomScaleInDuration(static_cast<float>(lua_tonumber(L, 2)),
                                     static_cast<float>(lua_tonumber(L, 3)));
    return pushView(L, view);
}
// These four were published with the zoom function's error text.
int rolling(lua_State* L) {
    SCROLL_CHECK("setZoomScaleInDuration", kNumber);
    if (view)
        view->rolling(static_cast<DIR_ROLL>(argInt(L, 2)));
    // These four return nothing, so a chain of calls can end with one of them but not go on after
    // it.
    return 0;
}
int setPageNum(lua_State* L) {
    SCROLL_CHECK("setZoomScaleInDuration", kNumber);
    if (view)
        view->setPageNum(argInt(L, 2));
    return 0;
}
int setIsOnePage(lua_State* L) {
    SCROLL_CHECK("setZoomScaleInDuration", kFlag);
    if (view)
        view->setIsOnePage(tolua_toboolean(L, 2, 0) != 0);
    return 0;
}
int setMoveState(lua_State* L) {
    SCROLL_CHECK("setZoomScaleInDuration", kFlag);
    if (view)
        view->setMoveState(tolua_toboolean(L, 2, 0) != 0);
    return 0;
}

#undef SCROLL_CHECK

// Names that scripts call on a view. As with the global functions, a binding missing here stays
// out of their reach.
const Function kScrollViewFunctions[] = {
    {"create", scrollCreate},
    {"isBounceable", isBounceable},
    {"setBounceable", setBounceable},
    {"isClippingToBounds", isClippingToBounds},
    {"setClippingToBounds", setClippingToBounds},
    {"addChild", addChild},
    {"getContainer", getContainer},
    {"setContainer", setContainer},
    {"getContentOffset", getContentOffset},
    {"setContentOffset", setContentOffset},
    {"setContentOffsetInDuration", setContentOffsetInDuration},
    {"getContentSize", getContentSize},
    {"setContentSize", setContentSize},
    {"getDirection", getDirection},
    {"setDirection", setDirection},
    {"isDragging", isDragging},
    {"isNodeVisible", isNodeVisible},
    {"isTouchMoved", isTouchMoved},
    {"getViewSize", getViewSize},
    {"setViewSize", setViewSize},
    {"getZoomScale", getZoomScale},
    {"setZoomScale", setZoomScale},
    {"setZoomScaleInDuration", setZoomScaleInDuration},
    {"rolling", rolling},
    {"setPageNum", setPageNum},
    {"setIsOnePage", setIsOnePage},
    {"setMoveState", setMoveState},
};

// Suits reference-counted classes, because the collector it installs calls release. Types that are
// deleted instead, such as points and sizes, register themselves.
void registerClassWith(lua_State* L, const char* name, const char* base,
                       std::initializer_list<Function> functions) {
    engine::registerClass(L, name, base, engine::collectByRelease);
    tolua_beginmodule(L, name);
    for (const Function& f : functions)
        tolua_function(L, f.name, f.fn);
    tolua_endmodule(L);
}

// Points and sizes made by scripts: CCPoint(x, y) and CCSize(w, h), each
// number optional (0), and their fields read and written by name.
template <class T> int makeGeometry(lua_State* L, const char* name, const char* type) {
    // The third parameter of tolua_isnumber is 1 here, which allows the argument to be absent, and
    // lua_tonumber then yields 0: CCPoint(3) makes (3, 0). A third argument is refused.
    tolua_Error err;
    if (!tolua_isnumber(L, 1, 1, &err) || !tolua_isnumber(L, 2, 1, &err) || !tolua_isnoobj(L, 3, &err)) {
        // The text is put together for each caller so that the points and the sizes can share one
        // template. It lives on this function's stack and lasts until argError returns.
        char text[64];
        std::snprintf(text, sizeof text, "#ferror in function '%s'.", name);
        return argError(L, text, &err);
    }
    // The new object belongs to Lua, which deletes it through the collector set in
    // registerGeometryTypes.
    engine::pushCollected(
        L, new T(static_cast<float>(lua_tonumber(L, 1)), static_cast<float>(lua_tonumber(L, 2))), type);
    return 1;
}
int makePoint(lua_State* L) {
    return makeGeometry<engine::Point>(L, "CCPoint", kPointType);
}
int makeSize(lua_State* L) {
    return makeGeometry<engine::Size>(L, "CCSize", kSizeType);
}

// The field is a template parameter because tolua_variable takes a plain function pointer, which
// cannot carry the field along. Each field therefore has its own getter and setter.
template <class T, float T::*Field> int getField(lua_State* L) {
    const auto* value = static_cast<const T*>(tolua_tousertype(L, 1, nullptr));
    lua_pushnumber(L, value ? value->*Field : 0);
    return 1;
}
template <class T, float T::*Field> int setField(lua_State* L) {
    // tolua++ calls a setter with the object at 1 and the new value at 2. The number is narrowed
    // to float, and a value that is not a number stores 0.
    if (auto* value = static_cast<T*>(tolua_tousertype(L, 1, nullptr)))
        value->*Field = static_cast<float>(lua_tonumber(L, 2));
    return 0;
}

} // namespace

// Points and sizes are plain values without a reference count, so their collector deletes them.
void registerGeometryTypes(lua_State* L) {
    using engine::Point;
    using engine::Size;
    engine::registerClass(L, kPointType, "", engine::collectByDelete<Point>);
    tolua_beginmodule(L, kPointType);
    tolua_variable(L, "x", getField<Point, &Point::x>, setField<Point, &Point::x>);
    tolua_variable(L, "y", getField<Point, &Point::y>, setField<Point, &Point::y>);
    tolua_endmodule(L);
    engine::registerClass(L, kSizeType, "", engine::collectByDelete<Size>);
    tolua_beginmodule(L, kSizeType);
    tolua_variable(L, "width", getField<Size, &Size::width>, setField<Size, &Size::width>);
    tolua_variable(L, "height", getField<Size, &Size::height>, setField<Size, &Size::height>);
    tolua_endmodule(L);
    // Registered after both classes are closed, which makes CCPoint and CCSize global functions
    // and not members of the size class.
    tolua_function(L, "CCPoint", makePoint);
    tolua_function(L, "CCSize", makeSize);
}

void registerLabelLink(lua_State* L) {
    registerClassWith(L, "CustomLabelTTFLink", engine::luatype::LabelTTF,
                      {{"createLabelLink", createLabelLink}});
}
void registerBaseLayer(lua_State* L) {
    registerClassWith(L, "UIBaseLayer", engine::luatype::Layer,
                      {{"createBaseLayer", createBaseLayer}, {"setIsClickAndVisible", setIsClickAndVisible}});
}
void registerCustomTime(lua_State* L) {
    registerClassWith(L, "CustomTime", engine::luatype::Node,
                      {{"createCustomTime", createCustomTime}, {"setTime", setTime}});
}
void registerControlButton(lua_State* L) {
    registerClassWith(L, "CustomControlButton", engine::luatype::ControlButton,
                      {{"create", createControlButton}});
}
void registerEffectEquipColor(lua_State* L) {
    registerClassWith(L, "EffectEquipColor", engine::luatype::Sprite,
                      {{"create", createEffectEquipColor}, {"setEquipColor", setEquipColor}});
}
// The function list is a fixed array here, so the steps of registerClassWith are written out and
// registerFunctions fills the open class.
void registerCustomScrollView(lua_State* L) {
    engine::registerClass(L, "CustomScrollView", engine::luatype::Layer, engine::collectByRelease);
    tolua_beginmodule(L, "CustomScrollView");
    registerFunctions(L, kScrollViewFunctions);
    tolua_endmodule(L);
}
// The class must already be registered and the global module open, since tolua_beginmodule looks
// the name up there. registerUIMainLogic sees to both.
void registerUIMainLogicFunctions(lua_State* L) {
    tolua_beginmodule(L, "UIMainLogic");
    tolua_function(L, "setIsActivityBtnParticleShow", setIsActivityBtnParticleShow);
    tolua_endmodule(L);
}

} // namespace luabind
