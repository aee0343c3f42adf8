#pragma once

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "runtime/Class.h"

namespace platform {

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
class Matrix : public runtime::Object {
    RUNTIME_CLASS(Matrix, runtime::Object)

public:
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double a_, double b_, double c_, double d_, double tx_, double ty_) : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}
    Matrix(const Matrix& o) : runtime::Object(), a(o.a), b(o.b), c(o.c), d(o.d), tx(o.tx), ty(o.ty) {}
    Matrix& operator=(const Matrix& o) { a = o.a; b = o.b; c = o.c; d = o.d; tx = o.tx; ty = o.ty; return *this; }

    void identity() { *this = Matrix(); }
    void setTo(double a_, double b_, double c_, double d_, double tx_, double ty_) { *this = Matrix(a_, b_, c_, d_, tx_, ty_); }
    void translate(double dx, double dy) { tx += dx; ty += dy; }
    void scale(double sx, double sy);
    /// Rotates by radians, applied after the current transform.
    void rotate(double radians);
    /// This = this followed by m.
    void concat(const Matrix& m);
    /// Inverts in place; a singular matrix becomes a zero scale at the negated translation.
    void invert();
    /// scale, rotate (radians), then translate.
    void createBox(double sx, double sy, double rotation = 0, double dx = 0, double dy = 0);
    /// The matrix that maps the unit gradient box onto (x, y, width, height), rotated.
    void createGradientBox(double width, double height, double rotation = 0, double dx = 0, double dy = 0);
    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
    /// The bounding box of a transformed rectangle.
    Rectangle transformRect(const Rectangle& r) const;
    bool equals(const Matrix& m) const { return a == m.a && b == m.b && c == m.c && d == m.d && tx == m.tx && ty == m.ty; }
    bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
};

/// first, then second.
Matrix operator*(const Matrix& first, const Matrix& second);

}  // namespace platform
