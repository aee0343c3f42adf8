// Every class of the general engine answers by name the members the system's
// behaviours, tools and scripts reach it by. One row per class: its full
// name, its instance names, its class-level names.

#include "support/ByNameTables.h"

namespace {

// Input, controls and configuration.
const ByNameRow inputRows[] = {
    {"com.corvex.Input", "", "enable mapKey check pressed released"},
};

// Utilities, colours, polygon decomposition, assets and the live link.
const ByNameRow utilsRows[] = {
    {"com.corvex.utils.Utils", "",
     "width height bounds stage elapsed rate time _time _updateTime _renderTime _gameTime _flashTime "
     "_seed _getSeed volume _volume pan _pan _soundTransform camera point point2 zero rect matrix sprite "
     "collision cloner _bitmap "
     "angle angleXY anchorTo approach clamp clampInRect distance distanceSquared distanceRectPoint "
     "distanceRects getAnchorPoint lerp rotateAround scale scaleClamp sign stepTowards "
     "colorLerp convertColor getRed getGreen getBlue getColorRGB setCamera resetCamera "
     "removeAllChildren removeAllTiles applyToAllChildren demouse "
     "indexOf contains removeValueFromArray clear next prev swap frames copyMap mapCount "
     "mapContainsValue mapToList timeFlag set_time get_volume set_volume get_pan set_pan toBoolean "
     "resetStatics "
     "saveToSharedObject loadFromSharedObject flushSharedObject saveMap loadMap "
     "convertLegacySharedObject clone getConfigText getConfigBytes getConfigBitmap loadText loadBytes "
     "loadBitmapData saveImage"},
    {"com.corvex.utils.LazyStringMap", "map initializer get set exists remove keys iterator", ""},
    {"com.corvex.utils.LazyIntMap", "map initializer get set exists remove keys iterator", ""},
    {"com.corvex.utils.ToolsetInterface",
     "socket hscript waiting readingHeader currentHeader bytes bytesExpected "
     "configureListeners unconfigureListeners connectHandler closeHandler ioErrorHandler "
     "securityErrorHandler socketDataHandler sendData sendBinaryData generateHTTPHeader createPacket "
     "parseHeader packetReady",
     "instance connected ready paused wasPaused traceQueue assetUpdatedListeners INT_LENGTH "
     "cancelConnection preloadedUpdate resetStatics onModifiedAsset addAssetUpdatedListener "
     "removeAssetUpdatedListener clearAssetUpdatedListeners gciTrace imageTrace pause"},
    {"com.corvex.utils.HscriptRunner", "parser interp execute registerVar", ""},
    {"com.corvex.utils.Assets", "",
     "modifiedAssetCache getBitmapData getBytes getSound getText getPath updateAsset"},
    {"com.corvex.utils.RGB", "r g b set getR8 getG8 getB8 get24 set24 copy lerp",
     "getR getG getB getRf getGf getBf setR setG setB setRf setGf setBf setRGBi setRGBf"},
    {"com.corvex.utils.ARGB", "a r g b set getA8 getR8 getG8 getB8 get24 get32 set24 set32 copy lerp",
     "getA getR getG getB getAf getRf getGf getBf getRGB setA setR setG setB setAf setRf setGf setBf "
     "setARGBi setARGBf setRGB toARGB"},
    {"com.corvex.utils.Mathematics", "", "clamp fclamp round"},
    {"com.corvex.utils.PolyDecompBayazit",
     "points at isReflex decompose polyFromRange combineClosePoints combineColinearPoints makeCCW",
     "create area left leftOn right rightOn sqdist getIntersection"},
    {"com.corvex.utils.ColorMatrix",
     "m11 m12 m13 m14 m15 m21 m22 m23 m24 m25 m31 m32 m33 m34 m35 m41 m42 m43 m44 m45 "
     "matrix preHue postHue hueInitialized "
     "identity set mul toArray getFilter transformVector applyMatrix "
     "adjustBrightness adjustBrightnessRGB adjustContrast adjustContrastRGB adjustAlphaContrast "
     "adjustSaturation adjustHue colorize desaturate average averageRGB2Alpha luminance2Alpha rgb2Alpha "
     "invert invertAlpha setAlpha threshold thresholdAlpha setMultiplicators setChannels "
     "applyColorDeficiency clearChannels "
     "initHue rotateHue rotateRed rotateGreen rotateBlue shearRed shearGreen shearBlue",
     "LUMA_R LUMA_G LUMA_B LUMA_R2 LUMA_G2 LUMA_B2 INV3 mulMatrixMatrix blendMatrixMatrix"},
};

TEST(ByNameTables, InputAndConfiguration) { expectByNameRows(inputRows); }
TEST(ByNameTables, UtilitiesAndLiveLink) { expectByNameRows(utilsRows); }

}  // namespace
