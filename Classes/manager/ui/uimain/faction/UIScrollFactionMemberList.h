#pragma once
// One row of the guild member list: name, job, level, post, guild title and
// contribution, coloured by whether the member is on line (own guild only).
// The row keeps its own copy of the member it shows, so that what a touch
// hands on stays valid as long as the row, whatever the list does with its
// pages meanwhile.
#include <array>
#include <memory>
#include <string>

#include "common/custom/ui/CustomTableView.h"
#include "data/faction/FactionDB.h"
#include "engine/base/Colour.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIScrollFactionMemberList : public UILayoutWindow<UIScrollFactionMemberList>,
                                  public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIScrollFactionMemberList.ccbi";
    // The labels in their list order.
    enum Label { Name = 0, Job, Level, Post, Title, Contribution, LabelCount };

    UI_LAYOUT_CREATOR(UIScrollFactionMemberList)
    static const UILayoutMembers<UIScrollFactionMemberList>& layoutMembers();
    static const UILayoutButtons<UIScrollFactionMemberList>& layoutButtons();
    // The name label's colour becomes the default text colour.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Every label empty and of the default colour; no member.
    void clearAttr();
    void setPlayerName(const std::string& name);
    void setPlayerJob(int job);
    void setPlayerLevel(int level);
    void setPlayerPost(int post);
    void setPlayerTitle(const std::string& title);
    void setPlayerContribution(int contribution);
    // Every label green on line, grey off line.
    void setPlayerOnLineState(bool onLine);
    // Keeps a copy of the member; valid exactly when one is given.
    void setFactionPlayer(const FactionPlayer* player);
    bool isValidUI() const { return m_bValid; }
    // The row's own copy, null while none is bound.
    const FactionPlayer* getFactionPlayer() const { return m_pFactionPlayer.get(); }
    void setHighlight(bool highlighted) { setZoom(highlighted); }
    void setZoom(bool highlighted);
    void showBackImage() {}

    engine::LabelTTF* getLabel(int label) const;
    const engine::Colour3B& getDefaultColor() const { return m_defaultColor; }

    static const engine::Colour3B kOnLineColor;
    static const engine::Colour3B kOffLineColor;

private:
    void setLabel(int label, const std::string& text);

    std::array<engine::RefPtr<engine::LabelTTF>, LabelCount> m_labels;
    engine::RefPtr<engine::LabelTTF> m_pSFMLSelectColor;
    engine::Colour3B m_defaultColor = engine::Colour3B(255, 255, 255);
    bool m_bValid = false;
    std::unique_ptr<FactionPlayer> m_pFactionPlayer;
};
UI_LAYOUT_LOADER(UIScrollFactionMemberList, engine::LayerLoader)

// A table cell of the member list: one row view as its only child.
using UIScrollFactionMemberListTableViewCell = CustomTableViewCell_T<UIScrollFactionMemberList*>;
