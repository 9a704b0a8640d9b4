/*
 * Helpers for the guild windows: they read the own player's guild data, look up guild beasts and
 * rewards in the database, and build banner and city-war animations. Look-ups start from an id, go
 * through DBManager rows and end in a text, a reward list or a sprite frame; a missing row gives
 * an empty result or leaves the sprite as it was. Frames come by name from the shared
 * SpriteFrameCache, so the sheets holding them must be loaded before an animation is built. The
 * functions keep no state of their own.
 */
#include "data/faction/FactionTool.h"

#include <cstdio>
#include <cstdlib>

#include "common/Animation/AnimationInterface.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/Decimal.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"

namespace FactionTool {

namespace {

constexpr const char* kSource = "Classes/data/faction/FactionTool";
constexpr int kNotYetOpenText = 6306;

// Banner icons by level and style; level 2 takes the last four, level 3 the
// middle four.
constexpr int kFlagLevels = 3;
constexpr int kFlagStyles = 4;
// Indexed by level - 1 and style - 1. The rows are deliberately not in rising order, so an icon
// cannot be computed from the code; it has to be read from here.
constexpr int kFlagIcons[kFlagLevels][kFlagStyles] = {
    {10048, 10049, 10050, 10051},
    {10056, 10057, 10058, 10059},
    {10052, 10053, 10054, 10055},
};
// Level 1, style 1: the smallest code that has an icon.
constexpr int kLowestFlagCode = 11;
constexpr float kFlagFrameSeconds = 0.5f;

// City-war figures: two frames per group, in the order of the groups.
constexpr const char* kWarPlayerFrames[] = {
    "FactionWarPlayer_f1_1.png", "FactionWarPlayer_f1_2.png", "FactionWarPlayer_m1_1.png",
    "FactionWarPlayer_m1_2.png", "FactionWarPlayer_f2_1.png", "FactionWarPlayer_f2_2.png",
    "FactionWarPlayer_m2_1.png", "FactionWarPlayer_m2_2.png", "FactionWarPlayer_f3_1.png",
    "FactionWarPlayer_f3_2.png", "FactionWarPlayer_m3_1.png", "FactionWarPlayer_m3_2.png",
};
constexpr float kWarPlayerFrameSeconds = 0.8f;

// Loading and disposing both walk this list, so a sheet added here is also released.
constexpr const char* kFactionSheets[] = {
    "20130603/Resources/FactionWarPlayer_1.plist",
    "20130603/Resources/FactionWarPlayer_2.plist",
    "20130603/Resources/Ui_FactionWar_01.plist",
};

constexpr const char* kGuardianAnimalTitleFrame = "zhenbangshenshouz.png";
// The name frame is the resource name and "z.png" in a buffer of this size.
constexpr std::size_t kNameFrameBuffer = 256;
// The secret realm's ranking reward (kind 0 of the reward look-up).
constexpr int kMijingRankingReward = 0;

// May give null; the getters below test it and return a fallback value.
Player* ownPlayer() {
    return FightManager::getInstance()->getCurrentPlayer();
}

// Null when there is no database or no row for the beast, so each caller tests a single pointer.
const T_FACTION_SHEN_SHOU* beastRow(int beastId) {
    DBManager* db = DBManager::getInstance();
    return db ? db->queryFactionShenshou(beastId) : nullptr;
}

// An animation of the frames the cache has, in order.
engine::Animation* framesAnimation(const std::vector<std::string>& names, float seconds) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::Array* frames = engine::Array::create();
    for (const std::string& name : names)
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(name))
            frames->addObject(frame);
    return engine::Animation::createWithSpriteFrames(frames, seconds);
}

} // namespace

void tipsFunctionNotYetOpen() {
    UIShowMsg msg;
    msg << Language::GetText(kNotYetOpenText) << UIShowMsg::SHOWMSG;
}

// -1 stands for no current player, so test for it before using the result as an id.
int getPlayerID() {
    if (Player* player = ownPlayer())
        return player->getID();
    ENGINE_CHECK_LINE();
    return -1;
}

int getPlayerFactionID() {
    if (Player* player = ownPlayer())
        return player->getFactionID();
    ENGINE_CHECK_LINE();
    return -1;
}

// Without a player this gives 0, not -1 as the id getters do. Since 0 is also a valid post, use
// getPlayerID to find out whether there is a player.
int getPlayerFactionPost() {
    if (Player* player = ownPlayer())
        return player->getFactionPost();
    ENGINE_CHECK_LINE();
    return 0;
}

int getTargetItemNum(int itemId) {
    return Utils::getTargetItemNum(itemId);
}

// A code is level x 10 + style, so 23 gives level 2 here and style 3 below. Neither half is
// range-checked.
int getFactionFlagLvByIcoID(int code) {
    return code / 10;
}

int getFactionFlagStyleByIcoID(int code) {
    return code % 10;
}

// Gives 0 for a code without an icon, such as 20 (style 0), 15 (style 5) or 41 (level 4).
int getFactionFlagIconIDByIcoID(int code) {
    const int level = getFactionFlagLvByIcoID(code);
    const int style = getFactionFlagStyleByIcoID(code);
    // Guards the table: with both parts inside their ranges the two indexes below cannot leave it.
    if (level < 1 || level > kFlagLevels || style < 1 || style > kFlagStyles)
        return 0;
    // Code 23 reads row 1, column 2, which is 10058.
    return kFlagIcons[level - 1][style - 1];
}

engine::Animation* getFactionFlagAnimation(int code) {
    // Zero, negative and other codes under 11 are shown as the level 1, style 1 banner.
    if (code < kLowestFlagCode)
        code = kLowestFlagCode;
    const int icon = getFactionFlagIconIDByIcoID(code);
    if (icon == 0)
        ENGINE_CHECK_LINE();
    std::vector<std::string> names;
    // The two frames differ only in the last number. Code 23 gives
    // "10058-10_0_02_03_00_4_4_2_0.png" and the same name ending in "_1.png"; the names must match
    // those in the sheet exactly.
    for (int i = 0; i < 2; ++i) {
        char name[128];
        std::snprintf(name, sizeof name, "%d-%02d_%d_%02d_%02d_%02d_%d_%d_%d_%d.png", icon, 10, 0,
                      getFactionFlagLvByIcoID(code), getFactionFlagStyleByIcoID(code), 0, 4, 4, 2, i);
        names.push_back(name);
    }
    return framesAnimation(names, kFlagFrameSeconds);
}

// An unknown kind is reported, while a beast without a row quietly gives an empty text. The result
// is a copy, so it does not depend on the row afterwards.
std::string getFactionGuardianAnimalRewardConfig(int kind, int beastId) {
    if (kind != GUARDIANANIMALREWARDTYPE_0 && kind != GUARDIANANIMALREWARDTYPE_1) {
        MyAssert(kSource, __LINE__, __func__, "false", "reward kind %d", kind);
        return std::string();
    }
    const T_FACTION_SHEN_SHOU* row = beastRow(beastId);
    if (!row)
        return std::string();
    return kind == GUARDIANANIMALREWARDTYPE_0 ? row->f_reward0 : row->f_reward1;
}

RewardList getFactionGuardianAnimalReward(int kind, int beastId) {
    return parseRewardText(getFactionGuardianAnimalRewardConfig(kind, beastId));
}

// 0 means that the beast has no row.
int getFactionGuardianAnimalWorshipItemID(int beastId) {
    const T_FACTION_SHEN_SHOU* row = beastRow(beastId);
    return row ? row->f_item_id : 0;
}

// Kind 1 or 2 plays its own animation and passes the callback on; any other kind plays the beast's
// standing one and ignores target and callback. Without a row nothing is played and the callback
// is not passed on, so do not rely on it as the only way forward.
void runFactionGuardianAnimalAnimation(engine::Node* node, int beastId, int kind, engine::Ref* target,
                                       engine::SelCallFuncN callback) {
    const T_FACTION_SHEN_SHOU* row = beastRow(beastId);
    if (!row)
        return;
    // The animations of kinds 1 and 2 tell their end; the beast's own does not.
    if (kind == 1 || kind == 2)
        AnimationInterface::runBoneAnimation(node, kind == 1 ? row->f_animation1 : row->f_animation2,
                                             kGuardianAnimalTag, false, target, callback);
    else
        AnimationInterface::runBoneAnimation(node, row->f_animation_id, kGuardianAnimalTag, false);
}

// Works for every kind, because all of them are started under the same tag.
void stopFactionGuardianAnimalAnimation(engine::Node* node) {
    AnimationInterface::stopBoneAnimation(node, kGuardianAnimalTag);
}

// Goes from the beast to its animation id, from there to the resource row, and takes that row's
// name plus "z.png" as the frame: "abc" becomes "abcz.png".
void setFactionGuardianAnimalNameIcon(engine::Sprite* sprite, int beastId) {
    const T_FACTION_SHEN_SHOU* row = beastRow(beastId);
    // A missing beast row is looked up as -1, so the one test of pConf covers both look-ups.
    const int animationId = row ? row->f_animation_id : -1;
    DBManager* db = DBManager::getInstance();
    const T_RESOURCE* pConf = db ? db->queryAnimat(animationId) : nullptr;
    if (!pConf)
        return;
    // The frame name must fit its buffer with "z.png" and the terminator; a
    // name that does not is reported and changes nothing.
    if (pConf->f_resource_name.empty()) {
        MyAssert(kSource, __LINE__, __func__, "pConf->f_resource_name.length() > 0", "%s", "");
        return;
    }
    // The 6 is five characters of "z.png" and the terminator: the longest accepted name has 250
    // characters and fills the 256 bytes exactly.
    if (pConf->f_resource_name.size() > kNameFrameBuffer - 6) {
        MyAssert(kSource, __LINE__, __func__, "pConf->f_resource_name.length() < sizeof(szText)-5", "%s", "");
        return;
    }
    char szText[kNameFrameBuffer];
    std::snprintf(szText, sizeof szText, "%sz.png", pConf->f_resource_name.c_str());
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(szText);
    if (sprite && frame)
        sprite->setDisplayFrame(frame);
}

// The beast id is ignored; every beast gets the same title picture.
void setFactionGuardianAnimalTitleIcon(engine::Sprite* sprite, int) {
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->spriteFrameByName(kGuardianAnimalTitleFrame);
    if (sprite && frame)
        sprite->setDisplayFrame(frame);
}

// Kinds 1 and 100 start at group 0, kind 2 at 2 and all others at 4; a look other than 1 or 2
// moves one group on. Kind 2 with look 3 is group 3, entries 6 and 7, the "m2" pair. The highest
// group is 5, which uses the last two of the twelve names.
engine::Animation* getFactionWarPlayerAnimation(int kind, int look) {
    int group = kind == 1 || kind == 100 ? 0 : kind == 2 ? 2 : 4;
    if (look != 1 && look != 2)
        ++group;
    return framesAnimation({kWarPlayerFrames[2 * group], kWarPlayerFrames[2 * group + 1]},
                           kWarPlayerFrameSeconds);
}

void setFactionAttributeBoxImage(engine::Sprite* sprite, int number) {
    if (!sprite)
        return;
    char name[64];
    // The 0 is a fixed character, not padding: 3 gives "ui_quan_03.png", but 12 gives
    // "ui_quan_012.png".
    std::snprintf(name, sizeof name, "ui_quan_0%d.png", number);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* frame = cache->spriteFrameByName(name);
    // An unknown number shows the player's default frame; if that is missing too, the sprite keeps
    // its picture.
    if (!frame)
        frame = cache->spriteFrameByName(Player::kDefaultFrame);
    if (frame)
        sprite->setDisplayFrame(frame);
}

// Call this before building animations from these sheets, since frames not in the cache are
// silently left out.
void loadFactionRes() {
    for (const char* sheet : kFactionSheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

void disposeFactionRes() {
    for (const char* sheet : kFactionSheets)
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    // Comes after the frames are removed, because it acts on what is unused at that moment. It
    // sweeps the whole texture cache, not only the textures of these sheets.
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

// Follows level to reward item, item to gift pack, and pack to its goods text. A break anywhere in
// that chain gives an empty list.
RewardList getFactionMijingRewardByFactionLv(int factionLv) {
    DBManager* db = DBManager::getInstance();
    if (!db)
        return {};
    // Both start at 0 so that a query that fills in nothing ends at the test below.
    int itemId = 0;
    int count = 0;
    db->queryFactionMijingReward(kMijingRankingReward, factionLv, itemId, count);
    // The count only decides whether there is a reward; it does not multiply the amounts listed
    // from the pack.
    if (itemId < 1 || count < 1)
        return {};
    const T_GOODMODEL* goods = db->queryGoodModel(itemId);
    if (!goods || goods->gift_packs_id < 1)
        return {};
    const T_GIFT_PACKS* pack = db->queryGiftPacks(goods->gift_packs_id);
    return pack ? parseRewardText(pack->f_goods) : RewardList();
}

// Entries are parted by ";" and id from count by "*": "101*2;102*5" gives {101, 2} and {102, 5}.
// Order is kept and repeated ids are not merged.
RewardList parseRewardText(const std::string& text) {
    RewardList pairs;
    std::vector<std::string> entries;
    Utils::split(text, ";", entries);
    for (const std::string& entry : entries) {
        std::vector<std::string> parts;
        Utils::split(entry, "*", parts);
        const int id = parts.size() > 0 ? decimal::leading(parts[0]) : 0;
        // A missing part counts as 0 and the entry is still added, so "101" alone gives {101, 0}.
        // Callers that need a real amount must test for it.
        const int count = parts.size() > 1 ? decimal::leading(parts[1]) : 0;
        pairs.emplace_back(id, count);
    }
    return pairs;
}

} // namespace FactionTool
