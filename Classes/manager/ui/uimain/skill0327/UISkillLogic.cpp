/*
 * Runs the skill window, its level-up panel and the preview popup from button presses and callback
 * events. Opening loads the window, and init then ties the id tables to the page nodes by
 * position; later calls find icons, levels and marks by skill id in the maps built there. A press
 * on an icon goes through doClickshow to descVisible and setSkillInfo, and a level-up request is
 * followed by closeLvupAni. The maps and vectors point into the loaded window, so closing empties
 * them and the next opening fills them anew.
 */
#include "manager/ui/uimain/skill0327/UISkillLogic.h"

#include <algorithm>
#include <cstdio>

#include "Packets/CGUISkillLogicUpLevel.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/custom/GraySprite.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomCutLayer.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/demonpot/NetDemonPotData.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/player/PlayerSkillData.h"
#include "data/player/SkillEvents.h"
#include "data/vip/VipData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/effect/CBonePreview.h"
#include "manager/effect/ParticleManager.h"
#include "manager/sprite/CMagicWeapon.h"
#include "manager/sprite/SkillPlayManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid2.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid3.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillRight2.h"
#include "manager/ui/uimain/skill0327/UISkill.h"
#include "manager/ui/uimain/skill0327/UISkillDescription.h"
#include "manager/ui/uimain/skill0327/UISkillPreview.h"

namespace {

constexpr const char* kIconPath = "images/icon1/icon_skill_%d.png";
constexpr const char* kMarkFrame = "ui_se_%d.png";
// Frames are numbered from 0, so ui_se_0.png to ui_se_5.png. One pass lasts 6 x 0.1 = 0.6 seconds,
// and 50 repeats make 30 seconds before the mark's sequence reaches its callback.
constexpr int kMarkFrames = 6;
constexpr float kMarkFrameDelay = 0.1f;
constexpr unsigned int kMarkRepeats = 50;
constexpr int kFallbackSkillIcon = 51011;
constexpr int kFallbackRefineryIcon = 70022;
constexpr int kFirstRefinerySkill = 70016;
// Positions in the id table: 0 to 18 are icons of page 1, 19 is a filler and 20 onwards belong to
// page 2. pageNode, fillTables and judgeSkillLevelupIsAssist rest on the same split.
constexpr int kPage2First = 20;
constexpr std::size_t kPage1Icons = 19;
constexpr int kPage1Pages = 4;
constexpr int kArrowZOrder = 999;
constexpr float kRowShift = 30;
constexpr float kDescriptionGap = 10;
constexpr engine::Colour3B kUnmet{255, 0, 0};
// The refinery rows of material conditions, and the index that has none.
constexpr int kMaterialRows = 4;
// Refinery entries 1 to 5 have material conditions, four rows for each; entry 0 and entries from 6
// on have none.
constexpr int kFirstRefineryWithoutConditions = 6;
constexpr int kStateCollected = 2;
constexpr int kStateRefined = 4;
constexpr int kRealmPanelMinLevel = 10;

// The preview popup: the stage's tiles of map 20225, the skill hit four
// times, the two skills shown without a play and their notice, the trigger
// chances of the refinery skills, the companion's place and speed.
constexpr const char* kSource = "Classes/manager/ui/uimain/skill0327/UISkillLogic";
constexpr const char* kPreviewTilePath = "tmap/%d/layer_0%d_0%d.jpg";
constexpr int kPreviewMap = 20225;
constexpr int kPreviewTiles = 8;
constexpr int kPreviewTilesPerRow = 4;
constexpr int kPreviewFirstRow = 2;
constexpr int kPreviewFirstColumn = 2;
constexpr int kFourHitSkill = 180111;
constexpr float kHitInterval = 0.5f;
// Skills listed here show a notice in the popup instead of a play, and no repeat is started for
// them. updatePreviewSkill tests the two entries by index, so a third one would need a change
// there too.
constexpr int kNotPlayedSkills[] = {180162, 180133};
constexpr int kNoticeTag = 20225;
constexpr const char* kNoticeFont = ""; // the project's default font
constexpr float kNoticeSize = 24;
constexpr engine::Colour3B kNoticeColour{255, 254, 0};
constexpr float kNoticeRaise = 50;
// Refinery entries 0 to 2 show 25 percent and entries from 3 on show 12, the whole part of 12.5.
constexpr int kLowChanceFirstIndex = 3;
constexpr int kLowChance = 12;  // 100 x 0.125
constexpr int kHighChance = 25; // 100 x 0.25
constexpr short kCompanionY = 200;
constexpr short kCompanionSpeed = 15;
constexpr float kStandSeconds = 2;

// Texts of the configuration database.
constexpr int kTextNotPlayed = 100230;
constexpr int kTextTrigger = 6787;
constexpr int kTextMillisecondsOrSeconds = 81;
constexpr int kTextActiveKind = 2076;
constexpr int kTextRealmTooLow = 4871;
constexpr int kTextLevelUp = 4898;
constexpr int kTextNoFurtherLevel = 100336;

// The detail rows, positions as the arrangements count them.
const char* const kActiveRows[] = {"layer1cap1", "layer1label3",  "layer1cap2", "layer1label4",
                                   "layer1cap3", "layer1label5",  "layer1cap4", "layer1label6",
                                   "layer1cap5", "layer1label7",  "layer1cap6", "layer1label9",
                                   "layer1cap7", "layer1label10", "layer1cap8", "layer1label11"};
// Order matters in both lists: positions 0 and 1 are the cultivation rows and 2 and 3 the VIP
// rows, which the two arranging methods hide by position while later entries move up. A new row
// must not be put before position 4.
const char* const kPassiveRows[] = {"layer2cap1",   "layer2label3", "layer2cap2",
                                    "layer2label4", "layer2label8", "layer2cap3",
                                    "layer2label6", "layer2cap4",   "layer2label7"};

std::string format(const char* pattern, int value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

void setPageShown(UIBaseLayer* page, bool shown) {
    if (page)
        page->setIsClickAndVisible(shown, false);
}

// Adds to the current height, so a negative value moves the node down and calling twice moves it
// twice. Null nodes are skipped, which lets the row lists hold labels the layout lacks.
void moveUp(engine::Node* node, float by) {
    if (node)
        node->setPosition(engine::Point(node->getPosition().x, node->getPosition().y + by));
}

std::string skillName(int skillId) {
    std::string name;
    if (DBManager* db = DBManager::getInstance())
        db->querySkillUI(skillId, name);
    return name;
}

std::string skillDescription(int skillId) {
    std::string name;
    std::string desc;
    int coolTime = 0;
    int iconId = 0;
    if (DBManager* db = DBManager::getInstance())
        db->querySkillUI(skillId, name, desc, coolTime, iconId);
    return desc;
}

// Places a description right below its caption; answers how far it moved.
float placeBelow(engine::LabelTTF* description, engine::LabelTTF* caption) {
    if (!description || !caption)
        return 0;
    // With the caption at 200 and a description 60 high, the new height is 200 - 60 - 10 = 130;
    // from 150 the answer is a shift of -20. The description's text must be set before, because
    // its size enters here.
    const float y = caption->getPosition().y - description->getContentSize().height - kDescriptionGap;
    const float shift = y - description->getPosition().y;
    moveUp(description, shift);
    return shift;
}

} // namespace

UISkillLogic* UISkillLogic::createUISkillLogic() {
    return new UISkillLogic();
}

UISkillLogic::UISkillLogic() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UISkillLogic::onEvent);
    // An event reaches onEvent only for the ids pushed here, so a new case there needs its id in
    // this list as well.
    for (const Events::CallbackEventID id :
         {skillevents::kOpenWithMarks, skillevents::kNeedLevelUp, skillevents::kClose,
          skillevents::kClosePanel, skillevents::kRefresh, skillevents::kBookArrived,
          skillevents::kPreviewTreasureSkill})
        Events::EventInterface::PushCallbackEvent(id, this, handler);
}

UISkillLogic::~UISkillLogic() = default;

int UISkillLogic::onEvent(Events::EventInfo& info) {
    switch (info.eventID) {
    case skillevents::kOpenWithMarks:
    case skillevents::kNeedLevelUp:
        updateSkillNeedLvUp();
        break;
    case skillevents::kClose:
        onVisibleChange(false);
        break;
    case skillevents::kClosePanel:
        descVisible(false);
        break;
    case skillevents::kRefresh:
        if (m_pUISkill && info.executeParam)
            updateCurSkill(info.executeParam->nParam1[0]);
        break;
    case skillevents::kBookArrived:
        onVisibleChange(true);
        descVisible(true);
        OnReset();
        break;
    case skillevents::kPreviewTreasureSkill:
        if (const Events::EVENTPARAM* param = info.executeParam) {
            if (param->nParam1[0] <= 0)
                break;
            onChangePreviewVisible(true);
            // A running preview keeps its skill; the popup only comes forward.
            if (!m_bPreviewRunning && m_pUISkillPreview) {
                m_nPreviewSkillID = param->nParam1[0];
                // The event carries hundredths of a percent and integer division drops the rest:
                // 1250 becomes 12.
                m_nPreviewPercent = param->nParam1[1] / 100;
                // The sender must put a CimeliaItem in slot 2, since static_cast checks nothing.
                // The item is kept in a member because later repeats of the preview build their
                // weapon from it again.
                m_pPreviewCimelia = static_cast<CimeliaItem*>(param->pParam[2]);
                m_bPreviewRunning = true;
                updatePreviewSkill(SKILL_PREVIEW_TREASURE, m_nPreviewSkillID, m_nPreviewPercent);
            }
        }
        break;
    default:
        break;
    }
    return 1;
}

// ---- opening and closing ----

PlayerSkillData* UISkillLogic::store() const {
    return DataManager::getInstance()->getSkillData();
}

// Id 0 and missing skill data give null like a skill without a record, so callers need a single
// test.
WugongData* UISkillLogic::learned(int skillId) const {
    PlayerSkillData* skills = store();
    return skills && skillId != 0 ? skills->getWugong(skillId) : nullptr;
}

bool UISkillLogic::isInSkillTable(int skillId) const {
    for (const int id : m_vecSkillID)
        if (id == skillId)
            return true;
    return false;
}

void UISkillLogic::addToHud(engine::Node* window) {
    if (UIMain_0316* hud = UIMain_0316::getInstance())
        hud->addChild(window);
}

UIScrollSkillMid* UISkillLogic::getPage1() const {
    CustomScrollView* view = m_pUISkill ? m_pUISkill->getUIScrollSkillMid() : nullptr;
    // Page 1 is the scroll view's container, unlike pages 2 and 3, which are members of the
    // window. The cast gives null when the container is missing or of another class, and callers
    // must allow for that.
    return view ? dynamic_cast<UIScrollSkillMid*>(view->getContainer()) : nullptr;
}

UIScrollSkillMid2* UISkillLogic::getPage2() const {
    return m_pUISkill ? m_pUISkill->getUIScrollSkillMid2() : nullptr;
}

UIScrollSkillMid3* UISkillLogic::getPage3() const {
    return m_pUISkill ? m_pUISkill->getUIScrollSkillMid3() : nullptr;
}

// Opening builds the window once and then shows it; opening again while it is up skips the
// building but redraws the icons and levels through init and chooses the tab anew. Closing
// releases the window altogether, so nothing taken from its nodes may be kept for the next
// opening.
void UISkillLogic::onVisibleChange(bool visible) {
    if (visible) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
        if (!m_pUISkill) {
            auto* frame = dynamic_cast<UISkill*>(CCBLoader::GetMe()->GetNode(UISkill::kLayoutPath, this));
            if (!frame) {
                engine::logAt(engine::LogLevel::Warning, "skill window layout %s did not load",
                              UISkill::kLayoutPath);
                return;
            }
            m_pUISkill = frame;
            addToHud(frame);
            frame->centerToParentWindow();
            frame->setUISkillLogic(this);
            if (UIScrollSkillMid* page = getPage1())
                page->setUISkillLogic(this);
            if (UIScrollSkillMid2* page = getPage2())
                page->setUISkillLogic(this);
            if (UIScrollSkillMid3* page = getPage3())
                page->setUISkillLogic(this);
            for (CCSpriteButton* arrow : {frame->getUISkillLeftarrowBtn(), frame->getUISkillRightarrowBtn()})
                if (arrow)
                    arrow->setZOrder(kArrowZOrder);
            for (std::size_t tab = 0; tab < UISkill::kTabCount; ++tab)
                if (CCSpriteButton* button = frame->getTab(tab))
                    Utils::setButtonLabelChangeVertical(button);
            setPageShown(getPage2(), false);
            setPageShown(getPage3(), false);
            if (CustomScrollView* view = frame->getUIScrollSkillMid()) {
                view->setVisible(true);
                view->setHideEvent(true);
                view->setIsOnePage(true);
                view->setPageNum(kPage1Pages);
            }
        }
        m_pUISkill->setIsClickAndVisible(true, true);
        // init must run before the tab is chosen, because judgeSkillLevelupIsAssist sets
        // m_bAssistFirst in it. If the last ready skill is 53003, at table index 22, the window
        // opens on tab 1 instead of tab 0.
        init();
        const int tab = m_bAssistFirst ? 1 : 0;
        doClickZhuDongOrFuZhuLeftBt(m_pUISkill->getTab(tab), tab);
        return;
    }
    if (!m_pUISkill)
        return;
    // The panel is a separate child of the HUD, so it has to be closed on its own; removing the
    // window would leave it standing.
    descVisible(false);
    setPageShown(getPage2(), false);
    setPageShown(getPage3(), false);
    m_pUISkill->setIsClickAndVisible(false, true);
    uiset::shown(m_pUISkill->getUIScrollSkillMid(), false);
    // Has to come before m_mapHighlight is cleared below, since the marks are found through that
    // map.
    closeNeedLvupAniUI();
    m_bAssistFirst = false;
    m_nPendingSkillID = 0;
    // The highlighted tab belongs to the window about to go; left set, setHeighLight would touch
    // it on the next opening.
    m_pHighlightedTab = nullptr;
    m_pUISkill->removeFromParent();
    m_pUISkill.reset();
    // init fills these lists and maps only while they are empty. Left filled, they would keep the
    // nodes of the old window, and the next one would stay without icons, levels and marks.
    m_vecRefineryPics.clear();
    m_vecRefineryNames.clear();
    m_vecRefineryButtons.clear();
    m_vecConditions.clear();
    // The next frame's refinery page starts without a selection, so that its
    // first press writes the description again.
    m_nSelectedRefinery = -1;
    m_mapLevel.clear();
    m_mapIcon.clear();
    m_mapIconButton.clear();
    m_mapHighlight.clear();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
}

bool UISkillLogic::getUISkillVisible() const {
    return m_pUISkill && m_pUISkill->isVisible();
}

void UISkillLogic::OnReset() {
    onVisibleChange(false);
    // The popup is not tied to the window and can be open without it, so it is closed here on its
    // own.
    if (m_pUISkillPreview)
        closePreview();
    CBonePreview::Release();
    // The id table depends on the player's job and is filled only when empty, so this clearing is
    // what lets another job's skills appear at the next opening.
    m_vecSkillID.clear();
    m_vecRefinery.clear();
    m_mapLevel.clear();
    m_mapIcon.clear();
    m_mapIconButton.clear();
    m_mapHighlight.clear();
}

// ---- tables and pages ----

void UISkillLogic::fillTables() {
    // An id's position decides which node it gets: init pairs entry i with the page node of the
    // same index. Reordering the list therefore moves skills to other icons.
    if (m_vecSkillID.empty()) {
        const NetPlayerData* player = DataManager::getInstance()->m_pNetPlayerData.get();
        const int job = player ? player->m_nJob : 0;
        // Job 1 gives 51011, 51012 and 51013, job 4 gives 51041 to 51043. For a job outside 1 to
        // 4, or with no player, the three places hold 0 and init leaves them out.
        const int slot = job >= 1 && job <= 4 ? 51001 + 10 * job : 0;
        const auto jobSlot = [slot](int offset) { return slot ? slot + offset : 0; };
        m_vecSkillID = {jobSlot(0), 53008, 52004, 53009, 53017, jobSlot(1), 53010, 52001, 53011, 53016,
                        jobSlot(2), 53012, 52005, 53013, 53018, 52002,      52003, 53014, 53015, 0};
        // These follow the filler at index 19, so 53001 lands on index 20, the first icon of page
        // 2, and 52009 on index 30.
        for (int id = 53001; id <= 53007; ++id)
            m_vecSkillID.push_back(id);
        for (int id = 52006; id <= 52009; ++id)
            m_vecSkillID.push_back(id);
    }
    if (m_vecRefinery.empty())
        for (std::size_t i = 0; i < kRefineryTableSize; ++i)
            m_vecRefinery.push_back(kFirstRefinerySkill + static_cast<int>(i));
}

namespace {
// The node of a page icon through the page's getter: table indexes 0 to 18 on
// page 1, 20 to 30 on page 2.
template <class T, class P1, class P2>
T* pageNode(std::size_t index, const P1* page1, T* (P1::*first)(std::size_t) const, const P2* page2,
            T* (P2::*second)(std::size_t) const) {
    // Index 19 falls through to null because it is neither below 19 nor at least 20. The test for
    // 20 also keeps the unsigned subtraction below from wrapping round.
    if (index < kPage1Icons)
        return page1 ? (page1->*first)(index) : nullptr;
    return index >= kPage2First && page2 ? (page2->*second)(index - kPage2First) : nullptr;
}
} // namespace

engine::Sprite* UISkillLogic::pageIcon(std::size_t index) const {
    return pageNode(index, getPage1(), &UIScrollSkillMid::getIcon, getPage2(), &UIScrollSkillMid2::getIcon);
}

CCSpriteButton* UISkillLogic::pageButton(std::size_t index) const {
    return pageNode(index, getPage1(), &UIScrollSkillMid::getIconBtn, getPage2(),
                    &UIScrollSkillMid2::getIconBtn);
}

engine::LabelTTF* UISkillLogic::pageLevel(std::size_t index) const {
    return pageNode(index, getPage1(), &UIScrollSkillMid::getLevel, getPage2(), &UIScrollSkillMid2::getLevel);
}

void UISkillLogic::updateBonuses() {
    const NetPlayerData* player = DataManager::getInstance()->m_pNetPlayerData.get();
    // The bonus is the hundreds of the realm id less one: ids 100 to 199 give 0 and 350 gives 2.
    m_nCultivationBonus = (player ? player->m_nRealmID : 0) / 100 - 1;
    const VipData* vip = DataManager::getInstance()->getVipData();
    m_nVipSkillBonus = vip ? vip->m_nVip18 : 0;
}

void UISkillLogic::init() {
    fillTables();
    updateBonuses();
    // Both maps are tested once before the loop, because the loop itself fills them; a test inside
    // would stop after the first entry.
    const bool levelsEmpty = m_mapLevel.empty();
    const bool iconsEmpty = m_mapIcon.empty();
    for (std::size_t i = 0; i < m_vecSkillID.size(); ++i) {
        const int id = m_vecSkillID[i];
        if (id == 0)
            continue;
        if (levelsEmpty)
            if (engine::LabelTTF* label = pageLevel(i))
                m_mapLevel[id] = label;
        if (iconsEmpty) {
            if (engine::Sprite* icon = pageIcon(i))
                m_mapIcon[id] = icon;
            if (CCSpriteButton* button = pageButton(i))
                m_mapIconButton[id] = button;
        }
    }
    // Unlike the maps, these lists take null nodes as well, so that a position in a list stays the
    // node's number on the page.
    if (UIScrollSkillMid3* page = getPage3()) {
        if (m_vecRefineryPics.empty())
            for (std::size_t i = 0; i < UIScrollSkillMid3::kPicCount; ++i)
                m_vecRefineryPics.push_back(page->getPic(i));
        if (m_vecRefineryNames.empty())
            for (std::size_t i = 0; i < UIScrollSkillMid3::kNameCount; ++i)
                m_vecRefineryNames.push_back(page->getName(i));
        if (m_vecRefineryButtons.empty())
            for (std::size_t i = 0; i < UIScrollSkillMid3::kButtonCount; ++i)
                m_vecRefineryButtons.push_back(page->getButton(i));
        if (m_vecConditions.empty())
            for (std::size_t i = 0; i < UIScrollSkillMid3::kConditionCount; ++i)
                m_vecConditions.push_back(page->getCondition(i));
    }
    // The marks are children of the icon buttons, so m_mapIconButton has to be filled first.
    addAllSkillNeedLvupSp();
    for (const auto& entry : m_mapIcon) {
        updateIconbtStatus(entry.first);
        setSkillLevel(entry.first);
    }
    updateMonpotSkillMid3();
    judgeSkillLevelupIsAssist();
}

// ---- icons and levels ----

void UISkillLogic::addSkillPicture(engine::Sprite* target, int skillId, bool normal, int fallbackSkillId) {
    if (!target)
        return;
    // The normal flag also rules the fallback, so a skill below level 1 stays grey even when its
    // own file is missing.
    const auto make = [normal](int id) -> engine::Sprite* {
        const std::string path = format(kIconPath, id);
        if (normal)
            return engine::Sprite::create(path);
        return GraySprite::createGraySpriteWithSpriteFilePath(path);
    };
    engine::Sprite* picture = make(skillId);
    if (!picture)
        picture = make(fallbackSkillId);
    if (!picture)
        return;
    picture->setAnchorPoint(engine::Point(0, 0));
    picture->setPosition(engine::Point(0, 0));
    // An opening over an open window draws the icons again: one picture each.
    target->removeChildByTag(kIconTag);
    target->addChild(picture, 0, kIconTag);
}

void UISkillLogic::updateIconbtStatus(int skillId) {
    const WugongData* record = learned(skillId);
    const auto icon = m_mapIcon.find(skillId);
    if (!record || icon == m_mapIcon.end())
        return;
    addSkillPicture(icon->second.get(), skillId, record->getLevel() >= 1, kFallbackSkillIcon);
}

void UISkillLogic::setSkillLevel(int skillId) {
    const WugongData* record = learned(skillId);
    const auto label = m_mapLevel.find(skillId);
    if (!record || label == m_mapLevel.end())
        return;
    const int level = record->getLevel();
    // The bonus counts only from level 1 on: with a bonusSum() of 3, level 5 shows as 8 while
    // level 0 stays 0.
    const int shown = bonusSum() != 0 && level > 0 ? level + bonusSum() : level;
    uiset::text(label->second.get(), format("%d", shown));
}

void UISkillLogic::clearSkillIcon() {
    for (const auto& entry : m_mapIcon)
        entry.second->removeChildByTag(kIconTag);
}

void UISkillLogic::updateCurSkill(int skillId) {
    if (skillId == 0 || !m_pUISkill)
        return;
    if (isInSkillTable(skillId)) {
        // The panel is rewritten only when it shows this very skill; otherwise a refresh for
        // another one would replace what the player is reading.
        if (m_pUISkillDescription && m_nShowSkillID == skillId)
            setSkillInfo(skillId);
        setSkillLevel(skillId);
        const auto icon = m_mapIcon.find(skillId);
        if (icon != m_mapIcon.end())
            icon->second->removeChildByTag(kIconTag);
        updateIconbtStatus(skillId);
    }
    // Runs outside the table test because the refinery ids from 70016 on are not in m_vecSkillID.
    updateDemonPotSkill(skillId);
    // The guide's pointer moves to the close button while the guide runs.
    if (!DataManager::getInstance()->guideOff)
        UIGuideLogic::getInstance()->setArrowsPositionToSkillClose(m_pUISkill->getSkillMiddleCloseBtn());
}

// ---- tabs ----

void UISkillLogic::setHeighLight(CCSpriteButton* button) {
    // The old tab is switched off before the new one is switched on, so pressing the current tab
    // again leaves it highlighted.
    if (m_pHighlightedTab)
        m_pHighlightedTab->setHighlighted(false);
    m_pHighlightedTab = button;
    if (button)
        button->setHighlighted(true);
}

// Pages are shown or hidden from the tab number alone, so a switch needs no knowledge of the page
// before. Tab 0 is the paged view with its arrows, 1 is page 2 and 2 is page 3.
void UISkillLogic::doClickZhuDongOrFuZhuLeftBt(CCSpriteButton* button, int tab) {
    if (!m_pUISkill)
        return;
    setHeighLight(button);
    CustomScrollView* view = m_pUISkill->getUIScrollSkillMid();
    const bool first = tab == 0;
    uiset::shown(view, first);
    if (first && view) {
        // Coming back to tab 0 starts at its first page: x goes to 0 while the height stays as it
        // was.
        view->setContentOffset(engine::Point(0, view->getContentOffset().y));
        view->reSetButtonEvent();
    }
    setPageShown(getPage2(), tab == 1);
    setPageShown(getPage3(), tab == 2);
    uiset::shown(m_pUISkill->getUISkillLeftarrowBtn(), first);
    uiset::shown(m_pUISkill->getUISkillRightarrowBtn(), first);
    if (tab == 2)
        doClickDemonPotSkill(0);
}

void UISkillLogic::doClickshow(std::size_t index) {
    if (index >= m_vecSkillID.size())
        return;
    // The panel must exist first, because setSkillInfo returns at once without it. An index past
    // the table, as with an empty one, has already ended the call.
    descVisible(true);
    setSkillInfo(m_vecSkillID[index]);
}

// ---- the level-up panel ----

void UISkillLogic::descVisible(bool visible) {
    if (visible) {
        if (!m_pUISkillDescription) {
            auto* panel = dynamic_cast<UISkillDescription*>(
                CCBLoader::GetMe()->GetNode(UISkillDescription::kLayoutPath, this));
            if (!panel) {
                engine::logAt(engine::LogLevel::Warning, "skill panel layout %s did not load",
                              UISkillDescription::kLayoutPath);
                return;
            }
            m_bRowsArranged = false;
            m_pUISkillDescription = panel;
            addToHud(panel);
            panel->centerToParentWindow();
            panel->setUISkillLogic(this);
            CustomScrollView* view = panel->getPUIScrollSkillRight();
            m_pUIScrollSkillRight2 =
                view ? dynamic_cast<UIScrollSkillRight2*>(view->getContainer()) : nullptr;
            if (m_pUIScrollSkillRight2)
                m_pUIScrollSkillRight2->setUISkillLogic(this);
            // Read while the label still has its layout colour; updateLevelUpBtnStatus below may
            // already paint it red.
            if (engine::LabelTTF* need = panel->getSkillUpNeedLevel())
                m_defaultNeedColour = need->getColor();
            // setRightLayerVisible works by position in this list: 1 is shown for active skills
            // and 3 for passive ones, so the order must stay.
            m_vecLayers.clear();
            if (UIScrollSkillRight2* detail = m_pUIScrollSkillRight2)
                m_vecLayers = {detail->getQita(), detail->getZhuyi(), detail->getZhuwei(), detail->getBeiyi(),
                               detail->getBeiwei()};
        }
        m_pUISkillDescription->setIsClickAndVisible(true, true);
        uiset::shown(m_pUIScrollSkillRight2, true);
        updateLevelUpBtnStatus();
        // Scrolls to the top of the detail: with a view 300 high and a container of 500 the offset
        // is -200, which brings the container's upper edge to the view's.
        if (CustomScrollView* view = m_pUISkillDescription->getPUIScrollSkillRight())
            if (view->getContainer())
                view->setContentOffset(engine::Point(0, view->getViewSize().height -
                                                            view->getContainer()->getContentSize().height));
        return;
    }
    if (!m_pUISkillDescription)
        return;
    // The particle is marked unused and the timer on the anchor stopped before the panel is taken
    // down, so the half-second callback does not fire later.
    removeLevelUpParticle();
    if (engine::Node* anchor = m_pUISkillDescription->getUISkillDescription_ani())
        anchor->stopAllActions();
    uiset::shown(m_pUIScrollSkillRight2, false);
    m_pUISkillDescription->setIsClickAndVisible(false, true);
    // Takes back the shift the last skill's text caused and then zeroes it, so that no shift is
    // carried over to the labels of the next panel.
    if (m_pUIScrollSkillRight2) {
        moveUp(m_pUIScrollSkillRight2->getLabel("layer1label11"), -m_fActiveDescShift);
        moveUp(m_pUIScrollSkillRight2->getLabel("layer2label7"), -m_fPassiveDescShift);
    }
    m_fActiveDescShift = 0;
    m_fPassiveDescShift = 0;
    int iconId = 0;
    std::string name;
    if (DBManager* db = DBManager::getInstance(); db && m_nShowSkillID)
        db->querySkillUI(m_nShowSkillID, name, iconId);
    if (iconId)
        Utils::clearTexture2DByIconID(iconId);
    m_pUISkillDescription->removeFromParent();
    // These lists point at labels of the panel being released, and setSkillInfo collects them
    // again only when both row lists are empty.
    m_vecRows1.clear();
    m_vecRows2.clear();
    m_vecLayers.clear();
    m_pUISkillDescription.reset();
    m_pUIScrollSkillRight2 = nullptr;
    m_pAnimationLayout.reset();
}

// Fills the panel for one skill in a fixed order: name and icon, then the row arrangement, the
// level and needs, the active or passive details and last the button. A skill without a record
// leaves the method halfway, with its needs set to 0.
void UISkillLogic::setSkillInfo(int skillId) {
    if (!m_pUISkillDescription)
        return;
    if (m_vecRows1.empty() && m_vecRows2.empty() && m_pUIScrollSkillRight2) {
        for (const char* name : kActiveRows)
            m_vecRows1.push_back(m_pUIScrollSkillRight2->getLabel(name));
        for (const char* name : kPassiveRows)
            m_vecRows2.push_back(m_pUIScrollSkillRight2->getLabel(name));
    }
    m_nShowSkillID = skillId;
    m_pShowWugong = learned(skillId);
    UISkillDescription& panel = *m_pUISkillDescription;
    std::string name;
    int iconId = 0;
    if (DBManager* db = DBManager::getInstance(); db && skillId)
        db->querySkillUI(skillId, name, iconId);
    uiset::text(panel.getSkillUpName(), name);
    if (iconId)
        Utils::setTexture2DByIconID(panel.getSkillUpIcon(), iconId);
    // A skill without a record shows its table entry only: no level, needs
    // or details.
    if (!m_pShowWugong) {
        // The needs are zeroed because updateLevelUpBtnStatus compares against them; the values of
        // the skill shown before would otherwise colour the labels.
        m_nNeedExp = m_nNeedStones = m_nNeedLevel = 0;
        for (engine::LabelTTF* label : {panel.getSkillUpLevel(), panel.getSkillUpNeedLevel(),
                                        panel.getSkillUpNeedCopper(), panel.getSkillUpNeedMp()})
            uiset::text(label, "");
        for (engine::Node* layer : m_vecLayers)
            uiset::shown(layer, false);
        updateLevelUpBtnStatus();
        return;
    }
    // Moving rows adds to their current position, so a second arrangement on the same panel would
    // lift them by another 30 for each hidden pair.
    if (!m_bRowsArranged) {
        setXiuweiAgainArange();
        setXianjiaAgainArange();
        m_bRowsArranged = true;
    }
    const int level = m_pShowWugong->getLevel();
    char levelText[64];
    if (bonusSum() != 0 && level >= 1)
        std::snprintf(levelText, sizeof levelText, "%d+%d", level, bonusSum());
    else
        std::snprintf(levelText, sizeof levelText, "%d", level);
    uiset::text(panel.getSkillUpLevel(), levelText);
    // Only the part still missing is asked for: 500 for the next level with 120 gathered leaves
    // 380. A required level of 0, read below, is taken by the button code to mean that there is no
    // further level.
    m_nNeedExp = m_pShowWugong->getNextLevelExp() - m_pShowWugong->getExp();
    m_nNeedStones = m_pShowWugong->getNextLevelStones();
    m_nNeedLevel = m_pShowWugong->getRequiredLevel();
    uiset::text(panel.getSkillUpNeedLevel(), format("%d", m_nNeedLevel));
    uiset::text(panel.getSkillUpNeedCopper(), format("%d", m_nNeedStones));
    uiset::text(panel.getSkillUpNeedMp(), format("%d", m_nNeedExp));
    DBManager* db = DBManager::getInstance();
    // A use way of 2 selects the passive layout; other values, and a missing database, fall to the
    // active one.
    if (db && db->querySkillUseWay(skillId) == 2)
        setHaveBeiDongSkill(skillId);
    else
        setHaveZhuDongSkill(skillId);
    updateLevelUpBtnStatus();
}

// Shows the cultivation rows, positions 0 and 1 of both lists, or hides them and closes the gap.
// They are hidden when the realm id lies in 100 to 199, where the bonus is 0, and when the skill
// has no record or is at level 0.
void UISkillLogic::setXiuweiAgainArange() {
    const NetPlayerData* player = DataManager::getInstance()->m_pNetPlayerData.get();
    const int realm = player ? player->m_nRealmID : 0;
    m_nCultivationBonus = realm / 100 - 1;
    const bool show = realm / 100 != 1 && m_pShowWugong && m_pShowWugong->getLevel() != 0;
    for (std::vector<engine::LabelTTF*>* rows : {&m_vecRows1, &m_vecRows2})
        for (std::size_t i = 0; i < rows->size(); ++i) {
            if (i < 2)
                uiset::shown((*rows)[i], show);
            else if (!show)
                moveUp((*rows)[i], kRowShift);
        }
}

// Does the same for the VIP rows at positions 2 and 3. When both pairs are hidden, rows from
// position 4 on have moved up by 30 twice, 60 in all.
void UISkillLogic::setXianjiaAgainArange() {
    const VipData* vip = DataManager::getInstance()->getVipData();
    m_nVipSkillBonus = vip ? vip->m_nVip18 : 0;
    const bool show = m_nVipSkillBonus != 0 && m_pShowWugong && m_pShowWugong->getLevel() != 0;
    for (std::vector<engine::LabelTTF*>* rows : {&m_vecRows1, &m_vecRows2})
        for (std::size_t i = 2; i < rows->size(); ++i) {
            if (i < 4)
                uiset::shown((*rows)[i], show);
            else if (!show)
                moveUp((*rows)[i], kRowShift);
        }
}

void UISkillLogic::setRightLayerVisible(int layer) {
    for (std::size_t i = 0; i < m_vecLayers.size(); ++i)
        uiset::shown(m_vecLayers[i], static_cast<int>(i) == layer);
}

void UISkillLogic::setHaveZhuDongSkill(int skillId) {
    setRightLayerVisible(1);
    UIScrollSkillRight2* detail = m_pUIScrollSkillRight2;
    if (!detail || !m_pShowWugong)
        return;
    int linLi = 0;
    int reach = 0;
    int kindText = 0;
    int value12 = 0;
    int coolTime = 0;
    std::string text38;
    std::string name;
    std::string desc;
    if (DBManager* db = DBManager::getInstance())
        db->querySkillUI(skillId, linLi, reach, kindText, value12, text38, name, desc, coolTime);
    uiset::text(detail->getLabel("layer1label3"), format("%d", m_nCultivationBonus));
    uiset::text(detail->getLabel("layer1label4"), format("%d", m_nVipSkillBonus));
    uiset::text(detail->getLabel("layer1label5"), Language::GetText(kTextActiveKind));
    char text[128];
    std::snprintf(text, sizeof text, "%d/%d", m_pShowWugong->getExp(), m_pShowWugong->getNextLevelExp());
    uiset::text(detail->getLabel("layer1label6"), text);
    uiset::text(detail->getLabel("layer1label7"), Language::GetText(kindText));
    const int ms = DataManager::getInstance()->getCoolingTime(coolTime);
    // A cooling time of 1500 is written as 1.5 and the unit text, a time of 0 as a plain 0 and the
    // same unit.
    const double seconds = ms / 1000.0;
    const std::string unit = Language::GetText(kTextMillisecondsOrSeconds);
    if (seconds > 0.0001)
        std::snprintf(text, sizeof text, "%.01f%s", seconds, unit.c_str());
    else
        std::snprintf(text, sizeof text, "%d%s", ms, unit.c_str());
    uiset::text(detail->getLabel("layer1label9"), text);
    // The shown value grows with a tenth of reach per level and starts from 10; the cast drops the
    // fraction before the 10 is added. With reach 25 and level 5 that is 12.5, cut to 12, and 22
    // on the label.
    uiset::text(detail->getLabel("layer1label10"),
                format("%d", static_cast<int>(reach * m_pShowWugong->getLevel() * 0.1) + 10));
    engine::LabelTTF* description = detail->getLabel("layer1label11");
    uiset::text(description, desc);
    // The old shift is undone before a new one is measured, so m_fActiveDescShift stays the whole
    // distance from the label's place before any shift. After a shift of -20, a text that needs
    // -35 would otherwise store only -15, and descVisible could not bring the label back.
    moveUp(description, -m_fActiveDescShift);
    m_fActiveDescShift = placeBelow(description, detail->getLabel("layer1cap8"));
}

void UISkillLogic::setHaveBeiDongSkill(int skillId) {
    setRightLayerVisible(3);
    UIScrollSkillRight2* detail = m_pUIScrollSkillRight2;
    if (!detail || !m_pShowWugong)
        return;
    uiset::text(detail->getLabel("layer2label3"), format("%d", m_nCultivationBonus));
    uiset::text(detail->getLabel("layer2label4"), format("%d", m_nVipSkillBonus));
    char text[64];
    std::snprintf(text, sizeof text, "%d/%d", m_pShowWugong->getExp(), m_pShowWugong->getNextLevelExp());
    uiset::text(detail->getLabel("layer2label6"), text);
    engine::LabelTTF* description = detail->getLabel("layer2label7");
    uiset::text(description, skillDescription(skillId));
    // Same rule as for the active description: text first, then the old shift undone, then the new
    // place measured from the caption.
    moveUp(description, -m_fPassiveDescShift);
    m_fPassiveDescShift = placeBelow(description, detail->getLabel("layer2cap4"));
}

void UISkillLogic::updateLevelUpBtnStatus() {
    if (!m_pUISkillDescription)
        return;
    UISkillDescription& panel = *m_pUISkillDescription;
    const PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    const int level = attributes ? attributes->m_nLevel : 0;
    const int qi = attributes ? attributes->m_nZhenQi : 0;
    const int stones = attributes ? attributes->m_nCopper : 0;
    const bool levelMet = level >= m_nNeedLevel;
    const bool qiMet = qi >= m_nNeedExp;
    const bool stonesMet = stones >= m_nNeedStones;
    // Paints both ways, so a need met since the last call loses its red again.
    const auto paint = [this](engine::LabelTTF* label, bool met) {
        if (label)
            label->setColor(met ? m_defaultNeedColour : kUnmet);
    };
    paint(panel.getSkillUpNeedLevel(), levelMet);
    paint(panel.getSkillUpNeedMp(), qiMet);
    paint(panel.getSkillUpNeedCopper(), stonesMet);
    CCSpriteButton* button = panel.getUiskilllevelupbtn();
    if (!button)
        return;
    // A skill without a record has nothing to level up.
    if (m_pShowWugong && m_nNeedLevel == 0) {
        // Required level 0 with a record means no further level, but the button stays enabled: its
        // handler then opens the skill exchange instead of sending a request.
        button->setTitleForState(Language::GetText(kTextNoFurtherLevel), engine::kControlStateNormal);
        button->setEnabled(true);
        return;
    }
    button->setTitleForState(Language::GetText(kTextLevelUp), engine::kControlStateNormal);
    // All three needs must be met and a record must exist; a skill without one keeps the button
    // off although its needs were zeroed.
    button->setEnabled(m_pShowWugong && m_nNeedLevel != 0 && levelMet && qiMet && stonesMet);
}

void UISkillLogic::removeLevelUpParticle() {
    if (!m_pLevelUpParticle)
        return;
    Utils::setParticleUseState(m_pLevelUpParticle.get(), false);
    m_pLevelUpParticle->removeFromParent();
    m_pLevelUpParticle.reset();
}

// ---- the ready marks ----

void UISkillLogic::addAllSkillNeedLvupSp() {
    // A second opening of the same window keeps its marks; without this test another sprite would
    // be added to the buttons each time.
    if (!m_mapHighlight.empty())
        return;
    for (const int id : m_vecSkillID) {
        const auto button = m_mapIconButton.find(id);
        if (id == 0 || button == m_mapIconButton.end())
            continue;
        engine::Sprite* mark = engine::Sprite::create();
        if (!mark)
            continue;
        // The mark covers its button: it takes the same size and sits with its middle at the
        // button's, so a button of 80 by 80 puts it at 40, 40. It stays hidden until
        // updateSkillNeedLvUp shows it.
        const engine::Size size = button->second->getContentSize();
        mark->setContentSize(size);
        mark->setAnchorPoint(engine::Point(0.5f, 0.5f));
        mark->setPosition(engine::Point(size.width / 2, size.height / 2));
        mark->setVisible(false);
        button->second->addChild(mark);
        m_mapHighlight[id] = mark;
    }
}

engine::Sprite* UISkillLogic::getHighlightSprite(int skillId) const {
    const auto mark = m_mapHighlight.find(skillId);
    return mark == m_mapHighlight.end() ? nullptr : mark->second.get();
}

engine::Sprite* UISkillLogic::getIconSprite(int skillId) const {
    const auto icon = m_mapIcon.find(skillId);
    return icon == m_mapIcon.end() ? nullptr : icon->second.get();
}

engine::LabelTTF* UISkillLogic::getLevelLabel(int skillId) const {
    const auto label = m_mapLevel.find(skillId);
    return label == m_mapLevel.end() ? nullptr : label->second.get();
}

void UISkillLogic::runReadyMark(engine::Sprite* mark) {
    // Without its frames the mark is shown still: an empty animation would
    // end at once and start the walk again every frame.
    if (!mark || !m_pLevelUpAnimation || m_pLevelUpAnimation->getFrameCount() == 0)
        return;
    // After the 50 repeats closeLvupAni runs, and it starts this sequence again for ready skills
    // that are not pending, so a mark goes on blinking.
    mark->runAction(engine::Sequence::create(
        engine::Repeat::create(engine::Animate::create(m_pLevelUpAnimation.get()), kMarkRepeats),
        engine::CallFunc::create(this, &UISkillLogic::closeLvupAni)));
}

void UISkillLogic::updateSkillNeedLvUp() {
    // The window comes first, since the marks this method looks up are created by init during
    // opening.
    onVisibleChange(true);
    PlayerSkillData* skills = store();
    if (!skills || !skills->m_arrLevelUp || skills->m_arrLevelUp->count() == 0)
        return;
    // The animation is built once and kept for later openings. Frames not found in the cache are
    // left out, and with none at all runReadyMark leaves the mark standing still.
    if (!m_pLevelUpAnimation) {
        engine::Animation* animation = engine::Animation::create();
        for (int i = 0; i < kMarkFrames; ++i)
            if (engine::SpriteFrame* frame =
                    engine::SpriteFrameCache::getInstance()->spriteFrameByName(format(kMarkFrame, i)))
                animation->addSpriteFrame(frame);
        animation->setDelayPerUnit(kMarkFrameDelay);
        m_pLevelUpAnimation = animation;
    }
    for (std::size_t i = 0; i < skills->m_arrLevelUp->count(); ++i) {
        engine::Sprite* mark = getHighlightSprite(skills->levelUpSkillAt(i));
        if (!mark)
            continue;
        // A mark that already blinks is stopped first; otherwise two sequences would run on it
        // side by side.
        mark->stopAllActions();
        mark->setVisible(true);
        runReadyMark(mark);
    }
}

// Reached in two ways: from a mark whose repeats have ended and from the panel half a second after
// a level-up request. Either way it ends the level-up effect, settles the pending skill's mark and
// restarts the marks it passes before that one.
void UISkillLogic::closeLvupAni() {
    removeLevelUpParticle();
    if (m_pUISkillDescription)
        if (engine::Node* anchor = m_pUISkillDescription->getUISkillDescription_ani())
            anchor->stopAllActions();
    PlayerSkillData* skills = store();
    if (!skills || !skills->m_arrLevelUp)
        return;
    for (std::size_t i = 0; i < skills->m_arrLevelUp->count(); ++i) {
        const int id = skills->levelUpSkillAt(i);
        engine::Sprite* mark = getHighlightSprite(id);
        if (!mark)
            continue;
        mark->stopAllActions();
        // The pending skill has had its level-up asked for, so its mark goes and the entry leaves
        // the list. Returning at once matters: the removal shifts the later entries down by one,
        // and going on with i would skip one.
        if (id == m_nPendingSkillID) {
            mark->setVisible(false);
            skills->m_arrLevelUp->removeObjectAtIndex(i);
            return;
        }
        runReadyMark(mark);
    }
}

void UISkillLogic::closeNeedLvupAniUI() {
    PlayerSkillData* skills = store();
    if (!skills || !skills->m_arrLevelUp)
        return;
    // Only the marks are hidden; the list of ready skills is kept, so a later updateSkillNeedLvUp
    // shows them again.
    for (std::size_t i = 0; i < skills->m_arrLevelUp->count(); ++i)
        if (engine::Sprite* mark = getHighlightSprite(skills->levelUpSkillAt(i))) {
            mark->stopAllActions();
            mark->setVisible(false);
        }
}

void UISkillLogic::judgeSkillLevelupIsAssist() {
    PlayerSkillData* skills = store();
    if (!skills || !skills->m_arrLevelUp || skills->m_arrLevelUp->count() == 0)
        return;
    // The last entry alone decides the tab. The list is known not to be empty here, so count() - 1
    // cannot wrap below 0.
    const int last = skills->levelUpSkillAt(skills->m_arrLevelUp->count() - 1);
    for (std::size_t i = kPage2First; i < m_vecSkillID.size(); ++i)
        if (m_vecSkillID[i] == last)
            m_bAssistFirst = true;
}

// ---- the refinery page ----

void UISkillLogic::changeDemonPotSkill(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_vecRefinery.size() ||
        static_cast<std::size_t>(index) >= m_vecRefineryPics.size())
        return;
    const int id = m_vecRefinery[index];
    const WugongData* record = learned(id);
    addSkillPicture(m_vecRefineryPics[index], id, record && record->getLevel() >= 1, kFallbackRefineryIcon);
    if (static_cast<std::size_t>(index) < m_vecRefineryNames.size())
        uiset::text(m_vecRefineryNames[index], skillName(id));
}

void UISkillLogic::updateDemonPotSkill(int skillId) {
    // Ids outside the refinery table match nothing, which lets updateCurSkill call this for any
    // skill.
    for (std::size_t i = 0; i < m_vecRefinery.size() && i < m_vecRefineryPics.size(); ++i) {
        if (m_vecRefinery[i] != skillId || !m_vecRefineryPics[i])
            continue;
        m_vecRefineryPics[i]->removeChildByTag(kIconTag);
        changeDemonPotSkill(static_cast<int>(i));
    }
}

void UISkillLogic::updateMonpotSkillMid3() {
    if (!m_pUISkill)
        return;
    for (const int id : std::vector<int>(m_vecRefinery))
        updateDemonPotSkill(id);
}

void UISkillLogic::setPlayBtnVisible(bool visible) {
    if (UIScrollSkillMid3* page = getPage3())
        uiset::shown(page->getUIScrollSkillMid3PlayBtn(), visible);
}

void UISkillLogic::doClickDemonPotSkill(int index) {
    UIScrollSkillMid3* page = getPage3();
    if (!m_pUISkill || !page || m_vecRefineryButtons.empty() || index < 0 ||
        static_cast<std::size_t>(index) >= m_vecRefineryButtons.size() ||
        static_cast<std::size_t>(index) >= m_vecRefinery.size())
        return;
    if (CCSpriteButton* button = m_vecRefineryButtons[index])
        button->setHighlighted(true);
    // The description is written only when the selection changes, so m_nSelectedRefinery must be
    // -1 for a new window; with 0 left over, the first press on entry 0 would leave the text as
    // the layout has it.
    if (index != m_nSelectedRefinery) {
        if (m_nSelectedRefinery >= 0 &&
            static_cast<std::size_t>(m_nSelectedRefinery) < m_vecRefineryButtons.size())
            if (CCSpriteButton* old = m_vecRefineryButtons[m_nSelectedRefinery])
                old->setHighlighted(false);
        uiset::text(page->getUISSMMSTxt(), skillDescription(m_vecRefinery[index]));
    }
    m_nSelectedRefinery = index;
    setPlayBtnVisible(true);
    // Entry 0 and entries from 6 on hide the condition block and both refinery buttons. The play
    // button tells them apart: it stays for entry 0 and is hidden from 6 on.
    if (index == 0 || index >= kFirstRefineryWithoutConditions) {
        uiset::shown(page->getUIScrollSkillMid3Node02(), false);
        uiset::shown(page->getUIScrollSkillMid3RefineryBtn(), false);
        uiset::shown(page->getUIScrollSkillMid3RefineryBtn2(), false);
        if (index >= kFirstRefineryWithoutConditions)
            setPlayBtnVisible(false);
        return;
    }
    uiset::shown(page->getUIScrollSkillMid3Node02(), true);
    DBManager* db = DBManager::getInstance();
    engine::IntDictionary* pots = DataManager::getInstance()->getLianYaoDict();
    int met = 0;
    // A row takes two places in m_vecConditions, the name at 2 * row and the done mark at 2 * row
    // + 1; the bound keeps the pair inside the list.
    for (int row = 0; row < kMaterialRows && static_cast<std::size_t>(2 * row + 1) < m_vecConditions.size();
         ++row) {
        // Keys run on from entry to entry, four for each: entry 1 has 1 to 4, and entry 3 in row 2
        // has (3 - 1) x 4 + 1 + 2 = 11.
        const int key = (index - 1) * kMaterialRows + 1 + row;
        std::string name;
        int number = 0;
        if (db)
            db->querygoodDc(key, number, name);
        uiset::text(m_vecConditions[2 * row], name);
        const auto* pot = pots ? pots->objectForKeyAs<NetDemonPotData>(key) : nullptr;
        const bool done = pot && (pot->m_nPotState == kStateCollected || pot->m_nPotState == kStateRefined);
        uiset::shown(m_vecConditions[2 * row + 1], done);
        if (done)
            ++met;
    }
    // The realm condition follows the four materials at places 8 and 9. Its mark needs a realm id
    // above the level from the database; an equal one is not enough.
    if (m_vecConditions.size() >= 2 * kMaterialRows + 2) {
        std::string realmName;
        int realmLevel = 0;
        if (db)
            db->queryLianYaoAndJingJie(m_vecRefinery[index], realmName, realmLevel);
        uiset::text(m_vecConditions[2 * kMaterialRows], realmName);
        const NetPlayerData* player = DataManager::getInstance()->m_pNetPlayerData.get();
        uiset::shown(m_vecConditions[2 * kMaterialRows + 1], player && player->m_nRealmID > realmLevel);
    }
    // Only the four materials choose between the two refinery buttons; the realm mark does not
    // enter here. The first button leads to the codex, the second to the realm panel.
    const bool allMet = met == kMaterialRows;
    uiset::shown(page->getUIScrollSkillMid3RefineryBtn(), !allMet);
    uiset::shown(page->getUIScrollSkillMid3RefineryBtn2(), allMet);
}

// ---- buttons ----

namespace {
void logButton(const char* name) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_%s", name);
}
} // namespace

// Generates one handler per entry of UISKILL_ICON_BUTTONS. Index is the position in m_vecSkillID,
// which ties the button to a skill, and doClickshow turns away an index past the table.
#define UISKILL_DEFINE_ICON_BUTTON(Name, Index)                                                              \
    void UISkillLogic::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent) {             \
        logButton(#Name);                                                                                    \
        if (Index == 28)                                                                                     \
            if (auto* node = dynamic_cast<engine::Node*>(sender))                                            \
                engine::log("tag=====%d", node->getTag());                                                   \
        doClickshow(Index);                                                                                  \
    }
UISKILL_ICON_BUTTONS(UISKILL_DEFINE_ICON_BUTTON)
#undef UISKILL_DEFINE_ICON_BUTTON

#define UISKILL_DEFINE_REFINERY_BUTTON(Name, Index)                                                          \
    void UISkillLogic::onClickButtonCallBack_##Name(engine::Ref*, engine::ControlEvent) {                    \
        logButton(#Name);                                                                                    \
        doClickDemonPotSkill(Index);                                                                         \
    }
UISKILL_REFINERY_BUTTONS(UISKILL_DEFINE_REFINERY_BUTTON)
#undef UISKILL_DEFINE_REFINERY_BUTTON

#define UISKILL_DEFINE_TAB_BUTTON(Name, Tab)                                                                 \
    void UISkillLogic::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent) {             \
        logButton(#Name);                                                                                    \
        doClickZhuDongOrFuZhuLeftBt(                                                                         \
            m_pUISkill ? m_pUISkill->getTab(Tab) : dynamic_cast<CCSpriteButton*>(sender), Tab);              \
    }
UISKILL_DEFINE_TAB_BUTTON(uiskillleftbtn0, 0)
UISKILL_DEFINE_TAB_BUTTON(uiskillleftbtn1, 1)
UISKILL_DEFINE_TAB_BUTTON(uiskillleftbtn2, 2)
#undef UISKILL_DEFINE_TAB_BUTTON

void UISkillLogic::onClickButtonCallBack_SkillMiddleCloseBtn(engine::Ref*, engine::ControlEvent) {
    logButton("SkillMiddleCloseBtn");
    onVisibleChange(false);
}

void UISkillLogic::onClickButtonCallBack_UISkillLeftarrowBtn(engine::Ref*, engine::ControlEvent) {
    logButton("UISkillLeftarrowBtn");
    CustomScrollView* view = m_pUISkill ? m_pUISkill->getUIScrollSkillMid() : nullptr;
    if (!view)
        return;
    // Goes straight to the first page instead of one page back, keeping the height.
    view->setContentOffset(engine::Point(0, view->getContentOffset().y));
    view->reSetButtonEvent();
}

void UISkillLogic::onClickButtonCallBack_UISkillRightarrowBtn(engine::Ref*, engine::ControlEvent) {
    logButton("UISkillRightarrowBtn");
    CustomScrollView* view = m_pUISkill ? m_pUISkill->getUIScrollSkillMid() : nullptr;
    if (!view || !view->getContainer())
        return;
    // Goes to the far end in one step: a view 400 wide over a container of 1600 gets x = 400 -
    // 1600 = -1200, the last of four pages.
    view->setContentOffset(
        engine::Point(view->getViewSize().width - view->getContainer()->getContentSize().width,
                      view->getContentOffset().y));
    view->reSetButtonEvent();
}

void UISkillLogic::onClickButtonCallBack_uiskilllevelupbtn(engine::Ref*, engine::ControlEvent) {
    logButton("uiskilllevelupbtn");
    if (!m_pUISkillDescription || !m_pShowWugong)
        return;
    // Matches the no-further-level title set by updateLevelUpBtnStatus: the press opens the
    // exchange, if the HUD has its controller, and closes the window without sending anything.
    if (m_nNeedLevel == 0) {
        UIMain_0316* hud = UIMain_0316::getInstance();
        if (UIMainLogic* controller = hud ? hud->getUIMainLogic() : nullptr)
            controller->showSkillExchange();
        onVisibleChange(false);
        return;
    }
    Packets::CGUISkillLogicUpLevel request;
    request.m_nSkillID = m_nShowSkillID;
    SocketOutputStream::SendPacket(&request);
    // closeLvupAni compares the ready list with this id, so it must be set before the timer below
    // is started.
    m_nPendingSkillID = m_nShowSkillID;
    engine::Node* anchor = m_pUISkillDescription->getUISkillDescription_ani();
    if (!anchor)
        return;
    if (!m_pAnimationLayout) {
        if (engine::Node* layout = CCBLoader::GetMe()->GetNode(kAnimationLayout, this)) {
            // The negative position cancels the anchor's own offset, so the layout lines up with
            // the anchor's parent: an anchor at 120, 80 puts it at -120, -80. It is kept and only
            // shown again on later presses.
            layout->setPosition(engine::Point(-anchor->getPosition().x, -anchor->getPosition().y));
            anchor->addChild(layout);
            m_pAnimationLayout = layout;
        }
    } else {
        m_pAnimationLayout->setVisible(true);
    }
    // One particle at a time: the last one is handed back before another is fetched, since the
    // member can hold only one.
    removeLevelUpParticle();
    if (engine::Node* particle = ParticleManager::getInstance()->getParticle(kLevelUpParticle)) {
        particle->setAnchorPoint(engine::Point(0, 0));
        particle->setPosition(engine::Point(
            (m_pUISkillDescription->getContentSize().width - particle->getContentSize().width) / 16, 0));
        anchor->addChild(particle);
        m_pLevelUpParticle = particle;
        engine::log("particle===%p", static_cast<void*>(particle));
    }
    anchor->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                               engine::CallFunc::create(this, &UISkillLogic::closeLvupAni)));
}

void UISkillLogic::onClickButtonCallBack_UISkillDescriptionCloseBtn(engine::Ref*, engine::ControlEvent) {
    logButton("UISkillDescriptionCloseBtn");
    descVisible(false);
}

void UISkillLogic::closeWindowAfter() {
    onVisibleChange(false);
}

void UISkillLogic::onClickButtonCallBack_UIScrollSkillMid3RefineryBtn(engine::Ref*, engine::ControlEvent) {
    logButton("UIScrollSkillMid3RefineryBtn");
    engine::log("index==%d", m_nSelectedRefinery);
    Events::EVENTPARAM param;
    // The event gets the entry's index, not its skill id, and the index is read before the window
    // closes, because closing sets m_nSelectedRefinery to -1.
    param.nParam1[0] = m_nSelectedRefinery;
    Events::EventInterface::ExecuteCallbackEvent(skillevents::kOpenDemonPotCodex, &param);
    closeWindowAfter();
}

void UISkillLogic::onClickButtonCallBack_UIScrollSkillMid3RefineryBtn2(engine::Ref*, engine::ControlEvent) {
    logButton("UIScrollSkillMid3RefineryBtn2");
    const PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    // Below level 10, or without attributes, the player sees a message and the window stays open;
    // only a press that passes this test goes on to close it.
    if (!attributes || attributes->m_nLevel < kRealmPanelMinLevel) {
        UIShowMsg message(kTextRealmTooLow);
        message.m_nShowType = 5;
        message << UIShowMsg::SHOWMSG;
        return;
    }
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_REALM_OPEN);
    closeWindowAfter();
}

void UISkillLogic::onClickButtonCallBack_UIScrollSkillMid3PlayBtn(engine::Ref*, engine::ControlEvent) {
    logButton("UIScrollSkillMid3PlayBtn");
    const int skillId = selectedRefinerySkill();
    if (skillId < 1)
        return;
    onChangePreviewVisible(true);
    // A running preview keeps its skill; the popup only comes forward.
    if (m_bPreviewRunning || !m_pUISkillPreview)
        return;
    m_nPreviewSkillID = skillId;
    m_bPreviewRunning = true;
    // The 0 only fills the place: for refinery skills updatePreviewSkill takes the chance from the
    // selected entry.
    updatePreviewSkill(SKILL_PREVIEW_REFINERY, skillId, 0);
}

void UISkillLogic::onClickButtonCallBack_UISkillPreviewCloseBtn(engine::Ref*, engine::ControlEvent) {
    logButton("UISkillPreviewCloseBtn");
    closePreview();
}

// ---- the preview popup ----

int UISkillLogic::selectedRefinerySkill() const {
    if (m_nSelectedRefinery < 0 || static_cast<std::size_t>(m_nSelectedRefinery) >= m_vecRefinery.size())
        return 0;
    return m_vecRefinery[m_nSelectedRefinery];
}

void UISkillLogic::buildPreviewStage() {
    // This sprite is given no picture; it is the node repeatStart runs its timer on, apart from
    // the hit timers on the content node.
    m_pPreviewStage = engine::Sprite::create();
    if (m_pPreviewStage)
        m_pUISkillPreview->addChild(m_pPreviewStage.get());
    engine::Node* region = m_pUISkillPreview->getUISkillPreviewChooseregion();
    CustomCutLayer* clip = region ? CustomCutLayer::create() : nullptr;
    if (!clip)
        return;
    clip->setContentSize(region->getContentSize());
    clip->setAnchorPoint(region->getAnchorPoint());
    clip->setPosition(region->getPosition());
    m_pUISkillPreview->addChild(clip, region->getZOrder());
    // The region is the stage the figures are put on: it draws in front of
    // the background laid over its place, not hidden behind it.
    m_pUISkillPreview->reorderChild(region, region->getZOrder() + 1);
    // Tiles 0-3 are columns 2 to 5 of row 2 along the bottom, tiles 4-7 the
    // same columns of row 3 above them.
    for (int index = 0; index < kPreviewTiles; ++index) {
        // Tile 5 is in the upper row: row 3, column 2 + 5 % 4 = 3, which gives
        // tmap/20225/layer_03_03.jpg.
        const int row = index < kPreviewTilesPerRow ? kPreviewFirstRow : kPreviewFirstRow + 1;
        const int column = kPreviewFirstColumn + index % kPreviewTilesPerRow;
        char path[64];
        std::snprintf(path, sizeof path, kPreviewTilePath, kPreviewMap, row, column);
        engine::Sprite* tile = engine::Sprite::create(path);
        if (!tile)
            continue;
        const engine::Size size = tile->getContentSize();
        tile->setAnchorPoint(engine::Point(0, 0));
        // Places come from the tile's own size, so the tiles must be equally large to join. At 256
        // by 256, tile 5 goes to 256, 256; a tile that cannot be loaded leaves a gap.
        tile->setPosition(engine::Point(static_cast<float>(index % kPreviewTilesPerRow) * size.width,
                                        index < kPreviewTilesPerRow ? 0 : size.height));
        clip->addChild(tile);
    }
}

// Showing builds the popup on first use and otherwise brings the existing one up again; hiding
// releases it. Exceptions end in MyAssert and are not passed on, so callers must look at
// m_pUISkillPreview to learn whether there is a popup.
void UISkillLogic::onChangePreviewVisible(bool visible) {
    try {
        if (visible) {
            if (!m_pUISkillPreview) {
                auto* popup = dynamic_cast<UISkillPreview*>(
                    CCBLoader::GetMe()->GetNode(UISkillPreview::kLayoutPath, this));
                if (!popup) {
                    engine::logAt(engine::LogLevel::Warning, "skill preview layout %s did not load",
                                  UISkillPreview::kLayoutPath);
                    return;
                }
                m_pUISkillPreview = popup;
                addToHud(popup);
                popup->centerToParentWindow();
                popup->setUISkillLogic(this);
                buildPreviewStage();
            }
            m_pUISkillPreview->setIsClickAndVisible(true, true);
            return;
        }
        if (!m_pUISkillPreview)
            return;
        // The repeat timer is stopped before the stage is released, so previewStand and
        // previewRepeat are not called for a closed popup.
        if (m_pPreviewStage)
            m_pPreviewStage->stopAllActions();
        m_pUISkillPreview->setIsClickAndVisible(false, true);
        m_pUISkillPreview->removeFromParent();
        m_pUISkillPreview.reset();
        m_pPreviewStage.reset();
        // From here on a new skill may be previewed; while the flag is set, requests only bring
        // the popup forward.
        m_bPreviewRunning = false;
    } catch (...) {
        MyAssert(kSource, __LINE__, "onChangePreviewVisible", "FALSE", "");
    }
}

// Sets up one round of the preview, both for the first play and, through previewRepeat, for later
// ones: the hit timers, the texts, the play or its notice, and the chance line.
void UISkillLogic::updatePreviewSkill(int kind, int skillId, int percent) {
    try {
        if (!m_pUISkillPreview)
            return;
        m_nPreviewType = kind;
        DBManager* db = DBManager::getInstance();
        int hurtTime = 0;
        db->querySkillPreviewHurtTime(skillId, hurtTime);
        engine::Node* content = m_pUISkillPreview->getUISkillPreviewContent();
        // The time is in milliseconds: 1200 waits 1.2 seconds for the first hit. For the four-hit
        // skill the other three follow at 1.7, 2.2 and 2.7 seconds. A time of 0 sets up no hits.
        if (hurtTime != 0 && content) {
            std::vector<engine::FiniteTimeAction*> steps;
            steps.push_back(engine::DelayTime::create(static_cast<float>(hurtTime) / 1000.0f));
            steps.push_back(engine::CallFunc::create(this, &UISkillLogic::previewHit1));
            if (skillId == kFourHitSkill) {
                for (auto hit :
                     {&UISkillLogic::previewHit2, &UISkillLogic::previewHit3, &UISkillLogic::previewHit4}) {
                    steps.push_back(engine::DelayTime::create(kHitInterval));
                    steps.push_back(engine::CallFunc::create(this, hit));
                }
            }
            content->runAction(engine::Sequence::create(steps));
        }
        uiset::text(m_pUISkillPreview->getUISkillPreviewSkillName(), skillName(skillId));
        uiset::text(m_pUISkillPreview->getUISkillPreviewDescription(), skillDescription(skillId));
        engine::Node* region = m_pUISkillPreview->getUISkillPreviewChooseregion();
        const engine::Size regionSize = region ? region->getContentSize() : engine::Size();
        const engine::Point centre(regionSize.width / 2, regionSize.height / 2);
        const bool played = skillId != kNotPlayedSkills[0] && skillId != kNotPlayedSkills[1];
        if (!played) {
            // An earlier notice is taken out by its tag, so that a second call does not lay one
            // over another.
            m_pUISkillPreview->removeChildByTag(kNoticeTag);
            if (engine::LabelTTF* notice =
                    engine::LabelTTF::create(Language::GetText(kTextNotPlayed), kNoticeFont, kNoticeSize)) {
                notice->setColor(kNoticeColour);
                const engine::Size size = m_pUISkillPreview->getContentSize();
                notice->setPosition(engine::Point(size.width / 2, size.height / 2 + kNoticeRaise));
                m_pUISkillPreview->addChild(notice, 0, kNoticeTag);
            }
        } else {
            SkillPlayManager::getInstance()->registerType(kind);
            // Only played skills get the repeat timer; a notice stays until the popup is closed.
            repeatStart();
        }
        int shownPercent = percent;
        if (kind == SKILL_PREVIEW_REFINERY) {
            uiset::shown(m_pUISkillPreview->getUISkillPreviewSkillbg02(), true);
            addSkillPicture(m_pUISkillPreview->getUISkillPreviewSkillIcon(), skillId, true, skillId);
            shownPercent = m_nSelectedRefinery >= kLowChanceFirstIndex ? kLowChance : kHighChance;
            if (played)
                m_pStageDriver->previewLyh(skillId, region, centre);
        } else if (kind == SKILL_PREVIEW_TREASURE) {
            int iconId = 0;
            std::string name;
            db->querySkillUI(skillId, name, iconId);
            Utils::setTexture2DByIconID(m_pUISkillPreview->getUISkillPreviewSkillIcon(), iconId);
            uiset::shown(m_pUISkillPreview->getUISkillPreviewSkillbg02(), false);
            // The weapon is built from the item kept by onEvent and is made anew in each round;
            // without the item only the texts and icon appear.
            if (played && m_pPreviewCimelia) {
                CMagicWeapon* weapon = CMagicWeapon::createMagicWeapon();
                const NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
                if (weapon)
                    weapon->initMagicWeapon(m_pPreviewCimelia->get_id(), own ? own->m_nPlayerID : 0,
                                            own ? own->m_strPlayerName : std::string(),
                                            m_pPreviewCimelia->get_avaid(), 0, 0, kCompanionY,
                                            kCompanionSpeed);
                m_pStageDriver->previewMagic(skillId, region, weapon);
            }
        }
        char trigger[128];
        std::snprintf(trigger, sizeof trigger, "%s%d%%", Language::GetText(kTextTrigger).c_str(),
                      shownPercent);
        uiset::text(m_pUISkillPreview->getUISkillPreviewChancetotrigger(), trigger);
    } catch (...) {
        MyAssert(kSource, __LINE__, "updatePreviewSkill", "FALSE", "");
    }
}

void UISkillLogic::repeatStart() {
    try {
        if (!m_pUISkillPreview || !m_pPreviewStage)
            return;
        int seconds = 0;
        DBManager::getInstance()->querySkillPreviewRepeatTime(m_nPreviewSkillID, seconds);
        // A repeat time below the standing time waits nothing first.
        const float first = std::max(0.0f, static_cast<float>(seconds) - kStandSeconds);
        // With a repeat time of 5 the stand comes after 3 seconds and the next round after 5. A
        // time of 1 gives no first wait, so the round still lasts 2 seconds.
        m_pPreviewStage->runAction(engine::Sequence::create(
            engine::DelayTime::create(first), engine::CallFunc::create(this, &UISkillLogic::previewStand),
            engine::DelayTime::create(kStandSeconds),
            engine::CallFunc::create(this, &UISkillLogic::previewRepeat)));
    } catch (...) {
        MyAssert(kSource, __LINE__, "repeatStart", "FALSE", "");
    }
}

void UISkillLogic::previewRepeat() {
    try {
        m_pStageDriver->clear();
        if (m_nPreviewType == SKILL_PREVIEW_TREASURE) {
            if (m_nPreviewSkillID != 0)
                updatePreviewSkill(SKILL_PREVIEW_TREASURE, m_nPreviewSkillID, m_nPreviewPercent);
        } else if (m_nPreviewType == SKILL_PREVIEW_REFINERY) {
            // The refinery skill is read from the current selection, not from the stored id. Once
            // the window is closed the selection is -1, the answer 0, and no further round starts.
            const int skillId = selectedRefinerySkill();
            if (skillId >= 1)
                updatePreviewSkill(SKILL_PREVIEW_REFINERY, skillId, 0);
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "previewRepeat", "FALSE", "");
    }
}

void UISkillLogic::closePreview() {
    try {
        // The hit timers run on the content node, so they are stopped there; the repeat timer is
        // stopped by onChangePreviewVisible.
        if (m_pUISkillPreview)
            if (engine::Node* content = m_pUISkillPreview->getUISkillPreviewContent())
                content->stopAllActions();
        SkillPlayManager::destroyInstance();
        m_pStageDriver->clear();
        // The popup goes after the play manager and the driver have been cleared; the item is let
        // go and the driver's preview node reset last, when the timer that could start a new round
        // has been stopped.
        onChangePreviewVisible(false);
        m_pPreviewCimelia.reset();
        m_pStageDriver->resetPreviewNode();
    } catch (...) {
        MyAssert(kSource, __LINE__, "closePreview", "FALSE", "");
    }
}
