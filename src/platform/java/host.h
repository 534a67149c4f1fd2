#pragma once

#include <optional>
#include <string>

namespace mq {

/// A call of a static Java method with at most one text argument.
struct JavaCall {
    std::string className;
    std::string method;
    std::string signature;
    std::optional<std::string> text;
};

/// The app around the game: the Java side on a phone, the launcher on a desktop, the harness in tests.
/// This one answers nothing.
class Host {
public:
    virtual ~Host() = default;

    /// The method's result, with true as 1; 0 if it has none or cannot be found.
    virtual float callStatic(const JavaCall&) { return 0; }
    virtual void openUrl(const std::string& /*url*/) {}
    virtual void showMessageBox(const std::string& /*title*/, const std::string& /*text*/) {}
};

Host& host();
/// Not owned; null puts the silent one back.
void setHost(Host* host);

}  // namespace mq
