#pragma once
// The controller of the ranking window and of the ranked player's details
// popup. The HUD makes one when the window opens and lets it go when the
// window closes, so every opening starts fresh. Board side: the tabs ask for
// boards, a reply fills the 30 rows (board row i in element 29 - i). Details
// side: a row press asks for that player, the reply fills the popup, a cell
// press shows an item's description, fetching its details first.
#include <array>
#include <string>

#include "Packets/Rank/RankRecords.h"
#include "common/Event/EventDefine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/uimain/rank/RankCells.h"
#include "manager/ui/uimain/rank/UIRanking.h"

class OtherNetData;
class OtherPlayerData;
class EffectEquipColor;

class UIRankLogic : public UIBaseLogic, public engine::ScrollViewDelegate {
public:
    // The boards by type.
    enum RANK_TPYE {
        RANK_SHENTONG = 0,
        RANK_LEVEL,
        RANK_MONEY,
        RANK_JINGJIE,
        RANK_LIANZHAN,
        RANK_HORSE,
        RANK_WUGONG,
        RANK_FABAO,
        RANK_BANGHUI,
        RANK_WING,
    };
    static constexpr int kRows = 30;
    static constexpr int kRowsPerPage = 6;
    static constexpr int kPages = 5;
    static constexpr int kTabs = UIScrollRankingLeft::kTabs;
    static constexpr int kFigureTag = 6500;
    static constexpr int kPacketEquipLookUp = 50102;
    static constexpr int kItemTipEvent = 199;

    // A new controller, auto-released: the HUD retains it.
    static UIRankLogic* createRankLogic();
    UIRankLogic();
    ~UIRankLogic() override;
    bool init() { return true; }

    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // ---- Board side ----
    // 0 when built; 1 when the layout did not load.
    int createUI();
    UIRanking* getUIRanking() const { return m_pUIRanking.get(); }
    void initUIRanking();
    void initValueScrollView();
    UIScrollRankingList* createUIScrollItem();
    void initItem(UIScrollRankingList* row);
    void initRankInfo();
    void sendMsg(int type, int page);
    void setCurVector();
    void updateRankingValue(const Packets::CRankBoardList<Packets::CRankRow>& list, int tab);
    void updateRankingValue(const Packets::CRankHorseList& list, int tab);
    void updateRankingValue(const Packets::CRankBoardList<Packets::CRankPlainRow>& list, int tab);
    void updateRankingValue(const Packets::CRankBangHuiList& list, int tab);
    // The realm board shows the realm's name: its rows go through here.
    void updateRealmValue(const Packets::CJingJieList& list, int tab);
    void setItemValue(int id, int row, int rank, const std::string& name, int value);
    void setItemValue(int id, int row, int rank, const std::string& name, const std::string& value);
    void initLeftButtonEventFuns(int tab);
    int getValidPageNum() const { return m_nValidPages; }
    UIScrollRankingList* getRow(int element) const;
    UIScrollRankingLeft* getTabStrip() const;

    void onClickButtonCallBack_UISRLBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISRLBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISRLBtn03(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISRLBtn04(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISRLBtn06(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISRLBtn08(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISRLBtn09(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISRLBtn10(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRkuparrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRkDownarrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIRkclose(engine::Ref* sender, engine::ControlEvent event);
    void releseUIRanking();

    // ---- Details side ----
    int createInfoUI();
    UIRankingTips* getInfoPanel() const { return m_pInfoPanel.get(); }
    void initInfoPanel();
    void onClickButtonCallBack_onClickRankItem(engine::Ref* sender, engine::ControlEvent event);
    void updateRankInfo(Packets::CRankInfo info);
    void clearLastInfo();
    void setShenTong(int value);
    void hideEquipColor();
    void setNewDate(Packets::CRankInfo info, OtherPlayerData* figure);
    void lookEquip(int cell);
    int onEvent(Events::EventInfo& info);
    void onClickButtonCallBack_UIRankingTipsclose(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_RkUIAttributeMiddle_stz(engine::Ref* sender, engine::ControlEvent event);
#define RANK_CELL_HANDLER(Name, I)                                                                           \
    void onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event);
    RANK_CELLS(RANK_CELL_HANDLER)
#undef RANK_CELL_HANDLER

    OtherNetData* getViewedPlayer() const {
        return m_pViewedPlayer.get();
    }
    EffectEquipColor* getCellFrame(int cell) const;
    int getPendingCell() const {
        return m_nPendingCell;
    }

private:
    template <class Row, class Value>
    void showBoard(const Packets::CRankBoardList<Row>& list, int tab, bool guild, Value value);
    bool waitingForLookUp();
    void sendEquipLook(int playerId, int cell);

    // Board side.
    int m_nRowWidth = 0;
    int m_nRowHeight = 0;
    uint8_t m_nPage = 1;
    float m_fContentHeight = 0;
    int m_nValidPages = 0;
    engine::RefPtr<UIRanking> m_pUIRanking;
    std::array<engine::RefPtr<UIScrollRankingList>, kRows> m_rows;
    std::array<std::string, kTabs> m_valueHeaders;
    std::string m_strTips;
    std::string m_strGuildTips;
    std::array<engine::RefPtr<engine::ControlButton>, kTabs> m_tabButtons;

    // Details side.
    std::array<engine::RefPtr<engine::Sprite>, UIRankingTips::kDigits> m_digits;
    engine::RefPtr<engine::IntDictionary> m_cellButtons;
    engine::RefPtr<engine::IntDictionary> m_cellIcons;
    engine::RefPtr<engine::IntDictionary> m_cellFrames;
    engine::RefPtr<engine::IntDictionary> m_cellBindMarks;
    engine::RefPtr<UIRankingTips> m_pInfoPanel;
    int m_nPendingCell = 0;
    engine::RefPtr<OtherNetData> m_pViewedPlayer;
};
