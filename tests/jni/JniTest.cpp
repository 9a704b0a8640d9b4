#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/jni/Jni.h"
#include "support/jvm/JvmHarness.h"

using namespace engine;
using testsupport::HostStandIn;
using Calls = std::vector<std::string>;

namespace {

const char* const kPlatform = "com/vkrm/platform/VkPlatform";
const char* const kChannel = "com/vkrm/platform/ChannelPlatform";
const char* const kTool = "com/brannoweth/tool/JniData";

class Jni : public testsupport::JvmTest {};

// Reads the raw UTF-16 units straight from the VM, without the conversion under test. Length and
// region both count units, so a surrogate pair takes two. The text must not be null; an empty one
// works because &out[0] is then the terminator.
std::u16string javaUtf16(JNIEnv* env, jstring text) {
    std::u16string out(static_cast<std::size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(out.size()), reinterpret_cast<jchar*>(&out[0]));
    return out;
}

} // namespace

TEST_F(Jni, LoadKeepsTheVmAndAsksForVersion14) {
    JavaVM* vm = jni::javaVM();
    ASSERT_NE(vm, nullptr);
    // Without a VM there is no environment to hand out. The pointer was saved above, so onLoad can
    // put it back, and the last two checks show that it did.
    jni::setJavaVM(nullptr);
    EXPECT_EQ(jni::currentEnv(), nullptr);
    EXPECT_EQ(jni::onLoad(vm), JNI_VERSION_1_4);
    EXPECT_EQ(jni::javaVM(), vm);
    EXPECT_NE(jni::currentEnv(), nullptr);
}

TEST_F(Jni, EachReturnKindGivesTheConfiguredAnswer) {
    HostStandIn::set("channelId", "1043");
    // Too large for 32 bits, so a long cut down to an int on the way would show.
    HostStandIn::set("sdSize", "123456789012");
    // Exactly representable as a float, which allows the plain equality check below.
    HostStandIn::set("dpiX", "320.5");
    HostStandIn::set("wifi", "true");
    HostStandIn::set("networkAvailable", "false");
    HostStandIn::set("modelName", "Desk-9");

    EXPECT_EQ(jni::callInt(jni::findStaticMethod(kPlatform, "getPlaformId", "()I")), 1043);
    EXPECT_EQ(jni::callLong(jni::findStaticMethod(kChannel, "getSDcardSize", "()J")), 123456789012LL);
    EXPECT_EQ(jni::callFloat(jni::findStaticMethod(kTool, "getDpiX", "()F")), 320.5f);
    EXPECT_EQ(jni::callBoolean(jni::findStaticMethod(kChannel, "networkIsWiff", "()Z")), true);
    EXPECT_EQ(jni::callBoolean(jni::findStaticMethod(kChannel, "isNetworkAvailable", "()Z")), false);
    EXPECT_EQ(jni::callString(jni::findStaticMethod(kChannel, "getModelName", "()Ljava/lang/String;")),
              "Desk-9");
    EXPECT_TRUE(jni::callVoid(jni::findStaticMethod(kChannel, "notSDcardPrompt", "()V")));

    // The record is compared as one list, so order counts as well as content.
    EXPECT_EQ(HostStandIn::calls(),
              (Calls{"VkPlatform.getPlaformId()", "ChannelPlatform.getSDcardSize()", "JniData.getDpiX()",
                     "ChannelPlatform.networkIsWiff()", "ChannelPlatform.isNetworkAvailable()",
                     "ChannelPlatform.getModelName()", "ChannelPlatform.notSDcardPrompt()"}));
}

// Six rows share one method name and differ in signature alone, so a wrong overload shows up in
// the recorded text. Arguments come as ints, literals and std::string, and the host must see the
// same values. For example, 30 and ord-7 under (ILjava/lang/String;)V are recorded as
// RechargePlaform(30, "ord-7").
TEST_F(Jni, VoidCallsPassTheirArgumentsToTheOverloadOfTheSignature) {
    using Call = std::function<bool(const jni::StaticMethod&)>;
    struct Case {
        const char* cls;
        const char* name;
        const char* signature;
        Call call;
        const char* recorded;
    };
    // Some lambdas below hold this by reference, so it has to outlive the table.
    const std::string order = "ord-7";
    const Case cases[] = {
        {kPlatform, "RechargePlaform", "()V", [](auto& m) { return jni::callVoid(m); },
         "VkPlatform.RechargePlaform()"},
        {kPlatform, "RechargePlaform", "(I)V", [](auto& m) { return jni::callVoid(m, 30); },
         "VkPlatform.RechargePlaform(30)"},
        {kPlatform, "RechargePlaform", "(ILjava/lang/String;)V",
         [&](auto& m) { return jni::callVoid(m, 30, order); }, "VkPlatform.RechargePlaform(30, \"ord-7\")"},
        {kPlatform, "RechargePlaform", "(IILjava/lang/String;)V",
         [&](auto& m) { return jni::callVoid(m, 30, 1700000000, order); },
         "VkPlatform.RechargePlaform(30, 1700000000, \"ord-7\")"},
        {kPlatform, "RechargePlaform", "(Ljava/lang/String;ILjava/lang/String;ILjava/lang/String;)V",
         [&](auto& m) { return jni::callVoid(m, "user", 30, std::string("Role"), -77, order); },
         "VkPlatform.RechargePlaform(\"user\", 30, \"Role\", -77, \"ord-7\")"},
        {kPlatform, "RechargePlaform", "(Ljava/lang/String;Ljava/lang/String;)V",
         [](auto& m) { return jni::callVoid(m, "", "deal"); }, "VkPlatform.RechargePlaform(\"\", \"deal\")"},
        {kPlatform, "setUserServerId", "(I)V", [](auto& m) { return jni::callVoid(m, 12); },
         "VkPlatform.setUserServerId(12)"},
        {kChannel, "onNativeCrashed", "(II)V", [](auto& m) { return jni::callVoid(m, 555, 40); },
         "ChannelPlatform.onNativeCrashed(555, 40)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        // Without this the record would grow from row to row and never equal a single call.
        HostStandIn::clearCalls();
        jni::StaticMethod m = jni::findStaticMethod(c.cls, c.name, c.signature);
        ASSERT_TRUE(m);
        EXPECT_TRUE(c.call(m));
        EXPECT_EQ(HostStandIn::calls(), Calls{c.recorded});
    }
    // The record keeps the types as well as the text.
    EXPECT_EQ(HostStandIn::argCount(0), 2);
    EXPECT_EQ(HostStandIn::argInt(0, 0), 555);
}

TEST_F(Jni, MissingClassOrMethodIsReportedWithNothingPending) {
    struct Case {
        const char* cls;
        const char* name;
        const char* signature;
        const char* logged;
    };
    const Case cases[] = {
        {"com/vkrm/platform/NoSuchPlatform", "getPlaformId", "()I",
         "class com/vkrm/platform/NoSuchPlatform not found"},
        {kPlatform, "noSuchMethod", "()V",
         "static method com/vkrm/platform/VkPlatform.noSuchMethod ()V not found"},
        {kPlatform, "getPlaformId", "()J", "VkPlatform.getPlaformId ()J not found"},
        {kChannel, "getIMEI", "(Ljava/lang/String;)Ljava/lang/String;", "getIMEI (Ljava/lang/String;)"},
    };
    JNIEnv* env = jni::currentEnv();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        LogCapture cap;
        jni::StaticMethod m = jni::findStaticMethod(c.cls, c.name, c.signature);
        EXPECT_FALSE(m);
        // A failed JNI look-up raises a Java exception; left pending, it would upset the next JNI
        // call on this thread.
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_TRUE(cap.contains(c.logged));
        // An empty handle can still be passed to the call functions, which answer with false or
        // nullopt.
        EXPECT_FALSE(jni::callVoid(m));
        EXPECT_EQ(jni::callString(m), std::nullopt);
    }

    LogCapture cap;
    // Done last because the look-ups above need the VM.
    jni::setJavaVM(nullptr);
    EXPECT_FALSE(jni::findStaticMethod(kPlatform, "getPlaformId", "()I"));
    EXPECT_TRUE(cap.contains("no Java VM for com/vkrm/platform/VkPlatform.getPlaformId ()I"));
    EXPECT_EQ(HostStandIn::callCount(), 0);
}

// JNI does not check arguments against the signature itself, so a mismatch has to be caught before
// the call is made. The empty call record proves that none of the refused calls reached Java.
TEST_F(Jni, CallsThatDoNotFitTheSignatureAreRefusedUnmade) {
    jni::StaticMethod m = jni::findStaticMethod(kPlatform, "setUserServerId", "(I)V");
    ASSERT_TRUE(m);
    LogCapture cap;
    EXPECT_FALSE(jni::callVoid(m));                   // argument missing
    EXPECT_FALSE(jni::callVoid(m, std::string("7"))); // a text for an int
    EXPECT_FALSE(jni::callVoid(m, 7, 8));             // one too many
    EXPECT_FALSE(jni::callVoid(m, 7LL));              // a long for an int
    EXPECT_EQ(jni::callInt(m, 7), std::nullopt);      // the method returns nothing
    EXPECT_EQ(jni::callString(jni::findStaticMethod(kPlatform, "getPlaformId", "()I")), std::nullopt);
    EXPECT_TRUE(cap.contains("VkPlatform.setUserServerId (I)V not called"));
    EXPECT_EQ(HostStandIn::callCount(), 0);

    // The refusals leave the handle usable.
    EXPECT_TRUE(jni::callVoid(m, 7));
    EXPECT_EQ(HostStandIn::calls(), Calls{"VkPlatform.setUserServerId(7)"});
}

TEST_F(Jni, AJavaExceptionIsLoggedAndClearedAndTheCallGivesNothing) {
    JNIEnv* env = jni::currentEnv();
    jni::StaticMethod model = jni::findStaticMethod(kChannel, "getModelName", "()Ljava/lang/String;");
    ASSERT_TRUE(model);
    HostStandIn::setThrowing("ChannelPlatform.getModelName");
    LogCapture cap;
    EXPECT_EQ(jni::callString(model), std::nullopt);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(
        cap.contains("ChannelPlatform.getModelName threw java.lang.IllegalStateException: stand-in host "
                     "failure in ChannelPlatform.getModelName"));

    // A native the library has not bound throws too.
    jni::StaticMethod unbound = jni::findStaticMethod(kPlatform, "RechargeUiFinishedCallBack", "()V");
    ASSERT_TRUE(unbound);
    EXPECT_FALSE(jni::callVoid(unbound));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(cap.contains("java.lang.UnsatisfiedLinkError"));

    // An exception someone else left pending does not spoil the next look-up.
    HostStandIn::setThrowing("ChannelPlatform.getModelName", false);
    env->ThrowNew(env->FindClass("java/lang/RuntimeException"), "left over");
    EXPECT_EQ(jni::callString(jni::findStaticMethod(kChannel, "getModelName", "()Ljava/lang/String;")),
              "Desktop");
    EXPECT_TRUE(cap.contains("left over"));
}

// Each text is checked in both directions, and the Java side is compared with a separate UTF-16
// conversion. A round trip alone would miss two errors that cancel each other out.
TEST_F(Jni, TextsCrossInStandardUtf8BothWays) {
    JNIEnv* env = jni::currentEnv();
    const std::string texts[] = {
        "",
        "plain",
        "\xC3\xBC\xE4\xB8\xAD",             // two- and three-byte characters
        "four \xF0\x9F\x98\x80 bytes",      // outside the basic plane: a surrogate pair in Java
        "\xF0\x90\x8D\x88\xF0\x9F\x98\x80", // nothing but four-byte characters
        std::string("zero\0inside", 11),    // modified UTF-8 would turn the zero into two bytes
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        jni::LocalRef<jstring> java(env, jni::toJava(env, text));
        ASSERT_TRUE(java);
        EXPECT_EQ(javaUtf16(env, java.get()), testsupport::utf8ToUtf16(text));
        EXPECT_EQ(jni::toString(env, java.get()), text);
    }

    // Through the host, as answers and as arguments.
    HostStandIn::set("modelName", "A\xF0\x9F\x98\x80Z");
    EXPECT_EQ(jni::callString(jni::findStaticMethod(kChannel, "getModelName", "()Ljava/lang/String;")),
              "A\xF0\x9F\x98\x80Z");
    HostStandIn::clearCalls();
    EXPECT_TRUE(jni::callVoid(jni::findStaticMethod(kPlatform, "setLoginName", "(Ljava/lang/String;)V"),
                              "\xE5\x90\x8D\xF0\x9F\x98\x80"));
    // Three units in Java: one for the first character and a surrogate pair for the second.
    EXPECT_EQ(HostStandIn::argUtf16(0, 0), u"\u540D\U0001F600");

    // A null reference reads as an empty text.
    EXPECT_EQ(jni::toString(env, nullptr), "");
    // The byte FF can't occur in UTF-8, so it becomes the replacement character while the valid
    // part before it is kept.
    jni::LocalRef<jstring> broken(env, jni::toJava(env, "a\xFF"));
    ASSERT_TRUE(broken);
    EXPECT_EQ(javaUtf16(env, broken.get()), u"a\uFFFD");
}

TEST_F(Jni, AThreadTheVmDoesNotKnowIsAttachedAndDetachedWhenItEnds) {
    JNIEnv* mainEnv = jni::currentEnv();
    // Asks the VM for its count of active threads, which makes attaching and detaching visible
    // from outside.
    auto activeThreads = [] {
        return jni::callInt(jni::findStaticMethod("java/lang/Thread", "activeCount", "()I"));
    };
    std::optional<jint> before = activeThreads();
    ASSERT_TRUE(before);

    jint statusBefore = JNI_OK;
    JNIEnv* env = nullptr;
    JNIEnv* again = nullptr;
    std::optional<jint> during;
    std::optional<std::string> answer;
    // The worker only stores results. They are checked after join, which guarantees that its
    // writes are visible here.
    std::thread worker([&] {
        JNIEnv* probe = nullptr;
        // GetEnv reports the state without attaching, so it must come before the first currentEnv,
        // which attaches.
        statusBefore = jni::javaVM()->GetEnv(reinterpret_cast<void**>(&probe), JNI_VERSION_1_4);
        env = jni::currentEnv();
        again = jni::currentEnv();
        answer = jni::callString(jni::findStaticMethod(kChannel, "getIMEI", "()Ljava/lang/String;"));
        during = activeThreads();
    });
    worker.join();

    EXPECT_EQ(statusBefore, JNI_EDETACHED);
    ASSERT_NE(env, nullptr);
    EXPECT_NE(env, mainEnv);
    // The second request reuses the first attachment.
    EXPECT_EQ(again, env);
    EXPECT_EQ(answer, "000000000000000");
    EXPECT_EQ(during, *before + 1);
    // Back at the old count, so the worker was detached by the time join returned.
    EXPECT_EQ(activeThreads(), before);
}
