#pragma once

namespace com::corvex::graphics {

/// A display object that places itself again when the engine's asset scale
/// changes. The engine's screen reload finds these by walking the display
/// tree (children before their container) and calls updateScale on each.
class EngineScaleUpdateListener {
public:
    virtual ~EngineScaleUpdateListener() = default;
    virtual void updateScale() = 0;
};

}  // namespace com::corvex::graphics
