/*
 * Runs the two-tab shell: it sets up the pages, switches between them, passes answers on to their
 * controllers and takes everything down on close. Page controllers are looked up through the shell
 * on every call, so an answer arriving after the close finds no page and shows nothing. setUI has
 * to come first, as it has the pages make their controllers. Whenever the unite page is hidden,
 * its bag picking is stopped as well.
 */
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBothLogic.h"

#include "common/utils/Utils.h"
#include "engine/base/RefPtr.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBoth.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisLogic.h"
#include "manager/ui/uimain/equipstrengthen/UIItemUnite.h"
#include "manager/ui/uimain/equipstrengthen/UIItemUniteLogic.h"

engine::Ref* UIGemSynthesisBothLogic::createLogic() {
    return retainedLogic<UIGemSynthesisBothLogic>();
}

// Null when there is no shell, no page or no page controller yet, so each caller tests the result.
UIGemSynthesisLogic* UIGemSynthesisBothLogic::gemLogic() const {
    UIGemSynthesis* page = m_pShell ? m_pShell->getGemPage() : nullptr;
    return page ? page->getLogic() : nullptr;
}

UIItemUniteLogic* UIGemSynthesisBothLogic::uniteLogic() const {
    UIItemUnite* page = m_pShell ? m_pShell->getUnitePage() : nullptr;
    return page ? page->getLogic() : nullptr;
}

// The page controllers are made before showUI, which already reaches for the unite controller.
// Null only detaches the shell.
void UIGemSynthesisBothLogic::setUI(UIGemSynthesisBoth* shell) {
    m_pShell = shell;
    if (!shell)
        return;
    if (UIGemSynthesis* page = shell->getGemPage())
        page->initLogic();
    if (UIItemUnite* page = shell->getUnitePage())
        page->initLogic();
    for (int t : {kGemSynthesis, kItemUnite})
        if (CCSpriteButton* tab = shell->getTab(t))
            Utils::setButtonLabelChangeVertical(tab);
    showUI(kGemSynthesis);
}

// The tab of the visible page is disabled and the other enabled, so only a real switch can be
// pressed. With type 1, tab 1 goes off, tab 0 on, the gem page hides and the unite page shows.
void UIGemSynthesisBothLogic::showUI(int type) {
    if (!m_pShell)
        return;
    if (CCSpriteButton* tab = m_pShell->getTab(1))
        tab->setEnabled(type == kGemSynthesis);
    if (CCSpriteButton* tab = m_pShell->getTab(0))
        tab->setEnabled(type == kItemUnite);
    if (UIGemSynthesis* page = m_pShell->getGemPage())
        page->setIsClickAndVisible(type == kGemSynthesis, true);
    if (UIItemUnite* page = m_pShell->getUnitePage()) {
        page->setIsClickAndVisible(type == kItemUnite, true);
        // A hidden unite page no longer takes bag presses.
        if (type != kItemUnite)
            if (UIItemUniteLogic* unite = uniteLogic())
                unite->stopPicking();
    }
}

// Touches the gem page only: its popup closes and its displays are emptied.
void UIGemSynthesisBothLogic::refresh() {
    if (UIGemSynthesisLogic* logic = gemLogic())
        logic->refresh();
}

void UIGemSynthesisBothLogic::showUIItemUnite(Packets::Message* record) {
    if (!record)
        return;
    // Kept and counted before the page is looked up, so getUniteFigures() and getUniteAnswers()
    // are current even without a page.
    m_unite = record->m_unite;
    ++m_nUniteAnswers;
    if (UIItemUniteLogic* unite = uniteLogic())
        unite->showUIItemUnite(m_unite);
}

// Any nonzero result counts as success for the unite page.
void UIGemSynthesisBothLogic::heChengResult(int result, int value) {
    if (UIItemUniteLogic* unite = uniteLogic())
        unite->heChengResult(result != 0, value);
}

void UIGemSynthesisBothLogic::showGemSynthesis(const Packets::Message::GemSynthesis& figures) {
    if (UIGemSynthesisLogic* logic = gemLogic())
        logic->showGemSynthesis(figures);
}

void UIGemSynthesisBothLogic::gemSynthesis(int result, int goods1, int count1, int goods2, int count2,
                                           int goods3, int count3, int cell) {
    if (UIGemSynthesisLogic* logic = gemLogic())
        logic->gemSynthesis(result, goods1, count1, goods2, count2, goods3, count3, cell);
}

void UIGemSynthesisBothLogic::closeUI() {
    if (!m_pShell)
        return;
    // Holds the shell through the removals below, which could otherwise drop the last reference
    // while it is still in use.
    engine::RefPtr<UIGemSynthesisBoth> shell(m_pShell);
    // Must happen while m_pShell is set, because uniteLogic() goes through it.
    if (UIItemUniteLogic* unite = uniteLogic())
        unite->stopPicking();
    shell->setIsClickAndVisible(false, true);
    // The pages are held for the same reason as the shell.
    engine::RefPtr<UIGemSynthesis> gemPage(shell->getGemPage());
    engine::RefPtr<UIItemUnite> unitePage(shell->getUnitePage());
    if (gemPage) {
        gemPage->setIsClickAndVisible(false, true);
        gemPage->removeFromParentAndCleanup(true);
    }
    if (unitePage) {
        unitePage->setIsClickAndVisible(false, true);
        unitePage->removeFromParentAndCleanup(true);
    }
    shell->removeFromParentAndCleanup(true);
    // From here the lookups return null and a second closeUI returns at once.
    m_pShell = nullptr;
    if (GameScene* scene = GameScene::getRunningGameScene())
        if (UIMainLogic* hud = scene->getUIMainLogic())
            hud->initUIGemSynthesis_NULL();
}

void UIGemSynthesisBothLogic::onClickButtonCallBack_UIGemSynthesisBothBtn1(engine::Ref*,
                                                                           engine::ControlEvent) {
    showUI(kGemSynthesis);
}

void UIGemSynthesisBothLogic::onClickButtonCallBack_UIGemSynthesisBothBtn2(engine::Ref*,
                                                                           engine::ControlEvent) {
    // Set up before the page becomes visible. This runs on a press of the tab, not when the shell
    // opens.
    if (UIItemUniteLogic* unite = uniteLogic())
        unite->initUI();
    showUI(kItemUnite);
}
