// Page 3 of the character window: the treasures on their wheel, the
// selected treasure, its action requests and its values panel.
#include <cstdio>

#include "Packets/Cimelia/CGCimeliaActReq.h"
#include "Packets/Cimelia/CGCimeliaFightReq.h"
#include "Packets/Cimelia/CGCimeliaInfoReq.h"
#include "Packets/Cimelia/CGCimeliaUpgradeInfoReq.h"
#include "common/Animation/AnimationInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/ui/CCRollView.h"
#include "data/cimelia/CimeliaData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Array.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/scene/actions/Actions.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute07.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributePages.h"

using namespace charwin;

namespace {

constexpr const char* kPage3Layout = "20130603/Files/Attribute/UIPlayerAttribute07.ccbi";
constexpr const char* kSlotSheet = "images/Magic/ArtifactInterface.plist";
constexpr float kWheelStartAngle = 270;
constexpr float kWheelRadius = 0.3f;
// Seconds for each frame; with four frames the figure's loop lasts two seconds.
constexpr float kFigureFrameTime = 0.5f;
constexpr int kFigureFrames = 4;
constexpr int kHighGrade = 15;
// The animation of the first slot; the others follow by index, so six slots use 170007 to 170012.
constexpr int kFirstSelectionAnimation = 170007;
constexpr int kSkillShown = 428;
constexpr int kSkillLockedText = 100116;
// Types count from 1, which leaves 0 in m_nSelectedCimeliaType to mean that nothing is selected.
constexpr int kFirstType = 1;
constexpr int kFight = 1;
constexpr int kRecall = 0;
constexpr const char* kNoTreasureName = "qz";

// The avatars' places relative to their slots.
constexpr float kAvatarPlaces[UIPlayerAttribute07::kSlots][2] = {{85, -40}, {60, -35}, {65, -40},
                                                                 {80, -40}, {65, -40}, {75, -50}};

std::string number(int value) {
    return std::to_string(value);
}

// Passes over a null button, so the refresh methods need no test of their own.
void setEnabled(CCSpriteButton* button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}

// Serves the messages in which only m_nCimeliaID is filled. The activation request carries a model
// id and the fight request a second field, so their handlers fill them in place.
template <class Message> void sendFor(int32_t value) {
    Message packet;
    packet.m_nCimeliaID = value;
    SocketOutputStream::SendPacket(&packet);
}

} // namespace

// Builds the page once and leaves it hidden until showCimelia. If the layout gives no node of the
// right class the pointer stays null, the other methods pass over the page, and the next call
// tries again. The view must not be null, as the page is added to it.
void UIPlayerAttributeLogic::bindCimelia(UIPlayerAttribute* view) {
    if (m_pUIPlayerAttribute07)
        return;
    m_pUIPlayerAttribute07 =
        dynamic_cast<UIPlayerAttribute07*>(CCBLoader::GetMe()->GetNode(kPage3Layout, view));
    if (!m_pUIPlayerAttribute07)
        return;
    view->addChild(m_pUIPlayerAttribute07);
    m_pUIPlayerAttribute07->setUIPlayerAttributeLogic(this);
    m_pUIPlayerAttribute07->setVisible(false);
}

// Each showing fills the page anew through openUICimelia, so an earlier selection is not kept.
void UIPlayerAttributeLogic::showCimelia() {
    if (!m_pUIPlayerAttribute07)
        return;
    m_pUIPlayerAttribute07->setVisible(true);
    openUICimelia();
}

void UIPlayerAttributeLogic::hideCimelia() {
    setShown(m_pUIPlayerAttribute07, false);
}

// Looked up by type on each call, so no treasure pointer is held between calls. The callers test
// the result for null.
CimeliaItem* UIPlayerAttributeLogic::selectedCimelia() const {
    return DataManager::getInstance()->getCimeliaItemByType(m_nSelectedCimeliaType);
}

// Fills the page from the treasure list and ends by pressing the first slot in code, which sets
// the selection and draws its details.
void UIPlayerAttributeLogic::openUICimelia() {
    UIPlayerAttribute07* view = m_pUIPlayerAttribute07;
    if (!view)
        return;
    // 1. The cleared page.
    clearCimelia();
    setShown(view->m_pUIPA07Node.get(), false);
    // 2. The wheel.
    if (!m_pRollView)
        m_pRollView = CCRollView::create();
    // The wheel is created once but set up on the layer again at each opening.
    if (m_pRollView)
        m_pRollView->initRollView(view->m_pUIPA07Layer01.get(), kWheelStartAngle, kWheelRadius, false);
    // 3. The first six treasures, in list order.
    if (engine::Array* list = DataManager::getInstance()->getCimeliaList()) {
        int slot = 0;
        // Here i walks the list while slot counts only the treasures found, so an entry of another
        // class leaves no gap: with such an entry second, the first and third entries take slots 0
        // and 1.
        for (std::size_t i = 0; i < list->count() && slot < UIPlayerAttribute07::kSlots; ++i) {
            auto* treasure = dynamic_cast<CimeliaItem*>(list->objectAtIndex(i));
            if (!treasure)
                continue;
            CCSpriteButton* button = view->slotButton(slot);
            engine::Sprite* avatar = view->slotAvatar(slot);
            // Two sprites are made from the same frame, one for each button state, because a node
            // can have only one parent. Frame names count slots from 1, hence slot + 1.
            engine::Sprite* normal = getScale9Sprite(treasure->get_type(), slot + 1);
            engine::Sprite* pressed = getScale9Sprite(treasure->get_type(), slot + 1);
            engine::Animation* figure =
                treasure->get_id() >= 1 ? getCimeliaAnimation(treasure->get_id()) : nullptr;
            // The tag carries the type to the click handler. SelectCimelia takes type - 1 as the
            // slot index, so the wheel turns to the pressed slot when the list is in type order
            // starting at 1.
            if (button)
                button->setTag(treasure->get_type());
            // An activated treasure shows its moving figure in place of the button's backgrounds;
            // otherwise the button gets the still picture and the avatar is hidden.
            if (figure) {
                if (button) {
                    button->onClearBackgroundSprite(engine::kControlStateNormal);
                    button->onClearBackgroundSprite(engine::kControlStateHighlighted);
                }
                if (avatar) {
                    // The avatar may still run the endless action of an earlier opening, and a
                    // second one would play on top of it.
                    avatar->stopAllActions();
                    avatar->runAction(engine::RepeatForever::create(engine::Animate::create(figure)));
                    avatar->setVisible(true);
                }
            } else if (normal && pressed) {
                if (button) {
                    button->setBackgroundSpriteForState(normal, engine::kControlStateNormal);
                    button->setBackgroundSpriteForState(pressed, engine::kControlStateHighlighted);
                }
                setShown(avatar, false);
            }
            ++slot;
        }
    }
    // 4. The avatars placed, the first slot pressed.
    updateCimeliaPos();
    // The button is passed as sender because the handler reads the type from its tag; a null
    // button would select type 0, which SelectCimelia turns down.
    onClickButtonCallBack_UIPA01Itemcon(view->slotButton(0), engine::kControlEventTouchUpInside);
}

void UIPlayerAttributeLogic::clearCimelia() {
    UIPlayerAttribute07* view = m_pUIPlayerAttribute07;
    // Reset before the view is tested, so the selection is dropped even when there is no page.
    m_nSelectedCimeliaType = 0;
    if (!view)
        return;
    for (int i = 0; i < UIPlayerAttribute07::kSlots; ++i) {
        if (CCSpriteButton* button = view->slotButton(i))
            button->setHighlighted(false);
        setShown(view->slotAvatar(i), false);
        // The slot loop also clears the value labels, which works because there are six of each. A
        // different kSlots would call for a separate loop here.
        setText(view->valueLabel(i), "0");
    }
    setText(view->m_pUIPA01Txt01.get(), "");
    setText(view->m_pUIPA01Txt02.get(), "0");
    setText(view->m_pUIPA01Txt03.get(), "0");
    for (int k = 0; k < UIPlayerAttribute07::kSkills; ++k) {
        setShown(view->skillIcon(k), false);
        setShown(view->skillName(k), false);
        setText(view->skillLevel(k), "0 %");
    }
}

// Turns the pressed button into a selection by its tag. A sender that is null or not a node gives
// type 0, and SelectCimelia then returns without redrawing.
void UIPlayerAttributeLogic::onClickButtonCallBack_UIPA01Itemcon(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    m_nSelectedCimeliaType = button ? button->getTag() : 0;
    // Stopped before SelectCimelia starts the next one, since both go by kCimeliaAnimationTag and
    // a later stop would end the new animation. When the type is out of range, none plays
    // afterwards.
    if (m_pUIPlayerAttribute07)
        stopCimeliaBoneAnimation(m_pUIPlayerAttribute07->m_pUIPlayerAttribute07Ani01.get());
    SelectCimelia();
}

// Takes types 1 to 6 and works with index type - 1: type 3 turns the wheel to slotNode(2) and
// plays animation 170009.
void UIPlayerAttributeLogic::SelectCimelia() {
    UIPlayerAttribute07* view = m_pUIPlayerAttribute07;
    if (!view || m_nSelectedCimeliaType < 1 || m_nSelectedCimeliaType > UIPlayerAttribute07::kSlots)
        return;
    const int index = m_nSelectedCimeliaType - 1;
    if (m_pRollView && view->slotNode(index))
        m_pRollView->rollViewEvent(view->slotNode(index));
    refreshCimeliaUI();
    runCimeliaBoneAnimation(view->m_pUIPlayerAttribute07Ani01.get(), index);
}

void UIPlayerAttributeLogic::refreshCimeliaUI() {
    UIPlayerAttribute07* view = m_pUIPlayerAttribute07;
    if (!view)
        return;
    // The values panel belongs to the treasure chosen before, so it closes until updateCimeliaAbe
    // opens it again.
    setShown(view->m_pUIPA07Node.get(), false);
    CimeliaItem* treasure = selectedCimelia();
    if (!treasure) {
        setText(view->m_pUIPA01Txt01.get(), kNoTreasureName);
        setText(view->m_pUIPA01Txt02.get(), "0");
        setText(view->m_pUIPA01Txt03.get(), "0");
        for (int k = 0; k < UIPlayerAttribute07::kSkills; ++k) {
            setShown(view->skillIcon(k), false);
            setShown(view->skillName(k), false);
            setText(view->skillLevel(k), "0 %");
        }
        return;
    }
    setText(view->m_pUIPA01Txt01.get(), treasure->get_name());
    setText(view->m_pUIPA01Txt02.get(), number(treasure->get_grade()));
    setText(view->m_pUIPA01Txt03.get(), number(treasure->get_level()));
    DBManager* db = DBManager::getInstance();
    for (int k = 0; k < UIPlayerAttribute07::kSkills; ++k) {
        // kSkills must not go beyond CimeliaItem::SKILL_COUNT, the bound that clickExtraCimelia
        // keeps for the same array.
        const SkillItem& skill = treasure->m_skills[k];
        engine::LabelTTF* level = view->skillLevel(k);
        // A skill id below 1 marks an empty place: icon, name and lock text are hidden and the
        // level reads 0.
        if (skill.get_skillid() < 1) {
            setShown(view->skillIcon(k), false);
            setShown(view->skillName(k), false);
            setText(level, "0");
            setShown(level, true);
            setShown(view->skillLock(k), false);
            continue;
        }
        // Without a database the name stays empty and the icon id 0.
        std::string name;
        int icon = 0;
        if (db)
            db->querySkillUI(skill.get_skillid(), name, icon);
        if (engine::Sprite* sprite = view->skillIcon(k)) {
            Utils::setTexture2DByIconID(sprite, icon);
            sprite->setVisible(true);
        }
        setText(view->skillName(k), name);
        setShown(view->skillName(k), true);
        // A skill level of 0 means locked. At level 3 the label reads 3 with its caption; at level
        // 0 both give way to the lock text, which is built with get_nLevel().
        const bool open = skill.get_slevel() >= 1;
        setShown(level, open);
        setShown(view->skillCaption(k), open);
        setShown(view->skillLock(k), !open);
        if (open)
            setText(level, number(skill.get_slevel()));
        else
            setText(view->skillLock(k), Language::GetText(kSkillLockedText, "%d", skill.get_nLevel()));
    }
    // An id of 1 or more marks an activated treasure. The two buttons below send requests that
    // name the treasure by id, so they are disabled without one.
    const bool activated = treasure->get_id() >= 1;
    setEnabled(view->m_pUIPA07Btn01.get(), activated);
    setEnabled(view->m_pUIPA07Btn09.get(), activated);
    setShown(view->m_puitipsweijihuo.get(), !activated);
    refreshFightCimeliaUI(treasure->get_id());
}

// Chooses among the activate, fight and recall buttons. A treasure without an id can only be
// activated; one with an id shows fight or recall according to get_bstatus().
void UIPlayerAttributeLogic::refreshFightCimeliaUI(int id) {
    UIPlayerAttribute07* view = m_pUIPlayerAttribute07;
    if (!view)
        return;
    // Treasures not activated yet all have id 0: the selected one is meant
    // when it has that id.
    CimeliaItem* treasure = selectedCimelia();
    if (!treasure || treasure->get_id() != id)
        treasure = DataManager::getInstance()->getCimeliaItemByID(id);
    if (!treasure)
        return;
    CCSpriteButton* activate = view->m_pUIPA07getBtn.get();
    if (id <= 0) {
        const PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
        setShown(activate, true);
        // Before activation, get_level() serves as the player level needed: for a treasure of
        // level 30 the button is disabled at 29 and enabled at 30. Without player attributes it
        // stays visible but disabled.
        setEnabled(activate, attributes && attributes->m_nLevel >= treasure->get_level());
        setShown(view->m_pUIPA07Btn02.get(), false);
        setShown(view->m_pUIPA07Btn08.get(), false);
        return;
    }
    // Just one of the two shows: recall while the treasure is fighting, fight while it is not.
    setShown(view->m_pUIPA07Btn02.get(), !treasure->get_bstatus());
    setShown(view->m_pUIPA07Btn08.get(), treasure->get_bstatus());
    setShown(activate, false);
}

// Opens the values panel and fills it for the treasure with this id, which need not be the
// selected one.
void UIPlayerAttributeLogic::updateCimeliaAbe(int id) {
    UIPlayerAttribute07* view = m_pUIPlayerAttribute07;
    if (!view)
        return;
    setShown(view->m_pUIPA07Node.get(), true);
    CimeliaItem* treasure = DataManager::getInstance()->getCimeliaItemByID(id);
    if (!treasure)
        return;
    // The order must match valueLabel, which numbers the labels from attack at 0 to mana at 5.
    const int values[] = {treasure->get_attack(), treasure->get_defence(), treasure->get_baoji(),
                          treasure->get_dodge(),  treasure->get_hp(),      treasure->get_mp()};
    for (int n = 0; n < 6; ++n)
        setText(view->valueLabel(n), number(values[n]));
}

void UIPlayerAttributeLogic::updateCimeliaPos() {
    UIPlayerAttribute07* view = m_pUIPlayerAttribute07;
    if (!view)
        return;
    for (int i = 0; i < UIPlayerAttribute07::kSlots; ++i)
        if (engine::Sprite* avatar = view->slotAvatar(i))
            avatar->setPosition(engine::Point(kAvatarPlaces[i][0], kAvatarPlaces[i][1]));
}

// The picture depends on the slot alone: slot 2 gives 2_1_1.png. The result is null when the sheet
// has no such frame.
engine::Sprite* UIPlayerAttributeLogic::getScale9Sprite(int /*type*/, int slot) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The sheet must be in the cache before a frame can be found by name.
    frames->addSpriteFramesWithFile(kSlotSheet);
    char name[48];
    std::snprintf(name, sizeof name, "%d_%d_%d.png", slot, 1, 1);
    engine::SpriteFrame* frame = frames->spriteFrameByName(name);
    return frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
}

// Grade 14 gives style 1 and grade 15 style 2; an id with no treasure also gives 1. The style
// becomes part of the figure's sheet and frame names.
int UIPlayerAttributeLogic::getCimeliaFlagStyleByIcoID(int id) const {
    const CimeliaItem* treasure = DataManager::getInstance()->getCimeliaItemByID(id);
    return treasure && treasure->get_grade() >= kHighGrade ? 2 : 1;
}

// Builds the figure's frames from its avatar id and style. Figure 12 in style 2 loads
// images/Magic/12_2_1.plist and takes 12-07_0_00_2_00_4_2_0.png to 12-07_0_00_2_00_4_2_3.png. It
// is null for an unknown id.
engine::Animation* UIPlayerAttributeLogic::getCimeliaAnimation(int id) {
    const CimeliaItem* treasure = DataManager::getInstance()->getCimeliaItemByID(id);
    if (!treasure)
        return nullptr;
    const int style = getCimeliaFlagStyleByIcoID(id);
    const int figure = treasure->get_avaid();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    char name[96];
    std::snprintf(name, sizeof name, "images/Magic/%d_%d_%d.plist", figure, style, 1);
    frames->addSpriteFramesWithFile(name);
    engine::Animation* animation = engine::Animation::create();
    if (!animation)
        return nullptr;
    animation->setDelayPerUnit(kFigureFrameTime);
    for (int k = 0; k < kFigureFrames; ++k) {
        std::snprintf(name, sizeof name, "%d-07_0_00_%d_00_%d_%d_%d.png", figure, style, 4, 2, k);
        // A frame that is not found is left out, which makes the loop shorter instead of failing.
        if (engine::SpriteFrame* frame = frames->spriteFrameByName(name))
            animation->addSpriteFrame(frame);
    }
    return animation;
}

void UIPlayerAttributeLogic::runCimeliaBoneAnimation(engine::Node* node, int index) {
    if (node && index >= 0 && index < UIPlayerAttribute07::kSlots)
        AnimationInterface::runBoneAnimation(node, kFirstSelectionAnimation + index, kCimeliaAnimationTag,
                                             true);
}

void UIPlayerAttributeLogic::stopCimeliaBoneAnimation(engine::Node* node) {
    if (node)
        AnimationInterface::stopBoneAnimation(node, kCimeliaAnimationTag);
}

// Announces one of the selected treasure's skills through the kSkillShown event. Empty places are
// ignored, but a locked skill is announced too, as only its id is tested.
void UIPlayerAttributeLogic::clickExtraCimelia(int index) {
    CimeliaItem* treasure = selectedCimelia();
    if (!treasure || index < 0 || index >= CimeliaItem::SKILL_COUNT)
        return;
    const SkillItem& skill = treasure->m_skills[index];
    if (skill.get_skillid() <= 0)
        return;
    Events::EVENTPARAM param;
    param.nParam1[0] = skill.get_skillid();
    param.nParam1[1] = skill.get_odds();
    // Listeners find the skill id and odds in nParam1 and the treasure in pParam[2]. The parameter
    // block is a local, so its address must not be kept after this method returns.
    param.pParam[2] = treasure;
    Events::EventInterface::ExecuteCallbackEvent(kSkillShown, &param);
}

// The skill buttons are numbered from 01 and the skills from 0, so each handler passes its number
// less one.
void UIPlayerAttributeLogic::onClickButtonCallBack_UIPA01SkillIconBtn01(engine::Ref*, engine::ControlEvent) {
    clickExtraCimelia(0);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIPA01SkillIconBtn02(engine::Ref*, engine::ControlEvent) {
    clickExtraCimelia(1);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIPA01SkillIconBtn03(engine::Ref*, engine::ControlEvent) {
    clickExtraCimelia(2);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIPA07Btn01(engine::Ref*, engine::ControlEvent) {
    if (CimeliaItem* treasure = selectedCimelia())
        sendFor<Packets::CGCimeliaUpgradeInfoReq>(treasure->get_id());
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIPA07Btn09(engine::Ref*, engine::ControlEvent) {
    if (CimeliaItem* treasure = selectedCimelia())
        sendFor<Packets::CGCimeliaInfoReq>(treasure->get_id());
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIPA07getBtn(engine::Ref*, engine::ControlEvent) {
    CimeliaItem* treasure = selectedCimelia();
    if (!treasure)
        return;
    Packets::CGCimeliaActReq packet;
    // The request names the model, because treasures not yet activated share id 0 and the id could
    // not tell them apart.
    packet.m_nModelID = treasure->get_modelid();
    SocketOutputStream::SendPacket(&packet);
}

// A real press only sends the request and leaves the page as it is. A null sender, as passed by
// onCimeliaFight, first sets the buttons as the refresh would for a fighting treasure, then sends
// the same request.
void UIPlayerAttributeLogic::onClickButtonCallBack_UIPA07Btn02(engine::Ref* sender, engine::ControlEvent) {
    CimeliaItem* treasure = selectedCimelia();
    if (!treasure)
        return;
    // The guide's form (no sender) shows the treasure as fighting at once.
    if (!sender && m_pUIPlayerAttribute07) {
        UIPlayerAttribute07* view = m_pUIPlayerAttribute07;
        setEnabled(view->m_pUIPA07Btn01.get(), true);
        setEnabled(view->m_pUIPA07Btn09.get(), true);
        setShown(view->m_puitipsweijihuo.get(), false);
        setShown(view->m_pUIPA07Btn02.get(), false);
        setShown(view->m_pUIPA07Btn08.get(), true);
        setShown(view->m_pUIPA07getBtn.get(), false);
    }
    Packets::CGCimeliaFightReq packet;
    packet.m_nCimeliaID = treasure->get_id();
    packet.m_nFight = kFight;
    SocketOutputStream::SendPacket(&packet);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIPA07Btn08(engine::Ref*, engine::ControlEvent) {
    CimeliaItem* treasure = selectedCimelia();
    if (!treasure)
        return;
    Packets::CGCimeliaFightReq packet;
    packet.m_nCimeliaID = treasure->get_id();
    // Recall is the fight message with 0 in m_nFight instead of 1.
    packet.m_nFight = kRecall;
    SocketOutputStream::SendPacket(&packet);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIPA07Btn10(engine::Ref*, engine::ControlEvent) {
    if (m_pUIPlayerAttribute07)
        setShown(m_pUIPlayerAttribute07->m_pUIPA07Node.get(), false);
}

// The three event handlers select the first type directly and call the button's handler without a
// sender. SelectCimelia is not run, so the wheel does not turn and the details are not redrawn.
void UIPlayerAttributeLogic::onCimeliaActivate(Events::EventInfo&) {
    m_nSelectedCimeliaType = kFirstType;
    onClickButtonCallBack_UIPA07getBtn(nullptr, 0);
}

void UIPlayerAttributeLogic::onCimeliaFight(Events::EventInfo&) {
    m_nSelectedCimeliaType = kFirstType;
    // The null sender matters here: it makes the handler show the treasure as fighting before the
    // request goes out.
    onClickButtonCallBack_UIPA07Btn02(nullptr, 0);
}

void UIPlayerAttributeLogic::onCimeliaRecall(Events::EventInfo&) {
    m_nSelectedCimeliaType = kFirstType;
    onClickButtonCallBack_UIPA07Btn08(nullptr, 0);
}
