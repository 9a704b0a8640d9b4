#pragma once
// The herbal garden's controller: shows the garden the client state holds
// (the player's own or a friend's), turns the plot buttons into requests,
// redraws on the garden's events and owns the side windows: the seed market
// and its buy popup, the sowing window, the friends list, the alchemy
// furnace, the refining pharmacist panel and its level-up popup.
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
class UIHerbalGardenSowing;
class UIHerbalGardenFriend;
class UIHerbalGardenAlchemyfurnace;
class UIScrollHerbalGardenLeft;
class UIHerbalGardenRefiningpharmacists;
class UIScrollHerbalGardenLeft1;
class UIHerbalGardenLevelUp;

class HerbalGardenLogic : public UIBaseLogic, public engine::EditBoxDelegate {
public:
    static constexpr int kPlots = 12;
    static constexpr int kMarketRows = 9;
    static constexpr int kFriendRows = 5;
    static constexpr int kFertilizer = 71077;
    static constexpr int kMaxBuyCount = 999;
    static constexpr int kSeedRows = 5;
    static constexpr int kSeedKind = 46;
    static constexpr int kGuideSeed = 72006;
    static constexpr int kRecipeSlots = 5;
    static constexpr int kMaxFurnaceCount = 99;
    static constexpr int kPill = 7414;
    static constexpr int kMaxLevelUpCount = 99;
    static constexpr int kExpPerPill = 20;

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

    // The sowing window: the bag's seeds, one plot or every empty one.
    void initUIHerbalGardenSowing();
    void refreshSeedlist();
    void onClickButtonCallBack_HBSowingBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBSowingBtn_Guide();
    void onClickButtonCallBack_HBSowingLeftarrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBSowingRightarrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HerbalGardenSowingCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBSowingGotoShopBtn(engine::Ref* sender, engine::ControlEvent event);

    // The friends list and the visits.
    void refreshFriend();
    void onClickButtonCallBack_HBFriendBtn1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBFriendLookUp(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBFriendLeftarrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBFriendRightarrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_friend1_Guide();

    // The alchemy furnace: kinds, recipes, materials and the count.
    void onClickButtonCallBack_HBAlchemyfurnaceCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBAlchemyfurnaceLv(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBAlchemyfurnaceItemBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBAlchemyfurnaceItemBtn_Guide();
    void onClickButtonCallBack_HBmaterialsLeftBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBmaterialsRightBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBRefiningStartBtn(engine::Ref* sender, engine::ControlEvent event);
    // Bound to no control: a diagnostic line only.
    void onClickButtonCallBack_HBAlchemyfurnaceLeftarrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBAlchemyfurnaceRightarrow(engine::Ref* sender, engine::ControlEvent event);
    void refreshCanDangYaos();
    void calcLdyCount();

    // The refining pharmacist panel and its level-up popup.
    void onClickButtonCallBack_HBRefiningpharmacistsCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBRefiningpharmacistsLv1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBRefiningpharmacistsBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBRefiningpharmacistsLvUpBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBLUCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBLUBuyBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBLURightBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBLULeftBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_HBLUConfirmBtn(engine::Ref* sender, engine::ControlEvent event);
    void calcUpgrade();

    // Number entries: only a finished entry counts.
    void editBoxEditingDidBegin(engine::EditBox* editBox) override;
    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::EditBox* editBox) override;

    // An entry's text as a count: its leading decimal digits (0 when it does
    // not begin with one), then raised to 1 and lowered to the largest.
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
    UIHerbalGardenSowing* getSowing() const { return m_pSowing.get(); }
    UIHerbalGardenFriend* getFriendWindow() const { return m_pFriend.get(); }
    UIHerbalGardenAlchemyfurnace* getFurnace() const { return m_pFurnace.get(); }
    UIScrollHerbalGardenLeft* getFurnaceKinds() const { return m_pFurnaceKinds; }
    UIHerbalGardenRefiningpharmacists* getPharmacist() const { return m_pPharmacist.get(); }
    UIScrollHerbalGardenLeft1* getPharmacistLevels() const { return m_pPharmacistLevels; }
    UIHerbalGardenLevelUp* getLevelUp() const { return m_pLevelUp.get(); }
    engine::Array* getSeeds() const { return m_pSeeds.get(); }
    int getSeedPage() const { return m_nSeedPage; }
    int getSeedPageCount() const { return m_nSeedPageCount; }
    int getFurnaceCount() const { return m_nFurnaceCount; }
    int getLevelUpCount() const { return m_nLevelUpCount; }

private:
    template <class T> using Plots = std::array<engine::RefPtr<T>, kPlots>;

    bool ownGarden() const;
    void drawPlot(int plot, int opened, const FarmCellList::FarmCell* cell, bool own);
    void refreshRefining(int exp, int level, const std::string& recipes);
    // Sows the seed on the chosen plot, or on every empty one in one-touch mode.
    void sow(int seed);
    void refreshAmmoInfo(const std::string& odds, int proficiency);
    // Clears the material labels (and the names too when asked).
    void clearMaterials(bool names);
    void setCountControls(bool enabled);
    // Enables the previous selection and disables and keeps the pressed
    // control, moving the highlight along when asked.
    static void select(engine::Control*& selected, engine::Ref* pressed, bool highlight);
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

    engine::RefPtr<UIHerbalGardenSowing> m_pSowing;
    engine::RefPtr<engine::Array> m_pSeeds;
    int m_nSeedPage = 0;
    int m_nSeedPageCount = 0;

    engine::RefPtr<UIHerbalGardenFriend> m_pFriend;

    engine::RefPtr<UIHerbalGardenAlchemyfurnace> m_pFurnace;
    // The content nodes of the furnace's and the panel's scroll views; they
    // go with their windows.
    UIScrollHerbalGardenLeft* m_pFurnaceKinds = nullptr;
    engine::RefPtr<engine::Array> m_pCurrentRecipes;
    engine::Control* m_pSelectedKind = nullptr;
    engine::Control* m_pSelectedRecipe = nullptr;
    int m_nFurnaceCount = 1;

    engine::RefPtr<UIHerbalGardenRefiningpharmacists> m_pPharmacist;
    UIScrollHerbalGardenLeft1* m_pPharmacistLevels = nullptr;
    engine::Control* m_pSelectedLevel = nullptr;
    engine::RefPtr<UIHerbalGardenLevelUp> m_pLevelUp;
    int m_nLevelUpCount = 1;
};
