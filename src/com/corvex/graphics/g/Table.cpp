// The member tables of G and of its cache entries.

#include "com/corvex/graphics/G.h"
#include "runtime/ClassTable.h"

namespace com::corvex::graphics {

RUNTIME_CLASS_TABLE(G, "com.corvex.graphics.G")
    // table entry waits for models/Font.h: defaultFont
    RUNTIME_FIELD(graphics)
    RUNTIME_FIELD(x)
    RUNTIME_FIELD(y)
    RUNTIME_FIELD(scaleX)
    RUNTIME_FIELD(scaleY)
    RUNTIME_FIELD(alpha)
    RUNTIME_FIELD(blendMode)
    RUNTIME_FIELD(strokeSize)
    RUNTIME_FIELD(fillColor)
    RUNTIME_FIELD(strokeColor)
    // table entry waits for models/Font.h: font
    RUNTIME_FIELD(fontData)
    RUNTIME_FIELD(mtx)
    RUNTIME_FIELD(rect)
    RUNTIME_FIELD(rect2)
    RUNTIME_FIELD(point)
    RUNTIME_FIELD(point2)
    RUNTIME_FIELD(data)
    RUNTIME_FIELD(drawPoly)
    RUNTIME_FIELD(pointCounter)
    RUNTIME_FIELD(firstX)
    RUNTIME_FIELD(firstY)
    RUNTIME_FIELD(drawActor)
    // table entry waits for models/Actor.h: actor
    RUNTIME_METHOD(translateToScreen)
    // table entry waits for models/Actor.h: translateToActor
    RUNTIME_METHOD(moveTo)
    RUNTIME_METHOD(translate)
    RUNTIME_METHOD(startGraphics)
    RUNTIME_METHOD(endGraphics)
    RUNTIME_METHOD(resetGraphicsSettings)
    RUNTIME_METHOD(drawLine)
    RUNTIME_METHOD(fillPixel)
    RUNTIME_METHOD(drawRect)
    RUNTIME_METHOD(fillRect)
    RUNTIME_METHOD(drawRoundRect)
    RUNTIME_METHOD(fillRoundRect)
    RUNTIME_METHOD(drawCircle)
    RUNTIME_METHOD(fillCircle)
    RUNTIME_METHOD(beginDrawPolygon)
    RUNTIME_METHOD(beginFillPolygon)
    RUNTIME_METHOD(addPointToPolygon)
    RUNTIME_METHOD(endDrawingPolygon)
    RUNTIME_METHOD(drawImage, 0.0, runtime::Dynamic())
    RUNTIME_METHOD(toARGB)
    // table entry waits for models/Font.h: setFont
    RUNTIME_METHOD(resetFont)
    RUNTIME_METHOD(drawString)
    // table entry waits for models/Font.h: getCacheKey
    RUNTIME_STATIC_FIELD(fontCache)
    RUNTIME_STATIC_FIELD(drawnStringCache)
    RUNTIME_STATIC_FIELD(drawnStringCacheKeys)
    RUNTIME_STATIC_METHOD(resetStatics)
    RUNTIME_STATIC_METHOD(visitStringCache)
RUNTIME_CLASS_TABLE_END(G)

RUNTIME_CLASS_TABLE(TemporaryImage, "com.corvex.graphics._G.TemporaryImage")
    RUNTIME_FIELD(lifetime)
    RUNTIME_FIELD(img)
    RUNTIME_CONSTRUCTOR()
RUNTIME_CLASS_TABLE_END(TemporaryImage)

}  // namespace com::corvex::graphics
