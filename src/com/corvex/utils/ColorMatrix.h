#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "com/corvex/utils/ARGB.h"
#include "com/corvex/utils/ColorDeficiencyTypes.h"
#include "platform/display/ColorMatrixFilter.h"
#include "runtime/Class.h"
#include "runtime/Object.h"

namespace com::corvex::utils {

/// A 4x5 colour matrix built step by step and turned into a display filter.
/// Row i makes output channel i (R, G, B, A) from the input channels
/// (columns 1-4) plus an offset in 0..255 units (column 5).
class ColorMatrix : public runtime::Object {
    RUNTIME_CLASS(ColorMatrix, runtime::Object)
    using Row = std::array<double, 5>;
    using Matrix = std::array<Row, 4>;

    static double LUMA_R, LUMA_G, LUMA_B;     ///< read by the luminance operations
    static double LUMA_R2, LUMA_G2, LUMA_B2;  ///< read by initHue only
    static double INV3;

    /// Entries m11..m45, row by row: m[row - 1][col - 1].
    Matrix m{};
    /// The list that getFilter fills and hands to the display filter.
    std::shared_ptr<std::vector<double>> matrix = std::make_shared<std::vector<double>>();
    std::shared_ptr<ColorMatrix> preHue, postHue;
    bool hueInitialized = false;

    ColorMatrix();

    /// Entry by 1-based row and column, as in m11..m45.
    double& at(int row, int col) { return m[row - 1][col - 1]; }
    double at(int row, int col) const { return m[row - 1][col - 1]; }

    ColorMatrix& identity();
    void set(const std::array<double, 20>& values);
    void mul(const std::array<double, 20>& values);
    std::vector<double>& toArray(std::vector<double>& list) const;
    std::shared_ptr<platform::ColorMatrixFilter> getFilter();
    std::vector<double>& transformVector(std::vector<double>& list) const;
    /// Whole channel values in 0..255 units; the result may be the colour itself.
    ARGB& applyMatrix(const ARGB& colour, ARGB& result) const;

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

    /// result = concatenation of b onto a (b applied first).
    static ColorMatrix& mulMatrixMatrix(const ColorMatrix& a, const ColorMatrix& b,
                                        ColorMatrix& result);
    /// result = a (1 - t) + b t, entry by entry; result may be a or b.
    static ColorMatrix& blendMatrixMatrix(const ColorMatrix& a, const ColorMatrix& b,
                                          ColorMatrix& result, double t);

private:
    /// Concatenates N: each row becomes the old 4x4 part of that row times N.
    /// The old offsets take no part.
    void concat(const Matrix& n);
};

}  // namespace com::corvex::utils
