#pragma once
// The six-page forge's controller: the page kinds, the equipment list built
// from worn and bagged equipment, selection, the query and answer cycle, the
// automatic purchase of missing materials with its resume, and closing; then
// each page's figures, toggles, line locks, gem slots and gem lists, and the
// presses that send its request.
#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Packets/equipstrengthen/GCEquipStrengthQuery.h"
#include "common/Event/EventDefine.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class BaseGoods;
class UIEquipStrengthNew;
class UIEquipStrengthNewLogic;
class UIEquipStrengthScroll;
class UIEquipStrengthLayer5NewScroll;
class CustomScrollView;

// What the pages keep between the server's answers and the presses.
struct EquipStrengthPageState {
    // Star-up.
    bool buy1001 = false;
    bool buy1011 = false;
    bool use1011 = false;
    int need1001 = 0;
    int starOdds = 0;
    bool canStarUp = false;
    // Grade-up.
    bool buy1004 = false;
    bool buy1005 = false;
    bool buy1006 = false;
    int need1004 = 0;
    bool use1005 = false;
    bool use1006 = false;
    // Re-roll and value reset.
    bool buy1003ShuXing = false;
    bool buy1003ShuZhi = false;
    int need1003ShuXing = 0;
    int resetBase = 0;
    // Gems set in the selected equipment: goods id and slot byte.
    int gemCount = 0;
    std::array<std::pair<int, int>, 5> gems{};
};

enum UIEQUIPSTRENGTHNEW_TYPE {
    UIEQUIPSTRENGTHNEW_TYPE_SHENGXING = 0, // star-up
    UIEQUIPSTRENGTHNEW_TYPE_SHUXING = 1,   // attribute re-roll
    UIEQUIPSTRENGTHNEW_TYPE_SHUZHI = 2,    // attribute value reset
    UIEQUIPSTRENGTHNEW_TYPE_SHENJIE = 3,   // grade-up
    UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN = 4, // gem inlay
    UIEQUIPSTRENGTHNEW_TYPE_HECHENG = 5,   // gem synthesis
};

// One page of the forge: its layer, its tab button and what selecting asks.
struct EquipStrengthPage {
    UIEQUIPSTRENGTHNEW_TYPE kind;
    const char* layer;
    // 1-6: EquipStrengthNewBtn<tab>.
    int tab;
    // The query kind sent on selection; 0 when the page asks otherwise.
    int query;
};
// The six pages in kind order; null for a kind outside 0-5.
const EquipStrengthPage* equipStrengthPage(int kind);
// The page a tab button (1-6) opens; -1 for another number.
int equipStrengthPageOfTab(int tab);

// A view of the forge that keeps the controller as a plain pointer (the
// controller outlives it); a null controller is ignored.
class UIEquipStrengthNewLogicHolder {
public:
    virtual ~UIEquipStrengthNewLogicHolder() = default;
    void setUIEquipStrengthNewLogic(UIEquipStrengthNewLogic* logic) {
        if (logic)
            m_pEquipStrengthNewLogic = logic;
    }
    UIEquipStrengthNewLogic* getUIEquipStrengthNewLogic() const { return m_pEquipStrengthNewLogic; }

protected:
    UIEquipStrengthNewLogic* m_pEquipStrengthNewLogic = nullptr;
};

class UIEquipStrengthNewLogic : public UIBaseLogic {
public:
    // The operations an automatic purchase resumes with.
    enum class Resume { StarUp, GradeUp, Attribute };

    static UIEquipStrengthNewLogic* CreateLogic(UIEquipStrengthNew* window);
    ~UIEquipStrengthNewLogic() override;

    void showUI(int type);
    void showZhuangBeiShengXing();
    void showShuXing();
    void showShuZhi();
    void showShenJie();
    void showBaoShiXiangQian();
    void showBaoShiHeCheng();
    // The star-up page on the equipment in that cell.
    void showZhuangBeiShengXing(int cell);
    // The inlay page on the equipment in the second argument's cell.
    void showBaoShiXiangQian(int ignored, int cell);

    void initAll();
    void leftEquip();
    void selectForIndex(int index);
    // The goods record of list entry `index` (-1: the selected one); null
    // outside the list.
    BaseGoods* getBaseGoods(int index = -1) const;
    void getStrengthInfo(int kind);
    void getStrengthInfo2(int kind);
    void refreshView(int kind, Packets::Message* record);
    void sendBuy(int goodsId, int count);
    UIEquipStrengthScroll* createItem();
    UIEquipStrengthLayer5NewScroll* createNewItem();

    void onClickButtonCallBack_EquipStrengthNewBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_EquipStrengthNewBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_EquipStrengthNewBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_EquipStrengthNewBtn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_EquipStrengthNewBtn5(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_EquipStrengthNewBtn6(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_EquipStrengthScrollBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_EquipStrengthNewCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    // The automatic purchase. A press starts a chain (beginPress); the page's
    // send step then asks buyMissing for each material it may buy: true when
    // a purchase went out and the send waits for the shop's answer. The
    // resume operation runs once per answer and only a bought answer goes on;
    // within one chain a material is bought at most once.
    void beginPress(Resume resume);
    bool buyMissing(Resume resume, int goodsId, int needed, bool toggleOn);
    // Resume after a purchase (packet 12104 listeners).
    int ShenXing(Events::EventInfo& info);
    int ShenJie(Events::EventInfo& info);
    int ShuXing(Events::EventInfo& info);
    // The delayed sends of star-up and grade-up, scheduled by their resume.
    void sendShenXing(float dt);
    void ShenJie(float dt);
    // Removes the pending purchase listeners and the delayed sends.
    void cancelPurchases();

    // The result popup's choice on a re-roll: take (Btn2) or keep (Btn1 and
    // closing).
    void onClickButtonCallBack_EquipStrengthPopupBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_EquipStrengthPopupCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_EquipStrengthPopupBtn2(engine::Ref* sender, engine::ControlEvent event);

    // Answers from the server (the message handlers call these).
    void refreshEquipShenXing(int value1, int value2);
    void queryChongZhiShuXing();
    void equipDegreePromoteCallback(bool done);
    void setLayerPropery(const std::string& property, const std::string& other);
    void changeShuXin(const std::string& before, const std::string& after);
    void SelectBaoShiXiangQian();

    // Page operations.
    void SelectZhuangBeiShengXing(Packets::Message* record);
    void SelectShuXing(Packets::Message* record);
    void SelectShuZhi(Packets::Message* record);
    void SelectShenJie(Packets::Message* record);
    void SelectBaoShiXiangQian(Packets::Message* record);
    void SelectBaoShiHeCheng(Packets::Message* record);
    void SelectBaoShiHeCheng();
    void baoShiHeChengLeft();
    void refreshZhuangBeiShengXingSelect();
    void refreshZhuangBeiShengJieSelect();
    void sendShenXing();
    void sendShenJie();
    void sendChongZhiShuXing();
    void sendChongZhiShuZhi();
    void refreshShuXingChongZhiSelect();
    void refreshShuZhiChongZhiSelect();
    // The value-reset cost: the base doubled per locked line.
    int64_t shuZhiCost() const;
    void initBaoShiXiangQian();
    void bagBaoshi();
    // The bag record of gem-list entry `index`; null past the list.
    BaseGoods* getBaseGoodsBaoshi(int index) const;
    void sendInlay(int index);
    void sendPop(int slot);
    void initBaoshiHeCheng();
    void sendStartGemSynthesis();
    void gemSynthesis(int result, int goods1, int count1, int goods2, int count2, int goods3, int count3,
                      int cell);

    // The pages' presses.
    void onClickButtonCallBack_ESL1Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL1Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL1Btn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL1Btn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL2Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL2Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL3Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL3Btn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL3Btn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL3Btn5(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL3Btn6(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL3Btn7(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL4Btn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL4Btn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL4Btn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL4Btn5(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL4Btn6(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL4Btn7(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL5GemAttributeBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL5GemAttributeBtn2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL5GemAttributeBtn3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL5GemAttributeBtn4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL5GemAttributeBtn5(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL5ScrollGemBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL5BuyGemBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL6BuyGemBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ESL6Btn1(engine::Ref* sender, engine::ControlEvent event);

    // State the pages and the tests read.
    UIEquipStrengthNew* getWindow() const { return m_pUIEquipStrengthNew; }
    int getType() const { return m_nType; }
    int getSelectIndex() const { return m_nSelectIndex; }
    const std::vector<int>& getEquipCells() const { return m_vEquipCells; }
    const std::vector<int>& getGemCells() const { return m_vGemCells; }
    int getWornCount() const { return m_nWornCount; }
    engine::Array* getEquipRows() const { return m_arrEquipRows.get(); }
    engine::Array* getInlayGemRows() const { return m_arrInlayGemRows.get(); }
    engine::Array* getSynthesisGemRows() const { return m_arrSynthesisGemRows.get(); }
    // The line locks of the value-reset page: 0 open, 1 locked, 2 no line.
    std::array<int, 4>& locks() { return m_arrLocks; }
    EquipStrengthPageState& pageState() { return m_state; }

    // The window is going; nothing reaches it any more.
    void forgetWindow() { m_pUIEquipStrengthNew = nullptr; }

private:
    UIEquipStrengthNewLogic();
    void showPage(int kind);
    void selectCell(int kind, int cell);
    // Marks row `index` of a row pool selected and the others not.
    static void markRow(engine::Array* rows, int index);
    static Events::EVENT_EXE resumeOf(Resume resume);
    // The layer of page kind `kind` as its class; null when missing.
    template <class Page> Page* pageLayer(int kind) const;
    void pressLock(int line);
    // Lists the bag's gems and lays out one gem list in its scroll view.
    void buildGemList(engine::Array* rows, CustomScrollView* scroll, bool markSelected);
    // Guards a step: failures are reported under its name.
    template <class Step> void guard(const char* name, Step step);

    UIEquipStrengthNew* m_pUIEquipStrengthNew = nullptr;
    engine::RefPtr<engine::Array> m_arrEquipRows;
    engine::RefPtr<engine::Array> m_arrInlayGemRows;
    engine::RefPtr<engine::Array> m_arrSynthesisGemRows;
    std::vector<int> m_vEquipCells;
    std::vector<int> m_vGemCells;
    int m_nWornCount = 0;
    int m_nType = 0;
    int m_nSelectIndex = 0;
    std::array<int, 4> m_arrLocks{{2, 2, 2, 2}};
    EquipStrengthPageState m_state;
    // The materials bought in the current chain of each resume operation.
    std::array<std::set<int>, 3> m_boughtInChain;
};
