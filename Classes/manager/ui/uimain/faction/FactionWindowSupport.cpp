/*
 * Does the shared display work of the guild windows: it fills labels and pictures, builds texts
 * from language ids and numbers, and raises the private chat event. The functions keep no state
 * between calls and work on the nodes and values they are given. The standing tables and text ids
 * at the top feed the text builders below.
 */
#include "manager/ui/uimain/faction/FactionWindowSupport.h"

#include <cstdio>

#include "common/Event/EventInterface.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/Language.h"
#include "common/utils/LanguageEx.h"
#include "common/utils/Utils.h"
#include "data/faction/FactionDB.h"
#include "data/faction/FactionTool.h"
#include "engine/base/Value.h"
#include "engine/scene/actions/PropertyActions.h"

namespace faction_ui {

namespace {

// The standing codes -1 to 4, indexed by code + 1: the number a standing
// shows (-1 for none) and its picture number.
constexpr int kWarNumbers[] = {-1, 1, 2, 4, -1, 16};
// Must stay parallel to kWarNumbers, entry by entry. Code 3 reads index 4 in both, giving -1 and
// picture 1, the same as no standing.
constexpr int kWarPictures[] = {1, 5, 4, 3, 1, 2};

constexpr int kFirstText = 100216;
constexpr int kSecondText = 100215;
constexpr int kPlacesText = 100195;
constexpr int kNoneText = 411;
constexpr int kLevelAttributeText = 100217;
constexpr int kRewardLevelText = 2965;
constexpr int kRewardText = 6494;
constexpr int kMijingText = 1144;

// The longest 32-bit value, -2147483648, takes 11 characters and the terminator, so 16 are enough.
std::string decimal(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

} // namespace

void applyReturn(engine::EditBox* box) {
    if (!box)
        return;
    // Without editing and without a delegate nothing happens.
    if (box->isEditing())
        box->insertText("\n", 1);
    else if (engine::EditBoxDelegate* delegate = box->getDelegate())
        delegate->editBoxReturn(box);
}

void zoomListRow(engine::Node* row, bool highlighted) {
    if (!row)
        return;
    // Two zooms at once would both write the scale. Stopping by tag ends only the zoom and leaves
    // the row's other actions running; the new one starts from the scale reached so far, so the
    // row does not jump.
    row->stopActionByTag(kListRowZoomTag);
    engine::Action* zoom = engine::ScaleTo::create(0.05f, highlighted ? 1.05f : 1.0f);
    zoom->setTag(kListRowZoomTag);
    row->runAction(zoom);
}

void showCentredText(int textId) {
    UIShowMsg msg;
    msg << Language::GetText(textId) << UIShowMsg::SHOWMSG;
}

void chatPrivately(int playerId, const std::string& name) {
    Events::EVENTPARAM param;
    param.nParam1[0] = playerId;
    // The HUD reads the name as an engine text; the pool keeps it for the raise.
    param.pParam[1] = engine::String::create(name);
    // The ints use slots 0 and 2, and the name uses pointer slot 1.
    param.nParam1[2] = 1;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_CHAT_SETPRIVATEOBJECT, &param);
}

void showMember(const MemberCard& card, const FactionPlayer& member) {
    if (card.name)
        card.name->setString(member.m_strPlayerName);
    if (card.level)
        card.level->setString(decimal(member.m_nPlayerLv));
    if (card.job)
        card.job->setString(LanguageEx::GetJobName(member.m_nJob));
    if (card.head) {
        Utils::setTexture2DByPlayerHeadID(card.head, member.m_nHeadID);
        card.head->setVisible(true);
    }
}

// Code 4 reads index 5: number 16 and picture 2, so the text is "16" followed by the places text.
// Code 255 fails the range check, which keeps it from indexing the tables, and gets the none text
// with picture 1.
WarStanding warStanding(int code) {
    const bool known = code >= -1 && code <= 4;
    const int number = known ? kWarNumbers[code + 1] : -1;
    WarStanding standing;
    standing.picture = known ? kWarPictures[code + 1] : 1;
    if (number == 1)
        standing.text = Language::GetText(kFirstText);
    else if (number == 2)
        standing.text = Language::GetText(kSecondText);
    else if (number == 4 || number == 16)
        standing.text = decimal(number) + Language::GetText(kPlacesText);
    else
        standing.text = Language::GetText(kNoneText);
    return standing;
}

void showGuardianAnimal(engine::Sprite* node, engine::Sprite* nameIcon, engine::Sprite* titleIcon,
                        int beastId) {
    // Only 0 means no beast; a negative id would count as one and be passed on.
    const bool shown = beastId != 0;
    for (engine::Node* part : {static_cast<engine::Node*>(node), static_cast<engine::Node*>(nameIcon),
                               static_cast<engine::Node*>(titleIcon)})
        if (part)
            part->setVisible(shown);
    if (!shown) {
        FactionTool::stopFactionGuardianAnimalAnimation(node);
        return;
    }
    FactionTool::runFactionGuardianAnimalAnimation(node, beastId, 0, nullptr, nullptr);
    FactionTool::setFactionGuardianAnimalTitleIcon(titleIcon, beastId);
    FactionTool::setFactionGuardianAnimalNameIcon(nameIcon, beastId);
}

std::string levelAttributeText(int level) {
    // The level fills a placeholder inside the text, whereas the two functions below put their
    // number in front.
    return Language::GetText(kLevelAttributeText, "%d", level);
}

std::string beastRewardText(int rewardLevel) {
    return decimal(rewardLevel) + Language::GetText(kRewardLevelText) + Language::GetText(kRewardText);
}

std::string mijingText(int level) {
    return decimal(level) + Language::GetText(kMijingText);
}

} // namespace faction_ui
