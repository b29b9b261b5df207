#pragma once

#include <span>
#include <vector>

namespace tueftelmond {

// An icon of the program's: the same design in one or more sizes, each a PNG image held in
// memory, which every backend's window system can read.
class TIcon {
public:
    using Image = std::span<const unsigned char>;

    explicit TIcon(std::vector<Image> pngImages) : images_(std::move(pngImages)) {}

    const std::vector<Image>& Images() const { return images_; }

private:
    std::vector<Image> images_;
};

}  // namespace tueftelmond
