/*
 * Ties the result box's layout to its fields and fills it from one arena result. The two tables
 * map layout names to members and to the button, and setResult then writes into the nodes bound
 * that way, so the box has to be loaded before it is filled.
 */
#include "manager/ui/uimain/duel/UIDuelTips.h"

#include <string>

#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "db/DBManager.h"
#include "manager/ui/uimain/duel/DuelLabels.h"

UI_LAYOUT_CREATE(UIDuelTips)

namespace {

constexpr int kWinRankText = 100049;
constexpr int kLossRankText = 100050;

using duel::setNumber;
using duel::setShown;

} // namespace

UIDuelTips::~UIDuelTips() = default;

// The table is built on the first call and shared by every box. The strings must match the node
// names in the layout exactly; a renamed node needs the same change here.
const UILayoutMembers<UIDuelTips>& UIDuelTips::layoutMembers() {
    static const UILayoutMembers<UIDuelTips> rows = {
        uiMember<&UIDuelTips::m_pUIDuelPMTxt>("UIDuelPMTxt"),
        uiMember<&UIDuelTips::m_pUIDuelPMTxt1>("UIDuelPMTxt1"),
        uiMember<&UIDuelTips::m_pUIDuelHDTxt1>("UIDuelHDTxt1"),
        uiMember<&UIDuelTips::m_pUIDuelHDTxt2>("UIDuelHDTxt2"),
        uiMember<&UIDuelTips::m_pUIDuelHDTxt4>("UIDuelHDTxt4"),
        uiMember<&UIDuelTips::m_pUIDuelHDTxt5>("UIDuelHDTxt5"),
        uiMember<&UIDuelTips::m_pUIDuelHDTxt7>("UIDuelHDTxt7"),
        uiMember<&UIDuelTips::m_pUIDuelHDTxt8>("UIDuelHDTxt8"),
        uiMember<&UIDuelTips::m_pUIDuelPMLabel6>("UIDuelPMLabel6"),
        uiMember<&UIDuelTips::m_pUIDuelPMLabel8>("UIDuelPMLabel8"),
        uiMember<&UIDuelTips::m_pUIDuelTipsNode01>("UIDuelTipsNode01"),
        uiMember<&UIDuelTips::m_pUIDuelTipsNode02>("UIDuelTipsNode02"),
        uiMember<&UIDuelTips::m_pUIDuelBXic>("UIDuelBXic"),
    };
    return rows;
}

const UILayoutButtons<UIDuelTips>& UIDuelTips::layoutButtons() {
    static const UILayoutButtons<UIDuelTips> rows = {UI_BUTTON(UIDuelTips, DuelTipsBtn)};
    return rows;
}

UI_FORWARD_BUTTON(UIDuelTips, DuelTipsBtn)

engine::LabelTTF* UIDuelTips::getAmount(int number) const {
    // The number is the suffix of the layout name and not a position: 4 gives UIDuelHDTxt4, while
    // 3 and 6 reach the default and give null. A listed number also gives null while its label is
    // unbound.
    switch (number) {
    case 1:
        return m_pUIDuelHDTxt1.get();
    case 2:
        return m_pUIDuelHDTxt2.get();
    case 4:
        return m_pUIDuelHDTxt4.get();
    case 5:
        return m_pUIDuelHDTxt5.get();
    case 7:
        return m_pUIDuelHDTxt7.get();
    case 8:
        return m_pUIDuelHDTxt8.get();
    default:
        return nullptr;
    }
}

// The letters do not follow the label numbers. With a = 10, b = 20 and c = 30, a win writes 10 to
// labels 1 and 4, 30 to 2 and 5, and 20 to 7 and 8. A loss writes a alone and ignores b, c and
// rank.
void UIDuelTips::setResult(bool win, int a, int b, int c, int itemId, int rank) {
    setNumber(m_pUIDuelHDTxt1.get(), a);
    setNumber(m_pUIDuelHDTxt4.get(), a);
    if (win) {
        // The winning text takes the rank as its %d argument; the losing text below is fetched
        // without one.
        const std::string ranking = Language::GetText(kWinRankText, "%d", rank);
        for (engine::LabelTTF* label : {m_pUIDuelPMTxt.get(), m_pUIDuelPMTxt1.get()})
            if (label)
                label->setString(ranking);
        setNumber(m_pUIDuelHDTxt2.get(), c);
        setNumber(m_pUIDuelHDTxt5.get(), c);
        setNumber(m_pUIDuelHDTxt7.get(), b);
        setNumber(m_pUIDuelHDTxt8.get(), b);
    } else {
        const std::string ranking = Language::GetText(kLossRankText);
        for (engine::LabelTTF* label : {m_pUIDuelPMTxt.get(), m_pUIDuelPMTxt1.get()})
            if (label)
                label->setString(ranking);
    }
    setShown(m_pUIDuelPMTxt.get(), true);
    // The casts give the braced list one element type, Node*; without them the mix of Node and
    // LabelTTF pointers would not compile.
    for (engine::Node* node : {static_cast<engine::Node*>(m_pUIDuelPMLabel6.get()),
                               static_cast<engine::Node*>(m_pUIDuelPMLabel8.get()),
                               static_cast<engine::Node*>(m_pUIDuelHDTxt5.get()),
                               static_cast<engine::Node*>(m_pUIDuelHDTxt7.get())})
        setShown(node, win);
    // An itemId of 0 means no reward item, and exactly one of the two nodes is asked to show.
    setShown(m_pUIDuelTipsNode01.get(), itemId != 0);
    setShown(m_pUIDuelTipsNode02.get(), itemId == 0);
    // The icon is left as it was when there is no item, no icon sprite or no database.
    if (itemId != 0 && m_pUIDuelBXic)
        if (DBManager* db = DBManager::getInstance())
            Utils::setTexture2DByIconID(m_pUIDuelBXic.get(), db->queryGoodBigIcon(itemId));
}
