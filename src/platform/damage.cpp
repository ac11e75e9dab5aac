/*
 * Works out which screen areas changed since the previous frame. look() walks every window in z
 * order and each of its visible controls depth first, recording a key (the control's address), its
 * clipped screen rectangle and a hash of the properties that decide its pixels. collect() compares
 * this list with the one from its previous call: for anything that moved or changed, both the old
 * and the new rectangle are damaged, and so is anything that appeared or vanished; a change of
 * display size, or whole_, damages the whole screen. The areas are clipped and joined to at most
 * eight, and DamagePaintedScreen repaints only those onto its software screen.
 */
#include "platform/damage.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/form.h"
#include "platform/painter.h"
#include "platform/pixel_rect.h"
#include "platform/runtime.h"

namespace forms {

namespace {

// A 64-bit hash of the values that decide a control's pixels, eight bytes at a time.
class Fingerprint {
public:
    Fingerprint& add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // memcpy reads each word without relying on alignment.
        for (; size >= 8; bytes += 8, size -= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes, 8);
            mix(word);
        }
        std::uint64_t last = 0;
        std::memcpy(&last, bytes, size);
        // The 0 to 7 leftover bytes are zero-padded and mixed with their count in the top byte, so
        // "ab" and "ab" followed by a zero byte hash differently.
        mix(last ^ (std::uint64_t(size) << 56));
        return *this;
    }
    template <class T>
    Fingerprint& add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        return add(&value, sizeof value);
    }
    // The length prefix keeps joined strings apart: "ab" then "c" differs from "a" then "bc".
    Fingerprint& add(const std::string& text) { return add(text.size()).add(text.data(), text.size()); }
    Fingerprint& add(const FontSpec& font) {
        return add(font.Name).add(font.Size).add(font.Bold).add(font.Italic).add(font.Charset);
    }
    // A picture counts by its id, not by its pixels.
    Fingerprint& add(const Picture& picture) { return add(picture.id()); }
    std::uint64_t value() const { return hash_; }

private:
    void mix(std::uint64_t word) {
        // Multiplies by a 64-bit odd constant, then folds the high bits down so every input bit
        // reaches the low bits.
        hash_ = (hash_ ^ word) * 0x9E3779B97F4A7C15ull;
        hash_ ^= hash_ >> 29;
    }
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

// Everything of a control that decides its pixels, besides its place.
std::uint64_t fingerprintOf(const Control& control, const PixelRect& client, bool activeWindow) {
    Fingerprint f;
    const Form& form = *control.form();
    // Focus counts only in the active window, so activating another window repaints the focus
    // mark.
    const bool focused = activeWindow && form.ActiveControl == &control;
    f.add(control.kind()).add(control.Enabled).add(client);
    switch (control.kind()) {
        case ControlKind::Label: {
            const auto& c = static_cast<const Label&>(control);
            f.add(c.Caption).add(c.Alignment).add(c.BackStyle).add(c.ForeColor).add(c.BackColor).add(c.Font).add(c.WordWrap);
            break;
        }
        case ControlKind::CommandButton: {
            const auto& c = static_cast<const CommandButton&>(control);
            f.add(c.Caption).add(c.Font).add(c.BackColor).add(c.Picture).add(c.Graphical).add(c.pressed).add(focused);
            break;
        }
        case ControlKind::ImageBox: {
            const auto& c = static_cast<const ImageBox&>(control);
            f.add(c.Picture.get()).add(c.Stretch);
            break;
        }
        case ControlKind::PictureBox: {
            const auto& c = static_cast<const PictureBox&>(control);
            f.add(c.Picture.get()).add(c.BackColor).add(c.BorderStyle);
            // A new movie frame, or a move of it, damages the picture box.
            f.add(c.movie.frame).add(c.movie.x).add(c.movie.y).add(c.movie.w).add(c.movie.h);
            break;
        }
        case ControlKind::Shape: {
            const auto& c = static_cast<const Shape&>(control);
            f.add(c.ShapeType).add(c.BorderStyle).add(c.BorderColor).add(c.BorderWidth).add(c.BackStyle).add(c.BackColor);
            f.add(c.FillStyle).add(c.FillColor);
            break;
        }
        case ControlKind::Line: {
            const auto& c = static_cast<const Line&>(control);
            f.add(c.X1).add(c.Y1).add(c.X2).add(c.Y2).add(c.BorderColor).add(c.BorderWidth).add(c.BorderStyle);
            break;
        }
        case ControlKind::Frame: {
            const auto& c = static_cast<const Frame&>(control);
            f.add(c.Caption).add(c.Font).add(c.ForeColor).add(c.BackColor);
            break;
        }
        case ControlKind::ListBox: {
            const auto& c = static_cast<const ListBox&>(control);
            // The count goes in before the lines, so the same text split into different lines
            // hashes differently.
            f.add(c.ForeColor).add(c.BackColor).add(c.Font).add(c.ListIndex.get()).add(focused).add(c.ListCount());
            for (int i = 0; i < c.ListCount(); ++i) f.add(c.List(i));
            break;
        }
        case ControlKind::TabStrip: {
            const auto& c = static_cast<const TabStrip&>(control);
            f.add(c.Tab).add(c.Font).add(c.TabHeight).add(focused).add(c.TabCaptions.size());
            for (const std::string& caption : c.TabCaptions) f.add(caption);
            break;
        }
        case ControlKind::ProgressBar: {
            const auto& c = static_cast<const ProgressBar&>(control);
            f.add(c.Min).add(c.Max).add(c.Vertical).add(c.Value.get());
            break;
        }
        case ControlKind::CaptionBar: {
            const auto& c = static_cast<const CaptionBar&>(control);
            f.add(c.value).add(c.Text).add(c.BarColor).add(c.Font);
            break;
        }
        // Windows get their own hash in look(); timers are never recorded.
        case ControlKind::Form:
        case ControlKind::Timer: break;
    }
    return f.value();
}

// Joins areas that touch or lie close, so that a frame paints a few
// rectangles rather than many slivers, and at most a handful.
std::vector<PixelRect> joined(std::vector<PixelRect> areas) {
    // Areas within 8 pixels of each other may join; at most 8 areas are kept.
    constexpr int kNear = 8;
    constexpr std::size_t kMost = 8;
    // What joining two areas paints beyond them.
    auto waste = [](const PixelRect& a, const PixelRect& b) {
        // Example: a {0,0,10,10} and b {15,0,10,10} have bounding area 25 × 10 = 250, less 100 and
        // 100, plus an overlap of 0, so 50 extra pixels.
        return area(bounding(a, b)) - area(a) - area(b) + area(a.intersect(b));
    };
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < areas.size() && !again; ++i)
            for (std::size_t j = i + 1; j < areas.size() && !again; ++j) {
                const PixelRect& a = areas[i];
                const PixelRect grown{a.x - kNear, a.y - kNear, a.w + 2 * kNear, a.h + 2 * kNear};
                // Areas join only when within kNear of each other and when the extra paint is no
                // larger than both areas together; 50 ≤ 200 in the example above, so they join.
                if (grown.intersect(areas[j]).empty() || waste(a, areas[j]) > area(a) + area(areas[j])) continue;
                areas[i] = bounding(a, areas[j]);
                areas.erase(areas.begin() + std::ptrdiff_t(j));
                // The scan starts over, because the joined area may now reach others.
                again = true;
            }
    }
    // Still too many: join the two whose joining adds the least.
    while (areas.size() > kMost) {
        std::size_t bestI = 0, bestJ = 1;
        // -1 marks that no pair has been scored yet.
        long long bestWaste = -1;
        for (std::size_t i = 0; i < areas.size(); ++i)
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const long long added = waste(areas[i], areas[j]);
                if (bestWaste < 0 || added < bestWaste) {
                    bestWaste = added;
                    bestI = i;
                    bestJ = j;
                }
            }
        areas[bestI] = bounding(areas[bestI], areas[bestJ]);
        areas.erase(areas.begin() + std::ptrdiff_t(bestJ));
    }
    return areas;
}

}  // namespace

// left and top are the container's inner origin in twips, summed the same way windowLeft() sums
// them, so clientRectAt finds its cached place. x and y put the window's client area on the
// screen, and clip narrows at each container to its inner area.
void ScreenDamage::lookInside(const Control& container, float left, float top, const PixelRect& clip, int x, int y,
                              bool active) {
    for (const Control* control : container.children()) {
        // Skipping a control also skips all its children.
        if (!control->Visible || control->kind() == ControlKind::Timer || !onShownPage(*control)) continue;
        // Its windowLeft() and windowTop(), summed as they sum them.
        const float controlLeft = left + control->Left, controlTop = top + control->Top;
        const PixelRect client = control->clientRectAt(controlLeft, controlTop);
        // Moved to screen pixels and clipped to what the containers show.
        const PixelRect rect = moved(paintExtent(*control, client), x, y).intersect(clip);
        // A control clipped away entirely is skipped along with its children.
        if (rect.empty()) continue;
        now_.push_back({control, rect, fingerprintOf(*control, client, active)});
        if (control->children().empty()) continue;
        const PixelRect inner = inset(client, toPixels(control->innerOffset()));
        lookInside(*control, controlLeft + control->innerOffset(), controlTop + control->innerOffset(),
                   clip.intersect(moved(inner, x, y)), x, y, active);
    }
}

void ScreenDamage::look(Runtime& runtime) {
    // clear() keeps the vector's storage from frame to frame.
    now_.clear();  // keeps its room from frame to frame
    const PixelRect screen{0, 0, runtime.displayMode().width, runtime.displayMode().height};
    const Form* active = runtime.activeWindow();
    int z = 0;
    for (const Form* form : runtime.zOrder()) {
        const bool isActive = form == active;
        Fingerprint f;
        // The window's place in the z order goes into its hash, so raising a window damages it.
        f.add(++z).add(isActive).add(form->Caption).add(form->BorderStyle).add(form->BackColor).add(form->Icon);
        f.add(form->clientRect()).add(form->clientScreenX()).add(form->clientScreenY());
        now_.push_back({form, windowArea(*form).intersect(screen), f.value()});
        const int x = form->clientScreenX(), y = form->clientScreenY();
        lookInside(*form, 0, 0, moved(form->clientRect(), x, y).intersect(screen), x, y, isActive);
    }
    if (const Control* tip = shownTooltip(runtime)) {
        // The static char's address is a fixed key that no control shares.
        static const char tooltip = 0;
        // The owning control goes into the hash, so a tooltip moving to another control is damaged
        // even when its text is the same.
        now_.push_back({&tooltip, tooltipRect(*tip, runtime), Fingerprint().add(tip).add(tip->ToolTipText).value()});
    }
}

std::vector<PixelRect> ScreenDamage::collect(Runtime& runtime) {
    look(runtime);
    const DisplayMode& mode = runtime.displayMode();
    const PixelRect screen{0, 0, mode.width, mode.height};
    std::vector<PixelRect> areas;
    // The whole screen when asked for, on the first frame (mode_ starts at zero size), or after a
    // resize.
    if (whole_ || mode.width != mode_.width || mode.height != mode_.height) {
        areas.push_back(screen);
    } else if (now_.size() == last_.size() &&
               std::equal(now_.begin(), now_.end(), last_.begin(),
                          [](const Look& a, const Look& b) { return a.key == b.key; })) {
        // The same windows and controls as the last frame, in the same order.
        for (std::size_t i = 0; i < now_.size(); ++i) {
            // Unchanged entries are skipped; a changed one damages both where it was and where it
            // is.
            if (now_[i].rect == last_[i].rect && now_[i].fingerprint == last_[i].fingerprint) continue;
            areas.push_back(last_[i].rect);
            areas.push_back(now_[i].rect);
        }
    } else {
        // The lists differ in what they hold or in its order, so entries are matched by key.
        std::unordered_map<const void*, const Look*> was;
        for (const Look& look : last_) was[look.key] = &look;
        for (const Look& now : now_) {
            auto it = was.find(now.key);
            if (it == was.end()) {
                areas.push_back(now.rect);
                continue;
            }
            if (!(it->second->rect == now.rect) || it->second->fingerprint != now.fingerprint) {
                areas.push_back(it->second->rect);
                areas.push_back(now.rect);
            }
            was.erase(it);
        }
        // Whatever is left was not seen this frame, so its old rectangle is damaged.
        for (const auto& [key, look] : was) areas.push_back(look->rect);
    }
    if (!areas.empty()) {
        for (PixelRect& r : areas) r = r.intersect(screen);
        std::erase_if(areas, [](const PixelRect& r) { return r.empty(); });
        areas = joined(std::move(areas));
    }
    whole_ = false;
    mode_ = mode;
    // Swapping keeps both vectors' storage; this frame becomes the one the next call compares
    // against.
    last_.swap(now_);
    return areas;
}

DamagePaintedScreen::DamagePaintedScreen() = default;
DamagePaintedScreen::~DamagePaintedScreen() = default;

std::vector<PixelRect> DamagePaintedScreen::paint(Runtime& runtime) {
    const DisplayMode& mode = runtime.displayMode();
    // A resize recreates the screen; collect then reports the whole screen, because its own mode_
    // differs too.
    if (!screen_ || mode.width != mode_.width || mode.height != mode_.height) {
        mode_ = mode;
        screen_ = std::make_unique<SoftwareScreen>(mode.width, mode.height);
    }
    std::vector<PixelRect> areas = damage_.collect(runtime);
    // Nothing is painted when nothing changed.
    if (!areas.empty()) screen_->painter().paintScreen(runtime, areas);
    return areas;
}

}  // namespace forms
