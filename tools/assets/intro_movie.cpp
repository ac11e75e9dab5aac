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

#include "art/paint.h"
#include "platform/ffmpeg_ptr.h"

namespace {

// ---- Encoding --------------------------------------------------------------

struct OutputCloser {
    // Closes the output file only if avio_open got as far as opening it, then frees the context,
    // so every early return in writeAviClip releases what was set up.
    void operator()(AVFormatContext* c) const {
        if (c->pb) avio_closep(&c->pb);
        avformat_free_context(c);
    }
};

// Hands every packet the encoder has ready to the muxer.
bool drain(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVPacket* packet) {
    // EAGAIN means the encoder wants more input and EOF means it has been fully flushed; both end
    // the loop as success.
    while (true) {
        int rc = avcodec_receive_packet(codec, packet);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) return true;
        if (rc < 0) return false;
        // Packet times come out in the codec's 1/fps base and are rescaled to the stream's base,
        // which the muxer may adjust while writing the header.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // The write takes over the packet's reference, so the same packet can be received into
        // again on the next pass.
        if (av_interleaved_write_frame(format, packet) < 0) return false;
    }
}

}  // namespace

// The steps run in a fixed order: output context, encoder, stream, codec settings, opening the
// codec, copying its parameters to the stream, opening the file, the header, the frames and
// finally the trailer. Any failure returns false, and the owning pointers free whatever was
// created.
bool writeAviClip(const std::string& path, int width, int height, int fps, int frames,
                  const std::function<std::optional<forms::Image>(int)>& paint) {
    // The owning pointers free through the loaded libraries: held to the end.
    const std::shared_ptr<const forms::FfmpegLibrary> library = forms::holdFfmpeg();
    if (!library) return false;
    AVFormatContext* rawFormat = nullptr;
    // Naming the "avi" muxer sets the container regardless of the path's extension.
    if (avformat_alloc_output_context2(&rawFormat, nullptr, "avi", path.c_str()) < 0) return false;
    std::unique_ptr<AVFormatContext, OutputCloser> format(rawFormat);
    format->flags |= AVFMT_FLAG_BITEXACT;  // no library version in the file

    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    // The stream is created only when the encoder exists; the combined check below then covers
    // both failures.
    AVStream* stream = encoder ? avformat_new_stream(format.get(), nullptr) : nullptr;
    forms::CodecPtr codec(encoder ? avcodec_alloc_context3(encoder) : nullptr);
    if (!stream || !codec) return false;
    codec->width = width;
    codec->height = height;
    // With a 1/fps time base a frame's pts is just its index: at 20 fps, frame 30 sits at 1.5
    // seconds.
    codec->time_base = AVRational{1, fps};
    codec->framerate = AVRational{fps, 1};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    // A key frame at least every fps frames, that is, once a second.
    codec->gop_size = fps;
    // A single thread together with the BITEXACT flags keeps the encoded bytes reproducible from
    // the same paintings.
    codec->thread_count = 1;
    codec->flags |= AV_CODEC_FLAG_BITEXACT | AV_CODEC_FLAG_QSCALE;
    // With QSCALE set, the encoder uses a fixed quantiser of 3 instead of a bit-rate target.
    codec->global_quality = FF_QP2LAMBDA * 3;
    if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(codec.get(), encoder, nullptr) < 0) return false;
    // Must follow avcodec_open2, which fills in the codec parameters, including any global header,
    // that the stream copies.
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
    // The YUV frame buffer is allocated once and reused for every frame.
    if (av_frame_get_buffer(frame.get(), 0) < 0) return false;
    // Converts the painted 32-bit RGB pixels to YUV 4:2:0 at the same size.
    forms::ScalerPtr scaler(sws_getContext(width, height, AV_PIX_FMT_RGB32, width, height, AV_PIX_FMT_YUV420P,
                                           SWS_BILINEAR | SWS_ACCURATE_RND | SWS_BITEXACT, nullptr, nullptr,
                                           nullptr));
    if (!scaler) return false;

    for (int i = 0; i < frames; ++i) {
        const std::optional<forms::Image> image = paint(i);
        if (!image) {
            // An empty chunk in the frame's slot (the encoder has handed over every frame before it).
            av_packet_unref(packet.get());
            // av_packet_unref has left the packet with no data; the chunk gets frame i's time in
            // the stream's base.
            packet->pts = packet->dts = av_rescale_q(i, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(format.get(), packet.get()) < 0) return false;
            continue;
        }
        if (image->width != width || image->height != height) return false;
        // The encoder may still hold a reference to the previous frame's buffer, so it is made
        // writable before being overwritten.
        if (av_frame_make_writable(frame.get()) < 0) return false;
        const std::uint8_t* planes[4] = {reinterpret_cast<const std::uint8_t*>(image->pixels.data())};
        // Treats the image as rows of exactly width 32-bit pixels, four bytes each.
        const int strides[4] = {width * 4};
        sws_scale(scaler.get(), planes, strides, 0, height, frame->data, frame->linesize);
        frame->pts = i;
        if (avcodec_send_frame(codec.get(), frame.get()) < 0) return false;
        if (!drain(codec.get(), format.get(), stream, packet.get())) return false;
    }
    // A null frame puts the encoder into flush mode; the drain that follows stops on EOF after the
    // last delayed packets.
    if (avcodec_send_frame(codec.get(), nullptr) < 0) return false;
    if (!drain(codec.get(), format.get(), stream, packet.get())) return false;
    return av_write_trailer(format.get()) == 0;
}

namespace {

// ---- Painting ----------------------------------------------------------------

using namespace torvask::art;

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kFps = 20;
// Six seconds at 20 frames a second: 120 frames.
constexpr int kFrames = 6 * kFps;

// Clamps t to [0, 1] and eases from 0 to 1 with zero slope at both ends; t = 0.5 gives 0.25 * 2 =
// 0.5.
float smoothstep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The sky from the zenith (0) to the horizon (1), a smooth ramp (dithering
// would cost the encoder dearly), deepening as time goes on.
Argb sky(float v, float t) {
    // The colour is linear between neighbouring stops. For v = 0.7, it lies halfway between
    // SkyDusk at 0.55 and the third stop at 0.85.
    static constexpr std::array<std::pair<float, Argb>, 4> stops{
        {{0.0f, pal::SkyNight}, {0.55f, pal::SkyDusk}, {0.85f, argb(170, 80, 92)}, {1.0f, pal::SkyGlow}}};
    Argb c = stops.back().second;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (v <= stops[i].first) {
            c = mix(stops[i - 1].second, stops[i].second, (v - stops[i - 1].first) / (stops[i].first - stops[i - 1].first));
            break;
        }
    }
    // Darkens toward near black by up to 0.3, reached at t = 6, the end of the clip.
    return mix(c, argb(4, 4, 16), 0.3f * t / 6.0f);
}

// Heights of the far and near mountain ridges at column x.
float farRidge(float x) { return 300 + 22 * std::sin(x * 0.011f + 0.5f) + 12 * std::sin(x * 0.027f + 2.1f) + 6 * std::sin(x * 0.061f + 0.3f); }
// Each ridge is a row offset that varies by column, built from three sines: the far ridge swings
// up to 40 rows around 300, the near one up to 31 around 372.
float nearRidge(float x) { return 372 + 18 * std::sin(x * 0.008f + 1.7f) + 9 * std::sin(x * 0.021f + 0.9f) + 4 * std::sin(x * 0.05f + 2.6f); }

constexpr Argb kFarHills = argb(44, 34, 70);
constexpr Argb kSilhouette = argb(20, 16, 36);  // the near hills and the castle
constexpr Argb kLitWindow = argb(255, 200, 110);
constexpr Argb kStarlight = argb(255, 250, 235);

struct Star {
    float x, y, brightness, phase;
};

std::vector<Star> stars() {
    std::vector<Star> out;
    // Seeded with a constant; writeIntroMovie builds the field once, so every frame shares it.
    Rng rng(20240611u);
    for (int i = 0; i < 140; ++i) {
        float x = rng.range(0.0f, float(kWidth)), y = rng.range(0.0f, 290.0f);
        float brightness = rng.range(0.4f, 1.0f), phase = rng.range(0.0f, 6.283f);
        out.push_back({x, y, brightness, phase});
    }
    return out;
}

// A pointed roof over [x0, x1) with its apex at height `apex`, standing on `base`.
void roof(Image& image, float x0, float x1, float apex, float base) {
    // A triangle with both base corners on `base` and the apex above the midpoint.
    fillPolygon(image, {{x0, base}, {(x0 + x1) / 2, apex}, {x1, base}}, kSilhouette);
}

// Merlons along the top edge of a wall.
void battlements(Image& image, int x0, int x1, int top) {
    // One merlon every 10 columns, 5 wide and 6 tall above `top`; the last is clipped to x1. For
    // the wall, 388 to 552, the merlon at 548 is 4 wide.
    for (int x = x0; x < x1; x += 10) fillRect(image, x, top - 6, std::min(5, x1 - x), 6, kSilhouette);
}

void castle(Image& image, float t) {
    struct Box {
        int x, y, w, h;
    };
    // Pixel rectangles as x, y, width, height; the roofs below stand on the tops of the left
    // tower, the right tower and the turret.
    const Box wall{388, 330, 164, 70}, keep{440, 268, 60, 132}, left{376, 290, 32, 110}, right{540, 286, 32, 114},
        turret{460, 236, 20, 32};
    for (Box b : {wall, keep, left, right, turret}) fillRect(image, b.x, b.y, b.w, b.h, kSilhouette);
    battlements(image, wall.x, wall.x + wall.w, wall.y);
    battlements(image, keep.x, keep.x + keep.w, keep.y);
    roof(image, 372, 412, 246, float(left.y));
    roof(image, 536, 576, 240, float(right.y));
    roof(image, 457, 483, 200, float(turret.y));
    const std::array<std::pair<int, int>, 6> windows{{{389, 310}, {553, 306}, {452, 290}, {482, 290}, {467, 325}, {420, 350}}};
    for (std::size_t i = 0; i < windows.size(); ++i) {
        // Each window's brightness weight stays within 0.5 to 1.0, and the phase offset i * 1.9
        // keeps the windows out of step.
        float flicker = 0.75f + 0.25f * std::sin(t * 7 + float(i) * 1.9f);
        fillRect(image, windows[i].first, windows[i].second, 4, 8, mix(kSilhouette, kLitWindow, flicker));
    }
}

// A pale crescent with a faint halo, low in the west.
void moon(Image& image) {
    const float cx = 96, cy = 232, r = 22;
    // Scans a 110-pixel square around the centre, which covers the disc and its halo.
    for (int y = int(cy) - 55; y < int(cy) + 55; ++y)
        for (int x = int(cx) - 55; x < int(cx) + 55; ++x) {
            float d = std::hypot(float(x) - cx, float(y) - cy);
            float shadow = std::hypot(float(x) - cx - 9, float(y) - cy + 6);
            // Inside the disc and outside the offset shadow disc is the crescent; points in the
            // shadow are left as sky. Beyond the radius, a halo decays from 0.18 with a scale of
            // 12 pixels.
            if (d <= r && shadow > r) blend(image, x, y, argb(242, 236, 210), r - d + 0.5f);
            else if (d > r) blend(image, x, y, argb(200, 190, 220), 0.18f * std::exp(-(d - r) / 12));
        }
}

class Title {
public:
    // Any failure leaves surface_ null, so ready() is false and writeIntroMovie gives up before
    // encoding.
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
    void draw(Image& image, float alpha) const {
        if (alpha <= 0) return;
        const int left = (image.width - surface_->w) / 2, top = 56;
        for (int y = 0; y < surface_->h; ++y) {
            // Rows are stepped by the surface's pitch, which can be wider than w * 4 bytes.
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
            for (int x = 0; x < surface_->w; ++x) {
                // The shadow pass sits 4 pixels right and down at 60% of each glyph pixel's alpha,
                // taken from the top byte; the glyphs are drawn over it in the second pass.
                blend(image, left + x + 4, top + y + 4, argb(0, 0, 8), 0.6f * float(row[x] >> 24) / 255 * alpha);
            }
        }
        for (int y = 0; y < surface_->h; ++y) {
            auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
            for (int x = 0; x < surface_->w; ++x)
                blend(image, left + x, top + y, row[x] | 0xFF000000u, float(row[x] >> 24) / 255 * alpha);
        }
    }

private:
    // Asks fontconfig for the best match to the family string after the configured and default
    // substitutions, and returns that font's file path, or an empty string when nothing matches.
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
    // The frame's time in seconds.
    const float t = float(index) / kFps;
    Image image(kWidth, kHeight);
    // Row y sets the sky's v at y / 340, so rows from 340 down all take the horizon colour.
    for (int y = 0; y < kHeight; ++y) fillRect(image, 0, y, kWidth, 1, sky(std::min(1.0f, float(y) / 340), t));
    // Stars come out as the dusk deepens, twinkle, and drift to the east.
    const float dusk = std::min(1.0f, 0.3f + t / 3);
    for (const Star& s : starField) {
        // Stars drift 6 pixels a second east and wrap around the frame width.
        int x = int(std::fmod(s.x + t * 6, float(kWidth))), y = int(s.y);
        // The twinkle factor swings between 0.2 and 1.0, and stars fade out toward row 320.
        float a = dusk * s.brightness * (0.6f + 0.4f * std::sin(t * 3 + s.phase)) * (1 - s.y / 320);
        blend(image, x, y, kStarlight, a);
        if (s.brightness > 0.85f)
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) blend(image, x + dx, y + dy, kStarlight, a * 0.4f);
    }
    moon(image);
    for (int x = 0; x < kWidth; ++x) {
        int far = int(farRidge(float(x)));
        fillRect(image, x, far, 1, kHeight - far, kFarHills);
    }
    // The castle is drawn between the far and near ridges, so the near hills cover its base.
    castle(image, t);
    for (int x = 0; x < kWidth; ++x) {
        int near = int(nearRidge(float(x)));
        fillRect(image, x, near, 1, kHeight - near, kSilhouette);
    }
    // Two banks of fog drifting across the foot of the hills.
    for (int y = 350; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Two Gaussian bands, centred on rows 392 and 430, the lower one at 0.8 strength.
            float band = std::exp(-std::pow((float(y) - 392) / 16, 2.0f)) + 0.8f * std::exp(-std::pow((float(y) - 430) / 20, 2.0f));
            float drift = 0.6f + 0.25f * std::sin(float(x) * 0.021f - t * 0.9f) + 0.15f * std::sin(float(x) * 0.047f + t * 1.6f + float(y) * 0.05f);
            blend(image, x, y, argb(150, 140, 182), 0.38f * band * drift);
        }
    // The name fades in between t = 2 and t = 4 and is skipped while the weight is 0.
    title.draw(image, smoothstep((t - 2) / 2));
    // Out of black over the first second.
    const float fadeIn = smoothstep(t);
    // Only the first 20 frames (t below 1) need the fade.
    if (fadeIn < 1)
        for (std::uint32_t& p : image.pixels) p = mix(pal::Black, p, fadeIn);
    return image;
}

}  // namespace

bool writeIntroMovie(const std::string& path) {
    // The title is rendered once and shared by all 120 paintings. paintIntro always returns an
    // image, so the clip has no empty chunks.
    const Title title;
    if (!title.ready()) return false;
    const std::vector<Star> starField = stars();
    return writeAviClip(path, kWidth, kHeight, kFps, kFrames,
                        [&](int index) { return paintIntro(index, starField, title); });
}
