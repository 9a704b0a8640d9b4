/*
 * Defines six window classes on one pattern: static tables that bind layout nodes to fields,
 * button handlers, and a loader for the layout reader. All share a base template that adds the
 * controller setter, so a sub-window has to be given its controller after it is made. The node
 * fields are public because the controller works on them directly, filling labels, attaching
 * figures and reading the scroll views. They start out null, so code that uses one must allow for
 * an empty field.
 */
#pragma once
// The cross-server team duel windows: the duel window with the own figure and
// the paged opponents (UITeamServerDuel), one opponent (UITeamServerDuelPlayer),
// the purchase popup (UITeamServerDuelAdd), the information page
// (UITeamServerDuelProfile) with its content (UIScrollTeamServerDuelProfile),
// and the tips panel the layouts place (UITeamServerDuelTips). Every button
// goes to the duel controller, which the duel window holds.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

// A forward declaration is enough, since this header just passes and stores pointers; the source
// file includes the full type for its calls.
class UITeamServerDuelLogic;

// The controller setter the duel's sub-windows share: null leaves it as it is.
template <class W> class UITeamServerDuelWindow : public UILayoutWindow<W, UITeamServerDuelLogic> {
public:
    // m_pLogic comes from a base that depends on W, so it is reached through this->; the bare name
    // would not be found.
    void setTeamServerDuelLogic(UITeamServerDuelLogic* logic) {
        if (logic)
            this->m_pLogic = logic;
    }
};

// The root of the group: the purchase popup and the information page become its children when they
// are first opened.
class UITeamServerDuel : public UITeamServerDuelWindow<UITeamServerDuel> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/TeamServerDuel/UITeamServerDuel.ccbi";
    UI_LAYOUT_CREATOR(UITeamServerDuel)
    static const UILayoutMembers<UITeamServerDuel>& layoutMembers();
    static const UILayoutButtons<UITeamServerDuel>& layoutButtons();
    // Makes the controller once; it lives as long as the window.
    void initLogic();

    UI_BUTTON_HANDLER(TeamServerDuelCloseBtn)
    UI_BUTTON_HANDLER(TeamServerDuelBottomBtn1)
    UI_BUTTON_HANDLER(TeamServerDuelAddBtn)
    UI_BUTTON_HANDLER(TeamServerDuelLeftBtn)
    UI_BUTTON_HANDLER(TeamServerDuelRightBtn)

    engine::RefPtr<CCSpriteButton> m_pTeamServerDuelCloseBtn;
    // The own figure is added to this sprite as a child.
    engine::RefPtr<engine::Sprite> m_pTeamServerDuelPlayerMeBady;
    // Opens the information page.
    engine::RefPtr<CCSpriteButton> m_pTeamServerDuelBottomBtn1;
    // Enabled just while the price is above 0.
    engine::RefPtr<CCSpriteButton> m_pTeamServerDuelAddBtn;
    // Has two writers: ShowUI, from the duel data, and refreshUITeamServerDuelAdd, from its first
    // argument.
    engine::RefPtr<engine::LabelTTF> m_pTeamServerDuelChallengeNum;
    engine::RefPtr<engine::LabelTTF> m_pTeamServerDuelName0;
    engine::RefPtr<engine::LabelTTF> m_pTeamServerDuelvictoryNum;
    // Filled in initUI from the own attributes, not from the duel data.
    engine::RefPtr<engine::LabelTTF> m_pTeamServerDuelStNum0;
    // The rank's digits are children of this sprite and are replaced on each update; the sprite is
    // hidden when the rank is 0 or less.
    engine::RefPtr<engine::Sprite> m_pTeamServerDuelRank0;
    // Its container is emptied and filled again with opponent entries each time ShowUI gets data.
    engine::RefPtr<CustomScrollView> m_pUITeamServerDuelScrollView;
    engine::RefPtr<CCSpriteButton> m_pTeamServerDuelLeftBtn;
    engine::RefPtr<CCSpriteButton> m_pTeamServerDuelRightBtn;
};
UI_LAYOUT_LOADER(UITeamServerDuel, engine::LayerLoader)

class UITeamServerDuelPlayer : public UITeamServerDuelWindow<UITeamServerDuelPlayer> {
public:
    // Passed to the loader once for each opponent in the list.
    static constexpr const char* kLayoutPath = "20130603/Files/TeamServerDuel/UITeamServerDuelPlayer.ccbi";
    UI_LAYOUT_CREATOR(UITeamServerDuelPlayer)
    static const UILayoutMembers<UITeamServerDuelPlayer>& layoutMembers();
    static const UILayoutButtons<UITeamServerDuelPlayer>& layoutButtons();

    // The button is a ControlButton whose tag holds the opponent's role id, which is how a press
    // is traced to a player.
    UI_BUTTON_HANDLER(TeamServerDuelPlayerBtn1)

    engine::RefPtr<engine::ControlButton> m_pTeamServerDuelPlayerBtn1;
    engine::RefPtr<engine::Scale9Sprite> m_pUITeamServerDuelPlayerSp;
    // The opponent's figure is added to this sprite.
    engine::RefPtr<engine::Sprite> m_pTeamServerDuelPlayerBtn1Bady;
    engine::RefPtr<engine::LabelTTF> m_pTeamServerDuelName1;
    engine::RefPtr<engine::LabelTTF> m_pTeamServerDuelShenTongName1;
    // Shows the opponent's m_nDuelValue1, while the rank sprite below draws m_nDuelValue2.
    engine::RefPtr<engine::LabelTTF> m_pTeamServerDuelStNum1;
    engine::RefPtr<engine::Sprite> m_pTeamServerDuelRank1;
    // The badge picture, when the opponent has one.
    engine::RefPtr<engine::Sprite> m_pBadge;
};
UI_LAYOUT_LOADER(UITeamServerDuelPlayer, engine::LayerLoader)

class UITeamServerDuelAdd : public UITeamServerDuelWindow<UITeamServerDuelAdd> {
public:
    // makePopup reads Popup::kLayoutPath, so a class used with that template must have a constant
    // of this name.
    static constexpr const char* kLayoutPath = "20130603/Files/TeamServerDuel/UITeamServerDuelAdd.ccbi";
    UI_LAYOUT_CREATOR(UITeamServerDuelAdd)
    static const UILayoutMembers<UITeamServerDuelAdd>& layoutMembers();
    static const UILayoutButtons<UITeamServerDuelAdd>& layoutButtons();

    UI_BUTTON_HANDLER(TeamServerDuelAddCheckBtn)
    UI_BUTTON_HANDLER(TeamServerDuelAddSureBtn)
    UI_BUTTON_HANDLER(TeamServerDuelAddCancelBtn)

    engine::RefPtr<engine::LabelTTF> m_pTeamServerDuelAddExpense;
    // Looks ticked when the confirmation setting is false, so the picture is the reverse of the
    // stored value.
    engine::RefPtr<CCSpriteButton> m_pTeamServerDuelAddCheckBtn;
    engine::RefPtr<CCSpriteButton> m_pTeamServerDuelAddSureBtn;
    // Hides the popup without a request, but a change already made with the check button stays.
    engine::RefPtr<CCSpriteButton> m_pTeamServerDuelAddCancelBtn;
};
UI_LAYOUT_LOADER(UITeamServerDuelAdd, engine::LayerLoader)

class UITeamServerDuelProfile : public UITeamServerDuelWindow<UITeamServerDuelProfile> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/TeamServerDuel/UITeamServerDuelProfile.ccbi";
    UI_LAYOUT_CREATOR(UITeamServerDuelProfile)
    static const UILayoutMembers<UITeamServerDuelProfile>& layoutMembers();
    static const UILayoutButtons<UITeamServerDuelProfile>& layoutButtons();

    UI_BUTTON_HANDLER(UITeamServerDuelProfile)

    engine::RefPtr<CCSpriteButton> m_pUITeamServerDuelProfile;
    // Sent back to its top each time the page is opened.
    engine::RefPtr<CustomScrollView> m_pScrollTeamServerDuelProfile;
};
UI_LAYOUT_LOADER(UITeamServerDuelProfile, engine::LayerLoader)

// The information page's content: whatever its layout holds.
class UIScrollTeamServerDuelProfile : public UITeamServerDuelWindow<UIScrollTeamServerDuelProfile> {
public:
    // This class and UITeamServerDuelTips have no kLayoutPath, so neither can be made through
    // makePopup.
    UI_LAYOUT_CREATOR(UIScrollTeamServerDuelProfile)
    static const UILayoutMembers<UIScrollTeamServerDuelProfile>& layoutMembers();
    static const UILayoutButtons<UIScrollTeamServerDuelProfile>& layoutButtons();
};
UI_LAYOUT_LOADER(UIScrollTeamServerDuelProfile, engine::LayerLoader)

// The texts are the layout's own.
class UITeamServerDuelTips : public UITeamServerDuelWindow<UITeamServerDuelTips> {
public:
    UI_LAYOUT_CREATOR(UITeamServerDuelTips)
    static const UILayoutMembers<UITeamServerDuelTips>& layoutMembers();
    static const UILayoutButtons<UITeamServerDuelTips>& layoutButtons();

    UI_BUTTON_HANDLER(TeamServerDuelBarBtn)

    engine::RefPtr<CCSpriteButton> m_pTeamServerDuelTipsBtn;
    engine::RefPtr<engine::Layer> m_pUITeamServerDuelTipsNode01;
    engine::RefPtr<engine::Layer> m_pUITeamServerDuelTipsNode02;
    engine::RefPtr<engine::Sprite> m_pUITeamServerDuelBXic;
    // The size of m_pTexts. The slots bound in the source file run from 0 to 13, so the two have
    // to change together.
    static constexpr int kTexts = 14;
    // "UITeamServerDuelPMTxt", "UITeamServerDuelPMTxt1", the PM labels 1, 2,
    // 4, 5, 6 and 8, then the HD texts 1, 2, 4, 5, 7 and 8.
    std::array<engine::RefPtr<engine::LabelTTF>, kTexts> m_pTexts;
};
UI_LAYOUT_LOADER(UITeamServerDuelTips, engine::LayerLoader)
