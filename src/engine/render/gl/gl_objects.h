#pragma once

// OpenGL's objects, each freed with its owner.

#include <GLES3/gl3.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/math/math.h"

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Generate(1, &name); }
    GlName(GlName&& other) noexcept : name(std::exchange(other.name, 0)) {}
    ~GlName() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlSampler = GlName<glGenSamplers, glDeleteSamplers>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Binds a buffer and replaces what it holds.
template <class List>
void Fill(GLenum target, const GlBuffer& buffer, const List& items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, GLsizeiptr(std::size(items) * sizeof(items[0])), std::data(items), usage);
}

/// Reads a vertex attribute from the bound buffer; bytes stand for fractions.
void SetAttribute(GLuint location, int size, GLenum type, size_t stride, size_t offset);
void SetFiltering(GLenum minifying, GLenum wrap);
/// Draws from the bound vertex array, and counts it in the frame's figures.
void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances = 1);
void SetCapability(GLenum capability, bool on);
/// Lets what is drawn win over a surface in the same plane.
void SetDecal(bool on);

/// A vertex and a fragment shader from one file of assets/shaders, after its shared common.glsl.
class Program {
public:
    /// `defines` are macro names, separated by spaces. Throws FatalError when the driver refuses the source.
    Program(std::string_view name, std::string_view defines);
    Program(const Program&) = delete;
    ~Program();

    void Use() const;
    // These need the program to be in use. `name` must be a literal.
    void Set(const char* name, Vec4 value);
    void Set(const char* name, std::span<const Vec4> values);
    void Set(const char* name, const Mat4& value);

private:
    GLint Location(const char* name);

    GLuint program;
    std::map<std::string_view, GLint> locations;
};

/// Draws one triangle over the whole picture, for a shader that makes its corners from gl_VertexID.
class CoveringTriangle {
public:
    CoveringTriangle();

    void Draw() const;

private:
    GlVertexArray array;
    GlBuffer indices;
};

/// The texture units and the uniform block that every shader finds its inputs at.
constexpr int kColorUnit = 0;
constexpr int kSpreadUnit = 1;
constexpr int kShadowUnit = 2;
constexpr int kMaskUnit = 3;
constexpr int kEmissionUnit = 4;
constexpr GLuint kFrameBlock = 0;

void BindTexture(int unit, GLuint texture);

/// A picture to draw into, with depth and stencil. One with several samples to a pixel can only be copied.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size, int samples = 0);

    void Bind() const;
    /// Stretches this picture over a framebuffer of that size.
    void CopyTo(GLuint other, glm::ivec2 otherSize) const;

    const glm::ivec2 size;
    const int samples;
    GlFramebuffer framebuffer;
    GlTexture color;

private:
    GlRenderbuffer sampledColor;
    GlRenderbuffer depth;
};
