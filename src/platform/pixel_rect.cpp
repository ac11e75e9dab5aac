/*
 * Intersects pixel rectangles and cuts covered parts out of a rectangle, leaving the rest as
 * pieces that never overlap.
 */
#include "platform/pixel_rect.h"

#include <algorithm>

namespace forms {

// Rectangles that do not meet come out with zero width or height, so empty() holds; {0,0,10,10}
// with {20,0,5,5} gives {20,0,0,5}.
PixelRect PixelRect::intersect(const PixelRect& other) const {
    int left = std::max(x, other.x), top = std::max(y, other.y);
    int right = std::min(x + w, other.x + other.w), bottom = std::min(y + h, other.y + other.h);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

std::vector<PixelRect> subtract(const PixelRect& r, const std::vector<PixelRect>& covers) {
    std::vector<PixelRect> parts{r}, left;
    for (const PixelRect& cover : covers) {
        left.clear();
        for (const PixelRect& part : parts) {
            const PixelRect hit = part.intersect(cover);
            if (hit.empty()) {
                left.push_back(part);
                continue;
            }
            // Above, below, to the left and to the right of what the cover hides.
            left.push_back({part.x, part.y, part.w, hit.y - part.y});
            left.push_back({part.x, hit.y + hit.h, part.w, part.y + part.h - hit.y - hit.h});
            left.push_back({part.x, hit.y, hit.x - part.x, hit.h});
            left.push_back({hit.x + hit.w, hit.y, part.x + part.w - hit.x - hit.w, hit.h});
        }
        // Zero-sized bands drop here, so a cover that hides a part whole leaves nothing of it.
        std::erase_if(left, [](const PixelRect& part) { return part.empty(); });
        parts.swap(left);
    }
    return parts;
}

}  // namespace forms
