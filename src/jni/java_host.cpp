/*
 * Carries the game's host calls into static Java methods through JNI. The public methods all end
 * in invoke, which fetches the thread's environment, finds class and method by name, turns up to
 * two optional strings into Java strings and lets the end of the signature pick the JNI call.
 * Callers get a float whatever the Java method returns, and 0 when the environment, the lookup or
 * the call fails.
 */
#include "jni/java_host.h"

#include "jni/values.h"
#include "platform/core/log.h"
#include "shell/bridge/java_names.h"

namespace mq::jni {
namespace {

/// Tells whether there was one.
bool dropException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    // JNI permits very few calls while an exception is pending, so it has to go before the next
    // step.
    env->ExceptionClear();
    return true;
}

Local<jstring> toJava(JNIEnv* env, const std::optional<std::string>& text) {
    const jstring string = text ? env->NewStringUTF(text->c_str()) : nullptr;
    // A failed conversion leaves null, and the Java method is still called with it.
    dropException(env);
    return {env, string};
}

float callByResult(JNIEnv* env, jclass type, jmethodID method, const std::string& signature, const jvalue* arguments) {
    // The JNI call must match the declared return type. A signature such as "()Z" turns true into
    // 1; an ending other than F or Z is called as void and gives 0.
    if (signature.ends_with(")F")) return env->CallStaticFloatMethodA(type, method, arguments);
    if (signature.ends_with(")Z")) return env->CallStaticBooleanMethodA(type, method, arguments) ? 1 : 0;
    env->CallStaticVoidMethodA(type, method, arguments);
    return 0;
}

}  // namespace

float JavaHost::callStatic(const JavaCall& call) { return invoke(call, std::nullopt); }

void JavaHost::openUrl(const std::string& url) { callStatic({java::kBridge, "openUrl", "(Ljava/lang/String;)V", url}); }

void JavaHost::showMessageBox(const std::string& title, const std::string& text) {
    invoke({java::kBridge, "showMessageBox", "(Ljava/lang/String;Ljava/lang/String;)V", title}, text);
}

float JavaHost::invoke(const JavaCall& call, const std::optional<std::string>& secondText) {
    JNIEnv* env = nullptr;
    // A thread that is not attached to the Java machine has no environment; the call then ends
    // without a log line.
    if (machine_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return 0;
    const Local type(env, env->FindClass(call.className.c_str()));
    if (dropException(env)) return 0;
    const jmethodID method = env->GetStaticMethodID(type.get(), call.method.c_str(), call.signature.c_str());
    if (dropException(env)) return 0;

    const Local first = toJava(env, call.text);
    const Local second = toJava(env, secondText);
    // JNI reads only as many entries as the signature names, so a method with one string never
    // sees the second.
    const jvalue arguments[] = {{.l = first.get()}, {.l = second.get()}};
    const float result = callByResult(env, type.get(), method, call.signature, arguments);
    if (!dropException(env)) return result;
    logging::warn(call.className + "." + call.method + " threw an exception");
    return 0;
}

}  // namespace mq::jni
