// The windows and widgets scripts build activity windows with.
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

namespace luabind {
namespace {

// Lets scripts create labels, layers, timers, buttons, equipment frames and scroll views, and
// handle points and sizes as values. Each class has a table of bindings and a register function
// that binds it with its parent class. Widgets are registered with collectByRelease, while points
// and sizes are heap copies that Lua deletes. registerGeometryTypes supplies the types that the
// label and scroll view functions take and return, so it has to run before scripts use those
// functions.
constexpr const char* kCreateError = "#ferror in function 'create'.";

// --- windows and labels ---

const Binding kLabelLinkFunctions[] = {
    {"createLabelLink",
     {classTable, text, text, number, objectNotNil(kSizeType), number, number},
     kCreateError,
     [](lua_State* L) {
         // The size arrives as a pointer to the script's object and is copied into the call; a
         // null pointer becomes a default Size. The two alignments are plain numbers cast to the
         // enums without a range test, so scripts must pass the enumerators' values.
         const auto* size = argObject<engine::Size>(L, 5);
         CustomLabelTTFLink* label = CustomLabelTTFLink::create(
             argText(L, 2), argText(L, 3), argFloat(L, 4), size ? *size : engine::Size(),
             static_cast<engine::TextHAlignment>(argInt(L, 6)),
             static_cast<engine::TextVAlignment>(argInt(L, 7)));
         return returnTracked(L, label, "CustomLabelTTFLink");
     }},
};

const Binding kBaseLayerFunctions[] = {
    {"createBaseLayer",
     {classTable},
     kCreateError,
     [](lua_State* L) { return returnTracked(L, UIBaseLayer::createLayer(), "UIBaseLayer"); }},
    {"setIsClickAndVisible",
     {self, flag},
     kCreateError,
     [](lua_State* L) {
         UIBaseLayer* layer = selfObject<UIBaseLayer>(L);
         // tolua_error leaves the function by raising a Lua error, so the layer is not null below
         // this test.
         if (!layer)
             tolua_error(L, "invalid 'self' in function 'setVisible'", nullptr);
         // The second argument is fixed to true; scripts choose only the flag.
         layer->setIsClickAndVisible(argFlag(L, 2), true);
         return 0;
     }},
};

const Binding kCustomTimeFunctions[] = {
    {"createCustomTime",
     {classTable, number, text, number},
     kCreateError,
     [](lua_State* L) {
         // The time keeps Lua's full number precision, while argument 4 goes through argInt before
         // it becomes a float, so it counts in whole units. The timer style is fixed and not
         // offered to scripts.
         CustomTime* time = CustomTime::create(lua_tonumber(L, 2), argText(L, 3),
                                               static_cast<float>(argInt(L, 4)), TimeUIType_Default);
         return returnTracked(L, time, "CustomTime");
     }},
    {"setTime",
     {self, number},
     kCreateError,
     [](lua_State* L) {
         // Takes the number in the same form as createCustomTime does, so a value used there can
         // be used here unchanged.
         if (CustomTime* time = selfObject<CustomTime>(L))
             time->setTime(lua_tonumber(L, 2));
         return 0;
     }},
};

const Binding kControlButtonFunctions[] = {
    {"create",
     {classTable},
     nullptr,
     [](lua_State* L) { return returnTracked(L, CustomControlButton::create(), "CustomControlButton"); }},
};

const Binding kEffectEquipColorFunctions[] = {
    {"create",
     {classTable},
     nullptr,
     [](lua_State* L) {
         return returnTracked(L, EffectEquipColor::createEffectEquipColor(), "EffectEquipColor");
     }},
    {"setEquipColor",
     {self, number},
     nullptr,
     [](lua_State* L) {
         // A null object is ignored here and the script goes on, unlike setIsClickAndVisible
         // above, which raises an error.
         if (EffectEquipColor* frame = selfObject<EffectEquipColor>(L))
             frame->setEquipColor(argInt(L, 2));
         return 0;
     }},
};

// --- the scroll view ---

// Each function names itself in its error text.
#define VIEW_ERROR(name) "#ferror in function 'CustomScrollView." name "'."

// Shared argument descriptions for the rows below. They are compile-time constants, so they are
// ready before the table that uses them is built.
constexpr Arg kNode = object(engine::luatype::Node);
constexpr Arg kPoint = object(kPointType);
constexpr Arg kSize = object(kSizeType);

// Reads the view from argument 1 without removing it from the stack, so a handler may call this
// several times and get the same view. The result can be null, and the handlers test it before
// each use.
CustomScrollView* view(lua_State* L) {
    return selfObject<CustomScrollView>(L);
}
// Setters hand the view back so that calls chain.
int returnView(lua_State* L, CustomScrollView* view) {
    // Allows chains such as v:setBounceable(true):setPageNum(2). A null view goes back as nil, so
    // a chain on it fails at the next call in the script and not here.
    return returnPlain(L, view, "CustomScrollView");
}
// A number 1 or 0, as scripts compare it.
int returnOneOrZero(lua_State* L, bool flag) {
    // In Lua the number 0 counts as true, so a script has to write v:isDragging() == 1; a bare if
    // would be taken for both results.
    return returnNumber(L, flag ? 1 : 0);
}
// Copies handed to Lua are Lua's to collect.
int returnPoint(lua_State* L, const engine::Point& point) {
    // The script gets its own copy: changing its x does not move the view until the point is
    // passed back through a setter. The new here is matched by the collectByDelete given for the
    // type in registerGeometryTypes.
    return returnCollected(L, new engine::Point(point), kPointType);
}
// Works as returnPoint does: each call allocates a new Size, and editing it leaves the view's size
// as it was.
int returnSize(lua_State* L, const engine::Size& size) {
    return returnCollected(L, new engine::Size(size), kSizeType);
}

// Getters called without a view answer with a neutral value: false, 0, a default point or size, or
// a zoom of 1. Setters without a view skip the change.
const Binding kScrollViewFunctions[] = {
    {"create",
     {classTable},
     VIEW_ERROR("create"),
     [](lua_State* L) { return returnView(L, CustomScrollView::create()); }},
    {"isBounceable",
     {self},
     VIEW_ERROR("isBounceable"),
     [](lua_State* L) { return returnFlag(L, view(L) && view(L)->isBounceable()); }},
    {"setBounceable",
     {self, flag},
     VIEW_ERROR("setBounceable"),
     [](lua_State* L) {
         if (view(L))
             view(L)->setBounceable(argFlag(L, 2));
         return returnView(L, view(L));
     }},
    {"isClippingToBounds",
     {self},
     VIEW_ERROR("isClippingToBounds"),
     [](lua_State* L) { return returnFlag(L, view(L) && view(L)->isClippingToBounds()); }},
    {"setClippingToBounds",
     {self, flag},
     VIEW_ERROR("setClippingToBounds"),
     [](lua_State* L) {
         if (view(L))
             view(L)->setClippingToBounds(argFlag(L, 2));
         return returnView(L, view(L));
     }},
    {"addChild",
     {self, kNode, optional(number), optional(number)},
     VIEW_ERROR("addChild"),
     [](lua_State* L) {
         // Both the view and the node must be present, or nothing is added; the view is handed
         // back either way.
         auto* node = argObject<engine::Node>(L, 2);
         if (view(L) && node) {
             // A missing or nil order becomes 0. For example, addChild(node, nil, 7) adds the node
             // with order 0 and tag 7.
             const int z = lua_isnoneornil(L, 3) ? 0 : argInt(L, 3);
             // Without a tag argument the node keeps the tag it already has, so a tag set earlier
             // by the script is not overwritten.
             const int tag = lua_isnoneornil(L, 4) ? node->getTag() : argInt(L, 4);
             view(L)->addChild(node, z, tag);
         }
         return returnView(L, view(L));
     }},
    {"getContainer",
     {self},
     VIEW_ERROR("getContainer"),
     [](lua_State* L) {
         // Hands out the view's own container, not a copy, so changes a script makes to it show in
         // the view.
         return returnPlain(L, view(L) ? view(L)->getContainer() : nullptr, engine::luatype::Node);
     }},
    {"setContainer",
     {self, kNode},
     VIEW_ERROR("setContainer"),
     [](lua_State* L) {
         if (view(L))
             view(L)->setContainer(argObject<engine::Node>(L, 2));
         return returnView(L, view(L));
     }},
    {"getContentOffset",
     {self},
     VIEW_ERROR("getContentOffset"),
     [](lua_State* L) { return returnPoint(L, view(L) ? view(L)->getContentOffset() : engine::Point()); }},
    {"setContentOffset",
     {self, kPoint},
     VIEW_ERROR("setContentOffset"),
     [](lua_State* L) {
         // The last argument is fixed to false; for a move over time scripts call
         // setContentOffsetInDuration. Without a point the offset stays as it is.
         if (view(L) && argObject<engine::Point>(L, 2))
             view(L)->setContentOffset(*argObject<engine::Point>(L, 2), false);
         return returnView(L, view(L));
     }},
    {"setContentOffsetInDuration",
     {self, kPoint, number},
     VIEW_ERROR("setContentOffsetInDuration"),
     [](lua_State* L) {
         if (view(L) && argObject<engine::Point>(L, 2))
             view(L)->setContentOffsetInDuration(*argObject<engine::Point>(L, 2), argFloat(L, 3));
         return returnView(L, view(L));
     }},
    {"getContentSize",
     {self},
     VIEW_ERROR("getContentSize"),
     [](lua_State* L) { return returnSize(L, view(L) ? view(L)->getContentSize() : engine::Size()); }},
    {"setContentSize",
     {self, kSize},
     VIEW_ERROR("setContentSize"),
     [](lua_State* L) {
         // The size is copied out of the script's object, and a null size leaves the view
         // unchanged.
         if (view(L) && argObject<engine::Size>(L, 2))
             view(L)->setContentSize(*argObject<engine::Size>(L, 2));
         return returnView(L, view(L));
     }},
    {"getDirection",
     {self},
     VIEW_ERROR("getDirection"),
     [](lua_State* L) { return returnNumber(L, view(L) ? static_cast<int>(view(L)->getDirection()) : 0); }},
    {"setDirection",
     {self, number},
     VIEW_ERROR("setDirection"),
     [](lua_State* L) {
         // The number is cast to the enum without a range test. getDirection returns the same
         // numbering, so a value read there can be set again here.
         if (view(L))
             view(L)->setDirection(static_cast<engine::ScrollViewDirection>(argInt(L, 2)));
         return returnView(L, view(L));
     }},
    {"isDragging",
     {self},
     VIEW_ERROR("isDragging"),
     [](lua_State* L) { return returnOneOrZero(L, view(L) && view(L)->isDragging()); }},
    {"isNodeVisible",
     {self, kNode},
     VIEW_ERROR("isNodeVisible"),
     [](lua_State* L) {
         auto* node = argObject<engine::Node>(L, 2);
         // A null node counts as not visible and gives 0.
         return returnOneOrZero(L, view(L) && node && view(L)->isNodeVisible(node));
     }},
    {"isTouchMoved",
     {self},
     VIEW_ERROR("isTouchMoved"),
     [](lua_State* L) { return returnOneOrZero(L, view(L) && view(L)->isTouchMoved()); }},
    {"getViewSize",
     {self},
     VIEW_ERROR("getViewSize"),
     [](lua_State* L) { return returnSize(L, view(L) ? view(L)->getViewSize() : engine::Size()); }},
    {"setViewSize",
     {self, kSize},
     VIEW_ERROR("setViewSize"),
     [](lua_State* L) {
         if (view(L) && argObject<engine::Size>(L, 2))
             view(L)->setViewSize(*argObject<engine::Size>(L, 2));
         return returnView(L, view(L));
     }},
    {"getZoomScale",
     {self},
     VIEW_ERROR("getZoomScale"),
     [](lua_State* L) { return returnNumber(L, view(L) ? view(L)->getZoomScale() : 1); }},
    {"setZoomScale",
     {self, number, optional(flag)},
     VIEW_ERROR("setZoomScale"),
     [](lua_State* L) {
         // The flag may be left out, in which case argFlag reads an empty stack slot.
         if (view(L))
             view(L)->setZoomScale(argFloat(L, 2), argFlag(L, 3));
         return returnView(L, view(L));
     }},
    {"setZoomScaleInDuration",
     {self, number, number},
     VIEW_ERROR("setZoomScaleInDuration"),
     [](lua_State* L) {
         if (view(L))
             view(L)->setZoomScaleInDuration(argFloat(L, 2), argFloat(L, 3));
         return returnView(L, view(L));
     }},
    // These four were published with the zoom function's error text.
    {"rolling",
     {self, number},
     VIEW_ERROR("setZoomScaleInDuration"),
     [](lua_State* L) {
         // The number is cast straight to DIR_ROLL. This function and the three after it return
         // nothing, so they can only end a chain of calls.
         if (view(L))
             view(L)->rolling(static_cast<DIR_ROLL>(argInt(L, 2)));
         return 0;
     }},
    {"setPageNum",
     {self, number},
     VIEW_ERROR("setZoomScaleInDuration"),
     [](lua_State* L) {
         if (view(L))
             view(L)->setPageNum(argInt(L, 2));
         return 0;
     }},
    {"setIsOnePage",
     {self, flag},
     VIEW_ERROR("setZoomScaleInDuration"),
     [](lua_State* L) {
         if (view(L))
             view(L)->setIsOnePage(argFlag(L, 2));
         return 0;
     }},
    {"setMoveState",
     {self, flag},
     VIEW_ERROR("setZoomScaleInDuration"),
     [](lua_State* L) {
         if (view(L))
             view(L)->setMoveState(argFlag(L, 2));
         return 0;
     }},
};

#undef VIEW_ERROR

// Points and sizes made by scripts: CCPoint(x, y) and CCSize(w, h), each
// number optional (0), and their fields read and written by name.
const Binding kGeometryFunctions[] = {
    {"CCPoint",
     {numberOrNone, numberOrNone},
     "#ferror in function 'CCPoint'.",
     [](lua_State* L) { return returnPoint(L, engine::Point(argFloat(L, 1), argFloat(L, 2))); }},
    {"CCSize",
     {numberOrNone, numberOrNone},
     "#ferror in function 'CCSize'.",
     [](lua_State* L) { return returnSize(L, engine::Size(argFloat(L, 1), argFloat(L, 2))); }},
};

// The member pointer is a template argument, so each field gets its own plain function of the form
// tolua_variable takes. getField<Point, &Point::x>, for example, reads x alone. A null object
// reads as 0.
template <class T, float T::*Field> int getField(lua_State* L) {
    const auto* value = static_cast<const T*>(tolua_tousertype(L, 1, nullptr));
    return returnNumber(L, value ? value->*Field : 0);
}
// For p.x = 5 the object is argument 1 and the 5 is argument 2. A value that is not a number is
// stored as 0, since lua_tonumber gives 0 for it, and Lua's double is narrowed to float.
template <class T, float T::*Field> int setField(lua_State* L) {
    if (auto* value = static_cast<T*>(tolua_tousertype(L, 1, nullptr)))
        value->*Field = static_cast<float>(lua_tonumber(L, 2));
    return 0;
}

} // namespace

void registerGeometryTypes(lua_State* L) {
    using engine::Point;
    using engine::Size;
    // The class comes first, because the fields are then added to the table it creates. Scripts
    // own these objects, so the collector deletes them and does not release a reference.
    engine::registerClass(L, kPointType, "", engine::collectByDelete<Point>);
    // Opens the class's table so that the fields land in it. Each tolua_beginmodule needs its
    // tolua_endmodule, or the next registration would go into the wrong table.
    tolua_beginmodule(L, kPointType);
    tolua_variable(L, "x", getField<Point, &Point::x>, setField<Point, &Point::x>);
    tolua_variable(L, "y", getField<Point, &Point::y>, setField<Point, &Point::y>);
    tolua_endmodule(L);
    engine::registerClass(L, kSizeType, "", engine::collectByDelete<Size>);
    tolua_beginmodule(L, kSizeType);
    tolua_variable(L, "width", getField<Size, &Size::width>, setField<Size, &Size::width>);
    tolua_variable(L, "height", getField<Size, &Size::height>, setField<Size, &Size::height>);
    tolua_endmodule(L);
    // Bound last, after both types exist, since CCPoint and CCSize return objects of these types.
    bindFunctions(L, "", kGeometryFunctions);
}

// With LabelTTF as the parent, a link label also accepts the label functions scripts know.
void registerLabelLink(lua_State* L) {
    bindClass(L, "CustomLabelTTFLink", engine::luatype::LabelTTF, engine::collectByRelease,
              kLabelLinkFunctions);
}
void registerBaseLayer(lua_State* L) {
    bindClass(L, "UIBaseLayer", engine::luatype::Layer, engine::collectByRelease, kBaseLayerFunctions);
}
// A timer is registered as a kind of label, so scripts can style and place it as one.
void registerCustomTime(lua_State* L) {
    bindClass(L, "CustomTime", engine::luatype::LabelTTF, engine::collectByRelease, kCustomTimeFunctions);
}
void registerControlButton(lua_State* L) {
    bindClass(L, "CustomControlButton", engine::luatype::ControlButton, engine::collectByRelease,
              kControlButtonFunctions);
}
void registerEffectEquipColor(lua_State* L) {
    bindClass(L, "EffectEquipColor", engine::luatype::Sprite, engine::collectByRelease,
              kEffectEquipColorFunctions);
}
// The parent is Layer and not the engine's ScrollView, so scripts reach scrolling only through the
// functions in the table above.
void registerCustomScrollView(lua_State* L) {
    bindClass(L, "CustomScrollView", engine::luatype::Layer, engine::collectByRelease, kScrollViewFunctions);
}

} // namespace luabind
