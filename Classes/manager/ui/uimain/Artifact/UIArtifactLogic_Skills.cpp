// The artifact window's logic: the artifact page with the treasure's three
// skills, the attribute sub-page and the feed sub-page.
#include <algorithm>
#include <climits>
#include <cstdio>

#include "Packets/Cimelia/CGCimeliaArtifactInfoReq.h"
#include "Packets/Cimelia/CGCimeliaArtifactReq.h"
#include "Packets/Cimelia/GCCimeliaArtifactResp.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Decimal.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "db/DBManager.h"
#include "engine/graphics/Sprite.h"
#include "manager/ui/uimain/Artifact/UIArtifact.h"
#include "manager/ui/uimain/Artifact/UIArtifactCK.h"
#include "manager/ui/uimain/Artifact/UIArtifactLH.h"
#include "manager/ui/uimain/Artifact/UIArtifactLogic.h"
#include "manager/ui/uimain/Artifact/UIArtifactViewHelpers.h"

using artifact_ui::format;
using artifact_ui::scaleBar;
using artifact_ui::setEnabled;
using artifact_ui::setShown;
using artifact_ui::setText;

namespace {

// Names this source to MyAssert. The try blocks here end in a catch-all that reports through it,
// so an exception ends the update or click and does not travel on to the caller.
constexpr const char* kSource = "Classes/manager/ui/uimain/Artifact/UIArtifactLogic_Skills";

// Which value of the artifact answer's records goes to which attribute
// label: record P then record Q, values 1 to 6.
struct ValueLabel {
    // A pointer to member, so the table can be built before a sub-page exists; updateArtifactData
    // applies it to the live page and then unwraps the RefPtr.
    engine::RefPtr<engine::LabelTTF> UIArtifactCK::*label;
    int record;
    // Zero-based, so 5 picks the sixth value of the record.
    int value;
};
// The labels do not follow the order of the values: the third value goes to label 5 and the sixth
// to label 3. Record 1 repeats the pattern six labels further on, so its third value goes to label
// 11 and its sixth to label 9.
const ValueLabel kValueLabels[] = {
    {&UIArtifactCK::m_pUIAL02Label1, 0, 0},  {&UIArtifactCK::m_pUIAL02Label2, 0, 1},
    {&UIArtifactCK::m_pUIAL02Label5, 0, 2},  {&UIArtifactCK::m_pUIAL02Label4, 0, 3},
    {&UIArtifactCK::m_pUIAL02Label6, 0, 4},  {&UIArtifactCK::m_pUIAL02Label3, 0, 5},
    {&UIArtifactCK::m_pUIAL02Label7, 1, 0},  {&UIArtifactCK::m_pUIAL02Label8, 1, 1},
    {&UIArtifactCK::m_pUIAL02Label11, 1, 2}, {&UIArtifactCK::m_pUIAL02Label10, 1, 3},
    {&UIArtifactCK::m_pUIAL02Label12, 1, 4}, {&UIArtifactCK::m_pUIAL02Label9, 1, 5},
};

const engine::Colour3B kCountColour(255, 255, 0);

// Odds arrive in hundredths of a percent and are shown with one decimal: 1250 becomes 12.5%. The
// percent sign is passed as an argument, which avoids escaping it in the format.
std::string percent(int hundredths) {
    return format("%.1f%s", hundredths / 100.0, "%");
}

// The skill's name, and its icon as the button's normal and highlighted
// background when both sprites of it can be made.
std::string showSkillIcon(CCSpriteButton* icon, int skillId) {
    std::string name;
    int iconId = 0;
    // Without a database the name stays empty and the icon number stays 0, and the code below goes
    // on with those values.
    if (DBManager* db = DBManager::getInstance())
        db->querySkillUI(skillId, name, iconId);
    if (icon) {
        // Only the first number varies. Icon 12 gives images/icon1/12-09_0_00_00_00_0_0_1_0.png.
        const std::string file = format("images/icon1/%d-%02d_%d_%02d_%02d_%02d_%d_%d_%d_%d.png", iconId, 9,
                                        0, 0, 0, 0, 0, 0, 1, 0);
        engine::Sprite* normal = engine::Sprite::create(file);
        engine::Sprite* pressed = engine::Sprite::create(file);
        // Each button state gets a sprite of its own. If either cannot be made, neither background
        // is replaced, so the two states never show different skills.
        if (normal && pressed) {
            icon->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
            icon->setBackgroundSpriteForState(pressed, engine::kControlStateHighlighted);
        }
        // Undoes the hiding that updateArtifactData and updatePropArtData apply to the icon of an
        // empty slot.
        icon->setVisible(true);
    }
    return name;
}

// The feed count a typed text stands for: its leading decimal number, 0 for
// none or below 1, the owned count above it (overflow counts as above);
// `cut` tells whether the count is not the number typed.
int feedCountOf(const std::string& text, int owned, bool* cut) {
    // A number past the int range reads as INT_MAX, so it counts as above.
    const int value = decimal::leading(text);
    // With 5 owned, 7 gives 5 and is cut, 3 gives 3 and is not, and a typed 0 gives 0 and counts
    // as cut.
    const bool above = value > owned;
    *cut = value < 1 || above;
    if (value < 1)
        return 0;
    // The lower bound keeps the result from going negative should the owned count ever be below 0.
    return above ? std::max(owned, 0) : value;
}

} // namespace

// Copies one answer into the artifact page, the attribute page and m_skills. The sub-pages and
// skill tips read m_skills later without asking the server again, so this has to run before they
// have anything to show.
void UIArtifactLogic::updateArtifactData(Packets::GCCimeliaArtifactResp* message) {
    try {
        // An answer for a treasure other than the shown one is dropped whole, before any label or
        // stored skill changes.
        if (!DBManager::getInstance() || !message || message->m_nCimeliaID != m_nCimeliaID || !m_pUIArtifact)
            return;
        UIArtifact* view = m_pUIArtifact.get();
        // Remembers which treasure m_skills belongs to; the feed request sends this number
        // together with a skill from m_skills.
        m_nArtifactID = m_nCimeliaID;
        for (int k = 0; k < UIArtifact::kSkills; ++k) {
            const Packets::CimeliaWindowSkill& skill = message->m_skills[k];
            if (skill.m_nSkillID > 0) {
                const std::string name = showSkillIcon(view->skillIcon(k), skill.m_nSkillID);
                setText(view->skillName(k), name);
                setShown(view->skillName(k), true);
                const bool levelled = skill.m_nSLevel > 0;
                // Slots 1 and 2 swap their level and odds display for a tip while the skill has no
                // level. Slot 0 has no such swap, so its numbers are written below even at level
                // 0.
                if (k > 0) {
                    for (engine::Node* node : {static_cast<engine::Node*>(view->levelCaption(k)),
                                               static_cast<engine::Node*>(view->rateCaption(k)),
                                               static_cast<engine::Node*>(view->skillLevel(k)),
                                               static_cast<engine::Node*>(view->skillOdds(k))})
                        setShown(node, levelled);
                    setShown(view->noLevelTip(k), !levelled);
                }
                if (k == 0 || levelled) {
                    setText(view->skillLevel(k), std::to_string(skill.m_nSLevel));
                    setText(view->skillOdds(k), percent(skill.m_nOdds));
                }
                // Feeding needs both a skill and a level above 0; a slot with a skill at level 0
                // shows its icon and name but keeps the button disabled.
                setEnabled(view->feedButton(k), levelled);
            } else {
                setShown(view->skillIcon(k), false);
                setShown(view->skillName(k), false);
                setText(view->skillLevel(k), "0");
                setText(view->skillOdds(k), format("%d %s", 0, "%"));
                setEnabled(view->feedButton(k), false);
            }
            // Stored for empty slots too, so a skill left from an earlier answer is overwritten
            // and updatePropArtData sees an id of 0 or less.
            SkillItem& slot = m_skills[k];
            slot.set_skillid(skill.m_nSkillID);
            slot.set_slevel(skill.m_nSLevel);
            slot.set_odds(skill.m_nOdds);
            slot.set_odds_add(skill.m_nOddsAdd);
            slot.set_exp(skill.m_nExp);
            slot.set_maxexp(skill.m_nMaxExp);
        }
        setText(view->m_pUIArtifactLHTxt001.get(), std::to_string(message->m_nCount));
        if (view->m_pUIAL02ExpNum)
            view->m_pUIAL02ExpNum->setString(format("%lld / %lld", static_cast<long long>(message->m_dExp),
                                                    static_cast<long long>(message->m_dMaxExp)));
        scaleBar(view->m_pUIAL02ExpBar.get(), message->m_dExp, message->m_dMaxExp);
        // Filled even while the page is hidden, because opening it only changes visibility and
        // sends no request.
        if (m_pUIArtifactCK)
            for (const ValueLabel& row : kValueLabels)
                setText((m_pUIArtifactCK.get()->*row.label).get(),
                        std::to_string(message->m_values[row.record].m_values[row.value]));
        // An open feed page is refreshed in place for its current slot, which also puts the chosen
        // count back to 0. This must follow the loop above, since the page reads m_skills.
        if (m_pUIArtifactLH && m_pUIArtifactLH->isVisible())
            updatePropArtData(m_nFeedSlot);
        else
            showArtifact();
    } catch (...) {
        MyAssert(kSource, __LINE__, "updateArtifactData", "FALSE", "");
    }
}

void UIArtifactLogic::onClickButtonCallBack_UIArtifactBtn2(engine::Ref*, engine::ControlEvent) {
    try {
        // While automatic upgrading runs, the click only brings up the question whether to stop;
        // no request goes out and the page stays.
        if (m_bAutoUpgrade) {
            askStop();
            return;
        }
        // The click does not switch pages itself. updateArtifactData does that through
        // showArtifact when the answer arrives.
        Packets::CGCimeliaArtifactInfoReq packet;
        packet.m_nCimeliaID = m_nCimeliaID;
        SocketOutputStream::SendPacket(&packet);
        m_bAutoUpgrade = false;
        onTraceItemChange(false);
        setUpgradeBtn(true);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onClickButtonCallBack_UIArtifactBtn2", "FALSE", "");
    }
}

// Hands the skill id and its odds, still in hundredths, to the tip event. The values come from the
// last accepted answer.
void UIArtifactLogic::showSkillTip(int slot) {
    if (slot < 0 || slot > 2)
        return;
    Events::EVENTPARAM param;
    param.nParam1[0] = 1;
    param.nParam1[1] = m_skills[slot].get_skillid();
    param.nParam1[2] = m_skills[slot].get_odds();
    Events::EventInterface::ExecuteCallbackEvent(kSkillTipEvent, &param);
}

void UIArtifactLogic::onClickButtonCallBack_UIAL02Itmeicon01(engine::Ref*, engine::ControlEvent) {
    showSkillTip(0);
}
void UIArtifactLogic::onClickButtonCallBack_UIAL02Itmeicon02(engine::Ref*, engine::ControlEvent) {
    showSkillTip(1);
}
void UIArtifactLogic::onClickButtonCallBack_UIAL02Itmeicon03(engine::Ref*, engine::ControlEvent) {
    showSkillTip(2);
}
void UIArtifactLogic::onClickButtonCallBack_UIArtifactLHItmeicon01(engine::Ref*, engine::ControlEvent) {
    // The feed page has one icon for all three slots, so the tip follows the slot the page was
    // last filled for.
    showSkillTip(m_nFeedSlot);
}

// The two sub-pages exclude each other: this shows the attribute page and hides the feed page, and
// openFeedPage does the reverse.
void UIArtifactLogic::onClickButtonCallBack_UIAL02UseBtn04(engine::Ref*, engine::ControlEvent) {
    if (m_pUIArtifactCK)
        m_pUIArtifactCK->setIsClickAndVisible(true, true);
    if (m_pUIArtifactLH)
        m_pUIArtifactLH->setIsClickAndVisible(false, true);
}

void UIArtifactLogic::onClickButtonCallBack_UIArtifactCKclose(engine::Ref*, engine::ControlEvent) {
    if (m_pUIArtifactCK)
        m_pUIArtifactCK->setIsClickAndVisible(false, true);
}

void UIArtifactLogic::onClickButtonCallBack_UIArtifactCKUseBtn01(engine::Ref* sender,
                                                                 engine::ControlEvent event) {
    onClickButtonCallBack_UIArtifactCKclose(sender, event);
}

void UIArtifactLogic::openFeedPage(int slot) {
    if (m_pUIArtifactCK)
        m_pUIArtifactCK->setIsClickAndVisible(false, true);
    if (m_pUIArtifactLH)
        m_pUIArtifactLH->setIsClickAndVisible(true, true);
    updatePropArtData(slot);
}

void UIArtifactLogic::onClickButtonCallBack_UIAL02UseBtn01(engine::Ref*, engine::ControlEvent) {
    openFeedPage(0);
}
void UIArtifactLogic::onClickButtonCallBack_UIAL02UseBtn02(engine::Ref*, engine::ControlEvent) {
    openFeedPage(1);
}
void UIArtifactLogic::onClickButtonCallBack_UIAL02UseBtn03(engine::Ref*, engine::ControlEvent) {
    openFeedPage(2);
}

// Used both on opening the page and on refreshing it after an answer. Either way the choice starts
// afresh, with a count of 0 and a disabled feed button.
void UIArtifactLogic::updatePropArtData(int slot) {
    try {
        if (slot < 0 || slot > 2 || !m_pUIArtifactLH)
            return;
        UIArtifactLH* page = m_pUIArtifactLH.get();
        m_nFeedSlot = slot;
        const SkillItem& skill = m_skills[slot];
        if (skill.get_skillid() <= 0) {
            setShown(page->m_pUIArtifactLHItmeicon01.get(), false);
            setShown(page->m_pUIArtifactLHSkillName01.get(), false);
            setText(page->m_pUIArtifactLHSkillNum01.get(), format("%d %s", 0, "%"));
            setText(page->m_pUIArtifactLHSkillNum02.get(), format("%s%d %s", "+", 0, "%"));
            setText(page->m_pUIArtifactLHExptxt01.get(), "0");
            setText(page->m_pUIArtifactLHMiddle_jbxx_exp.get(), format("%d / %d", 0, 0));
        } else {
            const std::string name =
                showSkillIcon(page->m_pUIArtifactLHItmeicon01.get(), skill.get_skillid());
            setText(page->m_pUIArtifactLHSkillName01.get(), name);
            setShown(page->m_pUIArtifactLHSkillName01.get(), true);
            setText(page->m_pUIArtifactLHSkillNum01.get(), percent(skill.get_odds()));
            // The bonus uses the same hundredths as the odds: 250 is shown as +2.5%, after a
            // leading space.
            setText(page->m_pUIArtifactLHSkillNum02.get(),
                    format("%s%.1f%s", " +", skill.get_odds_add() / 100.0, "%"));
            setText(page->m_pUIArtifactLHExptxt01.get(), std::to_string(skill.get_slevel()));
            setText(page->m_pUIArtifactLHMiddle_jbxx_exp.get(),
                    format("%d / %d", skill.get_exp(), skill.get_maxexp()));
            scaleBar(page->m_pUIArtifactLHStrip01.get(), skill.get_exp(), skill.get_maxexp());
        }
        if (page->m_pUIArtifactLHItmeicon02) {
            page->m_pUIArtifactLHItmeicon02->setItemIconByItemID(kFeedItem);
            page->m_pUIArtifactLHItmeicon02->setItemNum(getHaveItemNum(kFeedItem));
        }
        // The stored count, the number in the box and the state of the feed button have to agree,
        // so all three are reset together.
        m_nFeedCount = 0;
        if (page->m_pUIArtifactLHTextboxBtn) {
            page->m_pUIArtifactLHTextboxBtn->setFontColor(kCountColour);
            page->m_pUIArtifactLHTextboxBtn->setText("0");
        }
        setEnabled(page->m_pUIArtifactLHUseBtn01.get(), false);
    } catch (...) {
        MyAssert(kSource, __LINE__, "updatePropArtData", "FALSE", "");
    }
}

// Keeps count, box and button in step for the plus and minus buttons. It does not check the range;
// the callers limit the count first.
void UIArtifactLogic::setFeedCount(int count) {
    m_nFeedCount = count;
    if (!m_pUIArtifactLH)
        return;
    if (m_pUIArtifactLH->m_pUIArtifactLHTextboxBtn)
        m_pUIArtifactLH->m_pUIArtifactLHTextboxBtn->setText(std::to_string(count));
    setEnabled(m_pUIArtifactLH->m_pUIArtifactLHUseBtn01.get(), count > 0);
}

void UIArtifactLogic::onClickButtonCallBack_UIArtifactLHLeftBtn(engine::Ref*, engine::ControlEvent) {
    setFeedCount(m_nFeedCount > 0 ? m_nFeedCount - 1 : 0);
}

void UIArtifactLogic::onClickButtonCallBack_UIArtifactLHRightBtn(engine::Ref*, engine::ControlEvent) {
    const int owned = getHaveItemNum(kFeedItem);
    // The owned count is read afresh on each click. With 5 owned, 4 becomes 5 and 5 stays; if only
    // 3 are left while 5 is chosen, the count drops to 3.
    setFeedCount(m_nFeedCount < owned ? m_nFeedCount + 1 : std::max(owned, 0));
}

// Does not go through setFeedCount, because the box is rewritten only when the number was cut.
// With 20 owned, a typed 12 is left alone and a typed 30 turns into 20.
void UIArtifactLogic::editBoxReturn(const std::string& text) {
    bool cut = false;
    m_nFeedCount = feedCountOf(text, getHaveItemNum(kFeedItem), &cut);
    if (!m_pUIArtifactLH)
        return;
    // A count other than the number typed is shown as it stands.
    if (cut && m_pUIArtifactLH->m_pUIArtifactLHTextboxBtn)
        m_pUIArtifactLH->m_pUIArtifactLHTextboxBtn->setText(std::to_string(m_nFeedCount));
    setEnabled(m_pUIArtifactLH->m_pUIArtifactLHUseBtn01.get(), m_nFeedCount > 0);
}

// The count is not tested here: a count of 0 is kept out by the disabled button, so code that
// changes m_nFeedCount must update the button too.
void UIArtifactLogic::onClickButtonCallBack_UIArtifactLHUseBtn01(engine::Ref*, engine::ControlEvent) {
    if (m_nFeedSlot < 0 || m_nFeedSlot > 2)
        return;
    Packets::CGCimeliaArtifactReq packet;
    packet.m_nCimeliaID = m_nArtifactID;
    packet.m_nSkillID = m_skills[m_nFeedSlot].get_skillid();
    packet.m_nCount = m_nFeedCount;
    SocketOutputStream::SendPacket(&packet);
}

void UIArtifactLogic::onClickButtonCallBack_UIArtifactLHclose(engine::Ref*, engine::ControlEvent) {
    if (m_pUIArtifactLH)
        m_pUIArtifactLH->setIsClickAndVisible(false, true);
    // Slot and count return to their starting values; the next opening sets both again through
    // updatePropArtData.
    m_nFeedSlot = 0;
    m_nFeedCount = 0;
}
