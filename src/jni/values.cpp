/*
 * Copies Java strings and arrays into C++ containers, so that the results outlive the Java
 * references.
 */
#include "jni/values.h"

namespace mq::jni {

std::string toText(JNIEnv* env, jstring text) {
    if (!text) return {};
    // The terminator that Java may write lands on the string's own.
    std::string copy(static_cast<std::size_t>(env->GetStringUTFLength(text)), '\0');
    // The region is counted in UTF-16 units but the buffer in bytes: "é" is one unit and two
    // bytes.
    env->GetStringUTFRegion(text, 0, env->GetStringLength(text), copy.data());
    return copy;
}

std::vector<std::string> toTexts(JNIEnv* env, jobjectArray texts) {
    std::vector<std::string> copies;
    const jsize count = texts ? env->GetArrayLength(texts) : 0;
    for (jsize i = 0; i < count; ++i) {
        // Released on each pass, so a long array holds only one element reference at a time.
        const Local element(env, static_cast<jstring>(env->GetObjectArrayElement(texts, i)));
        copies.push_back(toText(env, element.get()));
    }
    return copies;
}

std::vector<int> toNumbers(JNIEnv* env, jintArray numbers) {
    const jsize count = numbers ? env->GetArrayLength(numbers) : 0;
    std::vector<int> copies(static_cast<std::size_t>(count));
    if (count > 0) env->GetIntArrayRegion(numbers, 0, count, copies.data());
    return copies;
}

}  // namespace mq::jni
