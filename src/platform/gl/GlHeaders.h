#pragma once

// Every GL entry point is called directly: the GL dispatch library routes the
// calls to whichever context is current, made by GLX, EGL or SDL alike.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
