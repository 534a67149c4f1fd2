#pragma once

#include <string>
#include <vector>

// The pictures that the studio saves and the album reads back. A shoot overwrites them one by one, and deletes none.
namespace mq::story {

inline constexpr int kPhotoCount = 10;
/// The white border round a photo, in the studio and in the album.
inline constexpr const char* kPhotoFrame = "AlbumWhite_BorderFrame.png";

/// Photos are numbered from 1.
std::string photoPath(int number);
/// The paths of the photos that can be read, in order.
std::vector<std::string> savedPhotos();

}  // namespace mq::story
