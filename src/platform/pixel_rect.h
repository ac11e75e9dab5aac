#pragma once
// Rectangles in whole pixels, and the little arithmetic the painter and the
// damage tracker do with them.
#include <algorithm>
#include <vector>

namespace forms {

// A rectangle in whole pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
    bool empty() const { return w <= 0 || h <= 0; }
    PixelRect intersect(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

inline PixelRect moved(const PixelRect& r, int dx, int dy) { return {r.x + dx, r.y + dy, r.w, r.h}; }
// r with `by` pixels taken off each side.
inline PixelRect inset(const PixelRect& r, int by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }
// The smallest rectangle holding both.
inline PixelRect bounding(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.w, b.x + b.w), bottom = std::max(a.y + a.h, b.y + b.h);
    return {left, top, right - left, bottom - top};
}
// The pixels r holds; none when it is empty.
inline long long area(const PixelRect& r) { return r.empty() ? 0 : (long long)r.w * r.h; }
// What is left of r with the covers taken out, as rectangles.
std::vector<PixelRect> subtract(const PixelRect& r, const std::vector<PixelRect>& covers);

}  // namespace forms
