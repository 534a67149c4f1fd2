#pragma once

#include "platform/java/host.h"

namespace mq::desktop {

/// Answers in place of the Java side: true sound lengths, no adverts, and Back on the title quits.
class DesktopHost : public Host {
public:
    float callStatic(const JavaCall& call) override;
    void openUrl(const std::string& url) override;
    void showMessageBox(const std::string& title, const std::string& text) override;

    bool quitAsked() const { return quitAsked_; }

private:
    bool quitAsked_ = false;
};

}  // namespace mq::desktop
