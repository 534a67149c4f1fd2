/*
 * Names the numbered photo files in the writable folder and lists those that exist and load. Gaps
 * are skipped, so a position in the list need not match a photo's number.
 */
#include "story/photos/photo_files.h"

#include "platform/files/files.h"
#include "platform/render/texture.h"
#include "shell/toolkit/text.h"

namespace mq::story {

std::string photoPath(int number) {
    return files::writableFolder() + getFormatedString("PhotoViewImages%d.png", number);
}

std::vector<std::string> savedPhotos() {
    std::vector<std::string> paths;
    for (int number = 1; number <= kPhotoCount; ++number) {
        std::string path = photoPath(number);
        if (files::exists(path) && textures::load(path)) paths.push_back(std::move(path));
    }
    return paths;
}

}  // namespace mq::story
