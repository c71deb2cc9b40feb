/*
 * Ties an OpenGL name to the lifetime of a C++ object, so a context must be current both when it
 * is made and when it is destroyed.
 */
#pragma once

#include <GLES3/gl3.h>

namespace engine::gl {

// Owns the name of a buffer, texture or the like.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &_name); }
    // A copy would delete the same name twice.
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &_name); }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = GlObject<glGenBuffers, glDeleteBuffers>;
using Framebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using TextureName = GlObject<glGenTextures, glDeleteTextures>;
using VertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace engine::gl
