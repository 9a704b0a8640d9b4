/*
 * Turns the host's login and payment reports into stored login data and callback events. The
 * exported functions copy the report and post it to the scheduler, so the rest runs later, away
 * from the calling thread. A login report is split at semicolons and its first field, a code,
 * picks the action. For a successful login the channel id picks a group, whose slot list says
 * which global each following field fills. Other codes raise an event or set the voice flag.
 */
#include "manager/scene/login/PlatformLoginCallback.h"

#include <jni.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>

#include "common/Event/EventInterface.h"
#include "common/utils/Decimal.h"
#include "common/utils/MyAssert.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Separated.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "engine/base/Log.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "manager/scene/login/PlatformLogin.h"

namespace PlatformLoginCallback {

namespace {

const char* const kSource = "Classes/manager/scene/login/PlatformLoginCallback";

// Where a field of a successful login goes.
enum class Slot { SessionId, User, Pf, PfKey, PayToken, AccountKind, Mid };

// The fields a channel group's platform sends, field 1 first. The last group
// holds every channel the others do not name.
struct ChannelGroup {
    // An initializer_list only refers to its elements. That works here because the rows are built
    // in place at namespace scope, so the arrays behind them live as long as kGroups.
    std::initializer_list<int> channels;
    std::initializer_list<Slot> fields;
};

// The row with the empty channel list matches no search and must stay last, since groupOf falls
// back to the last row. The order of slots in a row is the order of fields in the report.
const ChannelGroup kGroups[] = {
    // The messaging platforms that also send the member id.
    {{1042, 1043, 1044, 1045, 1046, 1047},
     {Slot::SessionId, Slot::User, Slot::Pf, Slot::PfKey, Slot::PayToken, Slot::AccountKind, Slot::Mid}},
    // The other messaging-platform channels.
    {{1011, 1033, 1034},
     {Slot::SessionId, Slot::User, Slot::Pf, Slot::PfKey, Slot::PayToken, Slot::AccountKind}},
    {{1021}, {Slot::SessionId, Slot::User, Slot::Pf}},
    {{}, {Slot::SessionId, Slot::User}},
};

// Channel 1021 finds the third row with three slots. Channel 1022 is in no list and gets the last
// row with two.
const ChannelGroup& groupOf(int channel) {
    for (const ChannelGroup& group : kGroups)
        if (std::find(group.channels.begin(), group.channels.end(), channel) != group.channels.end())
            return group;
    return kGroups[std::size(kGroups) - 1];
}

void store(Slot slot, const std::string& value) {
    switch (slot) {
    case Slot::SessionId:
        pf_wexo_session_id = value;
        break;
    case Slot::User:
        pf_wexo_user = value;
        break;
    case Slot::Pf:
        pf_wexo_pf = value;
        break;
    case Slot::PfKey:
        pf_wexo_pfkey = value;
        break;
    case Slot::PayToken:
        pf_wexo_payTokan = value;
        break;
    case Slot::AccountKind:
        // The one slot that is not kept as text: the field's leading number becomes a flag, true
        // only for 1.
        DataManager::getInstance()->zelqAccount = decimal::leading(value) == 1;
        break;
    case Slot::Mid:
        pf_wexo_MID = value;
        break;
    }
}

// A short result stores what it has and clears the rest. The log names counts
// only: the fields are tokens.
void storeLoginFields(const std::vector<std::string>& fields) {
    const int channel = SDK_Tlatform::getTlatform()->m_nChannelId;
    const ChannelGroup& group = groupOf(channel);
    // Field 0 is the result code, so the slots start at field 1.
    std::size_t index = 1;
    for (Slot slot : group.fields) {
        // Missing fields are written as empty text so that no value of an earlier login survives
        // in this group's slots. On channel 1021 the report "1;s;u" fills the session id and user
        // and clears the third slot. Slots outside the group are not touched.
        store(slot, index < fields.size() ? fields[index] : std::string());
        ++index;
    }
    // One more than the slots, to count the code field. In the example above 3 fields arrive where
    // 4 are needed, so the log line is written; surplus fields are ignored without one.
    const std::size_t needed = group.fields.size() + 1;
    if (fields.size() < needed)
        engine::log("platform login: %zu fields where channel %d sends %zu; the missing ones are left empty",
                    fields.size(), channel, needed);
}

// The value travels in the first element of nParam1, where listeners have to read it.
void raise(int eventId, int value) {
    Events::EVENTPARAM param;
    param.nParam1[0] = value;
    Events::EventInterface::ExecuteCallbackEvent(eventId, &param);
}

// A field the report does not have reads as 0.
int intField(const std::vector<std::string>& fields, std::size_t index) {
    return index < fields.size() ? decimal::leading(fields[index]) : 0;
}

} // namespace

// The text "1;a;;b" gives four fields with the third empty, so b keeps its position.
std::vector<std::string> splitFields(const std::string& text) {
    if (text.empty())
        return {};
    return separated::all(text, ';');
}

void onLoginResult(const std::string& result) {
    // Nothing thrown here gets back to the scheduler that runs the posted call; it ends in the
    // assert report instead.
    try {
        // The login buttons stopped the animation when they opened the platform's screen.
        engine::Director::getInstance()->startAnimation();
        const std::vector<std::string> fields = splitFields(result);
        if (fields.empty())
            return;
        // The code picks the branch, and unknown codes are ignored. For example "105;7" raises
        // event 478 with 7, and a bare "105" raises it with 0.
        const int code = decimal::leading(fields[0]);
        switch (code) {
        case 0:
            engine::log("shibai....");
            raise(346, 0);
            break;
        case 1:
            // The fields are stored before event 346 is raised, so its listeners already find the
            // new session values. The same event with 0 reports code 0.
            storeLoginFields(fields);
            raise(346, 1);
            break;
        case 2:
        case -1:
            // Both codes share event 339, and the code itself is passed on to tell them apart.
            raise(339, code);
            break;
        case 100:
            raise(342, 0);
            break;
        case 101:
            Events::EventInterface::ExecuteCallbackEvent(341);
            break;
        case 102:
            // Codes 102 and 103 share event 340 and differ only in the value, 1 or 2.
            raise(340, 1);
            break;
        case 103:
            raise(340, 2);
            break;
        case 104:
            // No event here: voice is on for a positive number, and off for 0, a negative number
            // or a missing field.
            StaticVariable::s_bVoice = intField(fields, 1) > 0;
            break;
        case 105:
            raise(478, intField(fields, 1));
            break;
        default:
            break;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onLoginResult", "FALSE", "");
    }
}

void onRechargeClosed() {
    try {
        Events::EVENTPARAM param;
        Events::EventInterface::ExecuteCallbackEvent(343, &param);
    } catch (...) {
        MyAssert(kSource, __LINE__, "onRechargeClosed", "FALSE", "");
    }
}

} // namespace PlatformLoginCallback

extern "C" {

// Both only copy what the host hands over: the work belongs to the GL thread.
JNIEXPORT void JNICALL Java_com_vkrm_platform_VkPlatform_LoginFinishedCallBack(JNIEnv* env, jclass,
                                                                               jstring result) {
    // The text is copied now because the Java string reference is only valid during this call. A
    // null or empty result stays an empty text.
    std::string text;
    if (env && result && env->GetStringLength(result) >= 1)
        text = engine::jni::toString(env, result);
    // Posted even when the text is empty, since onLoginResult restarts the animation before it
    // looks at the fields.
    engine::Scheduler::post([text = std::move(text)] { PlatformLoginCallback::onLoginResult(text); });
}

JNIEXPORT void JNICALL Java_com_vkrm_platform_VkPlatform_RechargeUiFinishedCallBack(JNIEnv*, jclass) {
    engine::Scheduler::post([] { PlatformLoginCallback::onRechargeClosed(); });
}

} // extern "C"
