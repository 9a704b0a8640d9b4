#pragma once
// The game's static helpers. Members are grouped by what they serve; each
// group keeps its definitions in its own Utils_<group>.cpp.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"

namespace engine {
class ControlButton;
class Node;
class Scale9Sprite;
class Sprite;
class Texture2D;
class Ref;
} // namespace engine

class CCSpriteButton;

// The JNI types, as <jni.h> declares them, without pulling it into every user.
class _jstring;
typedef _jstring* jstring;
struct JNIEnv_;
typedef JNIEnv_ JNIEnv;

class Utils {
public:
    Utils() = delete;

    // ---- Storage paths, folders and files (Utils_Files.cpp) ----

    // The external-storage root with "/" appended, and the application's
    // package name; both filled once at launch from the host.
    static std::string m_strSDcardPath;
    static std::string m_strPackageName;

    // The save folder: the storage root, then "Android/data/<package>/assets/".
    static std::string getSaveFilePath();
    // Whether the storage root is set and absolute; the first time it is
    // not, a warning says so. Writers of the save folder write nothing then.
    static bool hasStorageRoot();
    // Creates every missing folder of the folder part of a file path (a path
    // without any separator is taken whole as a folder). 0, or -1 when a
    // folder cannot be created.
    static int createFolder(const char* filePath);
    // Creates every missing folder of a folder path; a level that fails is
    // logged and the deeper levels are still tried.
    static void repeatCreateDirWithPath(const char* folderPath);
    static void createDownloadedDir();
    // Resource names as the file utilities see them: package, search paths
    // and opened packs.
    static bool isFileExist(const char* path);
    static std::string getFullPath(const char* path);
    // Copies a readable resource to a plain file, replacing it whole. False
    // when the resource cannot be read or the destination cannot be written;
    // an existing destination is then left as it was.
    static bool copyFile(const char* resourceName, const char* destinationPath);
    // Deletes every file below an absolute folder, at every depth, keeping
    // the folders. Links are deleted, never followed.
    static void removefile(const char* folderPath, int indent);
    // Appends the full path of every file below a folder, at every depth.
    static void getDirFileName(const char* folderPath, std::vector<std::string>& list);
    // Appends the names of the archive's entries that begin with the prefix
    // (all of them for an empty prefix). False when the archive cannot be opened.
    static bool getZipContentName(const char* zipPath, std::vector<std::string>& list, const char* prefix);

    // ---- Random numbers and plane geometry (Utils_Random.cpp) ----

    // Uniform in [0, 1), from the system's 48-bit generator.
    static float getRandom_0_1();
    // -1 or +1, about equally often.
    static int getRandDir();
    // lo + r * (hi - lo) truncated toward zero, lo and hi being the smaller
    // and the larger argument.
    static int getRand(int a, int b);
    // Direction angle in degrees in [0, 360), clockwise from +x with y up.
    static double getPointForDegree(const engine::Point& vector);
    static float getTwoPointDistance(const engine::Point& p, const engine::Point& q);
    // The point `distance` away from start towards target (possibly beyond
    // it); with `snap`, the target itself when the result lies within half
    // the distance of it.
    static engine::Point getLinePoint(const engine::Point& start, const engine::Point& target, float distance,
                                      bool snap);
    static int ABS(int value);
    static float ABS(float value);
    static float getABS(float value);
    static float getJumpSpeed(float x);

    // ---- Text operations (Utils_Text.cpp) ----

    // Appends the non-empty pieces between occurrences of the separator.
    static void split(const std::string& text, const std::string& separator, std::vector<std::string>& list);
    // The text before the first separator, or the whole text.
    static std::string substr(const std::string& text, const std::string& separator);
    // The text with every occurrence of the part removed.
    static std::string replaceStr(const std::string& text, const std::string& part);
    // Replaces every occurrence of the part in place.
    static void textReplace(std::string& text, const std::string& part, const std::string& replacement);
    static bool isDigit(const std::string& text);
    // Characters as the chat input counts them.
    static int getPutinLeng(const std::string& text);
    static int strColorToInt(char digit);
    // The colour of a six-digit hexadecimal code "RRGGBB".
    static engine::Colour3B setColorToString(const std::string& text);

    // ---- Resource versions, activity-resource marks and resource reset (Utils_Version.cpp) ----
    // Versions are dotted numbers, compared part by part as numbers.

    // Left by the update-address answer for the resource downloader; empty
    // until it arrives.
    static std::string m_strDownloadPath;
    static std::string m_strWebVersion;
    static std::string m_strUpdateSize;
    static void setDownloadPath(const std::string& path) { m_strDownloadPath = path; }
    static const std::string& getDownloadPath() { return m_strDownloadPath; }
    static void setWebVersion(const std::string& version) { m_strWebVersion = version; }
    static const std::string& getWebVersion() { return m_strWebVersion; }
    static void setUpdateSize(const std::string& size) { m_strUpdateSize = size; }
    static const std::string& getUpdateSize() { return m_strUpdateSize; }

    // The numbers of a dotted version, each read from its leading digits (0
    // without any); empty parts between dots are skipped.
    static std::vector<int> versionNumbers(const std::string& version);
    // The numbers of a version text the update acts on: at most three
    // (major, minor, patch) runs of digits between single dots, each within
    // the int range. False for anything else (an empty text or piece, a sign,
    // a letter, a space, a fourth piece, a larger number).
    static bool readVersion(const std::string& version, std::vector<int>& numbers);
    // Below 0 when a is older than b, 0 when equal, above 0 when newer;
    // missing parts count as 0, so "3.1" equals "3.1.0".
    static int compareVersions(const std::string& a, const std::string& b);

    // The resource version built into the package, "3.1.0".
    static std::string getStageAssetsVersionCode();
    // The resource version in force: the one the last update stored, unless
    // the package's own is newer.
    static std::string getCurrentAssetsVersionCode();
    // The highest player level whose activity resources are downloaded; 0
    // when none is stored.
    static int getHaveResourceMaxLevel();
    // Back to the packaged activity resources: level 20, band not complete.
    static void resetRawResourceRankLevel();
    // fromDownload: records a downloaded band "<lowest>-<highest>" as
    // complete. Otherwise writes the marks waiting in memory, or records the
    // band "21-60" when none waits.
    static void setHaveResourceMaxLevel(bool fromDownload, const std::string& band);
    // Empties the save folder, the settings file and an updated program
    // library when the downloaded state does not fit the package.
    static void deleteSdCardResource();
    // Counts one error of type "3" at the client-log endpoint; the reason and
    // the codes stay on the device.
    static void downloadErrorCatch(const std::string& reason, int code1, int code2, int code3);
    static void download() {}

    // ---- Icons, colours and node effects (Utils_Icon.cpp) ----
    // A null node is left alone: operations answer false or nothing.

    // The item icons loaded since the last clearUIIcon, in load order, with
    // repeats; windows clear them when they are hidden.
    static std::vector<int> m_vectUIIcon;
    // The icon file's texture, or the cache's white texture when the file
    // does not load; none for icon 0.
    static engine::Texture2D* getTexture2DByIconID(int iconId);
    // Drops the icon file's texture from the cache; false for icon 0.
    static bool clearTexture2DByIconID(int iconId);
    static void clearUIIcon();
    // The sprite shows the whole icon texture.
    static bool setTexture2DByIconID(engine::Sprite* sprite, int iconId);
    // A nine-slice of the whole icon texture (empty for icon 0).
    static engine::Scale9Sprite* getScale9SpriteByIconID(int iconId);
    // The icon becomes the button's background for the control state (1,
    // normal, unless given).
    static bool setTexture2DByIconID(engine::ControlButton* button, int iconId, unsigned int state = 1);
    // The currency icon frame of the money type; false when the frame is not loaded.
    static bool setTextureMoney2DByType(engine::Sprite* sprite, int moneyType);
    // The sprite starts afresh on the portrait when it loads.
    static void setTexture2DByPlayerHeadID(engine::Sprite* sprite, int headId);

    // A monster's name colour for own level minus the monster's.
    static engine::Colour3B monsterNameColour(int levelDifference);
    // 1 green, 2 red, anything else white.
    static engine::Colour3B getColorForID(int id);

    // Light: the standard program; otherwise a grey one.
    static void graylightWithCCSprite(engine::Sprite* sprite, bool light);
    // Fades the node, when it is a sprite, and every sprite below it.
    static void setFadeInOrOut(engine::Node* node, bool fadeIn, float seconds);
    // The particle operations act on the particle systems among the node's
    // direct children. A node counts as used while it is visible with a
    // visible particle system; the particle cache hands out unused ones.
    static void resetParticleSystem(engine::Node* node);
    static void resetParticleWithEnd(engine::Node* node);
    static void setParticleUseState(engine::Node* node, bool used);
    static void setParticleAutoRelese(engine::Node* node);
    static bool isParticleUsed(engine::Node* node);
    // The button's title reads top to bottom, one character per line, unless
    // labels render through FreeType.
    static void setButtonLabelChangeVertical(engine::ControlButton* button);
    static void setButtonLabelChangeVertical(CCSpriteButton* button);

    // ---- Java host bridge (Utils_Jni.cpp) ----
    // Every call into the host answers a fixed default when the class or the
    // method is missing or the host throws, so callers never see a failure.
    // Texts cross as standard UTF-8, so characters outside the basic plane
    // survive.

    // The account name last passed to the host.
    static std::string g_sLoginName;

    // A new local Java string decoded from the text's bytes as UTF-8; null
    // (nothing pending) when the VM cannot make it.
    static jstring str2jstring(JNIEnv* env, const char* text);

    static int getPlaformID();
    static std::string getPlaformPackageName();
    static bool initTlatformID(int channelId);
    static int getChannelId();

    static std::string getPackageName();
    static std::string getScardPath();
    static int64_t getScardSize();
    static void notSDcardPrompt();
    static std::string getApplicationPath();
    static std::string getModelName();
    static std::string getIMEI();
    static bool networkIsWiff();
    static bool IsNetworkAvailable();
    static void shakeRegister();
    static void shakeUnregister();
    static std::string getNetWorkType();
    static void notNet();
    static std::string getDeviceinfo();

    static float getDevicePPIX();
    static float getDevicePPIY();
    static float getDevicePPI();
    // Ends the director whether or not the host could restart.
    static void reStartGame();

    static void LogoutPlaform();
    static void RechargePlafrom(int amount);
    static void RechargePlafrom(int amount, const std::string& text);
    static void RechargePlafrom(int amount, int number, const std::string& text);
    static void RechargePlafrom(const std::string& text1, int number1, const std::string& text2, int number2,
                                const std::string& text3);
    static void YeePay(int number, const std::string& text1, const std::string& text2);
    static void OstravelPay(const std::string& text);
    static void IPay(int number, const std::string& text1, const std::string& text2);
    static void setGongHuiMa(const std::string& productId);
    static void setPlafromMessage(const std::string& text1, const std::string& text2,
                                  const std::string& text3, int number, const std::string& text4);
    static void setOLAccessToken(const std::string& token);
    // Keeps the name even when the host cannot take it.
    static void setLognName(const std::string& name);
    static std::string getLognName();
    static void fangchengmi(const std::string& flag);
    static void gameCreateRole();
    static void gameEnter();
    static void gameUpgrade();
    static void exitGameMode2();
    static void goToLunTan();
    static void inviteFriends();
    static void openRM();

    // ---- Clock readings and time texts (Utils_Clock.cpp) ----
    // Time stamps are seconds since 1970 UTC. "Local" texts use the device's
    // time zone; the time of day of getTimeStr_date(int) is fixed to UTC+8.

    // Now, in whole seconds (32 bits) and as a 64-bit value.
    static int getSecondTime();
    static int64_t getCurrentTime();
    // Milliseconds of the engine clock in 32 bits; the value wraps, so only
    // the difference of two readings means anything.
    static int getMillisecondTime();
    // The microseconds within the current second.
    static int getMicrosecondsTime();

    // Hours within one day, minutes and seconds of a duration (whole days are
    // dropped). Any out-argument may be null.
    static void timeToHMS(int seconds, int* outSeconds, int* outMinutes, int* outHours);
    // The local second, minute and hour of a time stamp.
    static void timeToLocalHMS(int stamp, int* outSeconds, int* outMinutes, int* outHours);
    // Local calendar days from stamp B to stamp A.
    static int timeDiffDay(int stampA, int stampB);
    static int timeCurrentDiffDay(int stamp);

    // "hh:mm:ss" of a duration; the hours are not limited to 24.
    static std::string getTimeStr(int seconds);
    // "hh:mm:ss" of the time of day of a time stamp in UTC+8.
    static std::string getTimeStr_date(int stamp);
    // A duration in milliseconds as days, hours and minutes, each followed by
    // its unit word from the interface texts.
    static std::string getTimeStr_date(double milliseconds);
    // The caller's format filled with the local year, month, day, hour, minute
    // and second of the stamp (the low 32 bits of the value); the two other
    // forms leave out the year, and the year, month and day.
    static std::string getCurrentTimeText(int64_t stamp, const char* format);
    static std::string getCurrentTimeText_NO_Y(int64_t stamp, const char* format);
    static std::string getCurrentTimeText_(int64_t stamp, const char* format);

    // ---- Display mode, scales and layout folder (Utils_Display.cpp) ----
    // The mode is decided once at launch; until then everything answers as
    // for high definition.

    // Decides high or low definition from the screen's size in inches unless
    // the player's stored choice says otherwise, stores a first decision, and
    // sets the design resolution.
    static void setGameHD();
    static bool isHD();

    static float getGameLogicW();
    static float getGameLogicH();
    static float getGameLogicHalfW();
    static float getGameLogicHalfH();
    static float getDirButtonW();
    static float getDirButtonH();
    static engine::Point getDirButtonDefaultPosition();
    static engine::Point getQuickLayerHeightPoint();
    static engine::Point getUIGuideIcon();
    static float getGameLogicScale();
    static float getUIScaleLow();
    // The smaller of the frame's two scales to the design size over the
    // larger: 1 on a screen of the design's aspect, less otherwise.
    static float getGameSC();

    // Node helpers; a null node is left alone.
    static void setNodeScale(engine::Node* node, float scale);
    static void setNodeScale(engine::Node* node, float highScale, float lowScale);
    static void setNodeScaleToLow(engine::Node* node, float scale);
    static void setUINodeScaleToLow(engine::Node* node);
    static void setNodePositionY(engine::Node* node, float y);
    static void setMapScale(engine::Node* map);
    static void mapScaleHelper(engine::Node* map);

    // The layout file of the current mode: in low definition the reduced
    // layout folder takes the place of the full one.
    static std::string switchPath(const std::string& layoutPath);

    // ---- Game vocabulary (Utils_Vocabulary.cpp) ----
    // Facts fixed in code rather than in the configuration tables. Names are
    // display texts of the configuration database chosen by a fixed id.

    // A callback taking an object, as menu items call their targets.
    using SelCallFuncO = void (engine::Ref::*)(engine::Ref*);

    // The job's skill in slot 0 to 2; slots 3 and 4 are the shared skills
    // 52002 and 52003 of every job; -1 otherwise.
    static int schoolForSkillID(int job, int slot);
    // Index 1 to 3: 51000 + 10 x job + index; 4 and 5 the shared skills; 0
    // otherwise.
    static int getForJobForIndexToID(int job, int index);
    // 2 and 3 for the job skills of slots 2 and 3, 4 and 5 for the shared
    // skills, 1 for every other id.
    static int getSkillForIndex(int skillId);
    // The four group-attack skills.
    static bool isQunGongSkill(int skillId);
    // The demon pot's skills, 70016 to 70023.
    static bool isLYhSkill(int skillId);
    // The job and shared skills and 50000; with the furnace, its skills too.
    static bool isActiveSkill(int skillId, bool withFurnace);

    static std::string getFactionName(int faction);
    // The entity code passes the server's number through it unchanged.
    static int conversionServerFactionIdToLocal(int faction);
    // A mount bloodline's name.
    static std::string getXueMaiName(int kind);
    // A gem kind's name; empty for an unknown kind.
    static std::string getGemsType(int kind);
    // The name of a value band.
    static std::string getPercentageName(int value);
    // The name of an attribute kind; "%d", unformatted, for an unknown kind.
    static std::string getEquipName(int kind);

    // The wing level of a wing position 1 to 20; 5 for any other.
    static int getWingLevel(int position);
    // How many of the item the bag holds, asked of the bag through its
    // callback event; 0 when nobody answers.
    static int getTargetItemNum(int itemId);
    // Whether the id is the own player's role id (never for 0).
    static bool isMyselfWithID(int roleId);
    // Map resources are named by the map id.
    static int transformMapResourceID(int mapId);
    // The check before a teleport or a map change: every map may be entered,
    // so both look the map up, call no callback and answer true.
    static bool judgeJumpMapResLevelRank(int mapId, engine::Node* parent, engine::Ref* target,
                                         SelCallFuncO callback, engine::Ref* confirmArgument,
                                         engine::Ref* cancelArgument);
    static bool judgeJumpMapResLevelRankOnlyConfirm(int mapId, engine::Node* parent, engine::Ref* target,
                                                    SelCallFuncO callback, engine::Ref* confirmArgument,
                                                    engine::Ref* cancelArgument);
};
