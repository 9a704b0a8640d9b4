/*
 * Binds the layout's nodes into one array instead of separate members: the position of a name in
 * the list is its index in m_nodes, so getNode(9) returns the node bound as Task117Arrow.
 * Reordering the names therefore changes what an index means to callers.
 */
#include "manager/ui/Guide/UIGuideRevise.h"

UI_LAYOUT_CREATE(UIGuideRevise)

const std::array<const char*, UIGuideRevise::kNodeCount>& UIGuideRevise::nodeNames() {
    static const std::array<const char*, kNodeCount> names = {
        "Task115AArrow", "Task115ABack",     "Task115ATipsBack", "Task115A",      "Task115BArrow",
        "Task115BBack",  "Task115BTipsBack", "Task115B",         "Task115",       "Task117Arrow",
        "Task117Back",   "Task117",          "Task120Arrow",     "Task120Back",   "Task120",
        "Task524Arrow",  "Task524Back",      "Task524",          "Task122AArrow", "Task122ABack",
        "Task122A",      "Task122BArrow",    "Task122BBack",     "Task122B",      "Task122CArrow",
        "Task122CBack",  "Task122C",         "Task122DArrow",    "Task122D",      "UIXinshoutx04",
        "Task122E",      "Task122FArrow",    "Task122F",         "Task122GArrow", "Task122G",
        "Task122",
    };
    return names;
}

template <std::size_t... I>
UILayoutMembers<UIGuideRevise> UIGuideRevise::bindingRows(std::index_sequence<I...>) {
    // The pack expands to one row per index, from I = 0 with Task115AArrow to I = 35 with Task122,
    // so names and array slots cannot drift apart.
    return {uiElement<&UIGuideRevise::m_nodes, I>(nodeNames()[I])...};
}

const UILayoutMembers<UIGuideRevise>& UIGuideRevise::layoutMembers() {
    static const UILayoutMembers<UIGuideRevise> rows = bindingRows(std::make_index_sequence<kNodeCount>());
    return rows;
}

const UILayoutButtons<UIGuideRevise>& UIGuideRevise::layoutButtons() {
    static const UILayoutButtons<UIGuideRevise> rows;
    return rows;
}
