// The Java host bridge: one wrapper per static method of the host's platform,
// tool and channel platform classes.
#include <initializer_list>
#include <optional>

#include "common/utils/Decimal.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Director.h"

namespace jni = engine::jni;

std::string Utils::g_sLoginName;

namespace {

constexpr const char* kPlatformClass = "com/vkrm/platform/VkPlatform";
constexpr const char* kToolClass = "com/brannoweth/tool/JniData";

constexpr const char* kNoArgsVoid = "()V";
constexpr const char* kNoArgsText = "()Ljava/lang/String;";
constexpr const char* kNoArgsFlag = "()Z";
constexpr const char* kOneText = "(Ljava/lang/String;)V";

// The channel platform class is only known once the launch stored its path;
// before that every look-up on it fails and gives the default.
std::string channelClass() {
    return SDK_Tlatform::getTlatform()->m_strPlatformClass;
}

jni::StaticMethod find(const std::string& cls, const char* name, const char* signature) {
    if (cls.empty())
        return {};
    return jni::findStaticMethod(cls.c_str(), name, signature);
}

bool onChannel(std::initializer_list<int> channels) {
    const int channel = Utils::getChannelId();
    for (int c : channels)
        if (c == channel)
            return true;
    return false;
}

// A method with no arguments and no result; false when it was not called.
bool callVoid(const std::string& cls, const char* name) {
    return jni::callVoid(find(cls, name, kNoArgsVoid));
}

std::string callText(const std::string& cls, const char* name) {
    return jni::callString(find(cls, name, kNoArgsText)).value_or("");
}

bool callFlag(const std::string& cls, const char* name, bool missing) {
    return jni::callBoolean(find(cls, name, kNoArgsFlag)).value_or(missing);
}

void logFound(const jni::StaticMethod& method) {
    engine::log("...isHave:%d", method ? 1 : 0);
}

} // namespace

jstring Utils::str2jstring(JNIEnv* env, const char* text) {
    // The engine builds Java strings the same way: String(byte[], "UTF-8")
    // over the text's bytes, never the JNI's modified UTF-8.
    return jni::toJava(env, text ? text : "");
}

// ---- platform record ----

int Utils::getPlaformID() {
    return jni::callInt(find(kPlatformClass, "getPlaformId", "()I")).value_or(0);
}

std::string Utils::getPlaformPackageName() {
    return callText(kPlatformClass, "getPackageName");
}

bool Utils::initTlatformID(int channelId) {
    SDK_Tlatform* record = SDK_Tlatform::getTlatform();
    record->m_strPlatformClass = getPlaformPackageName();
    record->m_nChannelId = channelId;
    return true;
}

int Utils::getChannelId() {
    return SDK_Tlatform::getTlatform()->m_nChannelId;
}

// ---- channel platform class ----

std::string Utils::getPackageName() {
    engine::log("getPackageName");
    jni::StaticMethod method = find(channelClass(), "getJNIPackageName", kNoArgsText);
    logFound(method);
    std::optional<std::string> name = jni::callString(method);
    if (!name)
        return "";
    m_strPackageName = *name;
    return m_strPackageName;
}

std::string Utils::getScardPath() {
    engine::log("getSDPath");
    jni::StaticMethod method = find(channelClass(), "getSDpath", kNoArgsText);
    logFound(method);
    std::optional<std::string> path = jni::callString(method);
    if (!path)
        return "";
    m_strSDcardPath = *path + "/";
    return m_strSDcardPath;
}

int64_t Utils::getScardSize() {
    engine::log("getSDcardSize");
    jni::StaticMethod method = find(channelClass(), "getSDcardSize", "()J");
    logFound(method);
    return jni::callLong(method).value_or(0);
}

void Utils::notSDcardPrompt() {
    engine::log("notSDcardPrompt");
    callVoid(channelClass(), "notSDcardPrompt");
}

std::string Utils::getApplicationPath() {
    engine::log("getApplicationPath ");
    std::optional<std::string> path = jni::callString(find(channelClass(), "getAppPath", kNoArgsText));
    return path ? *path + "/" : "";
}

std::string Utils::getModelName() {
    engine::log("getModelName ");
    return callText(channelClass(), "getModelName");
}

std::string Utils::getIMEI() {
    engine::log("getModelName ");
    return callText(channelClass(), "getIMEI");
}

bool Utils::networkIsWiff() {
    engine::log("getModelName ");
    return callFlag(channelClass(), "networkIsWiff", false);
}

bool Utils::IsNetworkAvailable() {
    const bool available = callFlag(channelClass(), "isNetworkAvailable", true);
    if (!available)
        engine::logAt(engine::LogLevel::Warning, "IsNetworkAvailable is false !");
    return available;
}

void Utils::shakeRegister() {
    engine::log("register Shake");
    callVoid(channelClass(), "onShakeRegister");
}

void Utils::shakeUnregister() {
    engine::log("unun -----register Shake");
    callVoid(channelClass(), "onShakeUnregister");
}

std::string Utils::getNetWorkType() {
    return "1";
}

void Utils::notNet() {
    callVoid(channelClass(), "notNet");
}

std::string Utils::getDeviceinfo() {
    return jni::callString(find(channelClass(), "getDeviceInfo", kNoArgsText)).value_or("no");
}

// ---- tool class ----

float Utils::getDevicePPIX() {
    return jni::callFloat(find(kToolClass, "getDpiX", "()F")).value_or(0.0f);
}

float Utils::getDevicePPIY() {
    return jni::callFloat(find(kToolClass, "getDpiY", "()F")).value_or(0.0f);
}

float Utils::getDevicePPI() {
    return static_cast<float>(jni::callInt(find(kToolClass, "getDpi", "()I")).value_or(0));
}

void Utils::reStartGame() {
    engine::log("getSystemTotalMemorySize");
    callVoid(kToolClass, "restart");
    engine::Director::getInstance()->end();
}

// ---- platform class ----

void Utils::LogoutPlaform() {
    callVoid(kPlatformClass, "logoutGame");
}

void Utils::RechargePlafrom(int amount) {
    // These channels' payment screens take the amount from their own order.
    if (onChannel({1011, 1034, 1042, 1043, 1044, 1045, 1046}))
        callVoid(kPlatformClass, "RechargePlaform");
    else
        jni::callVoid(find(kPlatformClass, "RechargePlaform", "(I)V"), amount);
}

void Utils::RechargePlafrom(int amount, const std::string& text) {
    jni::callVoid(find(kPlatformClass, "RechargePlaform", "(ILjava/lang/String;)V"), amount, text);
}

void Utils::RechargePlafrom(int amount, int number, const std::string& text) {
    jni::callVoid(find(kPlatformClass, "RechargePlaform", "(IILjava/lang/String;)V"), amount, number, text);
}

void Utils::RechargePlafrom(const std::string& text1, int number1, const std::string& text2, int number2,
                            const std::string& text3) {
    jni::callVoid(find(kPlatformClass, "RechargePlaform",
                       "(Ljava/lang/String;ILjava/lang/String;ILjava/lang/String;)V"),
                  text1, number1, text2, number2, text3);
}

void Utils::YeePay(int number, const std::string& text1, const std::string& text2) {
    jni::callVoid(find(kPlatformClass, "YeePay", "(Ljava/lang/String;ILjava/lang/String;)V"), text1, number,
                  text2);
}

void Utils::OstravelPay(const std::string& text) {
    jni::callVoid(find(kPlatformClass, "RechargePlaform", "(Ljava/lang/String;Ljava/lang/String;)V"), text,
                  DataManager::getInstance()->payOrderId);
}

void Utils::IPay(int /*number*/, const std::string& text1, const std::string& text2) {
    jni::callVoid(find(kPlatformClass, "IpayRechange", "(Ljava/lang/String;I)V"), text1,
                  decimal::leading(text2));
}

void Utils::setGongHuiMa(const std::string& /*productId*/) {}

void Utils::setPlafromMessage(const std::string& text1, const std::string& text2, const std::string& text3,
                              int number, const std::string& text4) {
    jni::callVoid(find(kPlatformClass, "SetMessage",
                       "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V"),
                  text1, text2, text3, number, text4);
}

void Utils::setOLAccessToken(const std::string& token) {
    jni::callVoid(find(kPlatformClass, "setOLAccessToken", kOneText), token);
}

void Utils::setLognName(const std::string& name) {
    g_sLoginName = name;
    jni::callVoid(find(kPlatformClass, "setLoginName", kOneText), name);
}

std::string Utils::getLognName() {
    return g_sLoginName;
}

void Utils::fangchengmi(const std::string& flag) {
    if (!onChannel({1022}))
        return;
    jni::callVoid(find(kPlatformClass, "fangchengmi", kOneText), flag);
}

void Utils::gameCreateRole() {
    if (onChannel({1021}))
        callVoid(kPlatformClass, "gameCreateRole");
}

void Utils::gameEnter() {
    if (onChannel({1019, 1021}))
        callVoid(kPlatformClass, "gameEnter");
}

void Utils::gameUpgrade() {
    if (onChannel({1021}))
        callVoid(kPlatformClass, "gameUpgrade");
}

void Utils::exitGameMode2() {
    callVoid(kPlatformClass, "exitGameMode2");
}

void Utils::goToLunTan() {
    if (onChannel({1002}))
        callVoid(kPlatformClass, "goToLunTan");
}

void Utils::inviteFriends() {
    if (onChannel({1034, 1042, 1043, 1044, 1045, 1046}))
        callVoid(kPlatformClass, "inviteFriends");
}

void Utils::openRM() {
    callVoid(kPlatformClass, "openRM");
}
