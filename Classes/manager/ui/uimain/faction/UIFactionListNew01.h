#pragma once
// One row of the guild list: the guild's name over a normal or a selected
// background, and the selection mark. The row keeps its own copy of the
// guild it shows, so that a page replaced meanwhile leaves nothing dangling.
#include <memory>
#include <string>

#include "common/custom/ui/CustomTableView.h"
#include "data/faction/FactionDB.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIFactionListNew01 : public UILayoutWindow<UIFactionListNew01>, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionListNew01.ccbi";

    UI_LAYOUT_CREATOR(UIFactionListNew01)
    static const UILayoutMembers<UIFactionListNew01>& layoutMembers();
    static const UILayoutButtons<UIFactionListNew01>& layoutButtons();
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override { clearAttr(); }

    // Both backgrounds and the mark hidden, no name, no guild, not valid.
    void clearAttr();
    void setHighlight(bool highlighted);
    void setFactionName(const std::string& name);
    // Keeps a copy of the guild; valid exactly when one is given.
    void setFactionProfile(const FactionProfile* profile);
    bool isValidUI() const { return m_bValid; }
    const FactionProfile* getFactionProfile() const { return m_pFactionProfile.get(); }

    engine::Scale9Sprite* getNormalBack() const { return m_pFactionListNewBackNormalImg.get(); }
    engine::Scale9Sprite* getSelectBack() const { return m_pFactionListNewBackSelectImg.get(); }
    engine::LabelTTF* getName() const { return m_pFactionListNewName.get(); }
    engine::Sprite* getSelectFlag() const { return m_pFactionListNewSelectFlag.get(); }

private:
    engine::RefPtr<engine::Scale9Sprite> m_pFactionListNewBackNormalImg;
    engine::RefPtr<engine::Scale9Sprite> m_pFactionListNewBackSelectImg;
    engine::RefPtr<engine::LabelTTF> m_pFactionListNewName;
    engine::RefPtr<engine::Sprite> m_pFactionListNewSelectFlag;
    std::unique_ptr<FactionProfile> m_pFactionProfile;
    bool m_bValid = false;
};
UI_LAYOUT_LOADER(UIFactionListNew01, engine::LayerLoader)

// A table cell of the guild list: one row view as its only child.
using UIFactionListNew01TableViewCell = CustomTableViewCell_T<UIFactionListNew01*>;
