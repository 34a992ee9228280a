#pragma once

#include <cmath>
#include <numbers>

/// How a tween or a keyframe covers its way. Regular curves are quadratic, strong ones quintic.
enum class Ease {
    None,
    RegularIn,
    RegularOut,
    RegularInOut,
    StrongIn,
    StrongOut,
    StrongInOut,
    BackOut,
    ElasticOut,
    BounceOut,
    Step, ///< stands still, then jumps at the very end
};

/// The share of the way covered at the share `t` of the time; 0 gives 0 and 1 gives 1.
inline double eased(Ease ease, double t) {
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const auto in = [](double u, int power) { return power == 2 ? u * u : u * u * u * u * u; };
    const auto inOut = [&](int power) { return t < 0.5 ? in(2 * t, power) / 2 : 1 - in(2 - 2 * t, power) / 2; };
    const auto hop = [t](double middle, double height) { return 7.5625 * (t - middle) * (t - middle) + 1 - height; };
    switch (ease) {
    case Ease::None: return t;
    case Ease::RegularIn: return in(t, 2);
    case Ease::RegularOut: return 1 - in(1 - t, 2);
    case Ease::RegularInOut: return inOut(2);
    case Ease::StrongIn: return in(t, 5);
    case Ease::StrongOut: return 1 - in(1 - t, 5);
    case Ease::StrongInOut: return inOut(5);
    case Ease::BackOut: return 1 + (t - 1) * (t - 1) * (2.7 * (t - 1) + 1.7);
    case Ease::ElasticOut: return 1 - std::exp2(-10 * t) * std::cos(t * 2 * std::numbers::pi / 0.3);
    case Ease::BounceOut:
        // A fall and three hops, each a quarter as high as the last.
        if (t < 4.0 / 11)
            return hop(0, 1);
        if (t < 8.0 / 11)
            return hop(6.0 / 11, 1.0 / 4);
        return t < 10.0 / 11 ? hop(9.0 / 11, 1.0 / 16) : hop(10.5 / 11, 1.0 / 64);
    case Ease::Step: return 0;
    }
    return t;
}
