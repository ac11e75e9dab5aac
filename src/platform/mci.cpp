// The AVI video device over FFmpeg: a small parser for the command strings,
// the open clips kept by name, and a play loop that hands each frame to the
// host at its presentation time.
#include "platform/mci.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/ffmpeg_ptr.h"

namespace forms {

struct OpenClip {
    // FFmpeg, kept loaded while the clip is open; let go after all below.
    std::shared_ptr<const FfmpegLibrary> library;
    InputPtr format;
    CodecPtr codec;
    ScalerPtr scaler;
    const AVStream* stream = nullptr;
    std::uintptr_t parent = 0;
    int frameW = 0, frameH = 0;       // a frame's size, as the header gives it
    int x = 0, y = 0, w = 0, h = 0;  // where frames go in the parent's inner area
    double frameMs = 0;               // one frame's time at the clip's own rate
    double lengthMs = -1;             // the clip's length as its header gives it; -1 when it does not
    std::int64_t slots = 0;           // the frame slots the file holds, empty ones included
    // The one frame buffer the clip plays through, drawn into in place.
    std::shared_ptr<Image> frames;
    bool playing = false;
    bool ended = false;                 // played to its end, or failed on the way
    std::uint32_t outcome = mci::Ok;    // what that play returned
    bool closed = false;
};

namespace {

// No screen is larger; it also keeps a frame's allocation sane.
constexpr double kMaxExtent = 16384;
// A clip whose frames are due further apart than this, or later than this
// after the length its header gives, is damaged: a changed word of its
// header, not a film to wait hours for.
constexpr double kMaxFrameGapMs = 10000;
constexpr double kMaxOverrunMs = 1000;

// Clips are kept by the host, shared so that a close during the play wait
// leaves the playing loop a live clip to notice `closed` on.
MovieHost* host = nullptr;

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::vector<std::string_view> tokens(std::string_view command) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < command.size()) {
        while (i < command.size() && blank(command[i])) ++i;
        std::size_t start = i;
        while (i < command.size() && !blank(command[i])) ++i;
        if (i > start) out.push_back(command.substr(start, i - start));
    }
    return out;
}

bool is(std::string_view token, std::string_view keyword) { return lower(token) == keyword; }

template <typename Int>
bool parseWhole(std::string_view text, Int& value) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// A coordinate such as "0", "721" or "720.5", rounded to whole pixels.
bool parsePixels(std::string_view text, double low, int& value) {
    double number = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    number = std::round(number);
    if (!(number >= low && number <= kMaxExtent)) return false;
    value = int(number);
    return true;
}

// The frame slots the file holds for video stream `index`: its chunks
// ("00dc" or "00db" for the first stream), whatever list they lie in, the
// empty ones included that a recorder writes for a dropped frame (FFmpeg's
// reader passes over those). A chunk counts only when its data lie whole in
// the file and its list.
std::int64_t frameSlots(const std::string& path, int index) {
    std::ifstream file(path, std::ios::binary);
    if (!file || index < 0 || index > 99) return 0;
    const char number[2] = {char('0' + index / 10), char('0' + index % 10)};
    std::int64_t slots = 0;
    // Walks the chunks in [from, to); a RIFF form or a list holds chunks of its own.
    auto walk = [&](auto& self, std::uint64_t from, std::uint64_t to, int depth) -> void {
        while (from + 8 <= to) {
            unsigned char head[8];
            if (!file.seekg(std::streamoff(from)) || !file.read(reinterpret_cast<char*>(head), 8)) return;
            const std::string_view id(reinterpret_cast<const char*>(head), 4);
            std::uint64_t size = 0;  // little-endian
            for (int i = 7; i >= 4; --i) size = size << 8 | head[i];
            const std::uint64_t end = from + 8 + size;
            if ((id == "RIFF" || id == "LIST") && size >= 4 && depth < 4) {
                self(self, from + 12, std::min(end, to), depth + 1);  // a cut list: what is left of it
            } else if (end <= to && id[0] == number[0] && id[1] == number[1] &&
                       (id.substr(2) == "dc" || id.substr(2) == "db")) {
                ++slots;
            }
            from = end + (size & 1);
        }
    };
    file.seekg(0, std::ios::end);
    const std::streamoff fileSize = file.tellg();
    if (fileSize > 0) walk(walk, 0, std::uint64_t(fileSize), 0);
    return slots;
}

std::shared_ptr<OpenClip> find(std::string_view alias) {
    if (!host) return nullptr;
    auto it = host->openClips.find(lower(alias));
    return it == host->openClips.end() ? nullptr : it->second;
}

bool parentExists(const OpenClip& clip) { return host && host->windowExists(clip.parent); }

double rateMs(AVRational rate) { return rate.num > 0 && rate.den > 0 ? 1000.0 * rate.den / rate.num : 0; }

// Opens the file as an AVI clip and readies the decoder of its video stream.
std::uint32_t load(OpenClip& clip, const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || ::access(path.c_str(), R_OK) != 0)
        return mci::FileNotFound;
    clip.library = holdFfmpeg();
    if (!clip.library) return mci::NoVideoLibrary;

    AVFormatContext* raw = nullptr;
    // Only the AVI reader ever sees the file: no guessing among other formats.
    if (ffmpeg()->avformat_open_input(&raw, path.c_str(), ffmpeg()->av_find_input_format("avi"), nullptr) < 0) return mci::NotAvi;
    clip.format.reset(raw);

    // Frames have the size the header gives, no side beyond any screen's, and
    // no decoder, not even the one that looks at the first frames here,
    // allocates much more for them: a few damaged bytes could ask it for
    // gigabytes. (Its scratch buffers need room beyond the picture.)
    auto sizeOk = [](int w, int h) { return w > 0 && h > 0 && w <= kMaxExtent && h <= kMaxExtent; };
    auto pixelLimit = [&](int w, int h) {
        return sizeOk(w, h) ? std::max<std::int64_t>(4 * std::int64_t(w) * h, 1 << 20) : 1 << 20;
    };
    std::vector<std::pair<int, int>> declared;
    std::vector<AVDictionary*> probing(raw->nb_streams, nullptr);
    for (unsigned i = 0; i < raw->nb_streams; ++i) {
        const AVCodecParameters& stream = *raw->streams[i]->codecpar;
        declared.emplace_back(stream.width, stream.height);
        ffmpeg()->av_dict_set_int(&probing[i], "max_pixels", pixelLimit(stream.width, stream.height), 0);
    }
    const int probed = ffmpeg()->avformat_find_stream_info(raw, probing.data());
    for (AVDictionary*& options : probing) ffmpeg()->av_dict_free(&options);
    if (probed < 0) return mci::DamagedClip;

    const AVCodec* decoder = nullptr;
    int index = ffmpeg()->av_find_best_stream(raw, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (index == AVERROR_STREAM_NOT_FOUND) return mci::NoVideoStream;
    if (index < 0 || !decoder) return mci::UnsupportedCodec;
    for (unsigned i = 0; i < raw->nb_streams; ++i)
        if (int(i) != index) raw->streams[i]->discard = AVDISCARD_ALL;
    clip.stream = raw->streams[index];
    if (std::size_t(index) >= declared.size()) return mci::DamagedClip;
    std::tie(clip.frameW, clip.frameH) = declared[std::size_t(index)];
    if (!sizeOk(clip.frameW, clip.frameH)) return mci::DamagedClip;

    clip.codec.reset(ffmpeg()->avcodec_alloc_context3(decoder));
    if (!clip.codec || ffmpeg()->avcodec_parameters_to_context(clip.codec.get(), clip.stream->codecpar) < 0)
        return mci::UnsupportedCodec;
    // A damaged frame is an error, not something to conceal.
    clip.codec->err_recognition |= AV_EF_EXPLODE;
    clip.codec->max_pixels = pixelLimit(clip.frameW, clip.frameH);
    if (ffmpeg()->avcodec_open2(clip.codec.get(), decoder, nullptr) < 0) return mci::UnsupportedCodec;
    if (clip.codec->width != clip.frameW || clip.codec->height != clip.frameH) return mci::DamagedClip;

    // An AVI stream's time base is its frame period.
    clip.frameMs = rateMs(clip.stream->avg_frame_rate);
    if (clip.frameMs <= 0) clip.frameMs = rateMs(av_inv_q(clip.stream->time_base));
    if (!(clip.frameMs > 0 && clip.frameMs <= kMaxFrameGapMs)) return mci::DamagedClip;
    if (clip.stream->duration != AV_NOPTS_VALUE && clip.stream->duration > 0)
        clip.lengthMs = double(clip.stream->duration) * 1000.0 * av_q2d(clip.stream->time_base);
    else if (raw->duration != AV_NOPTS_VALUE && raw->duration > 0)
        clip.lengthMs = double(raw->duration) * 1000.0 / AV_TIME_BASE;

    clip.slots = frameSlots(path, index);

    clip.w = clip.frameW;
    clip.h = clip.frameH;
    return mci::Ok;
}

bool isOpenKeyword(std::string_view token) {
    return is(token, "type") || is(token, "alias") || is(token, "parent") || is(token, "style");
}

// "open <file> [type AVIVideo] [alias <name>] parent <hwnd> [style <number>]",
// the keyword pairs in any order; without an alias the file names the clip.
std::uint32_t open(const std::vector<std::string_view>& args) {
    if (args.size() < 2) return mci::MissingParameter;
    // "Open  type AVIVideo ..." is what a failed short-path call leaves: no file.
    if (isOpenKeyword(args[1])) return mci::FileNotFound;
    std::string alias(args[1]);
    bool hasParent = false;
    std::uintptr_t parent = 0;
    for (std::size_t i = 2; i < args.size(); i += 2) {
        if (!isOpenKeyword(args[i])) return mci::BadParameter;
        if (i + 1 >= args.size()) return mci::MissingParameter;
        std::string_view value = args[i + 1];
        if (is(args[i], "type")) {
            if (!is(value, "avivideo")) return mci::UnknownDeviceType;
        } else if (is(args[i], "alias")) {
            alias = value;
        } else if (is(args[i], "parent")) {
            if (!parseWhole(value, parent)) return mci::BadParameter;
            hasParent = true;
        } else {
            // The window style only says the clip is a child of its parent,
            // which is how every clip is shown here.
            std::uint32_t style = 0;
            if (!parseWhole(value, style)) return mci::BadParameter;
        }
    }
    if (!hasParent) return mci::MissingParameter;
    if (find(alias)) return mci::AliasInUse;
    if (!host || !host->windowExists(parent)) return mci::NoParentWindow;

    auto clip = std::make_shared<OpenClip>();
    clip->parent = parent;
    if (std::uint32_t rc = load(*clip, std::string(args[1]))) return rc;
    host->openClips[lower(alias)] = std::move(clip);
    return mci::Ok;
}

// "put <name> window at <x> <y> <w> <h>"
std::uint32_t put(const std::vector<std::string_view>& args) {
    if (args.size() < 2) return mci::MissingParameter;
    auto clip = find(args[1]);
    if (!clip) return mci::UnknownAlias;
    if (args.size() < 4) return mci::MissingParameter;
    if (!is(args[2], "window") || !is(args[3], "at")) return mci::BadParameter;
    if (args.size() < 8) return mci::MissingParameter;
    if (args.size() > 8) return mci::BadParameter;
    int x, y, w, h;
    if (!parsePixels(args[4], -kMaxExtent, x) || !parsePixels(args[5], -kMaxExtent, y) ||
        !parsePixels(args[6], 1, w) || !parsePixels(args[7], 1, h))
        return mci::BadParameter;
    clip->x = x, clip->y = y, clip->w = w, clip->h = h;
    return mci::Ok;
}

// Scales a decoded frame to the put rectangle as 0xAARRGGBB pixels, into
// the clip's frame buffer, and gives it as a new picture of those pixels.
bool scale(OpenClip& clip, const AVFrame& frame, Picture& out) {
    clip.scaler.reset(ffmpeg()->sws_getCachedContext(clip.scaler.release(), frame.width, frame.height,
                                           AVPixelFormat(frame.format), clip.w, clip.h, AV_PIX_FMT_RGB32,
                                           SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!clip.scaler) return false;
    if (!clip.frames || clip.frames->width != clip.w || clip.frames->height != clip.h)
        clip.frames = std::make_shared<Image>(clip.w, clip.h);
    std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(clip.frames->pixels.data()), nullptr, nullptr, nullptr};
    int strides[4] = {clip.w * 4, 0, 0, 0};
    if (ffmpeg()->sws_scale(clip.scaler.get(), frame.data, frame.linesize, 0, frame.height, planes, strides) != clip.h)
        return false;
    out = Picture(std::shared_ptr<const Image>(clip.frames));
    return true;
}

// Decodes the video stream from where it stands to its end, showing each
// frame at start + its time; returns once the last frame's time is over.
std::uint32_t playToEnd(OpenClip& clip) {
    PacketPtr packet(ffmpeg()->av_packet_alloc());
    FramePtr frame(ffmpeg()->av_frame_alloc());
    if (!packet || !frame) return mci::DamagedClip;
    const double start = host->nowMs();
    const double msPerTick = 1000.0 * av_q2d(clip.stream->time_base);
    const std::int64_t firstTick = clip.stream->start_time == AV_NOPTS_VALUE ? 0 : clip.stream->start_time;
    std::int64_t shown = 0;
    double endMs = 0;
    double lastAt = 0;
    bool draining = false;

    while (true) {
        int rc = ffmpeg()->avcodec_receive_frame(clip.codec.get(), frame.get());
        if (rc == 0) {
            if (frame->decode_error_flags || (frame->flags & AV_FRAME_FLAG_CORRUPT)) return mci::DamagedClip;
            if (frame->width != clip.frameW || frame->height != clip.frameH) return mci::DamagedClip;
            std::int64_t tick = frame->best_effort_timestamp;
            double at = tick == AV_NOPTS_VALUE ? double(shown) * clip.frameMs
                                               : (double(tick) - double(firstTick)) * msPerTick;
            if (!(at <= lastAt + kMaxFrameGapMs) || (clip.lengthMs >= 0 && at > clip.lengthMs + kMaxOverrunMs))
                return mci::DamagedClip;
            lastAt = std::max(lastAt, at);
            host->waitUntil(start + at);
            if (clip.closed) return mci::Ok;
            if (!parentExists(clip)) return mci::NoParentWindow;
            // Drawn into the frame buffer only now: the one before shows until its time is over.
            Picture picture;
            if (!scale(clip, *frame, picture)) return mci::DamagedClip;
            host->showMovieFrame(clip.parent, clip.x, clip.y, clip.w, clip.h, picture);
            ++shown;
            endMs = std::max(endMs, at + clip.frameMs);
            continue;
        }
        if (rc == AVERROR_EOF) break;
        if (rc != AVERROR(EAGAIN)) return mci::DamagedClip;
        if (draining) return mci::DamagedClip;  // the decoder must say EOF after a flush

        rc = ffmpeg()->av_read_frame(clip.format.get(), packet.get());
        if (rc == AVERROR_EOF) {
            draining = true;
            rc = ffmpeg()->avcodec_send_packet(clip.codec.get(), nullptr);
        } else if (rc >= 0) {
            bool ours = packet->stream_index == clip.stream->index;
            bool corrupt = packet->flags & AV_PKT_FLAG_CORRUPT;
            rc = ours && !corrupt ? ffmpeg()->avcodec_send_packet(clip.codec.get(), packet.get()) : 0;
            ffmpeg()->av_packet_unref(packet.get());
            if (ours && corrupt) return mci::DamagedClip;
        }
        if (rc < 0) return mci::DamagedClip;
    }
    // The header counts the frame slots: fewer in the file means it was cut short.
    const std::int64_t stated = clip.stream->nb_frames;
    if (stated > 0 && clip.slots < stated) return mci::DamagedClip;
    // The clip ends at its stated length: empty slots at its end hold the
    // last picture, no longer than any picture may hold.
    endMs = std::max(endMs, double(stated) * clip.frameMs);
    if (endMs > lastAt + kMaxFrameGapMs) return mci::DamagedClip;
    host->waitUntil(start + endMs);
    return mci::Ok;
}

// "play <name> [wait]": always waits for the end (the game only plays with wait).
std::uint32_t play(const std::vector<std::string_view>& args) {
    if (args.size() < 2) return mci::MissingParameter;
    auto clip = find(args[1]);
    if (!clip) return mci::UnknownAlias;
    if (args.size() > 3 || (args.size() == 3 && !is(args[2], "wait"))) return mci::BadParameter;
    if (clip->playing) return mci::ClipBusy;
    if (!parentExists(*clip)) return mci::NoParentWindow;
    if (clip->ended) return clip->outcome;
    // The wait may unwind when the program ends meanwhile; the clip stays
    // open, no longer playing, until it is closed or its host goes.
    struct Playing {
        OpenClip& clip;
        explicit Playing(OpenClip& c) : clip(c) { clip.playing = true; }
        ~Playing() { clip.playing = false; }
    } playing(*clip);
    clip->outcome = playToEnd(*clip);
    clip->ended = true;
    return clip->outcome;
}

// "close <name>": takes the frame off the window and frees the decoder.
std::uint32_t close(const std::vector<std::string_view>& args) {
    if (args.size() < 2) return mci::MissingParameter;
    if (args.size() > 2) return mci::BadParameter;
    if (!host) return mci::UnknownAlias;
    auto it = host->openClips.find(lower(args[1]));
    if (it == host->openClips.end()) return mci::UnknownAlias;
    std::shared_ptr<OpenClip> clip = std::move(it->second);
    host->openClips.erase(it);
    clip->closed = true;
    if (parentExists(*clip)) host->clearMovieFrame(clip->parent);
    return mci::Ok;
}

struct ErrorText {
    std::uint32_t code;
    const char* text;
};
// Each fits the 256 characters the game gives it.
constexpr ErrorText kErrorTexts[] = {
    {mci::Ok, "Команда выполнена."},
    {mci::UnknownCommand, "Неизвестная команда мультимедиа: понятны только open, put, play и close."},
    {mci::MissingParameter, "В команде мультимедиа не хватает параметра."},
    {mci::BadParameter, "Неверный параметр команды мультимедиа: неизвестное слово или недопустимое число."},
    {mci::UnknownAlias, "Клип с таким псевдонимом не открыт."},
    {mci::AliasInUse, "Псевдоним уже занят другим открытым клипом."},
    {mci::NoParentWindow, "Окно, в котором должен показываться клип, не существует."},
    {mci::UnknownDeviceType, "Неизвестный тип устройства: поддерживается только AVIVideo."},
    {mci::FileNotFound, "Файл клипа не найден или не открывается для чтения."},
    {mci::NotAvi, "Файл не является клипом AVI."},
    {mci::NoVideoStream, "В клипе AVI нет видеопотока."},
    {mci::UnsupportedCodec, "Видеопоток клипа сжат кодеком, который не поддерживается."},
    {mci::DamagedClip, "Клип повреждён или обрывается: кадр не удалось прочитать."},
    {mci::ClipBusy, "Клип уже воспроизводится."},
    {mci::NoVideoLibrary, "Библиотеки FFmpeg для показа клипов AVI не найдены."},
};

struct Descriptor {
    int fd;
    dev_t device;
    ino_t inode;
};
std::map<std::string, Descriptor> descriptors;

}  // namespace

void setMovieHost(MovieHost* h) { host = h; }

std::uint32_t mciSendStringA(const char* command, char* returnString, std::uint32_t returnLength,
                             std::uintptr_t callbackWindow) {
    if (returnString && returnLength > 0) returnString[0] = '\0';
    std::vector<std::string_view> args = tokens(command ? command : "");
    if (args.empty()) return mci::UnknownCommand;
    if (is(args[0], "open")) return open(args);
    if (is(args[0], "put")) return put(args);
    if (is(args[0], "play")) return play(args);
    if (is(args[0], "close")) return close(args);
    return mci::UnknownCommand;
}

bool mciGetErrorStringA(std::uint32_t error, char* buffer, std::uint32_t length) {
    if (!buffer || length == 0) return false;
    for (const ErrorText& e : kErrorTexts) {
        if (e.code != error) continue;
        std::size_t n = std::min<std::size_t>(std::strlen(e.text), length - 1);
        // Cut before a character, not inside one (continuation bytes are 10xxxxxx).
        while (n > 0 && (static_cast<unsigned char>(e.text[n]) & 0xC0) == 0x80) --n;
        std::memcpy(buffer, e.text, n);
        buffer[n] = '\0';
        return true;
    }
    return false;
}

std::uint32_t GetShortPathNameA(const char* longPath, char* shortPath, std::uint32_t length) {
    if (!longPath || !*longPath) return 0;
    struct stat now {};
    if (::stat(longPath, &now) != 0) return 0;
    auto it = descriptors.find(longPath);
    if (it != descriptors.end() && (it->second.device != now.st_dev || it->second.inode != now.st_ino)) {
        ::close(it->second.fd);
        descriptors.erase(it);
        it = descriptors.end();
    }
    if (it == descriptors.end()) {
        int fd = ::open(longPath, O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a pipe must not hold us
        if (fd < 0) return 0;
        struct stat opened {};
        ::fstat(fd, &opened);
        it = descriptors.emplace(longPath, Descriptor{fd, opened.st_dev, opened.st_ino}).first;
    }
    std::string path = "/proc/self/fd/" + std::to_string(it->second.fd);
    if (!shortPath || length < path.size() + 1) return std::uint32_t(path.size() + 1);
    std::memcpy(shortPath, path.c_str(), path.size() + 1);
    return std::uint32_t(path.size());
}

}  // namespace forms
