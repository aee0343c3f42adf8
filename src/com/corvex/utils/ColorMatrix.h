#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "com/corvex/utils/ARGB.h"
#include "com/corvex/utils/ColorDeficiencyTypes.h"
#include "platform/display/ColorMatrixFilter.h"
#include "runtime/Class.h"
#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace com::corvex::utils {

/// A 4x5 colour matrix built step by step and turned into a display filter.
/// Row i makes output channel i (R, G, B, A) from the input channels
/// (columns 1-4) plus an offset in 0..255 units (column 5).
class ColorMatrix : public runtime::Object {
    RUNTIME_CLASS(ColorMatrix, runtime::Object)
    /// An operation matrix, row by row: n[row - 1][col - 1].
    using Row = std::array<double, 5>;
    using Matrix = std::array<Row, 4>;

    static double LUMA_R, LUMA_G, LUMA_B;     ///< read by the luminance operations
    static double LUMA_R2, LUMA_G2, LUMA_B2;  ///< read by initHue only
    static double INV3;

    double m11 = 1, m12 = 0, m13 = 0, m14 = 0, m15 = 0;
    double m21 = 0, m22 = 1, m23 = 0, m24 = 0, m25 = 0;
    double m31 = 0, m32 = 0, m33 = 1, m34 = 0, m35 = 0;
    double m41 = 0, m42 = 0, m43 = 0, m44 = 1, m45 = 0;
    /// The list that getFilter fills and hands to the display filter.
    runtime::ListPtr matrix = std::make_shared<runtime::List>();
    std::shared_ptr<ColorMatrix> preHue, postHue;
    bool hueInitialized = false;

    /// Entry by 1-based row and column, as in m11..m45.
    double& at(int row, int col);
    double at(int row, int col) const;
    /// The twenty entries as rows.
    Matrix entries() const;

    ColorMatrix& identity();
    /// Replaces the twenty entries, given row by row.
    void set(double m11, double m12, double m13, double m14, double m15, double m21, double m22, double m23,
             double m24, double m25, double m31, double m32, double m33, double m34, double m35, double m41,
             double m42, double m43, double m44, double m45);
    /// Concatenates the matrix of the twenty values, given row by row.
    void mul(double m11, double m12, double m13, double m14, double m15, double m21, double m22, double m23,
             double m24, double m25, double m31, double m32, double m33, double m34, double m35, double m41,
             double m42, double m43, double m44, double m45);
    /// Writes m11..m45 at 0..19 of the list, growing it; returns it.
    runtime::ListPtr toArray(const runtime::ListPtr& list) const;
    std::shared_ptr<platform::ColorMatrixFilter> getFilter();
    /// Transforms the colour held in the first four elements (missing ones
    /// read 0), growing the list to four; returns it.
    runtime::ListPtr transformVector(const runtime::ListPtr& list) const;
    /// Whole channel values in 0..255 units into result, which may be the
    /// colour itself; returns result (nothing without both).
    std::shared_ptr<ARGB> applyMatrix(const std::shared_ptr<ARGB>& colour, const std::shared_ptr<ARGB>& result) const;

    ColorMatrix& adjustBrightness(double amount);
    ColorMatrix& adjustBrightnessRGB(double r, double g, double b);
    ColorMatrix& adjustContrast(double amount);
    ColorMatrix& adjustContrastRGB(double r, double g, double b);
    ColorMatrix& adjustAlphaContrast(double amount);
    ColorMatrix& adjustSaturation(double s);
    ColorMatrix& adjustHue(double degrees);
    ColorMatrix& colorize(int32_t colour, double amount = 1);
    ColorMatrix& desaturate();
    ColorMatrix& average(double r = 0.33333333, double g = 0.33333333, double b = 0.33333333);
    ColorMatrix& averageRGB2Alpha();
    ColorMatrix& luminance2Alpha();
    ColorMatrix& rgb2Alpha(double r, double g, double b);
    ColorMatrix& invert();
    ColorMatrix& invertAlpha();
    ColorMatrix& setAlpha(double alpha);
    ColorMatrix& threshold(double level, double factor = 256);
    ColorMatrix& thresholdAlpha(double level, double factor = 256);
    ColorMatrix& setMultiplicators(double r = 1, double g = 1, double b = 1, double a = 1);
    ColorMatrix& setChannels(int32_t r = 1, int32_t g = 2, int32_t b = 4, int32_t a = 8);
    ColorMatrix& applyColorDeficiency(ColorDeficiencyTypes kind);
    ColorMatrix& clearChannels(bool r = false, bool g = false, bool b = false, bool a = false);

    void initHue();
    ColorMatrix& rotateHue(double degrees);
    ColorMatrix& rotateRed(double degrees);
    ColorMatrix& rotateGreen(double degrees);
    ColorMatrix& rotateBlue(double degrees);
    ColorMatrix& shearRed(double green, double blue);
    ColorMatrix& shearGreen(double red, double blue);
    ColorMatrix& shearBlue(double red, double green);

    /// result = concatenation of b onto a (b applied first); returns result
    /// (nothing without all three).
    static std::shared_ptr<ColorMatrix> mulMatrixMatrix(const std::shared_ptr<ColorMatrix>& a,
                                                        const std::shared_ptr<ColorMatrix>& b,
                                                        const std::shared_ptr<ColorMatrix>& result);
    /// result = a (1 - t) + b t, entry by entry; result may be a or b.
    static std::shared_ptr<ColorMatrix> blendMatrixMatrix(const std::shared_ptr<ColorMatrix>& a,
                                                          const std::shared_ptr<ColorMatrix>& b,
                                                          const std::shared_ptr<ColorMatrix>& result, double t);

private:
    void store(const Matrix& m);
    /// Concatenates N: each row becomes the old 4x4 part of that row times N.
    /// The old offsets take no part.
    void concat(const Matrix& n);
    /// Concatenates the turn of the colour channels FROM and TO (0 red,
    /// 1 green, 2 blue) by DEGREES.
    ColorMatrix& concatRotation(int from, int to, double degrees);
    /// Concatenates the shear that adds channels FIRST and SECOND, by their
    /// factors, to channel ROW.
    ColorMatrix& concatShear(int row, int first, double byFirst, int second, double bySecond);
};

}  // namespace com::corvex::utils
