#pragma once

#include <jni.h>

#include <string>

/// The little of JNI that the host needs. Texts cross as real UTF-8, not JNI's modified form.
namespace host::java {

/// Called when the library is loaded, before anything else here.
void setVirtualMachine(JavaVM* machine);
/// The calling thread's environment; a thread of our own is attached for as long as it runs.
JNIEnv& environment();

/// Empty for null.
std::string textOf(JNIEnv& env, jstring text);
jstring javaTextOf(JNIEnv& env, const std::string& text);

/// Logs and clears an exception that is pending; true when there was one.
bool clearException(JNIEnv& env, const char* methodName);

/// A class whose static methods are called by name. A missing class or method, or one that throws, gives a default.
class Class {
public:
    /// Must be made on a thread that Java started: only those see the application's classes.
    Class(JNIEnv& env, const char* path);

    /// `Result` is void, bool or std::string. The JNI signature follows from it and from the arguments' types.
    template <class Result = void, class... Arguments>
    Result call(const char* name, const Arguments&... arguments) const {
        JNIEnv& env = environment();
        const LocalFrame frame(env, name);
        const std::string signature = (std::string("(") + ... + codeOf<Arguments>()) + ")" + codeOf<Result>();
        const jmethodID method = find(env, name, signature);
        if (!method) return Result();

        const jvalue values[]{valueOf(env, arguments)..., jvalue{}};
        if constexpr (std::is_void_v<Result>) {
            env.CallStaticVoidMethodA(class_, method, values);
        } else if constexpr (std::is_same_v<Result, bool>) {
            const bool answer = env.CallStaticBooleanMethodA(class_, method, values);
            return !clearException(env, name) && answer;
        } else {
            const auto answer = static_cast<jstring>(env.CallStaticObjectMethodA(class_, method, values));
            return clearException(env, name) ? "" : textOf(env, answer);
        }
    }

private:
    /// Releases every Java object that was made for one call, and leaves no exception pending.
    class LocalFrame {
    public:
        LocalFrame(JNIEnv& env, const char* methodName);
        LocalFrame(const LocalFrame&) = delete;
        ~LocalFrame();

    private:
        JNIEnv& env_;
        const char* methodName_;
    };

    template <class T>
    static constexpr const char* codeOf() {
        if constexpr (std::is_void_v<T>) return "V";
        if constexpr (std::is_same_v<T, bool>) return "Z";
        if constexpr (std::is_same_v<T, int>) return "I";
        if constexpr (std::is_same_v<T, std::int64_t>) return "J";
        if constexpr (std::is_same_v<T, float>) return "F";
        return "Ljava/lang/String;";
    }

    static jvalue valueOf(JNIEnv&, bool flag) { return {.z = flag}; }
    static jvalue valueOf(JNIEnv&, int number) { return {.i = number}; }
    static jvalue valueOf(JNIEnv&, std::int64_t number) { return {.j = number}; }
    static jvalue valueOf(JNIEnv&, float number) { return {.f = number}; }
    static jvalue valueOf(JNIEnv& env, const std::string& text) { return {.l = javaTextOf(env, text)}; }

    jmethodID find(JNIEnv& env, const char* name, const std::string& signature) const;

    jclass class_ = nullptr;
};

} // namespace host::java
