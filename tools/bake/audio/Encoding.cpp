/*
 * Turns recordings into bytes and back: bare floats are copied here, while ogg and wav are left to
 * SoX, which reads a raw file from a temporary workbench.
 */
#include "bake/audio/Encoding.h"

#include "bake/Files.h"
#include "bake/audio/Workbench.h"

#include <cstring>

namespace {

constexpr char OGG_QUALITY[] = "3";

std::string toRaw(const Recording& recording) {
    // Samples are interleaved, so stereo runs left 0, right 0, left 1, right 1, in the machine's
    // own byte order.
    std::string bytes(recording.length() * recording.channels.size() * sizeof(float), '\0');
    char* next = bytes.data();
    for (std::size_t i = 0; i < recording.length(); ++i) {
        for (const Signal& channel : recording.channels) {
            std::memcpy(next, &channel[i], sizeof(float));
            next += sizeof(float);
        }
    }
    return bytes;
}

} // namespace

Recording Encoding::fromRaw(const std::string& bytes, std::size_t channels) {
    // There must be at least one channel. An incomplete last frame is dropped: 20 bytes in two
    // channels are 5 floats, which make 2 frames.
    Recording recording{std::vector(channels, Signal(bytes.size() / sizeof(float) / channels))};
    const char* next = bytes.data();
    for (std::size_t i = 0; i < recording.length(); ++i) {
        for (Signal& channel : recording.channels) {
            std::memcpy(&channel[i], next, sizeof(float));
            next += sizeof(float);
        }
    }
    return recording;
}

std::string Encoding::encode(const Recording& recording, const std::string& format) {
    const Workbench bench;
    const std::string encoded = "sound." + format;
    // A bare float file has no header, so the rate and channel count must be told to SoX below.
    Files::write(bench.path("sound.f32"), toRaw(recording));
    // -R makes SoX repeatable, where it would seed its dither and number its streams at random.
    bench.run({"sox", "-R", "-r", std::to_string(SAMPLE_RATE), "-c", std::to_string(recording.channels.size()),
               "sound.f32", format == "ogg" ? "-C" : "-b", format == "ogg" ? OGG_QUALITY : "16", encoded});
    return Files::read(bench.path(encoded));
}
