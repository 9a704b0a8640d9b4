/*
 * Forms the view of a guild list with a detail panel for one guild. The table's questions and the
 * button presses go on to the logic attached by setUILogic, while the setters write the panel,
 * each to its own label, picture or box. Four attribute boxes share setBox: 0 for the guild level,
 * 1 for the guardian beast, 2 for the war ranking and 3 for the mijing reward. The setters don't
 * call one another's parts up to date, so a change of guild needs all of them called.
 */
#include "manager/ui/uimain/faction/UIFactionListNew.h"

#include <cstdio>

#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "data/faction/FactionTool.h"
#include "db/DBManager.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/faction/FactionWindowSupport.h"
#include "manager/ui/uimain/faction/UIFactionListNewLogic.h"

UI_LAYOUT_CREATE(UIFactionListNew)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionListNew";
// The reward box of a guild without a beast.
constexpr int kNoBeastText = 66;

// Holds 63 characters at the most. Ints always fit, but a double printed with "%.0f" can have over
// 300 digits and would be cut.
template <class... Args> std::string formatted(const char* format, Args... args) {
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

} // namespace

UIFactionListNew::~UIFactionListNew() {
    // The table must not ask a window that is going.
    if (m_pFactionListNewScrollView) {
        m_pFactionListNewScrollView->setDataSource(nullptr);
        m_pFactionListNewScrollView->setDelegate(nullptr);
    }
    // The logic was given this window's address in setUILogic and has to be told before the
    // address goes stale.
    if (m_pLogic)
        m_pLogic->forgetUI(this);
}

const UILayoutMembers<UIFactionListNew>& UIFactionListNew::layoutMembers() {
    using W = UIFactionListNew;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionListNewCloseBtn>("FactionListNewCloseBtn"),
        uiMember<&W::m_pFactionListNewGuardianIcon>("FactionListNewGuardianIcon"),
        uiMember<&W::m_pFactionListNewGuardianNameIcon>("FactionListNewGuardianNameIcon"),
        uiMember<&W::m_pFactionListNewGuardianTitleIcon>("FactionListNewGuardianTitleIcon"),
        uiElement<&W::m_arrAttrBtn, 0>("FactionListNewAttrBtn01"),
        uiElement<&W::m_arrAttrBtn, 1>("FactionListNewAttrBtn02"),
        uiElement<&W::m_arrAttrBtn, 2>("FactionListNewAttrBtn03"),
        uiElement<&W::m_arrAttrBtn, 3>("FactionListNewAttrBtn04"),
        uiElement<&W::m_arrAttrIcon, 0>("FactionListNewAttrIcon01"),
        uiElement<&W::m_arrAttrIcon, 1>("FactionListNewAttrIcon02"),
        uiElement<&W::m_arrAttrIcon, 2>("FactionListNewAttrIcon03"),
        uiElement<&W::m_arrAttrIcon, 3>("FactionListNewAttrIcon04"),
        uiElement<&W::m_arrAttrTxt, 0>("FactionListNewAttrTxt01"),
        uiElement<&W::m_arrAttrTxt, 1>("FactionListNewAttrTxt02"),
        uiElement<&W::m_arrAttrTxt, 2>("FactionListNewAttrTxt03"),
        uiElement<&W::m_arrAttrTxt, 3>("FactionListNewAttrTxt04"),
        uiMember<&W::m_pFactionListNewRankingTxt>("FactionListNewRankingTxt"),
        uiMember<&W::m_pFactionListNewLevelTxt>("FactionListNewLevelTxt"),
        uiMember<&W::m_pFactionListNewMasterNameTxt>("FactionListNewMasterNameTxt"),
        uiMember<&W::m_pFactionListNewMemberNumTxt>("FactionListNewMemberNumTxt"),
        uiMember<&W::m_pFactionListNewCopperTxt>("FactionListNewCopperTxt"),
        uiMember<&W::m_pFactionListNewBoomTxt>("FactionListNewBoomTxt"),
        uiMember<&W::m_pFactionListNewScrollView>("FactionListNewScrollView"),
        uiMember<&W::m_pFactionListNewMemberListLookBtn>("FactionListNewMemberListLookBtn"),
        uiMember<&W::m_pFactionListNewApplyJoinBtn>("FactionListNewApplyJoinBtn"),
    };
    return rows;
}

const UILayoutButtons<UIFactionListNew>& UIFactionListNew::layoutButtons() {
    // A button needs both a row here and a UI_FORWARD_BUTTON line below.
    static const UILayoutButtons<UIFactionListNew> rows = {
        UI_BUTTON(UIFactionListNew, FactionListNewCloseBtn),
        UI_BUTTON(UIFactionListNew, FactionListNewAttrBtn01),
        UI_BUTTON(UIFactionListNew, FactionListNewAttrBtn02),
        UI_BUTTON(UIFactionListNew, FactionListNewAttrBtn03),
        UI_BUTTON(UIFactionListNew, FactionListNewAttrBtn04),
        UI_BUTTON(UIFactionListNew, FactionListNewMemberListLookBtn),
        UI_BUTTON(UIFactionListNew, FactionListNewApplyJoinBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionListNew, FactionListNewCloseBtn)
UI_FORWARD_BUTTON(UIFactionListNew, FactionListNewAttrBtn01)
UI_FORWARD_BUTTON(UIFactionListNew, FactionListNewAttrBtn02)
UI_FORWARD_BUTTON(UIFactionListNew, FactionListNewAttrBtn03)
UI_FORWARD_BUTTON(UIFactionListNew, FactionListNewAttrBtn04)
UI_FORWARD_BUTTON(UIFactionListNew, FactionListNewMemberListLookBtn)
UI_FORWARD_BUTTON(UIFactionListNew, FactionListNewApplyJoinBtn)

engine::Ref* UIFactionListNew::createLogic() {
    return UIFactionListNewLogic::create();
}

void UIFactionListNew::setUILogic(UIBaseLogic* logic) {
    auto* list = dynamic_cast<UIFactionListNewLogic*>(logic);
    // A null logic or one of another type changes nothing: an earlier link and its table
    // forwarding stay.
    if (!list)
        return;
    m_pLogic = list;
    forwardTableTo(list);
    list->setUI(this);
}

void UIFactionListNew::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!m_pFactionListNewScrollView)
        return;
    // The window stands between table and logic, so the table can be set up at load time, whether
    // or not a logic is attached yet.
    m_pFactionListNewScrollView->setDataSource(this);
    m_pFactionListNewScrollView->setDelegate(this);
    m_pFactionListNewScrollView->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
}

void UIFactionListNew::setLv(int level) {
    uiset::text(m_pFactionListNewLevelTxt.get(), formatted("%d", level));
}

void UIFactionListNew::setMasterName(const std::string& name) {
    uiset::text(m_pFactionListNewMasterNameTxt.get(), name);
}

void UIFactionListNew::setPlayerCount(int count, int maximum) {
    uiset::text(m_pFactionListNewMemberNumTxt.get(), formatted("%d/%d", count, maximum));
}

void UIFactionListNew::setGameMoney(double money) {
    // Prints the double rounded to a whole number, without fraction or exponent: 99.6 shows as
    // "100" and 1234567 as "1234567".
    uiset::text(m_pFactionListNewCopperTxt.get(), formatted("%.0f", money));
}

void UIFactionListNew::setProsperous(double prosperity) {
    uiset::text(m_pFactionListNewBoomTxt.get(), formatted("%.0f", prosperity));
}

void UIFactionListNew::setRanking(int ranking) {
    uiset::text(m_pFactionListNewRankingTxt.get(), formatted("%d", ranking));
}

void UIFactionListNew::setGuardianAnimalID(int beastId) {
    // Icon, name and title pictures all follow from the one beast id, so they are handed over
    // together.
    faction_ui::showGuardianAnimal(m_pFactionListNewGuardianIcon.get(),
                                   m_pFactionListNewGuardianNameIcon.get(),
                                   m_pFactionListNewGuardianTitleIcon.get(), beastId);
}

// Stops the animation on the icon alone; the name and title pictures are not touched.
void UIFactionListNew::clearGuardianAnimal() {
    FactionTool::stopFactionGuardianAnimalAnimation(m_pFactionListNewGuardianIcon.get());
}

// The box number indexes both arrays directly and must be 0 to 3. Text and picture are set
// together so that they can't disagree.
void UIFactionListNew::setBox(int box, const std::string& text, int picture) {
    uiset::text(m_arrAttrTxt[box].get(), text);
    FactionTool::setFactionAttributeBoxImage(m_arrAttrIcon[box].get(), picture);
}

void UIFactionListNew::setAttributeByFactionLv(int level) {
    // The level serves twice: level 5 picks the text for level 5 and picture 5.
    setBox(0, faction_ui::levelAttributeText(level), level);
}

void UIFactionListNew::setGuardianAnimalRewardLvByID(int beastId) {
    // Id 0 stands for no beast and is settled before the table query, with its own text and
    // picture 0.
    if (beastId == 0) {
        setBox(1, Language::GetText(kNoBeastText), 0);
        return;
    }
    const T_FACTION_SHEN_SHOU* row = DBManager::getInstance()->queryFactionShenshou(beastId);
    // An id without a row is reported, and box 1 keeps what it showed before.
    if (!row) {
        engine::checkLine(kSource, "setGuardianAnimalRewardLvByID", __LINE__);
        return;
    }
    // The reward goes by the beast's level from the row, not by its id, so two beasts of equal
    // level show the same box.
    setBox(1, faction_ui::beastRewardText(row->f_level), row->f_level);
}

void UIFactionListNew::setWarRanking(int code) {
    // One code yields both the text and the picture number.
    const faction_ui::WarStanding standing = faction_ui::warStanding(code);
    setBox(2, standing.text, standing.picture);
}

void UIFactionListNew::setMijingRewardLvByFactionLv(int level) {
    // This box depends on the guild level too, so a new level calls for this setter as well as
    // setLv and setAttributeByFactionLv.
    setBox(3, faction_ui::mijingText(level), level);
}

void UIFactionListNew::setButtonState() {
    // Joining is open just to a player without a guild, whose id is -1. The id is read at the time
    // of the call, so the button follows a later change only when this runs again.
    if (m_pFactionListNewApplyJoinBtn)
        m_pFactionListNewApplyJoinBtn->setEnabled(FactionTool::getPlayerFactionID() == -1);
}

void UIFactionListNew::updateView(bool fullReload) {
    // The flag is passed on as it is; the choice between a full and a partial reload is the
    // caller's.
    if (m_pFactionListNewScrollView)
        m_pFactionListNewScrollView->updateViewContent(fullReload);
}
