#pragma once

/// What the game and the app's Java side must spell alike; see docs/embedding.md.
namespace mq::java {

inline constexpr char kMainActivity[] = "org/marquelle/MainActivity";
inline constexpr char kPromotionActivity[] = "org/marquelle/PromotionActivity";
inline constexpr char kVideoAdActivity[] = "org/marquelle/VideoAdActivity";
inline constexpr char kMediaHelper[] = "org/marquelle/MediaHelper";
inline constexpr char kGameView[] = "org/marquelle/GameView";
inline constexpr char kBridge[] = "org/marquelle/Bridge";

// The two calls that a host without a Java side has to answer by itself.
inline constexpr char kBackOnTitle[] = "getInstance";
inline constexpr char kSoundLength[] = "getTotalDuration";

inline constexpr char kVideoAdAvailableKey[] = "isAdColonyAdAvailable";

}  // namespace mq::java
