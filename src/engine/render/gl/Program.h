#pragma once

#include <GLES3/gl3.h>

#include "engine/render/ShaderValues.h"

namespace engine::gl {

class Resources;

// What a shader is drawn on. Each has its vertex stage in content/shaders/stages/.
enum class Geometry { Mesh, Shadow, Triangles, Screen };

// A shader, compiled for one kind of geometry.
class Program {
public:
    // Throws a ContentError that names the file and line of a mistake.
    Program(const std::string& shader, Geometry geometry, int pass);

    // Makes it current. Each uniform gets the first value of its name; null sources are skipped.
    void Use(std::initializer_list<const ShaderValues*> sources, Resources& resources);

private:
    struct Name {
        const GLuint id = glCreateProgram();
        ~Name() { glDeleteProgram(id); }
    };

    struct Uniform {
        std::string name;
        GLenum type = GL_FLOAT;
        GLint location = 0;
        int textureUnit = 0;
        Vec4 vector{0.0f};  // as last sent
    };

    void ListUniforms();
    static void Send(Uniform& uniform, const ShaderValues::Value* value, Resources& resources);

    Name _name;
    std::vector<Uniform> _uniforms;
};

}  // namespace engine::gl
