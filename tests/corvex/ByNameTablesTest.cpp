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
    {"com.corvex.utils.Utils", "", "clamp lerp"},
};

// Drawing, fonts, transitions and shaders. Members of other areas' types
// (Animation, Font, Actor) and of the platform's GL objects join these rows
// with their table entries.
const ByNameRow graphicsRows[] = {
    {"com.corvex.graphics.BitmapAnimation",
     "frameIndex timer finished durations individualDurations frames numFrames filter filteredFrames update "
     "getCurrentFrame getNumFrames setFrame isFinished activate reset draw getFrameDurations setFrameDurations "
     "setFrameDuration getCurrentImage set_filter applyFilters updateBitmap framesUpdated",
     ""},
    {"com.corvex.graphics.BitmapWrapper",
     "img offsetX offsetY cacheParentAnchor smoothing imgX imgY tweenProps get_imgX get_imgY set_imgX set_imgY "
     "get_smoothing set_smoothing get_tweenProps setOrigin updatePosition updateScale",
     ""},
    {"com.corvex.graphics.BitmapTweenProperties",
     "xy angle alpha scaleXY bmp onUpdateXY onUpdateAngle onUpdateAlpha onUpdateScaleXY pause unpause cancel", ""},
    {"com.corvex.graphics.ScaleMode", "", "fromString toString"},
    {"com.corvex.graphics.Scale", "value toString", "_1X _1_5X _2X _3X _4X fromString fromStringAsValue"},
    {"com.corvex.graphics.G",
     "graphics x y scaleX scaleY alpha blendMode strokeSize fillColor strokeColor fontData mtx rect rect2 point "
     "point2 data drawPoly pointCounter firstX firstY drawActor translateToScreen moveTo translate startGraphics "
     "endGraphics resetGraphicsSettings drawLine fillPixel drawRect fillRect drawRoundRect fillRoundRect drawCircle "
     "fillCircle beginDrawPolygon beginFillPolygon addPointToPolygon endDrawingPolygon drawImage toARGB resetFont "
     "drawString",
     "fontCache drawnStringCache drawnStringCacheKeys resetStatics visitStringCache"},
    {"com.corvex.graphics._G.TemporaryImage", "lifetime img", ""},
    {"com.corvex.graphics.BlendModes", "", "stringBlendMap get"},
    {"com.corvex.graphics.GLUtil", "",
     "MAX_TEXTURE_CAP textureMaxSize initialize uploadTexture disposeSoftwareBuffer clearTexture createNewTexture"},
    {"com.corvex.graphics.fonts.FontSymbol", "xoffset yoffset xadvance tileID", ""},
    {"com.corvex.graphics.fonts.BitmapFont",
     "_glyphs _num_letters _tileset _glyphString _maxHeight _point isDefault lineSpacing numLetters reset dispose "
     "loadAngelCode loadPixelizer prepareBitmapData setGlyph containsCharacter getTextWidth getFontHeight getTileset "
     "get_numLetters render renderToImg",
     "_storedFonts ZERO_POINT create store fetch toARGB"},
    {"com.corvex.graphics.fonts.DefaultFontGenerator", "", "fontData generateAndStoreDefaultFont"},
    {"com.corvex.graphics.fonts.TextAlign", "", ""},
    {"com.corvex.graphics.fonts.Label",
     "_font _text _color _useColor _outline _outlineColor _shadow _shadowColor _background _backgroundColor "
     "_alignment _padding _lineSpacing _letterSpacing _fontScale _autoUpperCase _wordWrap _fixedWidth "
     "_pendingTextChange _fieldWidth _multiLine _alpha labelX labelY _shadowTilemap _outlineTilemap "
     "_characterTilemap cacheParentAnchor text font color useColor outline outlineColor shadow shadowColor "
     "background backgroundColor alignment padding lineSpacing letterSpacing fontScale autoUpperCase wordWrap "
     "fixedWidth multiLine get_text set_text get_font set_font get_color set_color get_useColor set_useColor "
     "get_outline set_outline get_outlineColor set_outlineColor get_shadow set_shadow get_shadowColor "
     "set_shadowColor get_background set_background get_backgroundColor set_backgroundColor get_alignment "
     "set_alignment get_padding set_padding get_lineSpacing set_lineSpacing get_letterSpacing set_letterSpacing "
     "get_fontScale set_fontScale get_autoUpperCase set_autoUpperCase get_wordWrap set_wordWrap get_fixedWidth "
     "set_fixedWidth get_multiLine set_multiLine get_labelX set_labelX get_labelY set_labelY setWidth setAlpha "
     "getAlpha tint update updateBitmapData updateGlyphs updatePosition updateScale destroy",
     ""},
    {"com.corvex.graphics.transitions.Transition",
     "duration direction active complete start stop reset deactivate cleanup update draw isActive isComplete "
     "getDuration",
     "IN OUT THROUGH"},
    {"com.corvex.graphics.transitions.FadeOutTransition",
     "color rect rectAlpha start cleanup update duration direction active complete stop isComplete", ""},
    {"com.corvex.graphics.transitions.FadeInTransition",
     "color rect rectAlpha start cleanup update duration direction active complete stop isComplete", ""},
    {"com.corvex.graphics.transitions.CrossfadeTransition",
     "oldImg bitmap rect rectAlpha start cleanup update draw duration active complete", ""},
    {"com.corvex.graphics.transitions.SlideTransition",
     "sceneSpr sceneCol oldBitmap newBitmap drawBitmap graphics oldSceneMatrix newSceneMatrix osm_xy nsm_xy tx ty "
     "rect start cleanup update draw duration direction stop",
     "SLIDE_UP SLIDE_DOWN SLIDE_LEFT SLIDE_RIGHT"},
    {"com.corvex.graphics.transitions.RectangleTransition",
     "rectangleImg graphics color size beginWidth endWidth beginHeight endHeight rect start draw cleanup "
     "direction complete",
     ""},
    {"com.corvex.graphics.transitions.PixelizeTransition",
     "pixelSizeTween beginPixelSize endPixelSize srcImg displayImg displayBitmap c r xOverflow yOverflow pixelRect "
     "halfSize start draw cleanup",
     ""},
    {"com.corvex.graphics.transitions.CircleTransition",
     "color radius beginRadius endRadius circleImg s start draw cleanup", ""},
    {"com.corvex.graphics.transitions.BubblesTransition",
     "color numBubbles radius beginRadius endRadius rect graphics drawBitmap bubblePositions screenWidth "
     "screenHeight start draw cleanup",
     ""},
    {"com.corvex.graphics.transitions.BlindsTransition",
     "color numBlinds blindWidth beginBlindWidth endBlindWidth blindRect rect graphics start draw cleanup", ""},
    {"com.corvex.graphics.shaders.Shader", "program bind compile uniform attribute", ""},
    {"com.corvex.graphics.shaders.PostProcess",
     "fullScreenShader buffer basicShader time timeScale vertexSlot texCoordSlot imageUniform resolutionUniform "
     "resolutionUsUniform timeUniform uniforms changedUniforms uniformTweens capture rebuild createTexture "
     "setUniform getUniform tweenUniform",
     "isSupported vertices get_isSupported get_vertices UNIFORM_NOT_FOUND vertexShader"},
    {"com.corvex.graphics.shaders.UniformEntry", "id value", ""},
    {"com.corvex.graphics.shaders.BasicShader",
     "model multipassParent multipassTarget enable disable combine setProperty getProperty setTimeScale "
     "tweenProperty",
     ""},
    {"com.corvex.graphics.shaders.TintShader", "setColor setAmount model combine enable", ""},
    {"com.corvex.graphics.shaders.SepiaShader", "model enable disable", ""},
    {"com.corvex.graphics.shaders.InvertShader", "model enable disable", ""},
    {"com.corvex.graphics.shaders.GrayscaleShader", "model enable disable", ""},
    {"com.corvex.graphics.shaders.HueShader", "setHue model setProperty", ""},
    {"com.corvex.graphics.shaders.CSBShader", "setContrast setBrightness setSaturation model", "create"},
    {"com.corvex.graphics.shaders.SharpenShader", "setAmount model", ""},
    {"com.corvex.graphics.shaders.BlurShader", "setRadius setDirectionX setDirectionY model", ""},
    {"com.corvex.graphics.shaders.BloomShader", "model setProperty tweenProperty", ""},
    {"com.corvex.graphics.shaders.ScanlineShader", "setScale model", ""},
    {"com.corvex.graphics.shaders.GrainShader",
     "setGrainAmount setColorAmount setGrainSize setLuminance enableColor disableColor model", ""},
    {"com.corvex.graphics.shaders.InlineShader", "model multipassParent multipassTarget enable", ""},
    {"com.corvex.graphics.shaders.ExternalShader", "model multipassParent multipassTarget enable", ""},
};

TEST(ByNameTables, InputAndConfiguration) { expectByNameRows(inputRows); }
TEST(ByNameTables, UtilitiesAndLiveLink) { expectByNameRows(utilsRows); }
TEST(ByNameTables, DrawingFontsTransitionsShaders) { expectByNameRows(graphicsRows); }

}  // namespace
