/*
 * Binds the transport popup's labels and buttons to the names used in its layout. Each button
 * appears in three places that have to agree on its name: the handler declared in the class, a row
 * in layoutButtons and a UI_FORWARD_BUTTON line. Code that fills in the popup reaches the text
 * fields through getLabel, which maps the same layout names to the same members.
 */
#include "manager/ui/uimain/uimap0415/UIMapTransport.h"

#include <utility>

UI_LAYOUT_CREATE(UIMapTransport)

UIMapTransport::~UIMapTransport() = default;

const UILayoutMembers<UIMapTransport>& UIMapTransport::layoutMembers() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const UILayoutMembers<UIMapTransport> rows = {
        uiMember<&UIMapTransport::m_pMapTransportCost>("MapTransportCost"),
        uiMember<&UIMapTransport::m_pMapTransportName>("MapTransportName"),
        uiMember<&UIMapTransport::m_pMapTransportLevel>("MapTransportLevel"),
        uiMember<&UIMapTransport::m_pMapTransportMonsterLevel>("MapTransportMonsterLevel"),
        uiMember<&UIMapTransport::m_pMapTransportLevel2>("MapTransportLevel2"),
        uiMember<&UIMapTransport::m_pMapTransportBOSS>("MapTransportBOSS"),
        uiMember<&UIMapTransport::m_pMapTransportBOSSFreshTime>("MapTransportBOSSFreshTime"),
        uiMember<&UIMapTransport::m_pMapTransportGoods>("MapTransportGoods"),
        uiMember<&UIMapTransport::m_pMAPTransportCloseBtn>("MAPTransportCloseBtn"),
        uiMember<&UIMapTransport::m_pMAPTransportPayBtn>("MAPTransportPayBtn"),
        uiMember<&UIMapTransport::m_pMAPTransportOnfootBtn>("MAPTransportOnfootBtn"),
    };
    return rows;
}

const UILayoutButtons<UIMapTransport>& UIMapTransport::layoutButtons() {
    static const UILayoutButtons<UIMapTransport> rows = {UI_BUTTON(UIMapTransport, MAPTransportCloseBtn),
                                                         UI_BUTTON(UIMapTransport, MAPTransportPayBtn),
                                                         UI_BUTTON(UIMapTransport, MAPTransportOnfootBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIMapTransport, MAPTransportCloseBtn)
UI_FORWARD_BUTTON(UIMapTransport, MAPTransportPayBtn)
UI_FORWARD_BUTTON(UIMapTransport, MAPTransportOnfootBtn)

engine::LabelTTF* UIMapTransport::getLabel(const std::string& name) const {
    using Slot = engine::RefPtr<engine::LabelTTF> UIMapTransport::*;
    // Pointers to members rather than to labels, so one static table serves every instance: `this`
    // is applied only at the lookup.
    static const std::pair<const char*, Slot> labels[] = {
        {"MapTransportCost", &UIMapTransport::m_pMapTransportCost},
        {"MapTransportName", &UIMapTransport::m_pMapTransportName},
        {"MapTransportLevel", &UIMapTransport::m_pMapTransportLevel},
        {"MapTransportMonsterLevel", &UIMapTransport::m_pMapTransportMonsterLevel},
        {"MapTransportLevel2", &UIMapTransport::m_pMapTransportLevel2},
        {"MapTransportBOSS", &UIMapTransport::m_pMapTransportBOSS},
        {"MapTransportBOSSFreshTime", &UIMapTransport::m_pMapTransportBOSSFreshTime},
        {"MapTransportGoods", &UIMapTransport::m_pMapTransportGoods},
    };
    // Whole, case-sensitive names are compared, so "MapTransportBOSS" does not stop at
    // "MapTransportBOSSFreshTime". A known name still gives null while its member holds no label,
    // so callers check the result in both cases.
    for (const auto& label : labels)
        if (name == label.first)
            return (this->*label.second).get();
    return nullptr;
}
