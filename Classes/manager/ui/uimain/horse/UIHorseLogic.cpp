/*
 * Drives the mount window: shows the carried mount, previews its neighbouring stages and turns
 * clicks into requests. A window enters through setUI, which builds the popups once; refresh then
 * resets the view and ends in setHorsePage, which draws the figure, labels and slots. A click on a
 * slot stores its index in m_nSelectedSlot and opens a small popup, whose buttons read that index
 * later. The carried mount is looked up anew for each action, so a mount that has gone meanwhile
 * is noticed. removeUI drops the window and its popups, and methods that can run afterwards check
 * for null.
 */
#include "manager/ui/uimain/horse/UIHorseLogic.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "Packets/Item/CGItemMove.h"
#include "Packets/horse/HorseRequests.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/custom/ui/CheckImages.h"
#include "common/custom/ui/CustomTime.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/GoodsItem.h"
#include "data/horse/HorseData.h"
#include "data/horse/HorseDataItem.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/effect/ParticleManager.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/Beast.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/horse/HorseLogicSupport.h"

using namespace horse_logic;

namespace {

// The container key that carriedHorse passes, cast to GoodsType, to find the carried mount.
constexpr int kCarried = 2;
constexpr float kPopupShift = 50.0f;
constexpr float kFigureY = -25.0f;
constexpr float kEffectDrop = -60.0f;
constexpr int kStandState = 4;
constexpr int kFigureDirection = 2;
// The position in this list is the index showHint takes: index 0 is UIHorseHint1 and index 5 is
// UIHorseHint6, the release confirmation.
constexpr const char* kHintLayouts[UIHorseLogic::kHintCount] = {
    "20130603/Files/Horse/UIHorseHint1.ccbi", "20130603/Files/Horse/UIHorseHint2.ccbi",
    "20130603/Files/Horse/UIHorseHint3.ccbi", "20130603/Files/Horse/UIHorseHint4.ccbi",
    "20130603/Files/Horse/UIHorseHint5.ccbi", "20130603/Files/Horse/UIHorseHint6.ccbi",
};
// The attribute label showing attribute value 1, 2, ... 7.
constexpr int kAttributeLabelOf[7] = {3, 7, 4, 1, 5, 2, 6};
// The states that setSlotPicture gives the same frame, so a slot looks alike when normal, pressed
// or disabled.
constexpr const engine::ControlState kSlotStates[] = {
    engine::kControlStateHighlighted, engine::kControlStateNormal, engine::kControlStateDisabled};

// May be null, so callers check it before reading the player's id or riding state.
NetPlayerData* ownRecord() {
    return DataManager::getInstance()->m_pNetPlayerData.get();
}

// Null when there is no fight manager or when its current player is not a MyPlayer.
MyPlayer* ownFigure() {
    FightManager* fight = FightManager::getExistingInstance();
    return fight ? dynamic_cast<MyPlayer*>(fight->getCurrentPlayer()) : nullptr;
}

} // namespace

// Returns the controller with the reference from its creation, not autoreleased, so the caller has
// to release it. A failed init releases it here and gives null.
UIHorseLogic* UIHorseLogic::createLogic() {
    auto* logic = new UIHorseLogic();
    if (!logic->init()) {
        logic->release();
        return nullptr;
    }
    return logic;
}

UIHorseLogic::UIHorseLogic() = default;

UIHorseLogic::~UIHorseLogic() {
    // Both kinds of callback are removed by object, so no event can call into a destroyed
    // controller.
    Events::EventInterface::DelCallbackEventByObject(this);
    Events::EventInterface::DelCallbackEventByObject_Packet(this);
    // The dictionary may be missing when init failed.
    if (m_pEquipFrames)
        m_pEquipFrames->removeAllObjects();
}

bool UIHorseLogic::init() {
    m_pEquipFrames = engine::IntDictionary::create();
    m_pCountdownLabel = CustomTime::create(0, "Arial", 24, TimeUIType_Default);
    if (!m_pEquipFrames || !m_pCountdownLabel)
        return false;
    // Anchored at the left edge and half height, so the label grows to the right as its text gets
    // longer.
    m_pCountdownLabel->setAnchorPoint(engine::Point(0, 0.5f));
    registerStrengthenEvents();
    return true;
}

HorseDataItem* UIHorseLogic::carriedHorse() {
    HorseData* data = DataManager::getInstance()->getHorseData();
    // Either the mount data or the container may be missing; both cases, like an empty container,
    // mean that no mount is carried.
    engine::IntDictionary* carried = data ? data->getHorseData(static_cast<GoodsType>(kCarried)) : nullptr;
    if (!carried || carried->count() == 0)
        return nullptr;
    // Only the first key is used, so one mount is shown even if the container holds more. An entry
    // of another type gives null.
    return dynamic_cast<HorseDataItem*>(carried->objectForKey(carried->allKeys().front()));
}

void UIHorseLogic::setUI(UIHorse* window) {
    // Stored before initUI, which reads the window from this field without checking it.
    m_pUIHorse = window;
    if (window)
        initUI();
}

void UIHorseLogic::initUI() {
    // The guard catches an exception and reports it, so a failure leaves the later steps of the
    // body undone but does not reach the caller. A return inside such a body leaves only the body.
    guarded("initUI", [this] {
        UIHorse* window = m_pUIHorse.get();
        engine::Node* avatar = window->m_pScrollHorseInfoAvatar1.get();
        m_pUpgradeEffect = ParticleManager::getInstance()->getParticle(kUpgradeEffect);
        if (m_pUpgradeEffect && avatar && avatar->getParent()) {
            // Detached first, since a node can have only one parent and the effect may still hang
            // in an earlier window.
            m_pUpgradeEffect->removeFromParent();
            m_pUpgradeEffect->setPosition(avatar->getPosition() + engine::Point(0, kEffectDrop));
            // Added beside the avatar, not under it: setHorsePage removes the avatar's children on
            // each page change and would take the effect with them. An avatar at (100, 200) puts
            // the effect at (100, 140).
            avatar->getParent()->addChild(m_pUpgradeEffect.get());
            m_pUpgradeEffect->setVisible(false);
        }
        if (window->m_pHorsePopup1) {
            window->m_pHorsePopup1->setLogic(this);
            window->m_pHorsePopup1->setVisible(false);
        }
        if (window->m_pHorsePopup2) {
            window->m_pHorsePopup2->setLogic(this);
            window->m_pHorsePopup2->setVisible(false);
        }
        if (window->m_pHorseStrength) {
            window->m_pHorseStrength->setLogic(this);
            window->m_pHorseStrength->setVisible(false);
        }
        registerStrengthenEvents();
        hideOrShowStopBtn(false);

        // The child is added before it is centred, because centring needs its parent, and shifted
        // afterwards, because centring sets the position anew. The popup starts hidden.
        auto place = [window](UIBaseLayer* child) {
            window->addChild(child);
            child->centerToParentWindow();
            child->setPosition(child->getPosition() + engine::Point(kPopupShift, 0));
            child->setVisible(false);
        };
        for (int i = 0; i < kHintCount; ++i) {
            engine::Node* node = CCBLoader::GetMe()->GetNode(kHintLayouts[i], this);
            auto* hint = dynamic_cast<UIBaseLayer*>(node);
            // Stored even when null, so a popup that fails to load doesn't leave an older one
            // behind; showHint then does nothing for that index.
            m_pHints[i] = hint;
            if (!hint) {
                engine::log("mount popup %s did not load", kHintLayouts[i]);
                continue;
            }
            place(hint);
            // Every confirmation popup forwards to this controller.
            if (auto* h = dynamic_cast<UIHorseHint1*>(hint))
                h->setLogic(this);
            else if (auto* h2 = dynamic_cast<UIHorseHint2*>(hint))
                h2->setLogic(this);
            else if (auto* h3 = dynamic_cast<UIHorseHint3*>(hint))
                h3->setLogic(this);
            else if (auto* h4 = dynamic_cast<UIHorseHint4*>(hint))
                h4->setLogic(this);
            else if (auto* h5 = dynamic_cast<UIHorseHint5*>(hint))
                h5->setLogic(this);
            else if (auto* h6 = dynamic_cast<UIHorseHint6*>(hint))
                h6->setLogic(this);
        }
        m_pInfoSkill =
            dynamic_cast<UIInfoSkill*>(CCBLoader::GetMe()->GetNode(UIInfoSkill::kLayoutPath, this));
        // Cleared first, so that the content of a former skill window is not used if the new one
        // fails to load.
        m_pScrollInfoSkill = nullptr;
        if (m_pInfoSkill) {
            place(m_pInfoSkill.get());
            m_pInfoSkill->setLogic(this);
            // The labels and icon of the skill window sit in the scroll view's container, so
            // sendLookSkill needs that container and not just the window.
            if (CustomScrollView* scroll = m_pInfoSkill->m_pScrollInfoSkill.get())
                m_pScrollInfoSkill = dynamic_cast<UIScrollInfoSkill*>(scroll->getContainer());
        }
        // Frames from an earlier window are dropped before new ones take the same keys.
        m_pEquipFrames->removeAllObjects();
        for (int slot = 0; slot < UIHorse::kEquipSlots; ++slot) {
            EffectEquipColor* frame = EffectEquipColor::createEffectEquipColor();
            engine::ControlButton* button = window->m_pHorseAttributeIcon[slot].get();
            if (!frame)
                continue;
            // Keys run from 1 to 4 for slots 0 to 3; setHorsePage uses the same shift. The frame
            // is stored even when its button is missing, so setting its colour still works.
            m_pEquipFrames->setObject(frame, slot + 1);
            if (button) {
                const engine::Size& size = button->getContentSize();
                // The middle of the button in its own coordinates: a button of 80 by 60 puts the
                // frame at (40, 30).
                frame->setPosition(engine::Point(size.width / 2, size.height / 2));
                button->addChild(frame);
            }
        }
    });
}

void UIHorseLogic::refresh(bool reset) {
    guarded("refresh", [this, reset] {
        // Reset even when no window is set, since it comes before the check.
        m_nNextStep = -1;
        UIHorse* window = m_pUIHorse.get();
        if (!window)
            return;
        if (window->m_pHorseInfoLayer) {
            window->m_pHorseInfoLayer->setVisible(true);
            window->m_pHorseInfoLayer->setScale(1);
        }
        // With reset the next page drawn asks for the mount's details again and a waiting upgrade
        // effect is dropped. Without it the details already in the record are shown.
        if (reset) {
            m_bDetailNeeded = true;
            m_bEffectPending = false;
            hideOrShowStopBtn(false);
        }
        // Must be 0 before refreshHorseFold, as setHorsePage measures the direction of a step from
        // this page.
        m_nShownPage = 0;
        if (m_pUpgradeEffect)
            m_pUpgradeEffect->setVisible(false);
        if (window->m_pHorseStrength)
            window->m_pHorseStrength->setVisible(false);
        for (int i = 0; i < kHintCount; ++i)
            showHint(i, false);
        showLayer(m_pInfoSkill.get(), false);
        // Whether strengthening may be opened is read again on each refresh.
        if (CCSpriteButton* strengthen = window->m_pHorseInfoBtn[1].get())
            strengthen->setEnabled(DataManager::getInstance()->isOpenHorseFree());
        // Scale 0 keeps the third button out of sight without touching its visible flag.
        setScale(window->m_pHorseInfoBtn[2].get(), 0);
        // Comes last because it draws page 0 from the flags and page number set above.
        refreshHorseFold();
    });
}

void UIHorseLogic::refreshHorseFold() {
    const NetPlayerData* own = ownRecord();
    // While the player rides, the mount and model are put on the figure again, ids before the
    // riding state. The page is drawn whether or not a figure exists.
    if (own && own->m_bOnHorse)
        if (MyPlayer* figure = ownFigure()) {
            figure->setHorseIdAndModleId(own->m_nHorseID, own->m_nHorseModelID);
            figure->setOnHorse(3, 3, true, own->m_nHorseModelID, true);
        }
    setHorsePage(0);
}

int UIHorseLogic::getHorseModeID(int base, int page) const {
    // Page 0 stands for the base itself, and the page already shown needs no step.
    if (page == 0 || page == m_nShownPage)
        return base;
    DBManager* db = DBManager::getInstance();
    // Goes one stage only, whatever the distance: from page 1, both page 2 and page 4 give the
    // stage after base. The arrow buttons keep to this by moving one page at a time.
    return page > m_nShownPage ? db->queryHorseNext(base) : db->queryHorseBefor(base);
}

void UIHorseLogic::setHorsePage(int page) {
    guarded("setHorsePage", [this, page] {
        UIHorse* window = m_pUIHorse.get();
        if (!window)
            return;
        engine::Sprite* avatar = window->m_pScrollHorseInfoAvatar1.get();
        engine::ControlButton* activate = window->m_pScrollHorseInfoBtn1.get();
        HorseDataItem* horse = carriedHorse();
        if (!horse) {
            HorseData* data = DataManager::getInstance()->getHorseData();
            // Without a mount the page is compared with the number of places. With one place, page
            // 0 shows the default picture and page 1 the activation button; with none, page 0
            // already shows the button.
            const int capacity = data ? data->getPackageMaxNumber() : 0;
            if (avatar)
                avatar->removeAllChildren();
            if (page >= capacity) {
                setScale(activate, 1);
            } else {
                if (avatar) {
                    engine::Sprite* picture = engine::Sprite::create(kDefaultHorsePicture);
                    if (picture) {
                        picture->setPosition(engine::Point(avatar->getContentSize().width / 2, kFigureY));
                        avatar->addChild(picture);
                    }
                }
                setScale(activate, 0);
            }
            // This branch leaves m_nShownPage alone, so the arrows go on counting from the same
            // page.
            setNothingHorseItem();
            return;
        }
        // Page 0 starts again from the mount's real model, as does the first page drawn; other
        // pages step on from the model last shown. Moving from page 0 to 1 and on to 2 thus asks
        // for the next stage twice, each time from the previous result.
        const int base = (page == 0 || m_nShownModel == 0) ? horse->m_nModelID : m_nShownModel;
        const int target = getHorseModeID(base, page);
        // No stage in that direction: the return comes before any field changes, so page, model
        // and figure stay as they were.
        if (target <= 0)
            return;
        m_nShownModel = target;
        m_nShownPage = page;
        // Pages above 0 are stages beyond the mount's present one, so the icon marks them; page 0
        // and earlier stages go without it.
        if (window->m_pHorseUnlockIcon)
            window->m_pHorseUnlockIcon->setVisible(page > 0);

        DBManager* db = DBManager::getInstance();
        if (avatar) {
            // Clears the previous figure or default picture, which would otherwise stay underneath
            // the new one.
            avatar->removeAllChildren();
            addFigure(avatar, target, engine::Point(avatar->getContentSize().width / 2, kFigureY));
        }
        setScale(activate, 0);
        // Written into the mount's own record, so the record carries the name of the stage last
        // shown, not necessarily the present one.
        horse->m_strDetailName = db->queryHorseName(target);
        setHorseStatus();

        if (m_bDetailNeeded) {
            // Cleared before the request, so one reset leads to one request however many pages are
            // turned. Question marks stand in the labels until a later call fills them.
            m_bDetailNeeded = false;
            const NetPlayerData* own = ownRecord();
            sendHorseData(own ? own->m_nPlayerID : 0, horse->m_nHorseID);
            setNothingHorseItem();
            return;
        }

        setText(window->m_pHorseNameLabel.get(), horse->m_strDetailName);
        setNumber(window->m_pHorseInfoLabel[0].get(), horse->m_nDetailLevel);
        setText(window->m_pHorseInfoLabel[1].get(), Utils::getXueMaiName(horse->m_nBloodline));
        setNumber(window->m_pHorseInfoLabel[2].get(), horse->m_nDetailValue10);

        // The four frames go back to colour 1 first, so a slot that is no longer in use doesn't
        // keep its former colour.
        for (int key = 1; key <= UIHorse::kEquipSlots; ++key)
            if (auto* frame = m_pEquipFrames->objectForKeyAs<EffectEquipColor>(key))
                frame->setEquipColor(1);
        const int equips = horse->getEquipSlots();
        for (int slot = 0; slot < UIHorse::kEquipSlots; ++slot) {
            int icon = 0;
            if (slot < equips) {
                icon = db->queryGoodBigIcon(horse->m_nEquipID[slot]);
                if (auto* frame = m_pEquipFrames->objectForKeyAs<EffectEquipColor>(slot + 1))
                    frame->setEquipColor(horse->m_nEquipBytes[1][slot]);
            }
            // A slot beyond the mount's equipment count gets -1, which means the empty picture.
            setSlotPicture(window->m_pHorseAttributeIcon[slot].get(), slot < equips ? icon : -1);
        }
        // The labels are not in the order of the values: value 0 goes to label 3, which is element
        // 2, and value 1 to label 7, element 6.
        for (int value = 0; value < 7; ++value)
            setNumber(window->m_pHorseAttributeLabel[kAttributeLabelOf[value] - 1].get(),
                      horse->m_nAttribute[value]);
        // Limited to SKILL_MAX, so a larger count can't read past the stored skill ids.
        const int skills = std::min(horse->m_nSkillCount, HorseDataItem::SKILL_MAX);
        for (int slot = 0; slot < UIHorse::kSkillSlots; ++slot) {
            // Starts at -1, so a skill whose icon the query leaves unset shows the empty picture.
            int icon = -1;
            if (slot < skills)
                db->querySkillIcon(horse->m_nSkillID[slot], icon);
            setSlotPicture(window->m_pHorseAttributeIcon[UIHorse::kEquipSlots + slot].get(),
                           slot < skills ? icon : -1);
        }
    });
}

void UIHorseLogic::addFigure(engine::Node* avatar, int model, const engine::Point& at) {
    // A missing avatar creates no figure, so nothing is left without a parent.
    Beast* figure = avatar ? Beast::createBeast(false) : nullptr;
    if (!figure)
        return;
    figure->setIsShow(true);
    figure->setVisible(true);
    // Stays 0 when the query doesn't fill it in.
    int avatarId = 0;
    DBManager::getInstance()->queryHorseAvatarID(model, &avatarId);
    figure->initAction(1, avatarId, 0, 0, true);
    figure->setAction(true, kStandState, kFigureDirection, false);
    figure->setPosition(at);
    avatar->addChild(figure);
}

void UIHorseLogic::setSlotPicture(engine::ControlButton* button, int iconId) {
    if (!button)
        return;
    // A negative id skips loading; 0 is still tried as a real icon. A picture that doesn't load
    // falls back to the empty slot frame as well.
    engine::SpriteFrame* frame = iconId >= 0 ? pictureFrame(iconFile(iconId)) : nullptr;
    if (!frame)
        frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kEmptySlotFrame);
    // Not even the empty frame is available, so the button keeps its present picture and the
    // failure is logged.
    if (!frame) {
        engine::errorLog("%s function:%s line:%d", kSource, "setSlotPicture", __LINE__);
        return;
    }
    for (engine::ControlState state : kSlotStates)
        button->setBackgroundSpriteFrameForState(frame, state);
}

void UIHorseLogic::setHorseStatus() {
    const HorseDataItem* horse = carriedHorse();
    if (!m_pUIHorse || !horse)
        return;
    if (CCSpriteButton* ride = m_pUIHorse->m_pHorseInfoBtn[0].get()) {
        const NetPlayerData* own = ownRecord();
        // An unknown player record counts as not riding.
        const bool riding = own && own->m_bOnHorse;
        ride->setTitleForState(Language::GetText(riding ? kTextRiding : kTextNotRiding),
                               engine::kControlStateNormal);
    }
}

void UIHorseLogic::setNothingHorseItem() {
    UIHorse* window = m_pUIHorse.get();
    if (!window)
        return;
    setText(window->m_pHorseNameLabel.get(), "?");
    for (auto& label : window->m_pHorseInfoLabel)
        setText(label.get(), "?");
    for (auto& label : window->m_pHorseAttributeLabel)
        setText(label.get(), "?");
    // Covers equipment and skill slots alike, since they share one array.
    for (auto& button : window->m_pHorseAttributeIcon)
        setSlotPicture(button.get(), -1);
}

void UIHorseLogic::showEffectShenJie() {
    // Plays once for each time the flag was set: the flag is cleared before the effect is shown
    // and restarted. Without an effect the flag stays set.
    if (!m_pUpgradeEffect || !m_bEffectPending)
        return;
    m_bEffectPending = false;
    m_pUpgradeEffect->setVisible(true);
    Utils::resetParticleSystem(m_pUpgradeEffect.get());
}

void UIHorseLogic::cleanUI() {
    m_bSecondItemFlag = false;
    m_bAdvanceAutoBuy = false;
    m_bLevelAutoBuy = false;
    m_bAdvanceAutomatic = false;
    m_bLevelAutomatic = false;
    // True means not ticked, so the choice begins in step with the cleared m_bSecondItemFlag.
    m_bSecondItemBox = true;
    m_bEffectPending = false;
    m_nSelectedSlot = 0;
    m_nNextStep = -1;
}

void UIHorseLogic::removeUI() {
    guarded("removeUI", [this] {
        if (m_pUIHorse) {
            // Hidden and taken off the screen while the field still holds the window; the field is
            // emptied only afterwards.
            m_pUIHorse->setIsClickAndVisible(false, true);
            m_pUIHorse->removeMe();
        }
        m_pUIHorse = nullptr;
        m_pUpgradeEffect = nullptr;
        // The dialog's data is cleared before the reference goes, since it can't be reached from
        // here later.
        if (m_pStopDialog)
            m_pStopDialog->clearData();
        m_pStopDialog = nullptr;
        for (auto& hint : m_pHints)
            hint = nullptr;
        // With these fields null, a late click or reply finds nothing to show instead of using a
        // closed window's popups.
        m_pInfoSkill = nullptr;
        m_pScrollInfoSkill = nullptr;
    });
}

// ---- Requests ----

void UIHorseLogic::sendHorseData(int playerId, int horseId) {
    Packets::CGHorse request;
    request.m_nPlayerID = playerId;
    request.m_nHorseID = horseId;
    SocketOutputStream::SendPacket(&request);
}

void UIHorseLogic::sendActivate() {
    Packets::CGAddHorseField request;
    request.m_nKind = 1;
    SocketOutputStream::SendPacket(&request);
}

void UIHorseLogic::sendMoveEquip() {
    const HorseDataItem* horse = carriedHorse();
    // The slot was chosen earlier and the mount may have changed since, so it is checked again
    // against the present equipment count.
    if (!horse || m_nSelectedSlot < 0 || m_nSelectedSlot >= horse->getEquipSlots())
        return;
    engine::RefPtr<GoodsItem> goods(GoodsItem::createGoods());
    // The item's own position is needed for the request, so an item the database doesn't know is
    // not sent.
    if (!goods || !DBManager::getInstance()->queryGood(horse->m_nEquipID[m_nSelectedSlot], goods.get()))
        return;
    Packets::CGItemMove request;
    request.m_nCell = static_cast<int16_t>(goods->f_position);
    // The mount's id goes in as the source value, next to the item's position as the source cell.
    request.m_nValue = horse->m_nHorseID;
    request.m_nKind = 2;
    request.m_nTargetCell = 0;
    request.m_nTargetValue = 0;
    SocketOutputStream::SendPacket(&request);
}

void UIHorseLogic::sendLookSkill() {
    guarded("sendLookSkill", [this] {
        const HorseDataItem* horse = carriedHorse();
        // The index must lie below both the skill count and the size of the id array, because the
        // count alone may exceed the array.
        if (!horse || !m_pInfoSkill || m_nSelectedSlot < 0 || m_nSelectedSlot >= horse->m_nSkillCount ||
            m_nSelectedSlot >= HorseDataItem::SKILL_MAX)
            return;
        m_pInfoSkill->setIsClickAndVisible(true, true);
        std::string name;
        std::string description;
        int icon = 0;
        DBManager::getInstance()->querySkillMsg(horse->m_nSkillID[m_nSelectedSlot], name, icon, description);
        if (m_pScrollInfoSkill) {
            // A skill the database lacks shows question marks.
            setText(m_pScrollInfoSkill->m_pScrollInfoSkillName.get(), name.empty() ? "?" : name);
            setText(m_pScrollInfoSkill->m_pScrollInfoSkillDescribe.get(),
                    description.empty() ? "?" : description);
            if (engine::SpriteFrame* frame = pictureFrame(iconFile(icon)))
                if (m_pScrollInfoSkill->m_pScrollInfoSkillIcon)
                    m_pScrollInfoSkill->m_pScrollInfoSkillIcon->setDisplayFrame(frame);
        }
        // Back to the top, as the view may still be scrolled down from the skill shown before.
        if (CustomScrollView* scroll = m_pInfoSkill->m_pScrollInfoSkill.get())
            scroll->topContent();
    });
}

// ---- Buttons ----

void UIHorseLogic::onClickButtonCallBack_HorseCloseBtn(engine::Ref*, engine::ControlEvent) {
    removeUI();
}

void UIHorseLogic::onClickButtonCallBack_HorseInfoBtn1(engine::Ref*, engine::ControlEvent) {
    MyPlayer* figure = ownFigure();
    const NetPlayerData* own = ownRecord();
    if (!carriedHorse() || !figure || !m_pUIHorse)
        return;
    CCSpriteButton* ride = m_pUIHorse->m_pHorseInfoBtn[0].get();
    // Read before the call below, so the title is chosen from the state the click started with: a
    // rider gets the not-riding text and the other way round.
    const bool riding = own && own->m_bOnHorse;
    if (riding)
        figure->downHorseToLocal();
    else
        figure->upHorseToLocal();
    if (ride)
        ride->setTitleForState(Language::GetText(riding ? kTextNotRiding : kTextRiding),
                               engine::kControlStateNormal);
}

void UIHorseLogic::onClickButtonCallBack_HorseInfoBtn2(engine::Ref*, engine::ControlEvent) {
    openStrengthen();
}

void UIHorseLogic::onClickButtonCallBack_HorseInfoBtn3(engine::Ref*, engine::ControlEvent) {
    const HorseDataItem* horse = carriedHorse();
    if (!horse)
        return;
    const NetPlayerData* own = ownRecord();
    // A mount being ridden can't be released; the player gets a message instead of the
    // confirmation popup.
    if (own && own->m_bOnHorse) {
        UIShowMsg msg(kTextReleaseRidden);
        msg.m_nShowType = 5;
        msg << UIShowMsg::SHOWMSG;
        return;
    }
    showHint(5, true);
}

void UIHorseLogic::onClickButtonCallBack_HorseInfoDirectBtn1(engine::Ref*, engine::ControlEvent) {
    // May go below 0: from page 0 this asks for page -1, the stage before the present one, and
    // setHorsePage ignores it if there is none.
    setHorsePage(m_nShownPage - 1);
}

void UIHorseLogic::onClickButtonCallBack_HorseInfoDirectBtn2(engine::Ref*, engine::ControlEvent) {
    setHorsePage(m_nShownPage + 1);
}

void UIHorseLogic::activateSlot() {
    sendActivate();
}

void UIHorseLogic::onClickButtonCallBack_ScrollHorseInfoBtn1(engine::Ref*, engine::ControlEvent) {
    activateSlot();
}
void UIHorseLogic::onClickButtonCallBack_ScrollHorseInfoBtn2(engine::Ref*, engine::ControlEvent) {
    activateSlot();
}
void UIHorseLogic::onClickButtonCallBack_ScrollHorseInfoBtn3(engine::Ref*, engine::ControlEvent) {
    activateSlot();
}
void UIHorseLogic::onClickButtonCallBack_ScrollHorseInfoBtn4(engine::Ref*, engine::ControlEvent) {
    activateSlot();
}
void UIHorseLogic::onClickButtonCallBack_ScrollHorseInfoBtn5(engine::Ref*, engine::ControlEvent) {
    activateSlot();
}

void UIHorseLogic::selectEquipSlot(int slot) {
    // Stored before the checks and shared with the skill slots, so it may name a slot that doesn't
    // exist. That is why the popup actions check its range again.
    m_nSelectedSlot = slot;
    const HorseDataItem* horse = carriedHorse();
    if (!m_pUIHorse || !horse || slot >= horse->getEquipSlots())
        return;
    UIHorsePopup1* popup = m_pUIHorse->m_pHorsePopup1.get();
    engine::ControlButton* button = m_pUIHorse->m_pHorseAttributeIcon[slot].get();
    if (popup && button) {
        popup->setPosition(button->getPosition());
        popup->setIsClickAndVisible(true, true);
    }
    // Only one of the two slot popups stays open, so the shared index can't be read as the wrong
    // kind of slot.
    showLayer(m_pUIHorse->m_pHorsePopup2.get(), false);
}

void UIHorseLogic::selectSkillSlot(int slot) {
    m_nSelectedSlot = slot;
    const HorseDataItem* horse = carriedHorse();
    if (!m_pUIHorse || !horse || slot >= std::min(horse->m_nSkillCount, HorseDataItem::SKILL_MAX))
        return;
    UIHorsePopup2* popup = m_pUIHorse->m_pHorsePopup2.get();
    engine::ControlButton* button = m_pUIHorse->m_pHorseAttributeIcon[UIHorse::kEquipSlots + slot].get();
    if (popup && button) {
        const engine::Size& size = popup->getContentSize();
        // Moved by the popup's whole size: a button at (400, 300) and a popup of 120 by 80 give
        // (280, 220).
        popup->setPosition(button->getPosition() - engine::Point(size.width, size.height));
        popup->setIsClickAndVisible(true, true);
    }
    showLayer(m_pUIHorse->m_pHorsePopup1.get(), false);
}

#define HORSE_EQUIP_SLOT(N)                                                                                  \
    void UIHorseLogic::onClickButtonCallBack_HorseAttributeIcon##N(engine::Ref*, engine::ControlEvent) {     \
        selectEquipSlot(N - 1);                                                                              \
    }
// Icons 5 to 12 become skill slots 0 to 7, so icon 5 selects slot 0; equipment icons only drop the
// count from 1, so icon 3 selects slot 2.
#define HORSE_SKILL_SLOT(N)                                                                                  \
    void UIHorseLogic::onClickButtonCallBack_HorseAttributeIcon##N(engine::Ref*, engine::ControlEvent) {     \
        selectSkillSlot(N - 5);                                                                              \
    }
HORSE_EQUIP_SLOT(1)
HORSE_EQUIP_SLOT(2)
HORSE_EQUIP_SLOT(3)
HORSE_EQUIP_SLOT(4)
HORSE_SKILL_SLOT(5)
HORSE_SKILL_SLOT(6)
HORSE_SKILL_SLOT(7)
HORSE_SKILL_SLOT(8)
HORSE_SKILL_SLOT(9)
HORSE_SKILL_SLOT(10)
HORSE_SKILL_SLOT(11)
HORSE_SKILL_SLOT(12)
#undef HORSE_EQUIP_SLOT
#undef HORSE_SKILL_SLOT

void UIHorseLogic::onClickButtonCallBack_HorsePopup1Btn1(engine::Ref*, engine::ControlEvent) {
    if (!m_pUIHorse)
        return;
    // Closed before the checks, so the popup goes away even when there is no item to look at.
    showLayer(m_pUIHorse->m_pHorsePopup1.get(), false);
    const HorseDataItem* horse = carriedHorse();
    if (!horse || m_nSelectedSlot < 0 || m_nSelectedSlot >= horse->getEquipSlots())
        return;
    const int item = horse->m_nEquipID[m_nSelectedSlot];
    engine::RefPtr<GoodsItem> goods(GoodsItem::createGoods());
    const bool known = goods && DBManager::getInstance()->queryGood(item, goods.get());
    const NetPlayerData* own = ownRecord();
    Events::EVENTPARAM param;
    param.nParam1[0] = own ? own->m_nPlayerID : 0;
    param.nParam1[1] = item;
    // An item the database doesn't know is still passed on, with position 0.
    param.nParam1[2] = known ? goods->f_position : 0;
    param.nParam1[3] = horse->m_nHorseID;
    param.pParam[4] = m_pUIHorse.get();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_LOOKEQUIP, &param);
}

void UIHorseLogic::onClickButtonCallBack_HorsePopup1Btn2(engine::Ref*, engine::ControlEvent) {
    if (m_pUIHorse)
        showLayer(m_pUIHorse->m_pHorsePopup1.get(), false);
    // Uses the slot stored when the popup was opened; hiding the popup doesn't change it.
    sendMoveEquip();
}

void UIHorseLogic::onClickButtonCallBack_HorsePopup1Btn3(engine::Ref*, engine::ControlEvent) {
    if (m_pUIHorse)
        showLayer(m_pUIHorse->m_pHorsePopup1.get(), false);
}

void UIHorseLogic::onClickButtonCallBack_HorsePopup2Btn1(engine::Ref*, engine::ControlEvent) {
    if (m_pUIHorse)
        showLayer(m_pUIHorse->m_pHorsePopup2.get(), false);
    sendLookSkill();
}

void UIHorseLogic::onClickButtonCallBack_HorsePopup2Btn2(engine::Ref*, engine::ControlEvent) {
    if (m_pUIHorse)
        showLayer(m_pUIHorse->m_pHorsePopup2.get(), false);
}

void UIHorseLogic::showHint(int index, bool show) {
    // An index outside the list is ignored, and so is a popup that didn't load.
    if (index >= 0 && index < kHintCount)
        showLayer(m_pHints[index].get(), show);
}

void UIHorseLogic::onClickButtonCallBack_HorseHint1CloseBtn(engine::Ref*, engine::ControlEvent) {
    showHint(0, false);
}
void UIHorseLogic::onClickButtonCallBack_HorseHint2CloseBtn(engine::Ref*, engine::ControlEvent) {
    showHint(1, false);
}
// The box shows its set icon while the flag is clear.
void UIHorseLogic::onClickButtonCallBack_HorseHint2Btn2(engine::Ref* sender, engine::ControlEvent) {
    // Starting from the true set in cleanUI, the first click makes it false and the box shows as
    // ticked; the second click undoes this.
    m_bSecondItemBox = !m_bSecondItemBox;
    setCheckImages(dynamic_cast<CCSpriteButton*>(sender), !m_bSecondItemBox);
}
void UIHorseLogic::onClickButtonCallBack_HorseHint3CloseBtn(engine::Ref*, engine::ControlEvent) {
    showHint(2, false);
}
void UIHorseLogic::onClickButtonCallBack_HorseHint4CloseBtn(engine::Ref*, engine::ControlEvent) {
    showHint(3, false);
}
void UIHorseLogic::onClickButtonCallBack_HorseHint5CloseBtn(engine::Ref*, engine::ControlEvent) {
    showHint(4, false);
}

void UIHorseLogic::onClickButtonCallBack_HorseFreeConfirmBtn(engine::Ref*, engine::ControlEvent) {
    showHint(5, false);
    const HorseDataItem* horse = carriedHorse();
    if (!horse)
        return;
    const NetPlayerData* own = ownRecord();
    // Checked again, because the player may have mounted after the popup was opened.
    if (own && own->m_bOnHorse)
        return;
    Packets::CGHorseFree request;
    request.m_nHorseID = horse->m_nHorseID;
    SocketOutputStream::SendPacket(&request);
}

void UIHorseLogic::onClickButtonCallBack_HorseFreeCloseBtn(engine::Ref*, engine::ControlEvent) {
    showHint(5, false);
}

void UIHorseLogic::onClickButtonCallBack_SkillInfoCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pInfoSkill)
        m_pInfoSkill->setIsClickAndVisible(false, true);
}
