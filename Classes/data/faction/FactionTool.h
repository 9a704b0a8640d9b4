#pragma once
// The helpers the guild windows share: the own player in guild terms, bag
// counts, banner codes and their pictures, the guardian beast's rewards and
// animations, the city-war figures and sheets, the secret realm's ranking
// reward, and the notice of a function not yet open. They keep no state.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/layout/LayoutBindings.h"

namespace engine {
class Animation;
class Node;
class Sprite;
} // namespace engine

namespace FactionTool {

// Which reward list of a guardian beast.
enum GUARDIANANIMALREWARDTYPE {
    GUARDIANANIMALREWARDTYPE_0 = 0,
    GUARDIANANIMALREWARDTYPE_1 = 1,
};

// (item id, count) pairs, in the order of their text.
using RewardList = std::vector<std::pair<int, int>>;

// The bone-animation tag of the guardian beasts.
constexpr int kGuardianAnimalTag = static_cast<int>(0xCCCBA001u);

// Text 6306 on the message display.
void tipsFunctionNotYetOpen();

// The own player's id, guild id (-1 for none) and guild post (0 to 5); -1,
// -1 and 0 with a check line when there is no own player.
int getPlayerID();
int getPlayerFactionID();
int getPlayerFactionPost();

// How many of the item the bag holds, asked of the bag's listener of event
// 11; 0 when nobody answers.
int getTargetItemNum(int itemId);

// A banner icon code is level x 10 + style, levels 1 to 3, styles 1 to 4.
int getFactionFlagLvByIcoID(int code);
int getFactionFlagStyleByIcoID(int code);
// The banner's icon id; 0 for a level or style out of range.
int getFactionFlagIconIDByIcoID(int code);
// The banner's two frames, 0.5 s each; a code below 11 counts as 11. Frames
// missing from the frame cache are left out.
engine::Animation* getFactionFlagAnimation(int code);

// The beast's reward text of that kind; empty without a row or for another kind.
std::string getFactionGuardianAnimalRewardConfig(int kind, int beastId);
RewardList getFactionGuardianAnimalReward(int kind, int beastId);
// The item a worship costs; 0 without a row.
int getFactionGuardianAnimalWorshipItemID(int beastId);
// Plays the beast's bone animation on the node under the beasts' tag, once:
// kinds 1 and 2 their own animations with the callback at the end, any other
// kind the beast's own animation without one. Nothing without a row.
void runFactionGuardianAnimalAnimation(engine::Node* node, int beastId, int kind, engine::Ref* target,
                                       engine::SelCallFuncN callback);
void stopFactionGuardianAnimalAnimation(engine::Node* node);
// The beast's name picture: its resource name followed by "z.png".
void setFactionGuardianAnimalNameIcon(engine::Sprite* sprite, int beastId);
// The same title picture for every beast.
void setFactionGuardianAnimalTitleIcon(engine::Sprite* sprite, int beastId);

// A city-war figure's two frames, 0.8 s each: kinds 1 and 100, 2 and any
// other kind take the sheets' groups 1, 2 and 3; looks 1 and 2 the "f"
// frames, any other look the "m" frames.
engine::Animation* getFactionWarPlayerAnimation(int kind, int look);

// "ui_quan_0<number>.png", else the frame cache's default picture, else nothing.
void setFactionAttributeBoxImage(engine::Sprite* sprite, int number);

// The city war's three sprite sheets into the frame cache, and out again.
void loadFactionRes();
void disposeFactionRes();

// The secret realm's ranking reward of a guild level: the gift pack of the
// reward item, as its contents' pairs; none when any row is missing.
RewardList getFactionMijingRewardByFactionLv(int factionLv);

// The pairs of a reward text: entries "id*count" separated by ";"; empty
// pieces are skipped and a missing number is 0.
RewardList parseRewardText(const std::string& text);

} // namespace FactionTool
