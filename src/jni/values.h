#pragma once

#include <jni.h>

#include <string>
#include <vector>

/// Copies of Java values. A null string, array or element counts as empty.
namespace mq::jni {

/// A local reference that is deleted at the end of its scope; it may be null.
template <typename T>
class Local {
public:
    Local(JNIEnv* env, T reference) : env_(env), reference_(reference) {}
    Local(const Local&) = delete;
    Local& operator=(const Local&) = delete;
    ~Local() {
        if (reference_) env_->DeleteLocalRef(reference_);
    }

    T get() const { return reference_; }

private:
    JNIEnv* env_;
    T reference_;
};

/// In the JNI's modified UTF-8.
std::string toText(JNIEnv* env, jstring text);
std::vector<std::string> toTexts(JNIEnv* env, jobjectArray texts);
std::vector<int> toNumbers(JNIEnv* env, jintArray numbers);

}  // namespace mq::jni
