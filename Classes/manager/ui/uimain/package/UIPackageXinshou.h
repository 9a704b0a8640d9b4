#pragma once
// The novice upgrade pack: the level it needs, its two amounts and its goods,
// four slots a row. Once the player has the level, opening sends the pack's
// keys back; from then on the window watches the bag until the main screen
// has pointed the player to the arriving gift pack, or the server answers the
// opening with result 0.
#include "common/Event/EventDefine.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIPackageXinshou : public UILayoutWindow<UIPackageXinshou> {
public:
    static constexpr const char* kSlotLayout = "20130603/Files/Action/UIItemActionClick.ccbi";
    static constexpr int kPerRow = 4;
    static constexpr int kOpenEvent = 452;

    UI_LAYOUT_CREATOR(UIPackageXinshou)
    ~UIPackageXinshou() override;
    static const UILayoutMembers<UIPackageXinshou>& layoutMembers();
    static const UILayoutButtons<UIPackageXinshou>& layoutButtons();

    // Fills the window from the announcement event (keys, level, amounts, goods).
    void initView(const Events::EVENTPARAM& param);
    int onEvent(Events::EventInfo& info);
    // Hides the window, sends the opening request and starts the bag watch.
    void openPack();
    // The server's answer 0 to the opening.
    void endBagWatch();
    // Drops every registration (the game returns to login).
    void unRegisterCallBack();
    // A goods slot was pressed: the main screen shows the goods.
    void lookGood(engine::Ref* goodsId);

    UI_BUTTON_HANDLER(UIPackageXinshouopen)
    UI_BUTTON_HANDLER(UIPackageXinshouCloseBtn)

    int getKey1() const { return m_nKey1; }
    int getKey2() const { return m_nKey2; }
    engine::Node* getGoodsLayer() const { return m_pgoodlayer.get(); }
    CCSpriteButton* getOpenButton() const { return m_pUIPackageXinshouopen.get(); }
    engine::LabelTTF* getLevelLabel() const { return m_pUIPackageXinshouopenlv_tx.get(); }

private:
    engine::RefPtr<engine::Sprite> m_pUIpackageXinshouitem01;
    engine::RefPtr<engine::Sprite> m_pUIpackageXinshouitem02;
    engine::RefPtr<engine::Sprite> m_pUIpackageXinshouitem03;
    engine::RefPtr<engine::LabelTTF> m_pUIPackageXinshouopenlv_tx;
    engine::RefPtr<engine::LabelTTF> m_pUIPackageXinshoulingshi_tx;
    engine::RefPtr<engine::LabelTTF> m_pUIPackageXinshoulijin_tx;
    engine::RefPtr<CCSpriteButton> m_pUIPackageXinshouopen;
    engine::RefPtr<CCSpriteButton> m_pUIPackageXinshouCloseBtn;
    engine::RefPtr<engine::Node> m_pgoodlayer;
    int m_nKey1 = 0;
    int m_nKey2 = 0;
};
UI_LAYOUT_LOADER(UIPackageXinshou, engine::LayerLoader)
