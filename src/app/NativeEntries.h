#pragma once

#include <jni.h>

#include <string>

/// What the library exports to Java. The names are fixed by the classes of the package com.vemat.quindle that
/// declare them, and every entry is called on the game's main thread.

/// The start-up glue calls one of these first: it creates the GameApplication and gives the plug-ins the virtual
/// machine.
JNIEXPORT void initApplication(JNIEnv* env);
JNIEXPORT void initApplication(JNIEnv* env, jobject activity);

/// The characters of a Java string as UTF-8; none for null.
void GetJStringContent(JNIEnv* env, jstring source, std::string& text);

extern "C"
{
    JNIEXPORT void JNICALL Java_com_vemat_quindle_AppActivity_exitGameLayer(JNIEnv*, jobject, jboolean quit);
    JNIEXPORT void JNICALL Java_com_vemat_quindle_AppActivity_updateCountryCode(JNIEnv* env, jobject, jstring code);
    JNIEXPORT void JNICALL Java_com_vemat_quindle_AppActivity_saveSystemHash(JNIEnv* env, jobject, jstring hash);
    JNIEXPORT void JNICALL Java_com_vemat_quindle_AppActivity_saveUserStore(JNIEnv* env, jobject, jstring name);
    JNIEXPORT void JNICALL Java_com_vemat_quindle_AppActivity_saveAppVersionString(JNIEnv* env, jobject,
                                                                                   jstring version);

    JNIEXPORT void JNICALL Java_com_vemat_quindle_ChartboostVideos_onVideoEnded(JNIEnv*, jclass, jboolean wasWatched);
    JNIEXPORT void JNICALL Java_com_vemat_quindle_VungleVideos_onVideoEnded(JNIEnv*, jclass, jboolean wasWatched);
}
