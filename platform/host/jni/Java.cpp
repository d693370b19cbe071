/*
 * Carries calls from C++ into static Java methods and converts text both ways. A call takes its
 * thread's environment, opens a LocalFrame, looks the method up with find and passes texts through
 * javaTextOf and textOf; the end of the frame then frees the references. Everything rests on one
 * shared machine pointer, which setVirtualMachine must fill before environment is first used.
 */
#include "host/jni/Java.h"

#include <algorithm>
#include <array>

#include "engine/base/Log.h"

namespace host::java {
namespace {

// Room asked for in each frame. A text argument takes four references in javaTextOf (array, class,
// charset name and result), so a call with three texts takes twelve for them.
constexpr int kLocalReferences = 32;

JavaVM* virtualMachine = nullptr;

class AttachedThread {
public:
    // Android declares the first parameter as JNIEnv**, other platforms as void**.
    template <class Environment>
    explicit AttachedThread(jint (JavaVM::*attach)(Environment**, void*)) {
        (virtualMachine->*attach)(reinterpret_cast<Environment**>(&env), nullptr);
    }
    AttachedThread(const AttachedThread&) = delete;
    ~AttachedThread() { virtualMachine->DetachCurrentThread(); }

    JNIEnv* env = nullptr;
};

/// The methods whose absence is worth a line in the log; any other missing method is skipped without one.
constexpr std::array kReportedWhenMissing = {
    "buildVersion",          "getOSVersion",
    "getDeviceModel",        "isLoggedIn",
    "performManualLogin",    "performGoogleLogout",
    "submitAchievement",     "submitMultipleAchievements",
    "getServerAuthCode",     "getGooglePlayServicesID",
    "setProductIdentifiers", "isProductExistInValidBundleList",
    "buyButtonPressed",
};

void logMissingMethod(const std::string& name) {
    if (name == "trackRewardedVideoEvent")
        engine::log("FATAL ERROR: static_trackRewardedVideoEvent to find the trackRewardedVideoEvent java method");
    else if (name == "getDeepLinkAction")
        engine::log("static_getDeepLinkAction: failed to find getDeepLinkAction method");
    else if (std::ranges::find(kReportedWhenMissing, name) != kReportedWhenMissing.end())
        engine::log("failed to find %s method", name.c_str());
}

} // namespace

void setVirtualMachine(JavaVM* machine) {
    virtualMachine = machine;
}

JNIEnv& environment() {
    void* env = nullptr;
    if (virtualMachine->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) return *static_cast<JNIEnv*>(env);
    // Reached only by a thread that is not attached yet. Once it is, GetEnv succeeds and later
    // calls return above. A thread that Java started does not get here, so it is not detached by
    // us; for the others the thread_local object detaches when the thread ends.
    thread_local const AttachedThread thread(&JavaVM::AttachCurrentThreadAsDaemon);
    return *thread.env;
}

std::string textOf(JNIEnv& env, jstring text) {
    if (!text) return {};
    const jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, env.NewStringUTF("UTF-8")));
    // Must come before the array is used, since a getBytes that throws returns none.
    if (clearException(env, "getBytes")) return {};
    std::string result(env.GetArrayLength(bytes), '\0');
    env.GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

jstring javaTextOf(JNIEnv& env, const std::string& text) {
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = env.NewByteArray(length);
    env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    const jclass stringClass = env.FindClass("java/lang/String");
    const jmethodID constructor = env.GetMethodID(stringClass, "<init>", "([BLjava/lang/String;)V");
    return static_cast<jstring>(env.NewObject(stringClass, constructor, bytes, env.NewStringUTF("UTF-8")));
}

bool clearException(JNIEnv& env, const char* methodName) {
    if (!env.ExceptionCheck()) return false;
    env.ExceptionClear();
    engine::log("ERROR: The Java host threw an exception in %s", methodName);
    return true;
}

Class::Class(JNIEnv& env, const char* path) {
    const jclass found = env.FindClass(path);
    // FindClass gives a local reference, which ends with the native call that made it; the global
    // one stays valid for later calls and on other threads. After a failure class_ stays null, and
    // find then returns null for every name.
    if (!clearException(env, path)) class_ = static_cast<jclass>(env.NewGlobalRef(found));
}

jmethodID Class::find(JNIEnv& env, const char* name, const std::string& signature) const {
    const jmethodID method = class_ ? env.GetStaticMethodID(class_, name, signature.c_str()) : nullptr;
    if (!method) {
        // A failed lookup leaves a NoSuchMethodError pending, and ordinary JNI calls are not
        // allowed until it is cleared.
        env.ExceptionClear();
        logMissingMethod(name);
    }
    return method;
}

Class::LocalFrame::LocalFrame(JNIEnv& env, const char* methodName) : env_(env), methodName_(methodName) {
    env_.PushLocalFrame(kLocalReferences);
}

Class::LocalFrame::~LocalFrame() {
    // For a void method this is where its exception is noticed; for the other results call has
    // already checked.
    clearException(env_, methodName_);
    env_.PopLocalFrame(nullptr);
}

} // namespace host::java
