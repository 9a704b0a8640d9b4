/*
 * Declares the window as a set of typed references to the nodes of one layout, with the tables
 * that fill them and the handlers its buttons call. The loader's side uses the static tables,
 * while the controller reads the nodes through the getters. Nodes that repeat per plot sit in
 * arrays with a shared index, so one index reaches all the parts of a plot.
 */
#pragma once
// The herbal garden's main window: twelve plots, each with its grounds,
// plant, weed and pest pictures and six function buttons, the one-touch
// buttons and the buttons of the side windows. It binds and forwards only;
// its controller decides what shows.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/HerbalGarden/HerbalGardenLogic.h"

// The base is given this class and its controller's type; m_pLogic and holdLogic, used in the
// source file, are not declared here.
class UIHerbalGarden : public UILayoutWindow<UIHerbalGarden, HerbalGardenLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/HerbalGarden/UIHerbalGarden.ccbi";
    // Sizes the arrays and drives both generated tables. A change also needs a layout with nodes
    // named for the new number of plots.
    static constexpr std::size_t kPlots = 12;
    static constexpr std::size_t kFunctions = 6;
    // Element 0 belongs to plot 1, whose nodes carry 01 or 1 in their names. The references keep
    // the nodes alive as long as the array holds them.
    template <class T> using Plots = std::array<engine::RefPtr<T>, kPlots>;
    // The function buttons: dig, sow, fertilise, harvest, weed, kill pests.
    enum Function { Dig, Sow, Fertilise, Harvest, Weed, KillPests };

    UI_LAYOUT_CREATOR(UIHerbalGarden)
    static const UILayoutMembers<UIHerbalGarden>& layoutMembers();
    // Both tables are built at the first call and shared by all windows of this class, so they
    // hold names and member pointers, never nodes of one window.
    static const UILayoutButtons<UIHerbalGarden>& layoutButtons();
    // Makes the controller once; it lives as long as the window.
    void initLogic();

    UI_BUTTON_HANDLER(HBMainCloseBtn)
    UI_BUTTON_HANDLER(HBAlchemyBtn)
    UI_BUTTON_HANDLER(HBShopBtn)
    UI_BUTTON_HANDLER(HBFriendBtn)
    UI_BUTTON_HANDLER(HBhomeBtn)
    UI_BUTTON_HANDLER(HBExplanation)
    UI_BUTTON_HANDLER(HBAllSowingBtn)
    UI_BUTTON_HANDLER(HBAllReclamationBtn)
    UI_BUTTON_HANDLER(HBAllGainBtn)
    // Each plot button family runs one handler; the plot is the pressed
    // button's tag.
    UI_BUTTON_HANDLER(HBUnusedLand)
    UI_BUTTON_HANDLER(HBLand)
    UI_BUTTON_HANDLER(HBNoUse)
    UI_BUTTON_HANDLER(HBFunctionBtn1)
    UI_BUTTON_HANDLER(HBFunctionBtn2)
    UI_BUTTON_HANDLER(HBFunctionBtn3)
    UI_BUTTON_HANDLER(HBFunctionBtn4)
    UI_BUTTON_HANDLER(HBFunctionBtn5)
    UI_BUTTON_HANDLER(HBFunctionBtn6)

    CCSpriteButton* getHomeBtn() const { return m_pHBhomeBtn.get(); }
    // Gives a plain pointer without passing on ownership. It is null while nothing is bound, so a
    // caller must allow for that, as setVisible and setText do.
    engine::Node* getHBNode() const { return m_pHBNode.get(); }
    engine::LabelTTF* getPlayerName() const { return m_pHerbalGardenPlayerNameX.get(); }
    // The array getters return references into the window, which must not be kept longer than the
    // window itself.
    const Plots<CCSpriteButton>& getUnusedLands() const { return m_arrUnusedLand; }
    const Plots<CCSpriteButton>& getLands() const { return m_arrLand; }
    const Plots<CCSpriteButton>& getNoUses() const { return m_arrNoUse; }
    const Plots<engine::Sprite>& getPests() const { return m_arrChongzi; }
    const Plots<engine::Sprite>& getWeeds() const { return m_arrZacao; }
    const Plots<engine::Sprite>& getPlants() const { return m_arrPlant; }
    const Plots<CCSpriteButton>& getFunctions(Function function) const;

private:
    // The plot index is a compile-time argument. The bodies are in the source file, so these
    // templates can be used only there.
    template <std::size_t I> static void addPlot(UILayoutMembers<UIHerbalGarden>& rows);
    template <std::size_t... I>
    static void addPlots(UILayoutMembers<UIHerbalGarden>& rows, std::index_sequence<I...>);

    // Filled by name through layoutMembers; a new field stays empty until it has a row there.
    engine::RefPtr<CCSpriteButton> m_pHBMainCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pHBAlchemyBtn;
    engine::RefPtr<CCSpriteButton> m_pHBShopBtn;
    engine::RefPtr<CCSpriteButton> m_pHBFriendBtn;
    engine::RefPtr<CCSpriteButton> m_pHBhomeBtn;
    engine::RefPtr<CCSpriteButton> m_pHBExplanation;
    engine::RefPtr<CCSpriteButton> m_pHBAllSowingBtn;
    engine::RefPtr<CCSpriteButton> m_pHBAllReclamationBtn;
    engine::RefPtr<CCSpriteButton> m_pHBAllGainBtn;
    engine::RefPtr<engine::Node> m_pHBNode;
    Plots<CCSpriteButton> m_arrUnusedLand;
    Plots<CCSpriteButton> m_arrLand;
    Plots<CCSpriteButton> m_arrNoUse;
    Plots<engine::Sprite> m_arrChongzi;
    Plots<engine::Sprite> m_arrZacao;
    // The number follows the function's place in the enum plus one: Dig is 0 and uses
    // m_arrFunction1, Harvest is 3 and uses m_arrFunction4.
    Plots<CCSpriteButton> m_arrFunction1;
    Plots<CCSpriteButton> m_arrFunction2;
    Plots<CCSpriteButton> m_arrFunction3;
    Plots<CCSpriteButton> m_arrFunction4;
    Plots<CCSpriteButton> m_arrFunction5;
    Plots<CCSpriteButton> m_arrFunction6;
    Plots<engine::Sprite> m_arrPlant;
    Plots<engine::Node> m_arrNode;
    engine::RefPtr<engine::LabelTTF> m_pHerbalGardenPlayerNameX;
};
UI_LAYOUT_LOADER(UIHerbalGarden, engine::LayerLoader)
