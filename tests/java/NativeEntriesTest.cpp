#include "app/NativeEntries.h"

#include "data/Keys.h"
#include "platform/host/JavaBridge.h"
#include "platform/scene/Director.h"
#include "platform/system/Audio.h"
#include "platform/system/Store.h"
#include "shell/Tags.h"
#include "tests/support/PlayTest.h"

#include <array>

using testing::ElementsAre;

namespace
{
/// Something thrown that is no std::exception.
struct SpeakerFault
{
};

/// A real virtual machine inside the test, whose AppActivity finds the entries in libquindle.so by their names.
class NativeEntries : public PlayTest
{
protected:
    void SetUp() override
    {
        std::array<std::string, 5> words{"-Djava.class.path=" ACTIVITY_JAR, "-Djava.library.path=" LIBRARY_DIR,
                                         "-Xcheck:jni", "-Xmx32m", "-XX:-UsePerfData"};
        std::vector<JavaVMOption> vmOptions;
        for (std::string& word : words)
            vmOptions.push_back({.optionString = word.data()});
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(vmOptions.size()), vmOptions.data()};
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        activity = env->FindClass("com/vemat/quindle/AppActivity");
        ASSERT_NE(activity, nullptr);
    }

    ~NativeEntries() override
    {
        if (vm)
            vm->DestroyJavaVM();
    }

    void callJava(const char* method)
    {
        env->CallStaticVoidMethod(activity, env->GetStaticMethodID(activity, method, "()V"));
        EXPECT_FALSE(env->ExceptionCheck()) << method;
        env->ExceptionDescribe();
    }

    static std::vector<std::string> storedFacts()
    {
        return {KEY_COUNTRY_CODE.getOr(""), engine::store().get(KEY_SYSTEM_HASH), KEY_INSTALL_STORE.get(),
                KEY_APP_VERSION.get()};
    }

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jclass activity = nullptr;
};
} // namespace

// One test, because a process can start only one virtual machine.
TEST_F(NativeEntries, AnswerARealJavaActivity)
{
    initApplication(env, activity);
    EXPECT_EQ(engine::javaVm(), vm);
    launchToHome();

    callJava("reportFacts");
    EXPECT_THAT(storedFacts(), ElementsAre("NZ", "0a1b2c", "Marché", "2.5"));
    callJava("reportWideFacts");
    EXPECT_THAT(storedFacts(), ElementsAre("🇳🇿", "a\uFFFDb\uFFFD", "Marché 🐎", "\uFFFD2.5€"));
    callJava("reportNulls");
    EXPECT_THAT(storedFacts(), ElementsAre("", "", "", ""));

    const double coins = KEY_COIN_BALANCE.get();
    callJava("skipVideos");
    EXPECT_EQ(KEY_COIN_BALANCE.get(), coins);
    callJava("watchVideos");
    EXPECT_EQ(KEY_COIN_BALANCE.get(), coins + 10);

    // Whatever goes wrong inside the game stays there: a restart that fails leaves the game as it was, and a reward
    // is paid even when its coin blast fails.
    engine::audio().setObserver([](const std::string&, const std::string&) { throw SpeakerFault{}; });
    callJava("restart");
    EXPECT_EQ(tag(), TAG_HOME);
    callJava("watchVideos");
    engine::audio().setObserver({});
    EXPECT_EQ(KEY_COIN_BALANCE.get(), coins + 20);

    callJava("restart");
    runFrame();
    EXPECT_EQ(tag(), TAG_SPLASH);
    EXPECT_FALSE(engine::director().isChangingScene());
    EXPECT_FALSE(hasQuit());
    callJava("quit");
    EXPECT_TRUE(hasQuit());
}
