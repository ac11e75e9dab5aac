// The intro clip, painted frame by frame and encoded with FFmpeg's libraries.
#include "assets/intro_movie.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "platform/ffmpeg_ptr.h"

using forms::Image;

namespace {

// ---- Encoding --------------------------------------------------------------

struct OutputCloser {
    void operator()(AVFormatContext* c) const {
        if (c->pb) avio_closep(&c->pb);
        avformat_free_context(c);
    }
};

// Hands every packet the encoder has ready to the muxer.
bool drain(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVPacket* packet) {
    while (true) {
        int rc = avcodec_receive_packet(codec, packet);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        if (rc < 0) return false;
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
}

}  // namespace

bool writeAviClip(const std::string& path, int width, int height, int fps, int frames,
                  const std::function<Image(int)>& paint) {
    AVFormatContext* rawFormat = nullptr;
    if (avformat_alloc_output_context2(&rawFormat, nullptr, "avi", path.c_str()) < 0) return false;
    std::unique_ptr<AVFormatContext, OutputCloser> format(rawFormat);
    format->flags |= AVFMT_FLAG_BITEXACT;  // no library version in the file

    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVStream* stream = encoder ? avformat_new_stream(format.get(), nullptr) : nullptr;
    forms::CodecPtr codec(encoder ? avcodec_alloc_context3(encoder) : nullptr);
    if (!stream || !codec) return false;
    codec->width = width;
    codec->height = height;
    codec->time_base = AVRational{1, fps};
    codec->framerate = AVRational{fps, 1};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->gop_size = fps;
    codec->thread_count = 1;
    codec->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE;
    codec->global_quality = FF_QP2LAMBDA * 3;
    if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(codec.get(), encoder, nullptr) < 0) return false;
    if (avcodec_parameters_from_context(stream->codecpar, codec.get()) < 0) return false;
    stream->time_base = codec->time_base;
    if (avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) return false;
    if (avformat_write_header(format.get(), nullptr) < 0) return false;

    forms::PacketPtr packet(av_packet_alloc());
    forms::FramePtr frame(av_frame_alloc());
    if (!packet || !frame) return false;
    frame->width = width;
    frame->height = height;
    frame->format = AV_PIX_FMT_YUV420P;
    if (av_frame_get_buffer(frame.get(), 0) < 0) return false;
    forms::ScalerPtr scaler(sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, AV_PIX_FMT_YUV420P,
                                           SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr,
                                           nullptr));
    if (!scaler) return false;

    for (int i = 0; i < frames; ++i) {
        Image image = paint(i);
        if (image.width != width || image.height != height) return false;
        if (av_frame_make_writable(frame.get()) < 0) return false;
        const std::uint8_t* planes[4] = {reinterpret_cast<const std::uint8_t*>(image.pixels.data())};
        const int strides[4] = {width * 4};
        sws_scale(scaler.get(), planes, strides, 0, height, frame->data, frame->linesize);
        frame->pts = i;
        if (avcodec_send_frame(codec.get(), frame.get()) < 0) return false;
        if (!drain(codec.get(), format.get(), stream, packet.get())) return false;
    }
    if (avcodec_send_frame(codec.get(), nullptr) < 0) return false;
    if (!drain(codec.get(), format.get(), stream, packet.get())) return false;
    return av_write_trailer(format.get()) == 0;
}

namespace {

// ---- Painting ----------------------------------------------------------------

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFps = 20;
constexpr int kFrames = 6 * kFps;

struct Rgb {
    double r, g, b;
};

Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

std::uint32_t pack(Rgb c) {
    auto byte = [](double v) { return std::uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
    return 0xFF000000u | byte(c.r) << 16 | byte(c.g) << 8 | byte(c.b);
}

Rgb unpack(std::uint32_t p) { return {double(p >> 16 & 0xFF), double(p >> 8 & 0xFF), double(p & 0xFF)}; }

void blend(Image& image, int x, int y, Rgb c, double alpha) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || alpha <= 0) return;
    image.set(x, y, pack(mix(unpack(image.at(x, y)), c, std::min(alpha, 1.0))));
}

double smoothstep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The sky from the zenith (0) to the horizon (1), deepening as time goes on.
Rgb sky(double v, double t) {
    static constexpr std::array<std::pair<double, Rgb>, 4> stops{{
        {0.0, {10, 12, 40}}, {0.55, {58, 34, 88}}, {0.85, {170, 80, 92}}, {1.0, {236, 142, 82}}}};
    Rgb c = stops.back().second;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (v <= stops[i].first) {
            c = mix(stops[i - 1].second, stops[i].second, (v - stops[i - 1].first) / (stops[i].first - stops[i - 1].first));
            break;
        }
    }
    return mix(c, Rgb{4, 4, 16}, 0.3 * t / 6.0);
}

// Heights of the far and near mountain ridges at column x.
double farRidge(double x) { return 300 + 22 * std::sin(x * 0.011 + 0.5) + 12 * std::sin(x * 0.027 + 2.1) + 6 * std::sin(x * 0.061 + 0.3); }
double nearRidge(double x) { return 372 + 18 * std::sin(x * 0.008 + 1.7) + 9 * std::sin(x * 0.021 + 0.9) + 4 * std::sin(x * 0.05 + 2.6); }

constexpr Rgb kFarColour{44, 34, 70};
constexpr Rgb kNearColour{20, 16, 36};
constexpr Rgb kWindowColour{255, 200, 110};

struct Star {
    double x, y, brightness, phase;
};

std::vector<Star> stars() {
    std::vector<Star> out;
    std::uint32_t seed = 20240611u;
    auto next = [&seed] {  // a fixed linear congruential sequence in [0, 1)
        seed = seed * 1664525u + 1013904223u;
        return double(seed >> 8) / double(1u << 24);
    };
    for (int i = 0; i < 140; ++i) out.push_back({next() * kWidth, next() * 290, 0.4 + 0.6 * next(), next() * 6.283});
    return out;
}

struct Box {
    int x0, y0, x1, y1;
};

void fill(Image& image, Box b, Rgb c) {
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) blend(image, x, y, c, 1);
}

// A pointed roof over [x0, x1) with its apex at height `apex`, standing on `base`.
void roof(Image& image, int x0, int x1, int apex, int base) {
    double middle = (x0 + x1) / 2.0;
    for (int y = apex; y < base; ++y) {
        double half = (x1 - x0) / 2.0 * (y - apex) / double(base - apex);
        fill(image, {int(std::floor(middle - half)), y, int(std::ceil(middle + half)), y + 1}, kNearColour);
    }
}

// Merlons along the top edge of a wall.
void battlements(Image& image, int x0, int x1, int top) {
    for (int x = x0; x < x1; x += 10) fill(image, {x, top - 6, std::min(x + 5, x1), top}, kNearColour);
}

void castle(Image& image, double t) {
    const Box wall{388, 330, 552, 400}, keep{440, 268, 500, 400}, left{376, 290, 408, 400}, right{540, 286, 572, 400},
        turret{460, 236, 480, 268};
    for (Box b : {wall, keep, left, right, turret}) fill(image, b, kNearColour);
    battlements(image, wall.x0, wall.x1, wall.y0);
    battlements(image, keep.x0, keep.x1, keep.y0);
    roof(image, left.x0 - 4, left.x1 + 4, 246, left.y0);
    roof(image, right.x0 - 4, right.x1 + 4, 240, right.y0);
    roof(image, turret.x0 - 3, turret.x1 + 3, 200, turret.y0);
    const std::array<std::pair<int, int>, 6> windows{{{389, 310}, {553, 306}, {452, 290}, {482, 290}, {467, 325}, {420, 350}}};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        double flicker = 0.75 + 0.25 * std::sin(t * 7 + double(i) * 1.9);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 4; ++x) blend(image, windows[i].first + x, windows[i].second + y, kWindowColour, flicker);
    }
}

// A pale crescent with a faint halo, low in the west.
void moon(Image& image) {
    const int cx = 96, cy = 232;
    const double r = 22;
    for (int y = cy - 55; y < cy + 55; ++y)
        for (int x = cx - 55; x < cx + 55; ++x) {
            double d = std::hypot(x - cx, y - cy);
            double shadow = std::hypot(x - cx - 9, y - cy + 6);
            if (d <= r && shadow > r) blend(image, x, y, {242, 236, 210}, std::min(1.0, r - d + 0.5));
            else if (d > r) blend(image, x, y, {200, 190, 220}, 0.18 * std::exp(-(d - r) / 12));
        }
}

class Title {
public:
    Title() {
        if (TTF_Init() != 0) return;
        std::string file = fontFile("Z003");
        TTF_Font* font = file.empty() ? nullptr : TTF_OpenFont(file.c_str(), 120);
        if (!font) return;
        surface_ = TTF_RenderUTF8_Blended(font, "Torvask", SDL_Color{236, 196, 110, 255});
        TTF_CloseFont(font);
    }
    ~Title() {
        SDL_FreeSurface(surface_);
        TTF_Quit();
    }
    bool ready() const { return surface_ != nullptr; }

    // Draws the name centred near the top, with a soft dark shadow, at `alpha`.
    void draw(Image& image, double alpha) const {
        if (alpha <= 0) return;
        const int left = (image.width - surface_->w) / 2, top = 56;
        for (int y = 0; y < surface_->h; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
            for (int x = 0; x < surface_->w; ++x) {
                double a = double(row[x] >> 24) / 255.0;
                blend(image, left + x + 4, top + y + 4, {0, 0, 8}, 0.6 * a * alpha);
            }
        }
        for (int y = 0; y < surface_->h; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
            for (int x = 0; x < surface_->w; ++x)
                blend(image, left + x, top + y, unpack(row[x]), double(row[x] >> 24) / 255.0 * alpha);
        }
    }

private:
    static std::string fontFile(const char* family) {
        std::string path;
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
        if (!pattern) return path;
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
        return path;
    }

    SDL_Surface* surface_ = nullptr;
};

Image paintIntro(int index, const std::vector<Star>& starField, const Title& title) {
    const double t = double(index) / kFps;
    Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        std::uint32_t c = pack(sky(std::min(1.0, y / 340.0), t));
        std::fill_n(image.pixels.begin() + std::ptrdiff_t(y) * kWidth, kWidth, c);
    }
    // Stars come out as the dusk deepens, twinkle, and drift to the east.
    const double dusk = std::min(1.0, 0.3 + t / 3);
    for (const Star& s : starField) {
        int x = int(std::fmod(s.x + t * 6, kWidth)), y = int(s.y);
        double a = dusk * s.brightness * (0.6 + 0.4 * std::sin(t * 3 + s.phase)) * (1 - s.y / 320);
        blend(image, x, y, {255, 250, 235}, a);
        if (s.brightness > 0.85)
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) blend(image, x + dx, y + dy, {255, 250, 235}, a * 0.4);
    }
    moon(image);
    for (int x = 0; x < kWidth; ++x) {
        for (int y = int(farRidge(x)); y < kHeight; ++y) blend(image, x, y, kFarColour, 1);
    }
    castle(image, t);
    for (int x = 0; x < kWidth; ++x) {
        for (int y = int(nearRidge(x)); y < kHeight; ++y) blend(image, x, y, kNearColour, 1);
    }
    // Two banks of fog drifting across the foot of the hills.
    for (int y = 350; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            double band = std::exp(-std::pow((y - 392) / 16.0, 2)) + 0.8 * std::exp(-std::pow((y - 430) / 20.0, 2));
            double drift = 0.6 + 0.25 * std::sin(x * 0.021 - t * 0.9) + 0.15 * std::sin(x * 0.047 + t * 1.6 + y * 0.05);
            blend(image, x, y, {150, 140, 182}, 0.38 * band * drift);
        }
    title.draw(image, smoothstep((t - 2.0) / 2.0));
    // Out of black over the first second.
    const double fadeIn = smoothstep(t);
    if (fadeIn < 1)
        for (std::uint32_t& p : image.pixels) p = pack(mix({0, 0, 0}, unpack(p), fadeIn));
    return image;
}

}  // namespace

bool writeIntroMovie(const std::string& path) {
    const Title title;
    if (!title.ready()) return false;
    const std::vector<Star> starField = stars();
    return writeAviClip(path, kWidth, kHeight, kFps, kFrames,
                        [&](int index) { return paintIntro(index, starField, title); });
}
