#pragma once
// The herbal garden's controller: shows the garden the client state holds
// (the player's own or a friend's), turns the plot buttons into requests,
// redraws on the garden's events and owns the seed market and its buy popup.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/HerbalGarden/HerbalGardenStruct.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UIBaseLogic.h"

namespace Events {
struct EventInfo;
}
namespace engine {
class Sprite;
} // namespace engine
class CCSpriteButton;
class UIHerbalGarden;
class UIHerbalGardenShop;
class UIHerbalGardenBuy;

class HerbalGardenLogic : public UIBaseLogic, public engine::EditBoxDelegate {
public:
    static constexpr int kPlots = 12;
    static constexpr int kMarketRows = 9;
    static constexpr int kFriendRows = 5;
    static constexpr int kFertilizer = 71077;
    static constexpr int kMaxBuyCount = 999;

    // Auto-released; null when init fails.
    static HerbalGardenLogic* createWithUI(UIHerbalGarden* window);
    bool init(UIHerbalGarden* window);
    ~HerbalGardenLogic() override;

    void registerEvent();
    int onEvent(Events::EventInfo& info);
    // Redraws the twelve plots from the client state's garden.
    void refreshFram();
    // Hides the side windows that close with the garden.
    void closeUI();

    void onClickButtonCallBack_HBMainCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBAlchemyBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBShopBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBFriendBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBhomeBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBExplanation(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBAllSowingBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBAllReclamationBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBAllGainBtn(engine::Ref* sender, engine::ControlEvent event);
    // Pressing a plot's ground only leaves a diagnostic line.
    void onClickButtonCallBack_HBUnusedLand(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBLand(engine::Ref* sender, engine::ControlEvent event);
    // The plot is the pressed button's tag, which the plot drawing sets.
    void onClickButtonCallBack_HBExtension(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBFunctionBtn_shovel(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBFunctionBtn_planting(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBFunctionBtn_fertilizer(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBFunctionBtn_harvest(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBFunctionBtn_killchao(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBFunctionBtn_killchongzi(engine::Ref* sender, engine::ControlEvent event);

    // The guide's presses, on its fixed plots.
    void onClickButtonCallBack_GUIDE_harvest();
    void onClickButtonCallBack_HBFunctionBtn_killchao();
    void onClickButtonCallBack_HBFunctionBtn_killchongzi();
    void onClickButtonCallBack_GUIDE_planting();

    // The seed market.
    void initMarket();
    void refreshMarket(int page);
    void calcMarketBuyCount();
    void onClickButtonCallBack_HBShopCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBShopBuyBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBShopLeftarrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBShopRightarrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBBuyCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBBuyLeftBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBBuyRightBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBBuydefineBtn(engine::Ref* sender, engine::ControlEvent event);

    // Number entries: only a finished entry counts.
    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    // An entry's text as a count: its leading decimal digits (0 without any),
    // then raised to 1 and lowered to the largest.
    static int clampedCount(const std::string& text, int largest);
    // The pharmacist's progress at a level: the experience the level needs,
    // absent for a level the table does not hold.
    std::optional<int> levelNeed(int level) const;
    // The progress strip's scale for an experience and its need; 0 without a need.
    static float stripScale(int exp, int need);

    int getShownOwner() const { return m_nShownOwner; }
    int getFriendPageCount() const { return m_nFriendPageCount; }
    int getFriendPage() const { return m_nFriendPage; }
    const std::vector<FarmFriendList::FarmFriend>& getFriends() const { return m_vecFriends; }
    int getMarketPage() const { return m_nMarketPage; }
    int getMarketPageCount() const { return m_nMarketPageCount; }
    const std::vector<Seeditemlist::Seeditem>& getOffers() const { return m_vecOffers; }
    int getBuyCount() const { return m_nBuyCount; }
    int getChosenPlot() const { return m_nChosenPlot; }
    int getOneTouchSowing() const { return m_nOneTouchSowing; }
    engine::IntDictionary* getRecipes() const { return m_pRecipes.get(); }
    engine::Array* getLevels() const { return m_pLevels.get(); }
    UIHerbalGardenShop* getShop() const { return m_pShop.get(); }
    UIHerbalGardenBuy* getBuy() const { return m_pBuy.get(); }

private:
    template <class T> using Plots = std::array<engine::RefPtr<T>, kPlots>;

    bool ownGarden() const;
    void drawPlot(int plot, int opened, const FarmCellList::FarmCell* cell, bool own);
    void refreshRefining(int exp, int level, const std::string& recipes);
    // Plants and weeds come from the layout; a missing one is skipped.
    template <class T> static void show(const Plots<T>& nodes, int plot, bool visible);

    UIHerbalGarden* m_pWindow = nullptr;
    // Children of the garden window, built on first use and then only shown and hidden.
    engine::RefPtr<UIHerbalGardenShop> m_pShop;
    engine::RefPtr<UIHerbalGardenBuy> m_pBuy;
    int m_nShownOwner = 0;
    engine::RefPtr<engine::IntDictionary> m_pRecipes;
    engine::RefPtr<engine::Array> m_pLevels;
    Plots<CCSpriteButton> m_arrUnusedLand;
    Plots<CCSpriteButton> m_arrLand;
    Plots<engine::Sprite> m_arrPlant;
    Plots<CCSpriteButton> m_arrNoUse;
    Plots<engine::Sprite> m_arrPest;
    Plots<engine::Sprite> m_arrWeed;
    Plots<CCSpriteButton> m_arrDig;
    Plots<CCSpriteButton> m_arrFertilise;
    Plots<CCSpriteButton> m_arrHarvest;
    Plots<CCSpriteButton> m_arrWeeding;
    Plots<CCSpriteButton> m_arrPestBtn;
    Plots<CCSpriteButton> m_arrSowing;
    int m_nChosenPlot = 0;
    int m_nChosenSeed = 0;
    uint8_t m_nOneTouchSowing = 0;

    int m_nFriendCount = 0;
    std::vector<FarmFriendList::FarmFriend> m_vecFriends;
    int m_nFriendPage = 0;
    int m_nFriendPageCount = 0;

    uint8_t m_nOfferCount = 0;
    std::vector<Seeditemlist::Seeditem> m_vecOffers;
    int m_nMarketPage = -1;
    int m_nMarketPageCount = 0;
    int m_nBuyCount = 1;
    Seeditemlist::Seeditem m_buyOffer;
    bool m_bMarketRows = false;
};
