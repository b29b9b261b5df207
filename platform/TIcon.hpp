#pragma once

#include <span>
#include <string>
#include <vector>

namespace tueftelmond {

// An icon of the program's: the same design in one or more sizes, each an image file (PNG,
// XPM or BMP) held in memory, and the name under which the program's resources hold it on
// platforms that keep icons there ("MAINICON").
class TIcon {
public:
    using Image = std::span<const unsigned char>;

    TIcon(std::string resourceName, std::vector<Image> images)
        : resourceName_(std::move(resourceName)), images_(std::move(images)) {}

    const std::string& ResourceName() const { return resourceName_; }
    const std::vector<Image>& Images() const { return images_; }

private:
    std::string resourceName_;
    std::vector<Image> images_;
};

}  // namespace tueftelmond
