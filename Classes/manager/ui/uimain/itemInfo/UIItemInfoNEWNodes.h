/*
 * Keeps the names of the popup's scrolls, buttons and layers in X-macro lists and builds three
 * enums from them. A user passes in a macro that takes one name, and the list applies it to its
 * entries in order; the controller declares and defines its click handlers this way. The order of
 * a list therefore fixes the enum values, and inserting or moving an entry renumbers those after
 * it, so everything that includes these values has to be rebuilt together.
 */
#pragma once
// The nodes of the item information popup, kind by kind, in the view's
// member order: the description scrolls, the buttons and the layers. Each
// X-list entry is the node's layout name; the view binds them by these
// names and the button names also name the handlers ("onClick" + name + ":"
// in the layout, onClickButtonCallBack_ + name in view and controller).

#define ITEMINFO_SCROLLS(X)                                                                                  \
    X(UIInfoLayer01UIScroll01)                                                                               \
    X(UIInfoLayer01UIScroll02)                                                                               \
    X(UIInfoLayer01UIScroll03)                                                                               \
    X(UIInfoLayer02UIScroll01)                                                                               \
    X(UIInfoLayer03UIScroll01)                                                                               \
    X(UIInfoLayer03UIScroll02)                                                                               \
    X(UIInfoLayer04N1UIScroll01)                                                                             \
    X(UIInfoLayer04N2UIScroll01)                                                                             \
    X(UIInfoLayer05UIScroll01)                                                                               \
    X(UIInfoLayer05UIScroll02)                                                                               \
    X(UIInfoLayer06UIScroll01)                                                                               \
    X(UIInfoLayer06UIScroll02)

// The buttons that are nodes of the layout.
#define ITEMINFO_BUTTON_NODES(X)                                                                             \
    X(UIInfoLayer01CloseBtn)                                                                                 \
    X(UIInfoLayer02CloseBtn)                                                                                 \
    X(UIInfoLayer02Btn01)                                                                                    \
    X(UIInfoLayer02Btn02)                                                                                    \
    X(UIInfoLayer02Btn04)                                                                                    \
    X(UIInfoLayer03CloseBtn)                                                                                 \
    X(UIInfoLayer03Btn01)                                                                                    \
    X(UIInfoLayer04N1CloseBtn)                                                                               \
    X(UIInfoLayer04N1Btn01)                                                                                  \
    X(UIInfoLayer04N1Btn02)                                                                                  \
    X(UIInfoLayer04N1Btn03)                                                                                  \
    X(UIInfoLayer04N1Btn04)                                                                                  \
    X(UIInfoLayer04N1Btn05)                                                                                  \
    X(UIInfoLayer04N2CloseBtn)                                                                               \
    X(UIInfoLayer04N2Btn01)                                                                                  \
    X(UIInfoLayer04N2Btn02)                                                                                  \
    X(UIInfoLayer04N2Btn03)                                                                                  \
    X(UIInfoLayer04N2Btn04)                                                                                  \
    X(UIInfoLayer04N2Btn05)                                                                                  \
    X(UIInfoLayer04N2Btn06)                                                                                  \
    X(UIInfoLayer05CloseBtn)                                                                                 \
    X(UIInfoLayer05Btn01)                                                                                    \
    X(UIInfoLayer05Btn02)                                                                                    \
    X(UIInfoLayer05Btn05)                                                                                    \
    X(UIInfoLayer05Btn06)                                                                                    \
    X(UIInfoLayer05Btn03)                                                                                    \
    X(UIInfoLayer05Btn04)                                                                                    \
    X(UIInfoLayer06CloseBtn)

// Every selector the view resolves: the button nodes and three selectors of
// other layouts of the popup that name no node here.
#define ITEMINFO_BUTTONS(X)                                                                                  \
    ITEMINFO_BUTTON_NODES(X)                                                                                 \
    X(UIInfoLayer02Btn03)                                                                                    \
    X(UIInfoLayer03Btn02)                                                                                    \
    X(UIInfoLayer03Btn03)

// The two halves of layer 4 stand before layer 4 itself, so an enum value is not the layer number
// less one: UIInfoLayer03 is 2, but UIInfoLayer04 is 5, UIInfoLayer05 is 6 and UIInfoLayer06 is 7.
// The controller therefore turns the numbers 1 to 6 into layers through its own table, kLayerOf,
// instead of by arithmetic.
#define ITEMINFO_LAYERS(X)                                                                                   \
    X(UIInfoLayer01)                                                                                         \
    X(UIInfoLayer02)                                                                                         \
    X(UIInfoLayer03)                                                                                         \
    X(UIInfoLayer04N1)                                                                                       \
    X(UIInfoLayer04N2)                                                                                       \
    X(UIInfoLayer04)                                                                                         \
    X(UIInfoLayer05)                                                                                         \
    X(UIInfoLayer06)

namespace iteminfo {
// The comma belongs to the macro, so each list can be followed directly by its closing count. The
// macro is undefined again after the three enums to keep the name from reaching the files that
// include this one.
#define ITEMINFO_ENUM(Name) Name,
// Values run from 0, so kScrolls equals the number of entries, 12, and can serve as an array size.
// The enums are unscoped: their names share the namespace iteminfo, and a name may appear in only
// one of the three lists.
enum Scroll { ITEMINFO_SCROLLS(ITEMINFO_ENUM) kScrolls };
// Built from the node list alone, which makes kButtons 28. UIInfoLayer02Btn03, UIInfoLayer03Btn02
// and UIInfoLayer03Btn03 have handlers but no value here, so they cannot be used as a Button.
// Values follow the list and not the button numbers: in layer 5, Btn05 and Btn06 are 23 and 24,
// while Btn03 and Btn04 are 25 and 26.
enum Button { ITEMINFO_BUTTON_NODES(ITEMINFO_ENUM) kButtons };
// kLayers is 8: the six numbered layers and the two halves of layer 4, which are switched
// separately from their parent number.
enum Layer { ITEMINFO_LAYERS(ITEMINFO_ENUM) kLayers };
#undef ITEMINFO_ENUM
} // namespace iteminfo
