/*
 * Holds the state and entry points that turn forge clicks, game events and server figures into
 * updates of one window. Control comes in through button handlers, through methods taking an
 * EventInfo, and through the answer methods, whose records come from the forge query packet. They
 * share one pick, held both as an object and as a cell number, together with the number of the
 * shown page. The window is only pointed to, so it has to be attached with setUIEquipStrength
 * before anything draws on it.
 */
#pragma once
// The older forge's controller: one piece of equipment picked from the bag
// or the worn equipment, page by page strengthened, its attributes changed
// or reset with line locks, or its degree promoted. It buys materials
// through the shop, sends the forge requests and draws the figures and
// attribute lines the server returns; the server decides every outcome.
#include <string>

#include "Packets/equipstrengthen/GCEquipStrengthQuery.h"
#include "common/Event/EventDefine.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class BaseGoods;
class CheckButton;
class UIBaseLayer;
class UIEquipStrength;

// The page kinds of initEquipStreng.
enum UI_EQUIP_STRENG {
    // Kinds count from 0 while pages count from 1, so the two numbers can't stand in for each
    // other: 3 is degree promotion as a kind, but the third of four pages when passed to
    // setShowView.
    UI_EQUIP_STRENG_STRENGTHEN = 0,
    UI_EQUIP_STRENG_ATTRIBUTE_CHANGE = 1,
    UI_EQUIP_STRENG_ATTRIBUTE_RESET = 2,
    UI_EQUIP_STRENG_DEGREE_PROMOTE = 3,
};

class UIEquipStrengLogic : public UIBaseLogic {
public:
    // The pick payload (the forge query's figure kinds) of pages 1-4.
    static int pickKindOfPage(int page);

    static UIEquipStrengLogic* create();
    bool init();

    // Stores a plain pointer and takes no reference, so the window's lifetime is managed
    // elsewhere. Until this is called, getUIEquipStrength returns null.
    void setUIEquipStrength(UIEquipStrength* window) { m_pWindow = window; }
    UIEquipStrength* getUIEquipStrength() const { return m_pWindow; }

    void initView();
    // Page 1-4.
    void setShowView(int page);
    int onEvent(Events::EventInfo& info);

    // The sender arrives as the base Ref type, so a handler that needs the button's own methods
    // has to cast it first.
    void onClickButtonCallBack_EquipStrengthBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_EquipStrengthBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_EquipStrengthBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_EquipStrengthBtn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_EquipStrengthCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    void initEquipStreng(int cell, UI_EQUIP_STRENG kind);
    // The eligible equipment at the cell (bag above 71, worn otherwise), else null.
    BaseGoods* getEquipGood(int cell) const;
    // Asks nothing: the figures arrive only when the server sends them.
    void getStrengthInfo(int /*kind*/) {}
    void rquestPropery();
    int onClickPackageItem(Events::EventInfo& info);
    // Ends a pending bag pick.
    void dropPackagePick();

    void onClickButtonCallBack_ESL1Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL1Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL1Btn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL1Btn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL1Btn5(engine::Ref* sender, engine::ControlEvent event);
    // Leaving the edit box sends no request, because getStrengthInfo has an empty body and drops
    // the kind it is given.
    void onESL1EditBoxReturn() { getStrengthInfo(Packets::EQUIP_QUERY_STAR_UP); }
    void onClickButtonCallBack_ESL2Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL2Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL2Btn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL3Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL3Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL3Btn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL3Btn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL3Btn5(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL3Btn6(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL3Btn7(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL4Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL4Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL4Btn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL4Btn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL4Btn5(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL4Btn6(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL4Btn7(engine::Ref* sender, engine::ControlEvent event);

    void setShopBuyItem(int goodsId);
    int refreshLayer1MaterialNum(Events::EventInfo& info);
    int refreshLayer2MaterialNum(Events::EventInfo& info);
    int refreshLayer3MaterialNum(Events::EventInfo& info);
    int refreshLayer4MaterialNum(Events::EventInfo& info);
    void refUseMaterial();
    void onPressCheckButtonHandler(CheckButton* lock);

    // The server's answers.
    void refreshView(int kind, const Packets::Message& record);
    void setHaveUIEquipStrengthLayer1(const Packets::Message::StarUp& figures);
    void setHaveUIEquipStrengthLayer2(const Packets::Message::PropertyCost& figures);
    void setHaveUIEquipStrengthLayer3(const Packets::Message::PropertyCost& figures);
    void setHaveUIEquipStrengthLayer4(const Packets::Message::GradeUp& figures);
    // Neither string says which page it belongs to, so the call alone doesn't identify the lines'
    // target.
    void setLayerPropery(const std::string& property, const std::string& other);
    void equipDegreePromoteCallback(int result);
    void setUIEquipStrengthLayer1Luck();
    void setEquipStrengthPopup(Events::EventInfo& info);

    void onClickButtonCallBack_EquipStrengthPopupBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_EquipStrengthPopupBtn2(engine::Ref* sender, engine::ControlEvent event);
    // Closing the popup this way leaves the pick, its cell and the shown page as they were.
    void onClickButtonCallBack_EquipStrengthPopupCloseBtn(engine::Ref*, engine::ControlEvent) {}

    void resetLayer1();
    void resetLayer2();
    void resetLayer3();
    void resetLayer4();

    // Hands out a plain pointer without adding a reference; it is null while nothing is picked. A
    // caller that keeps it beyond the current pick needs its own reference.
    BaseGoods* getSelectedGoods() const { return m_pSelected.get(); }
    int getSelectedCell() const { return m_nSelectedCell; }
    int getShownPage() const { return m_nShownPage; }

private:
    void selectCell(int cell);
    // The shown page can still be 0, which is not one of the pages 1-4, so allow for that when
    // passing m_nShownPage here.
    void resetPage(int page);
    void putInOrTakeOut(int page);
    void upgradeEffect();
    // The upgrade effect's particle.
    static constexpr int kUpgradeParticle = 360;

    UIEquipStrength* m_pWindow = nullptr;
    // The counted reference keeps the picked object alive even if its other holders release it,
    // but doesn't prove that the item still lies in its cell. Change it together with
    // m_nSelectedCell, or getSelectedGoods and getSelectedCell will describe different picks.
    engine::RefPtr<BaseGoods> m_pSelected;
    // Starts at 0, outside the page range, so it can't be mistaken for a page already shown.
    int m_nShownPage = 0;
    // Starts at -1 for no pick. Test for that before using it as a cell: -1 is not above 71, so
    // the bag-or-worn rule by itself would count it as worn equipment.
    int m_nSelectedCell = -1;
};
