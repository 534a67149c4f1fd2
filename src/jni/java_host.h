#pragma once

#include <jni.h>

#include "platform/java/host.h"

namespace mq::jni {

/// The app's Java side as the game's host. Every call looks its method up afresh, on the calling thread. A missing
/// class or method is quiet, a method that throws is logged, and neither leaves an exception pending.
class JavaHost : public Host {
public:
    explicit JavaHost(JavaVM* machine) : machine_(machine) {}

    float callStatic(const JavaCall& call) override;
    void openUrl(const std::string& url) override;
    void showMessageBox(const std::string& title, const std::string& text) override;

private:
    float invoke(const JavaCall& call, const std::optional<std::string>& secondText);

    JavaVM* machine_;
};

}  // namespace mq::jni
