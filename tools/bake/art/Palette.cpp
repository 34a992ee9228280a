/*
 * Reduces a raster to a palette and one index per pixel, or declines when the mean error would be
 * too large. The distinct colours are tallied, split into clusters, and then each is matched to
 * its nearest entry while the error is added up. The clusters are spans over the one array of
 * tallies and reorder it in place, so that array must neither grow nor go away while they exist.
 */
#include "bake/art/Palette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <unordered_map>

namespace {

constexpr std::size_t MOST_COLOURS = 256;
/// The mean over the drawn pixels of the squared errors of their four channels.
constexpr double TOLERATED_ERROR = 24;
constexpr int CHANNELS = 4;

using Channels = std::array<double, CHANNELS>;

// Channel 0 is the lowest byte, blue, and channel 3 is alpha: channel 1 of 0x80402010 is 0x20.
double channelOf(std::uint32_t colour, int channel) {
    return colour >> 8 * channel & 0xff;
}

double distanceSquared(std::uint32_t first, std::uint32_t second) {
    int sum = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Signed, since an unsigned difference would wrap below zero.
        const int difference = static_cast<int>(first >> shift & 0xff) - static_cast<int>(second >> shift & 0xff);
        sum += difference * difference;
    }
    return sum;
}

struct Tally {
    std::uint32_t colour;
    double count;
};

/// Colours that one entry of the palette stands for.
struct Cluster {
    // Needs at least one tally, or the mean would divide by a weight of 0.
    explicit Cluster(std::span<Tally> tallies) : members(tallies) {
        for (const auto& [colour, count] : members) {
            weight += count;
            for (int i = 0; i < CHANNELS; ++i)
                mean[i] += channelOf(colour, i) * count;
        }
        for (double& sum : mean)
            sum /= weight;
        for (const auto& [colour, count] : members)
            for (int i = 0; i < CHANNELS; ++i)
                spread[i] += (channelOf(colour, i) - mean[i]) * (channelOf(colour, i) - mean[i]) * count;
    }

    // A single colour reports exactly 0, whatever rounding left in the spread, so it is never
    // picked for a split.
    double error() const { return members.size() > 1 ? spread[0] + spread[1] + spread[2] + spread[3] : 0; }

    /// A flat colour that makes up most of the cluster stays exact.
    std::uint32_t colour() const {
        // Otherwise the mean is used, which may be a colour that no pixel has.
        const Tally& commonest = *std::ranges::max_element(members, {}, &Tally::count);
        if (commonest.count > weight / 2)
            return commonest.colour;
        std::uint32_t rounded = 0;
        for (int i = 0; i < CHANNELS; ++i)
            rounded |= static_cast<std::uint32_t>(std::lround(mean[i])) << 8 * i;
        return rounded;
    }

    std::span<Tally> members;
    double weight = 0;
    Channels mean{};
    Channels spread{};
};

/// Splits the most spread-out cluster at its mean, again and again.
std::vector<std::uint32_t> chooseColours(std::span<Tally> tallies, std::size_t count) {
    std::vector<Cluster> clusters = {Cluster(tallies)};
    while (clusters.size() < count) {
        Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::error);
        if (worst.error() == 0)
            break;
        const int axis = static_cast<int>(std::ranges::max_element(worst.spread) - worst.spread.begin());
        const std::span<Tally> all = worst.members;
        // The chosen axis has some spread, so members lie on both sides of its mean and neither
        // part is empty. Values 10, 10 and 40 with equal counts have the mean 20 and split into
        // 10, 10 and 40.
        const auto middle = std::partition(all.begin(), all.end(), [&](const Tally& tally) {
            return channelOf(tally.colour, axis) <= worst.mean[axis];
        });
        const std::span<Tally> upper(middle, all.end());
        // Must come before emplace_back, which may move the clusters and leave this reference
        // dangling.
        worst = Cluster(all.first(all.size() - upper.size()));
        clusters.emplace_back(upper);
    }
    std::vector<std::uint32_t> colours(clusters.size());
    std::ranges::transform(clusters, colours.begin(), &Cluster::colour);
    return colours;
}

} // namespace

std::optional<Palette> Palette::of(const Raster& raster) {
    std::unordered_map<std::uint32_t, int> counts;
    for (const std::uint32_t pixel : raster.pixels)
        if (pixel != 0)
            ++counts[pixel];
    std::vector<Tally> tallies;
    tallies.reserve(counts.size());
    for (const auto& [colour, count] : counts)
        tallies.push_back({colour, static_cast<double>(count)});
    if (tallies.empty())
        return std::nullopt;
    // The map's order is unspecified; sorting makes equal pictures yield equal palettes.
    std::ranges::sort(tallies, {}, &Tally::colour);

    // Entry 0 is kept for what is quite clear.
    Palette palette = {.colours = chooseColours(tallies, MOST_COLOURS - 1)};
    // At most 255 chosen colours and this one make 256, so an index fits in a byte.
    palette.colours.insert(palette.colours.begin(), 0);

    // Clear pixels were left out of the tallies, so their index is set here.
    std::unordered_map<std::uint32_t, std::uint8_t> nearest = {{0, 0}};
    double excess = 0;
    for (const auto& [colour, count] : tallies) {
        const auto distance = [colour = colour](std::uint32_t entry) { return distanceSquared(entry, colour); };
        const auto best = std::ranges::min_element(palette.colours, {}, distance);
        nearest[colour] = static_cast<std::uint8_t>(best - palette.colours.begin());
        // Stays at or below 0 while the mean is within the tolerance. With 90 exact pixels and 10
        // that are off by 300, it is 10 * 276 - 90 * 24 = 600, so the picture is refused.
        excess += (distance(*best) - TOLERATED_ERROR) * count;
    }
    if (excess > 0)
        return std::nullopt;
    palette.indices.resize(raster.pixels.size());
    std::ranges::transform(raster.pixels, palette.indices.begin(), [&](std::uint32_t pixel) { return nearest[pixel]; });
    return palette;
}
