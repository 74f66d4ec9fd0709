/*
 * Defines NORQ_GL_CHECK: in debug builds it reads the pending OpenGL error and, if one is set,
 * prints the file, line and hexadecimal code to stderr and then fails an assertion; release builds
 * compile it to nothing.
 */
#pragma once

// Debug builds report an OpenGL error right after the calls that caused it.
#ifndef NDEBUG
#include <GL/gl.h>

#include <cassert>
#include <cstdio>

// glGetError returns and clears one error flag, so an error raised earlier and not yet read is
// reported at this check.
#define NORQ_GL_CHECK()                                                                  \
  do {                                                                                   \
    const GLenum glError = glGetError();                                                 \
    if (glError != GL_NO_ERROR) {                                                        \
      std::fprintf(stderr, "%s:%d: OpenGL error 0x%04x\n", __FILE__, __LINE__, glError); \
      assert(glError == GL_NO_ERROR);                                                    \
    }                                                                                    \
  } while (false)
#else
#define NORQ_GL_CHECK() ((void)0)
#endif
