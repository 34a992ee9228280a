#pragma once

#include "runtime/Geometry.h"

#include <cmath>
#include <numbers>

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    /// Scales, then rotates clockwise, then moves.
    static Matrix placement(Point position, double scaleX, double scaleY, double degrees = 0) {
        if (degrees == 0)
            return {scaleX, 0, 0, scaleY, position.x, position.y};
        const double sine = std::sin(degrees * std::numbers::pi / 180);
        const double cosine = std::cos(degrees * std::numbers::pi / 180);
        return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, position.x, position.y};
    }

    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const {
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright rectangle around a transformed one.
    Rect apply(const Rect& r) const {
        const Point centre = apply(r.centre());
        const double width = std::abs(a) * r.width + std::abs(c) * r.height;
        const double height = std::abs(b) * r.width + std::abs(d) * r.height;
        if (upright() && a > 0 && d > 0)
            return {a * r.x + tx, d * r.y + ty, width, height};
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    bool upright() const { return b == 0 && c == 0; }
    double determinant() const { return a * d - b * c; }
    bool invertible() const { return std::abs(determinant()) > 1e-12; }
    /// By how much it enlarges along the axis that it enlarges most.
    double magnification() const { return std::sqrt(std::max(a * a + b * b, c * c + d * d)); }

    Matrix inverse() const {
        const double k = 1 / determinant();
        return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
    }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};
