/*
 * Implements the Matrix operations that need more than a line, for row-vector order: a
 * concatenated transform acts after the current one. rotate and operator* go through concat, and
 * the gradient box through createBox.
 */
#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Matrix::scale(double sx, double sy) {
    // The translation is scaled too, since scaling follows the current transform: tx 10 with sx 2
    // becomes 20.
    a *= sx; b *= sy; c *= sx; d *= sy; tx *= sx; ty *= sy;
}

void Matrix::rotate(double r) {
    double cs = std::cos(r), sn = std::sin(r);
    concat(Matrix(cs, sn, -sn, cs, 0, 0));
}

void Matrix::concat(const Matrix& m) {
    // Built apart and then assigned, because m may be this very matrix.
    Matrix r(a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
             tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty);
    *this = r;
}

void Matrix::invert() {
    double det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) {
        a = b = c = d = 0;
        tx = -tx; ty = -ty;
        return;
    }
    double na = d / det, nb = -b / det, nc = -c / det, nd = a / det;
    // Undoes the translation through the inverted linear part: scale 2 with tx 10 gives scale 0.5
    // with tx -5.
    double ntx = -(na * tx + nc * ty), nty = -(nb * tx + nd * ty);
    setTo(na, nb, nc, nd, ntx, nty);
}

void Matrix::createBox(double sx, double sy, double rotation, double dx, double dy) {
    double cs = std::cos(rotation), sn = std::sin(rotation);
    setTo(sx * cs, sy * sn, -sx * sn, sy * cs, dx, dy);
}

void Matrix::createGradientBox(double w, double h, double rotation, double dx, double dy) {
    // The gradient's unit box spans -819.2 .. 819.2 in its own space.
    createBox(w / 1638.4, h / 1638.4, rotation, dx + w / 2, dy + h / 2);
}

Rectangle Matrix::transformRect(const Rectangle& r) const {
    // All four corners are needed, as rotation or skew can make any of them extreme.
    Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                  transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) { l = std::min(l, q.x); t = std::min(t, q.y); rr = std::max(rr, q.x); bb = std::max(bb, q.y); }
    return {l, t, rr - l, bb - t};
}

Matrix operator*(const Matrix& first, const Matrix& second) {
    Matrix m = first;
    m.concat(second);
    return m;
}

}  // namespace platform
