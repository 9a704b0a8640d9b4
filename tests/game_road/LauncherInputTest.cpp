// The launcher's typed commands against the running game: its own input class
// in the host's VM, its lines given as its standard input would give them, and
// its touches through the host's touch entry points.
#include "RoadFixture.h"

#include "engine/scene/GLView.h"
#include "engine/ui/ScrollView.h"

extern "C" {
void Java_com_vkrm_engine_GameRenderer_touchesMoved(JNIEnv* env, jclass cls, jintArray ids, jfloatArray xs,
                                                    jfloatArray ys);
}

namespace {

// The launcher's input commands, made in the VM, with `lines` read as its standard input.
class TypedInput {
public:
    explicit TypedInput(const std::string& lines) {
        JNIEnv* env = testsupport::Jvm::env();
        // The test executable's natives are not found by name: the touch entry points are bound by hand.
        jclass renderer = env->FindClass("com/vkrm/engine/GameRenderer");
        JNINativeMethod touches[] = {
            {const_cast<char*>("touchBegan"), const_cast<char*>("(IFF)V"),
             reinterpret_cast<void*>(&Java_com_vkrm_engine_GameRenderer_touchBegan)},
            {const_cast<char*>("touchesMoved"), const_cast<char*>("([I[F[F)V"),
             reinterpret_cast<void*>(&Java_com_vkrm_engine_GameRenderer_touchesMoved)},
            {const_cast<char*>("touchEnded"), const_cast<char*>("(IFF)V"),
             reinterpret_cast<void*>(&Java_com_vkrm_engine_GameRenderer_touchEnded)},
        };
        m_ready = renderer && env->RegisterNatives(renderer, touches, 3) == 0;
        jclass commands = env->FindClass("com/vkrm/engine/InputCommands");
        jclass stream = env->FindClass("java/io/ByteArrayInputStream");
        m_ready = m_ready && commands && stream;
        if (!m_ready)
            return;
        m_apply = env->GetMethodID(commands, "apply", "(D)Z");
        jobject made = env->NewObject(commands, env->GetMethodID(commands, "<init>", "(Z)V"), JNI_FALSE);
        m_commands = env->NewGlobalRef(made);
        jbyteArray bytes = env->NewByteArray(static_cast<jsize>(lines.size()));
        env->SetByteArrayRegion(bytes, 0, static_cast<jsize>(lines.size()),
                                reinterpret_cast<const jbyte*>(lines.data()));
        jobject in = env->NewObject(stream, env->GetMethodID(stream, "<init>", "([B)V"), bytes);
        env->CallVoidMethod(m_commands, env->GetMethodID(commands, "readLines", "(Ljava/io/InputStream;)V"),
                            in);
        m_ready = !env->ExceptionCheck();
        env->ExceptionClear();
        for (jobject local : {static_cast<jobject>(renderer), static_cast<jobject>(commands),
                              static_cast<jobject>(stream), made, static_cast<jobject>(bytes), in})
            env->DeleteLocalRef(local);
    }
    ~TypedInput() {
        if (m_commands)
            testsupport::Jvm::env()->DeleteGlobalRef(m_commands);
    }
    TypedInput(const TypedInput&) = delete;
    TypedInput& operator=(const TypedInput&) = delete;

    bool ready() const { return m_ready; }
    // What the launcher applies before a frame.
    void apply(double elapsed) {
        JNIEnv* env = testsupport::Jvm::env();
        env->CallBooleanMethod(m_commands, m_apply, static_cast<jdouble>(elapsed));
        m_ready = m_ready && !env->ExceptionCheck();
        env->ExceptionClear();
    }

private:
    jobject m_commands = nullptr;
    jmethodID m_apply = nullptr;
    bool m_ready = false;
};

class LauncherInput : public RoadBase {};

} // namespace

// A typed drag is a finger put down on a list, moved over several frames and lifted: the list follows it
// while it moves, and no touch is left down after the release.
TEST_F(LauncherInput, ATypedDragMovesTheListUnderItFrameByFrameAndLiftsItsTouch) {
    start();
    REACH("logo scene", running<LogoScene>() != nullptr);
    // A list of 1,000 points in a view of 200, its top rows shown, above whatever the scene shows.
    engine::ScrollView* list = engine::ScrollView::create(engine::Size(200, 200));
    ASSERT_NE(list, nullptr);
    list->setDirection(engine::ScrollViewDirection::Vertical);
    list->setContentSize(engine::Size(200, 1000));
    list->setPosition(engine::Point(100, 100));
    engine::Director::getInstance()->getRunningScene()->addChild(list, 1000);
    list->setContentOffset(list->minContainerOffset());
    const float top = list->getContentOffset().y;
    // A finger moved up by half the view, from below its middle.
    float from[2], to[2];
    ASSERT_TRUE(road::framePoint(list, engine::Point(100, 50), from));
    ASSERT_TRUE(road::framePoint(list, engine::Point(100, 150), to));
    const auto pixels = [](const float at[2]) {
        return std::to_string(static_cast<int>(at[0])) + " " + std::to_string(static_cast<int>(at[1]));
    };
    TypedInput typed("drag " + pixels(from) + " " + pixels(to) + "\n");
    ASSERT_TRUE(typed.ready());

    // The press, ten moves and the release, a frame each.
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    std::vector<float> moved;
    for (int i = 0; i < 12; ++i) {
        typed.apply(i / 60.0);
        EXPECT_EQ(view->getActiveTouchCount(), i < 11 ? 1u : 0u) << "frame " << i;
        frame();
        moved.push_back(list->getContentOffset().y - top);
    }
    ASSERT_TRUE(typed.ready());
    // The list follows the finger in steps, most of the way by the last move.
    int steps = 0;
    for (std::size_t i = 1; i < 11; ++i)
        steps += moved[i] > moved[i - 1] ? 1 : 0;
    EXPECT_GE(steps, 5) << "moved by frame: " << ::testing::PrintToString(moved);
    EXPECT_GT(moved[10], 80) << ::testing::PrintToString(moved);
    EXPECT_LE(moved[10], 101) << ::testing::PrintToString(moved);
    list->removeFromParent();
}
