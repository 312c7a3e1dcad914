#include "app/NativeEntries.h"

#include "app/AppActivity.h"
#include "app/GameApplication.h"
#include "platform/host/JavaBridge.h"
#include "platform/render/Utf8.h"
#include "platform/system/Log.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <span>

namespace
{
constexpr char32_t FIRST_HIGH_SURROGATE = 0xD800;
constexpr char32_t FIRST_LOW_SURROGATE = 0xDC00;
constexpr char32_t PAST_SURROGATES = 0xE000;
constexpr char32_t FIRST_SUPPLEMENTARY = 0x10000;
constexpr int SURROGATE_BITS = 10;

bool isHighSurrogate(char32_t unit)
{
    return unit >= FIRST_HIGH_SURROGATE && unit < FIRST_LOW_SURROGATE;
}

bool isLowSurrogate(char32_t unit)
{
    return unit >= FIRST_LOW_SURROGATE && unit < PAST_SURROGATES;
}

void appendUtf8(std::string& text, char32_t character)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    const auto continuation = [&](int shift) { return byte(0x80U | ((character >> shift) & 0x3FU)); };
    if (character < 0x80)
        text += byte(character);
    else if (character < 0x800)
        text += {byte(0xC0U | character >> 6), continuation(0)};
    else if (character < FIRST_SUPPLEMENTARY)
        text += {byte(0xE0U | character >> 12), continuation(6), continuation(0)};
    else
        text += {byte(0xF0U | character >> 18), continuation(12), continuation(6), continuation(0)};
}

/// Java's UTF-16, as real UTF-8: a character beyond the basic plane takes four bytes, and half of a surrogate pair
/// becomes the replacement character.
std::string utf8Of(std::span<const jchar> units)
{
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i)
    {
        char32_t character = units[i];
        if (isHighSurrogate(character) && i + 1 < units.size() && isLowSurrogate(units[i + 1]))
            character = FIRST_SUPPLEMENTARY + ((character - FIRST_HIGH_SURROGATE) << SURROGATE_BITS) +
                        (units[++i] - FIRST_LOW_SURROGATE);
        else if (isHighSurrogate(character) || isLowSurrogate(character))
            character = engine::REPLACEMENT_CHARACTER;
        appendUtf8(text, character);
    }
    return text;
}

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
    if (!source)
        return;
    // Not GetStringUTFChars: its modified UTF-8 writes each half of a surrogate pair as a character of its own.
    const auto release = [env, source](const jchar* units) { env->ReleaseStringChars(source, units); };
    const std::unique_ptr<const jchar, decltype(release)> units(env->GetStringChars(source, nullptr), release);
    if (units)
        text = utf8Of({units.get(), static_cast<std::size_t>(env->GetStringLength(source))});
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
