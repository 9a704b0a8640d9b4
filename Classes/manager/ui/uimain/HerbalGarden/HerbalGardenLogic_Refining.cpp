// The garden controller's refining: the alchemy furnace with its kinds,
// recipes, materials and count, the refining pharmacist panel with its
// levels and pills, and the level-up popup that feeds pills.
#include <algorithm>
#include <cstdint>
#include <string>

#include "Packets/Farm/TOS/FarmRequests.h"
#include "Packets/Shop/CGShopItemInfo.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "data/alchemy/DangYao.h"
#include "data/alchemy/LysInfo.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/HerbalGarden/HerbalGardenLogic.h"
#include "manager/ui/uimain/HerbalGarden/HerbalGardenSteps.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGarden.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenAlchemyfurnace.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenRefiningpharmacists.h"

using herbalgarden::send;
using herbalgarden::setIcon;
using herbalgarden::setText;
using herbalgarden::setVisible;
using herbalgarden::tagOf;

namespace {

// The progress of a level on a bar and its label.
void showProgress(engine::LabelTTF* label, engine::Sprite* strip, int exp, int need) {
    // The label shows the two numbers as they are, for example 30/120, while the strip's width
    // comes from stripScale, which deals with a need of 0.
    setText(label, std::to_string(exp) + "/" + std::to_string(need));
    if (strip)
        strip->setScaleX(HerbalGardenLogic::stripScale(exp, need));
}

int bigIcon(int goods) {
    return DBManager::getInstance()->queryGoodBigIcon(goods);
}

} // namespace

// Keeps one control of a group pressed; the kinds, recipes and levels each pass their own
// selection field. The old control is enabled before the new one is disabled, so pressing the same
// control twice still leaves it disabled. A sender that is not a control leaves the group with no
// selection.
void HerbalGardenLogic::select(engine::Control*& selected, engine::Ref* pressed, bool highlight) {
    if (selected) {
        selected->setEnabled(true);
        if (highlight)
            selected->setHighlighted(false);
    }
    selected = dynamic_cast<engine::Control*>(pressed);
    if (selected) {
        if (highlight)
            selected->setHighlighted(true);
        selected->setEnabled(false);
    }
}

// Redraws the windows from the player's experience, level and recipe list. The recipes are loaded
// into m_pRecipes first, because the simulated press on the first furnace kind below reads them;
// m_pRecipes must therefore exist before this is called.
void HerbalGardenLogic::refreshRefining(int exp, int level, const std::string& recipes) {
    DBManager* db = DBManager::getInstance();
    db->queryDangYaoAssort(recipes, m_pRecipes.get());
    // A level outside the table shows no need and an empty bar.
    const int need = levelNeed(level).value_or(0);
    // A window that is hidden is skipped; its open button sends a new request each time it is
    // pressed.
    if (m_pFurnace && m_pFurnace->isVisible()) {
        showProgress(m_pFurnace->getBarCount(), m_pFurnace->getStrip(), exp, need);
        // The selections are dropped directly and all buttons enabled in bulk, so the presses
        // below start with no previous control to restore.
        m_pSelectedKind = nullptr;
        setText(m_pFurnace->getLevelName(), db->querylyslevel(level));
        m_pSelectedRecipe = nullptr;
        for (const auto& button : m_pFurnace->getItemBtns())
            uiset::enabled(button.get(), true);
        if (m_pFurnaceKinds)
            for (const auto& kind : m_pFurnaceKinds->getKinds())
                uiset::enabled(kind.get(), true);
        if (CustomScrollView* scroll = m_pFurnace->getKindScroll())
            scroll->topContent();
        // Pressing the first kind fills the recipe slots and in turn presses the first recipe, so
        // one refresh leaves a kind and a slot selected and, if that slot holds a recipe, asks for
        // its odds.
        if (m_pFurnaceKinds && m_pFurnaceKinds->getKinds()[0])
            onClickButtonCallBack_HBAlchemyfurnaceLv(m_pFurnaceKinds->getKinds()[0].get(),
                                                     engine::kControlEventTouchUpInside);
    }
    if (m_pPharmacist && m_pPharmacist->isVisible()) {
        showProgress(m_pPharmacist->getBarCount(), m_pPharmacist->getStrip(), exp, need);
        m_pSelectedLevel = nullptr;
        if (m_pPharmacistLevels) {
            for (const auto& button : m_pPharmacistLevels->getLevels())
                uiset::enabled(button.get(), true);
            // The first level is pressed in the same way, so the pills and figures shown belong to
            // the table's first row and not to the player's level.
            onClickButtonCallBack_HBRefiningpharmacistsLv1(m_pPharmacistLevels->getLevels()[0].get(),
                                                           engine::kControlEventTouchUpInside);
        }
    }
    // The popup's pill count is renewed whether or not the popup is visible, so it follows the bag
    // after pills have been fed.
    if (m_pLevelUp)
        setText(m_pLevelUp->getHeld(), std::to_string(Utils::getTargetItemNum(kPill)));
}

// Fills in the odds and proficiency that the recipe handler requests with CGAmmoInfo. When the
// furnace is hidden the values are dropped, and pressing a recipe asks for them again.
void HerbalGardenLogic::refreshAmmoInfo(const std::string& odds, int proficiency) {
    if (!m_pFurnace || !m_pFurnace->isVisible())
        return;
    setText(m_pFurnace->getOdds(), odds);
    setText(m_pFurnace->getProficiency(), std::to_string(proficiency));
}

// ---- The alchemy furnace ----

void HerbalGardenLogic::onClickButtonCallBack_HBAlchemyBtn(engine::Ref*, engine::ControlEvent) {
    // Refining belongs to the player's own garden; during a visit nothing is built or sent.
    if (!ownGarden())
        return;
    if (!m_pFurnace) {
        m_pFurnace = herbalgarden::loadSideWindow<UIHerbalGardenAlchemyfurnace>(this, m_pWindow);
        // A failed load leaves m_pFurnace null, so the next press tries again.
        if (!m_pFurnace)
            return;
        m_pFurnace->setIsClickAndVisible(false, true);
        if (CustomEditBox* box = m_pFurnace->getCountBox())
            box->setDelegate(this);
        CustomScrollView* scroll = m_pFurnace->getKindScroll();
        // This pointer owns nothing: the container belongs to the scroll view and lives as long as
        // the window that m_pFurnace holds.
        m_pFurnaceKinds = scroll ? dynamic_cast<UIScrollHerbalGardenLeft*>(scroll->getContainer()) : nullptr;
        if (m_pFurnaceKinds) {
            m_pFurnaceKinds->setHerbalGardenLogic(this);
            // Kinds are numbered from 1, and the number is the key under which the kind's recipes
            // are looked up in m_pRecipes.
            int tag = 1;
            for (const auto& kind : m_pFurnaceKinds->getKinds())
                if (kind)
                    kind->setTag(tag++);
        }
        calcLdyCount();
    }
    // The window is shown before the request goes out, because refreshRefining and refreshAmmoInfo
    // ignore a hidden furnace.
    m_pFurnace->setIsClickAndVisible(true, true);
    send(Packets::CGOpenAlchemyfurnace());
}

void HerbalGardenLogic::onClickButtonCallBack_HBAlchemyfurnaceCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pFurnace)
        m_pFurnace->changeVisibleState();
}

// Blanks what is drawn for the two materials. Only the texts are cleared; the amounts that
// calcLdyCount works with are kept in the labels' tags and stay as they were.
void HerbalGardenLogic::clearMaterials(bool names) {
    if (!m_pFurnace)
        return;
    for (int m = 0; m < 2; ++m) {
        setVisible(m_pFurnace->getMaterialIcon(m), false);
        setText(m_pFurnace->getNeed(m), "");
        setText(m_pFurnace->getHeld(m), "");
        if (names)
            setText(m_pFurnace->getMaterialName(m), "");
    }
    setText(m_pFurnace->getOdds(), "");
    setText(m_pFurnace->getProficiency(), "");
}

// Switches both arrows and the count box together. Choosing a kind turns them off, and a recipe
// with its two materials turns them on again.
void HerbalGardenLogic::setCountControls(bool enabled) {
    if (!m_pFurnace)
        return;
    uiset::enabled(m_pFurnace->getLeftBtn(), enabled);
    uiset::enabled(m_pFurnace->getRightBtn(), enabled);
    uiset::enabled(m_pFurnace->getCountBox(), enabled);
}

// Changes the kind of recipe: the kind's recipes are copied to m_pCurrentRecipes, the slots are
// redrawn and the first slot is pressed. If no recipes are loaded, the slots are left as they are.
void HerbalGardenLogic::onClickButtonCallBack_HBAlchemyfurnaceLv(engine::Ref* sender, engine::ControlEvent) {
    if (!m_pFurnace)
        return;
    if (m_pRecipes && m_pRecipes->count() > 0) {
        if (!m_pCurrentRecipes)
            m_pCurrentRecipes = engine::Array::create();
        // The recipes are copied into a separate array, so clearing it for the next kind does not
        // empty the list held in m_pRecipes. A kind without an entry leaves the array empty, which
        // hides every slot.
        m_pCurrentRecipes->removeAllObjects();
        if (auto* kind = m_pRecipes->objectForKeyAs<engine::Array>(tagOf(sender)))
            for (std::size_t i = 0; i < kind->count(); ++i)
                m_pCurrentRecipes->addObject(kind->objectAtIndex(i));
        refreshCanDangYaos();
    }
    select(m_pSelectedKind, sender, false);
    // These are turned off before the first slot is pressed, since that press may turn them on
    // again.
    setCountControls(false);
    uiset::enabled(m_pFurnace->getItemBtns()[1].get(), true);
    uiset::enabled(m_pFurnace->getItemBtns()[2].get(), true);
    clearMaterials(true);
    // This must come last, as it draws the materials that the line above clears. It also runs when
    // the first slot is empty, and then the materials stay blank.
    onClickButtonCallBack_HBAlchemyfurnaceItemBtn(m_pFurnace->getItemBtns()[0].get(),
                                                  engine::kControlEventTouchUpInside);
}

// Lays the current recipes over the five slots and drops the old recipe selection. With three
// recipes, slots 0 to 2 are filled and slots 3 and 4 hidden; a sixth recipe would not be shown.
void HerbalGardenLogic::refreshCanDangYaos() {
    if (!m_pFurnace)
        return;
    m_pSelectedRecipe = nullptr;
    for (const auto& button : m_pFurnace->getItemBtns())
        uiset::enabled(button.get(), true);
    clearMaterials(false);
    // Starting is blocked until calcLdyCount has compared a recipe's needs with what the bag
    // holds.
    uiset::enabled(m_pFurnace->getStartBtn(), false);
    const std::size_t count = m_pCurrentRecipes ? m_pCurrentRecipes->count() : 0;
    for (int slot = 0; slot < kRecipeSlots; ++slot) {
        engine::Sprite* icon = m_pFurnace->getItems()[slot].get();
        engine::LabelTTF* name = m_pFurnace->getItemNames()[slot].get();
        CCSpriteButton* button = m_pFurnace->getItemBtns()[slot].get();
        setVisible(icon, false);
        setVisible(name, false);
        auto* recipe =
            static_cast<std::size_t>(slot) < count
                ? dynamic_cast<DangYao*>(m_pCurrentRecipes->objectAtIndex(static_cast<std::size_t>(slot)))
                : nullptr;
        if (!recipe) {
            if (button) {
                // An empty slot must let go of its former recipe, because the recipe handler and
                // the start button read it from the button.
                button->setUserObject(nullptr);
                button->setVisible(false);
            }
            continue;
        }
        setIcon(icon, bigIcon(recipe->getgoodId()));
        setVisible(icon, true);
        setText(name, recipe->getshowName());
        setVisible(name, true);
        if (button) {
            // The recipe itself travels on the button, so a press needs no index into
            // m_pCurrentRecipes.
            button->setUserObject(recipe);
            button->setVisible(true);
        }
    }
}

// Shows the materials of the pressed slot's recipe, checks whether the bag covers them and asks
// the server for the odds.
void HerbalGardenLogic::onClickButtonCallBack_HBAlchemyfurnaceItemBtn(engine::Ref* sender,
                                                                      engine::ControlEvent) {
    if (!m_pFurnace)
        return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A null sender, a sender that is not a node and an empty slot all end up as no recipe, and
    // then nothing is sent.
    auto* recipe = button ? dynamic_cast<DangYao*>(button->getUserObject()) : nullptr;
    if (!recipe) {
        clearMaterials(false);
    } else {
        engine::RefPtr<engine::Array> materials(recipe->getNeedgGoods());
        // Both material places are filled from the first two entries; with fewer, the labels and
        // count controls keep their state.
        if (materials && materials->count() >= 2) {
            DBManager* db = DBManager::getInstance();
            for (int m = 0; m < 2; ++m) {
                auto* material =
                    dynamic_cast<AlchemyMaterial*>(materials->objectAtIndex(static_cast<std::size_t>(m)));
                if (!material)
                    continue;
                engine::Sprite* icon = m_pFurnace->getMaterialIcon(m);
                setIcon(icon, bigIcon(material->m_nGoodsID));
                setVisible(icon, true);
                setText(m_pFurnace->getMaterialName(m), db->queryGoodName(material->m_nGoodsID));
                if (engine::LabelTTF* need = m_pFurnace->getNeed(m)) {
                    need->setString("/" + std::to_string(material->m_nAmount));
                    // The tag keeps the amount for a single pill. calcLdyCount multiplies it for
                    // the text but never writes it back, so changing the count repeatedly does not
                    // compound the need.
                    need->setTag(material->m_nAmount);
                }
                if (engine::LabelTTF* held = m_pFurnace->getHeld(m)) {
                    const int count = Utils::getTargetItemNum(material->m_nGoodsID);
                    held->setString(std::to_string(count));
                    // The held amount is kept as a tag too, so changing the count needs no new
                    // look into the bag.
                    held->setTag(count);
                }
            }
            // The former recipe's odds are blanked, so they are not taken for this one's while the
            // answer is on its way.
            setText(m_pFurnace->getOdds(), "");
            setText(m_pFurnace->getProficiency(), "");
            setCountControls(true);
        }
        // This has to follow the loop, whose tags it reads. The count is not reset, so a count
        // chosen for one recipe carries over to the next.
        calcLdyCount();
        Packets::CGAmmoInfo ask;
        ask.m_nRecipeID = recipe->getId();
        send(ask);
    }
    // The selection is stored even for an empty slot; the start button then finds no recipe on it
    // and sends nothing.
    select(m_pSelectedRecipe, sender, true);
}

void HerbalGardenLogic::onClickButtonCallBack_HBAlchemyfurnaceItemBtn_Guide() {
    if (m_pFurnace)
        onClickButtonCallBack_HBAlchemyfurnaceItemBtn(m_pFurnace->getItemBtns()[0].get(),
                                                      engine::kControlEventTouchUpInside);
}

// Applies the count to the shown recipe. With 4 pills and needs of 3 and 2 the labels read "/12"
// and "/8"; holding 15 and 7 keeps the start button disabled, because 7 is below 8.
void HerbalGardenLogic::calcLdyCount() {
    if (!m_pFurnace)
        return;
    if (CustomEditBox* box = m_pFurnace->getCountBox())
        box->setText(std::to_string(m_nFurnaceCount));
    // In 64 bits: a count times a need never overflows.
    int64_t need[2] = {};
    int64_t held[2] = {};
    for (int m = 0; m < 2; ++m) {
        // A material whose labels are missing keeps a need and a holding of 0, so it does not
        // block the start.
        if (engine::LabelTTF* label = m_pFurnace->getNeed(m)) {
            need[m] = static_cast<int64_t>(m_nFurnaceCount) * label->getTag();
            label->setString("/" + std::to_string(need[m]));
        }
        if (engine::LabelTTF* label = m_pFurnace->getHeld(m))
            held[m] = label->getTag();
    }
    uiset::enabled(m_pFurnace->getStartBtn(), held[1] >= need[1] && held[0] >= need[0]);
}

void HerbalGardenLogic::onClickButtonCallBack_HBmaterialsLeftBtn(engine::Ref*, engine::ControlEvent) {
    // The count stops at 1 here and at kMaxFurnaceCount in the other handler; it does not wrap
    // round.
    m_nFurnaceCount = std::max(m_nFurnaceCount - 1, 1);
    calcLdyCount();
}

void HerbalGardenLogic::onClickButtonCallBack_HBmaterialsRightBtn(engine::Ref*, engine::ControlEvent) {
    m_nFurnaceCount = std::min(m_nFurnaceCount + 1, kMaxFurnaceCount);
    calcLdyCount();
}

// Sends the selected recipe with both its pill's goods id and its own id, as the request carries
// the two separately. With nothing selected, or an empty slot selected, it does nothing.
void HerbalGardenLogic::onClickButtonCallBack_HBRefiningStartBtn(engine::Ref*, engine::ControlEvent) {
    auto* recipe = m_pSelectedRecipe ? dynamic_cast<DangYao*>(m_pSelectedRecipe->getUserObject()) : nullptr;
    if (!recipe)
        return;
    Packets::CGAlchemyfurnace ask;
    ask.m_nPillID = recipe->getgoodId();
    // The count travels as one byte, which has room for kMaxFurnaceCount, 99.
    ask.m_nCount = static_cast<uint8_t>(m_nFurnaceCount);
    ask.m_nRecipeID = recipe->getId();
    send(ask);
}

void HerbalGardenLogic::onClickButtonCallBack_HBAlchemyfurnaceLeftarrow(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_HBAlchemyfurnaceLeftarrow");
}

void HerbalGardenLogic::onClickButtonCallBack_HBAlchemyfurnaceRightarrow(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_HBAlchemyfurnaceRightarrow");
}

// ---- The refining pharmacist ----

void HerbalGardenLogic::onClickButtonCallBack_HBExplanation(engine::Ref*, engine::ControlEvent) {
    if (!ownGarden())
        return;
    if (!m_pPharmacist) {
        m_pPharmacist = herbalgarden::loadSideWindow<UIHerbalGardenRefiningpharmacists>(this, m_pWindow);
        if (!m_pPharmacist)
            return;
        CustomScrollView* scroll = m_pPharmacist->getLevelScroll();
        if (scroll)
            scroll->topContent();
        m_pPharmacist->setIsClickAndVisible(false, true);
        m_pPharmacistLevels =
            scroll ? dynamic_cast<UIScrollHerbalGardenLeft1*>(scroll->getContainer()) : nullptr;
        if (m_pPharmacistLevels) {
            m_pPharmacistLevels->setHerbalGardenLogic(this);
            // Levels are numbered from 0, unlike the furnace's kinds, because the tag is used
            // directly as an index into m_pLevels.
            int tag = 0;
            for (const auto& level : m_pPharmacistLevels->getLevels())
                if (level)
                    level->setTag(tag++);
        }
    }
    // As with the furnace, the panel is shown before the request, since refreshRefining fills it
    // only while it is visible.
    m_pPharmacist->setIsClickAndVisible(true, true);
    Packets::CGOpenRefiningpharmacists ask;
    ask.m_nPlayerID = playerId;
    send(ask);
}

void HerbalGardenLogic::onClickButtonCallBack_HBRefiningpharmacistsCloseBtn(engine::Ref*,
                                                                            engine::ControlEvent) {
    if (m_pPharmacist)
        m_pPharmacist->changeVisibleState();
}

// Shows what one level of the table offers: its pills, the experience it needs and its figures.
// This only browses the table; the player's own progress on the bar is not touched.
void HerbalGardenLogic::onClickButtonCallBack_HBRefiningpharmacistsLv1(engine::Ref* sender,
                                                                       engine::ControlEvent) {
    const int tag = tagOf(sender);
    // A tag outside the table returns before anything is drawn, so the previous level stays
    // selected. Tag 2, for instance, needs a table of at least three rows.
    if (!m_pPharmacist || !m_pLevels || tag < 0 || tag >= static_cast<int>(m_pLevels->count()))
        return;
    auto* row = dynamic_cast<LysInfo*>(m_pLevels->objectAtIndex(static_cast<std::size_t>(tag)));
    if (!row)
        return;
    // The array is local and is released on return; the pills are read from it only while the
    // slots are being filled.
    engine::RefPtr<engine::Array> recipes(engine::Array::create());
    DBManager::getInstance()->queryDangYao(row->getcan_liandan_id(), recipes.get());
    for (int slot = 0; slot < static_cast<int>(UIHerbalGardenRefiningpharmacists::kPills); ++slot) {
        engine::Sprite* icon = m_pPharmacist->getPillIcons()[slot].get();
        engine::LabelTTF* name = m_pPharmacist->getPillNames()[slot].get();
        CCSpriteButton* button = m_pPharmacist->getPillBtns()[slot].get();
        auto* pill = static_cast<std::size_t>(slot) < recipes->count()
                         ? dynamic_cast<DangYao*>(recipes->objectAtIndex(static_cast<std::size_t>(slot)))
                         : nullptr;
        // A level with fewer pills than the panel has slots leaves the remaining ones blank and
        // without a button.
        if (!pill) {
            setText(name, "");
            setVisible(icon, false);
            setVisible(button, false);
            continue;
        }
        setText(name, pill->getshowName());
        setIcon(icon, bigIcon(pill->getgoodId()));
        setVisible(icon, true);
        if (button) {
            // The tag holds the pill's goods id, which the pill button's handler passes on to the
            // item view.
            button->setTag(pill->getgoodId());
            button->setVisible(true);
        }
    }
    setText(m_pPharmacist->getNeedExp(), std::to_string(row->getneed_exp()));
    // The order must match the order of the panel's figure labels, as the loop below pairs them by
    // index. The loop runs to kFigures, so a new figure needs an entry here as well.
    const int figures[] = {row->getatk(), row->getdef(), row->getdodge(), row->getcrt(),
                           row->gethp(),  row->getmp(),  row->getsp()};
    for (std::size_t i = 0; i < UIHerbalGardenRefiningpharmacists::kFigures; ++i)
        setText(m_pPharmacist->getFigures()[i].get(), std::to_string(figures[i]));
    select(m_pSelectedLevel, sender, false);
}

void HerbalGardenLogic::onClickButtonCallBack_HBRefiningpharmacistsBtn(engine::Ref* sender,
                                                                       engine::ControlEvent) {
    // The goods id goes into the first two parameters. The event data is a local variable, so its
    // address is good only for the duration of the call.
    Events::EVENTPARAM look;
    look.nParam1[0] = tagOf(sender);
    look.nParam1[1] = tagOf(sender);
    look.nParam1[2] = 0;
    look.pParam[4] = m_pFurnace.get();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_LOOKEQUIP, &look);
}

// Opens the pill popup, building it on first use. Everything in it is set before it is shown, so
// no old count appears.
void HerbalGardenLogic::onClickButtonCallBack_HBRefiningpharmacistsLvUpBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    if (!m_pLevelUp) {
        m_pLevelUp = herbalgarden::loadSideWindow<UIHerbalGardenLevelUp>(this, m_pWindow);
        if (!m_pLevelUp)
            return;
        if (CustomEditBox* box = m_pLevelUp->getCountBox())
            box->setDelegate(this);
    }
    setText(m_pLevelUp->getHeld(), std::to_string(Utils::getTargetItemNum(kPill)));
    setIcon(m_pLevelUp->getIcon(), bigIcon(kPill));
    // Each opening starts again from one pill, whatever was chosen the last time.
    m_nLevelUpCount = 1;
    calcUpgrade();
    m_pLevelUp->setIsClickAndVisible(true, true);
}

// Writes the kept count back into the entry and shows the experience it would give: 5 pills show
// 100, and the largest count of 99 shows 1980.
void HerbalGardenLogic::calcUpgrade() {
    if (!m_pLevelUp)
        return;
    if (CustomEditBox* box = m_pLevelUp->getCountBox())
        box->setText(std::to_string(m_nLevelUpCount));
    setText(m_pLevelUp->getExp(), std::to_string(kExpPerPill * m_nLevelUpCount));
}

void HerbalGardenLogic::onClickButtonCallBack_HBLULeftBtn(engine::Ref*, engine::ControlEvent) {
    // The count stays between 1 and kMaxLevelUpCount, and calcUpgrade then brings the entry and
    // the experience into line with it.
    m_nLevelUpCount = std::max(m_nLevelUpCount - 1, 1);
    calcUpgrade();
}

void HerbalGardenLogic::onClickButtonCallBack_HBLURightBtn(engine::Ref*, engine::ControlEvent) {
    m_nLevelUpCount = std::min(m_nLevelUpCount + 1, kMaxLevelUpCount);
    calcUpgrade();
}

void HerbalGardenLogic::onClickButtonCallBack_HBLUConfirmBtn(engine::Ref*, engine::ControlEvent) {
    if (!m_pLevelUp)
        return;
    // The count the popup shows, not what the entry holds while it is typed in.
    Packets::CGEatDY feed;
    // The popup is left open, so more pills can be fed. Its held count is not lowered here but
    // read again from the bag in refreshRefining.
    feed.m_nCount = m_nLevelUpCount;
    send(feed);
}

void HerbalGardenLogic::onClickButtonCallBack_HBLUBuyBtn(engine::Ref*, engine::ControlEvent) {
    // The popup changes state first, and then the shop's data for the pill is requested; nothing
    // is bought here.
    if (m_pLevelUp)
        m_pLevelUp->changeVisibleState();
    Packets::CGShopItemInfo query;
    query.m_nGoodsID = kPill;
    query.m_nFlag = 0;
    send(query);
}

void HerbalGardenLogic::onClickButtonCallBack_HBLUCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pLevelUp)
        m_pLevelUp->changeVisibleState();
}
