/*
 * Compiles and links a shader, then feeds its uniforms from layered sets of values. The
 * constructor builds both stages and lists the active uniforms once; after that, Use looks each of
 * them up by name and has Send upload it by its type. Each program remembers the vectors it last
 * sent, so uniforms must be set through Send alone.
 */
#include "engine/render/gl/Program.h"

#include <fmt/core.h>

#include "engine/content/Node.h"
#include "engine/core/Enum.h"
#include "engine/render/gl/Resources.h"
#include "engine/render/gl/ShaderSource.h"

namespace engine::gl {

namespace {

constexpr GLsizei kLongestText = 2048;

template <class Getter>
std::string InfoLog(Getter get, GLuint name) {
    char text[kLongestText] = "";
    get(name, kLongestText, nullptr, text);
    return text;
}

void AttachStage(GLuint program, GLenum stage, int pass, std::initializer_list<std::string> files) {
    ShaderSource source(pass);
    for (const std::string& file : files) source.Include(file);

    const GLuint shader = glCreateShader(stage);
    const char* text = source.Text().c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lasts as long as the program does

    GLint isCompiled = GL_FALSE;
    // Deleting an attached shader only marks it, so its status and log can still be read here.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) throw ContentError(source.Explain(InfoLog(glGetShaderInfoLog, shader)));
}

}  // namespace

Program::Program(const std::string& shader, Geometry geometry, int pass) {
    // If a stage throws, the destructor of the finished _name member still deletes the program.
    AttachStage(_name.id, GL_VERTEX_SHADER, pass, {fmt::format("stages/{}.glsl", EnumName(geometry))});
    AttachStage(_name.id, GL_FRAGMENT_SHADER, pass, {"stages/Fragment.glsl", shader + ".glsl"});
    glLinkProgram(_name.id);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name.id, GL_LINK_STATUS, &isLinked);
    if (!isLinked)
        throw ContentError(fmt::format("shaders/{}.glsl: {}", shader, InfoLog(glGetProgramInfoLog, _name.id)));
    ListUniforms();
}

void Program::ListUniforms() {
    // glUniform1i below acts on the current program, so this one has to be made current first.
    glUseProgram(_name.id);
    GLint count = 0;
    glGetProgramiv(_name.id, GL_ACTIVE_UNIFORMS, &count);
    int textureCount = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[kLongestText] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_name.id, i, kLongestText, nullptr, &length, &type, name);
        Uniform& uniform = _uniforms.emplace_back(Uniform{name, type, glGetUniformLocation(_name.id, name)});
        if (type != GL_SAMPLER_2D) continue;
        // Samplers get units 0, 1, 2 and so on in the order they are listed, and keep them; later
        // only the textures bound there change.
        uniform.textureUnit = textureCount++;
        glUniform1i(uniform.location, uniform.textureUnit);
    }
}

void Program::Use(std::initializer_list<const ShaderValues*> sources, Resources& resources) {
    glUseProgram(_name.id);
    for (Uniform& uniform : _uniforms) {
        const ShaderValues::Value* value = nullptr;
        for (const ShaderValues* source : sources) {
            // Keeps the first hit, so earlier sources override later ones. A name found nowhere
            // leaves null.
            if (source && !value) value = source->Find(uniform.name);
        }
        Send(uniform, value, resources);
    }
}

void Program::Send(Uniform& uniform, const ShaderValues::Value* value, Resources& resources) {
    if (uniform.type == GL_SAMPLER_2D) {
        // get_if gives null both for a missing value and for one of another type, so either case
        // counts as no texture. Matrices and vectors fall back to zeros in the same way.
        const TexturePtr* texture = std::get_if<TexturePtr>(value);
        resources.BindTexture(uniform.textureUnit, texture ? *texture : nullptr);
        return;
    }
    if (uniform.type == GL_FLOAT_MAT4) {
        const Mat4* given = std::get_if<Mat4>(value);
        const Mat4 matrix = given ? *given : Mat4(0.0f);
        glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0].x);
        return;
    }
    const Vec4* given = std::get_if<Vec4>(value);
    const Vec4 vector = given ? *given : Vec4(0.0f);
    // Skips values that haven't changed. This holds from the first call, because OpenGL sets
    // uniforms to zero on linking and the remembered vector starts at zero too.
    if (vector == uniform.vector) return;
    uniform.vector = vector;
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1fv(uniform.location, 1, &vector.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &vector.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &vector.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &vector.x);
        // Integer and boolean uniforms arrive as floats in the first component and are rounded.
        default: return glUniform1i(uniform.location, RoundToInt(vector.x));
    }
}

}  // namespace engine::gl
