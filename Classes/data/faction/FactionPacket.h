#pragma once
// The guild's request senders, and the few requests of other features that
// the guild windows send too. Each builds its message, fills it from its
// arguments and sends it at once; none waits for the answer, which arrives as
// a server message. Texts are copied; a null text goes as an empty one.
#include <vector>

class FactionPacket {
public:
    FactionPacket() = delete;

    // A page (from 1) of the guild list, six guilds a page.
    static void requestFactionList(int page);
    static void requestFactionInfo(int factionId);
    // A page (from 1) of the own guild's members, seven a page. The guild id
    // the callers pass is not sent: the server answers for the own guild.
    static void requestFactionPlayerList(int factionId, int page);
    static void requestFactionRecruitCondition();
    static void requestFactionSetRecruitCondition(bool recruitOpen, int levelLimit, const char* text,
                                                  bool autoAccept);
    // The fifth text is the creation window's "0,0,0"; the icon is the banner
    // icon code (level x 10 + style), sent as a byte.
    static void requestFactionCreate(const char* name, const char* text1, const char* text2, int iconId,
                                     const char* text3, int guardianAnimalId);
    static void requestFactionCheckName(const char* name);
    static void requestFactionApplyJoin2(int factionId);
    static void requestFactionApplyValidate(int playerId, bool accept);
    static void requestFactionCityMaster();
    static void requestFactionCityTaxRate();
    static void requestFactionCityGetTaxes();
    static void requestFactionQuit();
    static void requestFactionDismiss();
    static void requestFactionChangeNotice(const char* notice);
    static void requestFactionContributionMoney(int money);
    // Item i is {bag cell, goods id, number} from the i-th entry of each
    // vector. Vectors that do not hold `nCount` entries each, or more items
    // than one donation carries, are reported and nothing is sent.
    static void requestFactionContributionItem(int nCount, const std::vector<int>& vecPackageIndex,
                                               const std::vector<int>& vecItemID,
                                               const std::vector<int>& vecItemNum);
    static void requestFactionKick(int playerId);
    // Posts 0 to 5.
    static void requestFactionChangePost(int playerId, int post);
    static void requestFactionChangeTitle(int playerId, const char* title);
    static void requestFactionSearchPlayer(const char* name, int page);
    static void requestFactionInvite(int playerId);
    // A page (from 1) of the contribution list, seven lines a page.
    static void requestFactionContributionList(int page, int type);
    static void requestFactionUpgradeInfo(int factionId);
    static void requestFactionUpgrade(int factionId);
    static void requestFactionWarApply();
    // The guild war map of a scene.
    static void requestFactionWarEnter(int sceneId);
    // The guild-war banner to take, by monster id.
    static void requestFactionWarTakeFlag(int monsterId);
    static void requestFactionWarDailyAward();
    static void requestFactionWarLookDailyAward();
    static void requestFactionMijingTime();
    // Sent as a byte: the low byte of the value.
    static void requestFactionMijingSetTime(int timeType);
    static void requestFactionMijingEnter();
    static void requestFactionMijingEnter2();
    static void requestFactionGuardianAnimal();
    static void requestFactionGuardianAnimalWorship(bool kind);
    static void requestFactionGuardianAnimalGoHome();
    static void requestFactionGuardianAnimalNew(int guardianAnimalId);
    // The guild banner page.
    static void requestFactionFlagUI();
    // The banner base to plant the guild's banner on, by monster id.
    static void requestFactionFlagInseter(int monsterId);

    // Requests of other features.
    static void requestFriendAdd(int playerId);
    static void requestPlayerAttribute(int playerId);
    // Leaves the current instance map.
    static void requestLeaveCopy();
    // The demon-suppressing tower of a scene.
    static void requestZhenmotaEnter(int sceneId);
    // The shop's quick-buy offer of a goods item.
    static void requestShopItemInfo(int goodsId);
};
