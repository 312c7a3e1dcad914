#include "app/NativeEntries.h"

#include "app/AppActivity.h"
#include "app/GameApplication.h"
#include "platform/host/JavaBridge.h"
#include "platform/system/Log.h"

#include <fmt/format.h>

#include <exception>

namespace
{
std::string textOf(JNIEnv* env, jstring source)
{
    std::string text;
    GetJStringContent(env, source, text);
    return text;
}

/// Runs an entry's work. A C++ exception cannot cross into Java, where it would end the process, so whatever goes
/// wrong ends the work and is logged.
template <typename Work>
void guarded(const char* entry, const Work& work) noexcept
{
    try
    {
        work();
    }
    catch (const std::exception& error)
    {
        engine::log(fmt::format("{} failed: {}", entry, error.what()));
    }
    catch (...)
    {
        engine::log(fmt::format("{} failed", entry));
    }
}
} // namespace

void initApplication(JNIEnv* env)
{
    GameApplication::getInstance();
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    engine::setJavaVm(vm);
}

void initApplication(JNIEnv* env, jobject /*activity*/)
{
    initApplication(env);
}

void GetJStringContent(JNIEnv* env, jstring source, std::string& text)
{
    text.clear();
    if (const char* characters = source ? env->GetStringUTFChars(source, nullptr) : nullptr)
    {
        text = characters;
        env->ReleaseStringUTFChars(source, characters);
    }
}

void Java_com_vemat_quindle_AppActivity_exitGameLayer(JNIEnv*, jobject, jboolean quit)
{
    guarded("exitGameLayer", [&] { AppActivity::exitGameLayer(quit != JNI_FALSE); });
}

void Java_com_vemat_quindle_AppActivity_updateCountryCode(JNIEnv* env, jobject, jstring code)
{
    guarded("updateCountryCode", [&] { AppActivity::updateCountryCode(textOf(env, code)); });
}

void Java_com_vemat_quindle_AppActivity_saveSystemHash(JNIEnv* env, jobject, jstring hash)
{
    guarded("saveSystemHash", [&] { AppActivity::saveSystemHash(textOf(env, hash)); });
}

void Java_com_vemat_quindle_AppActivity_saveUserStore(JNIEnv* env, jobject, jstring name)
{
    guarded("saveUserStore", [&] { AppActivity::saveUserStore(textOf(env, name)); });
}

void Java_com_vemat_quindle_AppActivity_saveAppVersionString(JNIEnv* env, jobject, jstring version)
{
    guarded("saveAppVersionString", [&] { AppActivity::saveAppVersionString(textOf(env, version)); });
}

void Java_com_vemat_quindle_ChartboostVideos_onVideoEnded(JNIEnv*, jclass, jboolean wasWatched)
{
    AppActivity::onVideoEnded(wasWatched != JNI_FALSE);
}

void Java_com_vemat_quindle_VungleVideos_onVideoEnded(JNIEnv*, jclass, jboolean wasWatched)
{
    AppActivity::onVideoEnded(wasWatched != JNI_FALSE);
}
