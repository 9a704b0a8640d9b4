// The HUD's side of the mount window: making it, opening it and passing
// mount data changes on to its controller.
#include "data/horse/NetHorseData.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/horse/UIHorse.h"
#include "manager/ui/uimain/horse/UIHorseLogic.h"

namespace {

UIHorseLogic* horseLogic(const UIMainLogic& hud) {
    return dynamic_cast<UIHorseLogic*>(hud.getUILogic(UIHorseLogic::UILOGIC_SLOT));
}

} // namespace

void UIMainLogic::createUIHorse() {
    initUIHouse();
}

void UIMainLogic::onClickHorseButton(engine::Ref* /*sender*/, unsigned int /*event*/) {
    initUIHouse();
    UIBaseLayer* horse = getUIHorse();
    if (!horse)
        return;
    if (UIHorseLogic* logic = horseLogic(*this))
        logic->refresh(true);
    horse->setIsClickAndVisible(true, true);
}

void UIMainLogic::refreshHorseUI() {
    UIHorseLogic* logic = horseLogic(*this);
    if (!getUIHorse() || !logic)
        return;
    logic->refresh(false);
    logic->showEffectShenJie();
}

void UIMainLogic::refreshHorseStrengthJJ(NetHorseJJData* data) {
    UIBaseLayer* horse = getUIHorse();
    if (UIHorseLogic* logic = horseLogic(*this); logic && horse && horse->getParent())
        logic->refreshHorseStrengthJJ(data);
}

void UIMainLogic::refreshHorseStrengthTS(NetHorseTSData* data) {
    UIBaseLayer* horse = getUIHorse();
    if (UIHorseLogic* logic = horseLogic(*this); logic && horse && horse->getParent())
        logic->refreshHorseStrengthTS(data);
}

// Nothing opens the stable: its hooks do nothing.
void UIMainLogic::refreshUIStoreHouseHorse(int /*kind*/) {}

void UIMainLogic::initUIStorehouseHorse() {}

void UIMainLogic::showHorseData(NetHorseData* /*data*/) {}
