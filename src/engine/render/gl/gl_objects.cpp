/*
 * Wraps the OpenGL calls for building shader programs, setting their inputs, drawing indexed
 * triangles and making pictures to draw into. A Program joins its macros, the common file and its
 * own file into one text, which is compiled once for each stage. The helpers act on whatever is
 * bound at the time, and bindings made here are left in place, so the order of calls matters. A
 * refused shader or an incomplete framebuffer ends in a FatalError.
 */
#include "engine/render/gl/gl_objects.h"

#include "engine/data/assets.h"
#include "engine/data/format.h"
#include "engine/data/log.h"
#include "engine/render/graphics_state.h"

namespace {

/// A line `#include name` stands for that shader file.
std::string ReadShader(std::string_view name) {
    constexpr std::string_view kInclude = "#include ";
    std::string source;
    for (const std::string& line : Split(Assets::ReadText(fmt::format("shaders/{}.glsl", name)), '\n')) {
        // The include has to start the line, with one space before the name: "#include noise" is
        // replaced by all of shaders/noise.glsl, whose own includes are resolved by the same call.
        source += line.starts_with(kInclude) ? ReadShader(line.substr(kInclude.size())) : line + '\n';
    }
    return source;
}

void AttachShader(GLuint program, GLenum stage, const std::string& source, std::string_view name) {
    // GLSL accepts #version only ahead of everything else, so the stage macro and the caller's
    // defines come after it.
    const std::string whole =
        fmt::format("#version 300 es\n#define {}\n{}", stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char complaint[512] = "";
    glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
    // An attached shader is only marked here; OpenGL frees it together with the program.
    glDeleteShader(shader);
    if (!compiled) {
        throw FatalError(fmt::format("OpenGL refused the shader {}: {}", name, Trim(complaint)));
    }
}

} // namespace

void SetAttribute(GLuint location, int size, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than GL_FLOAT are normalised, so an unsigned byte of 255 reaches the shader as
    // 1.0. The offset travels as a pointer but counts bytes into the buffer bound to
    // GL_ARRAY_BUFFER.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, GLsizei(stride), reinterpret_cast<void*>(offset));
}

// Changes the texture bound to the active unit. Only minifying can use mipmaps, so magnifying is
// plainly linear.
void SetFiltering(GLenum minifying, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GLint(minifying));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GLint(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GLint(wrap));
}

// `firstIndex` counts indices, while OpenGL wants bytes: 6 becomes 24. For the figures, 36 indices
// drawn in 10 instances are one draw and 120 triangles.
void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)), GLsizei(instances));
    Graphics::FrameStats& frame = GraphicsState::Current().frame;
    frame.draws += 1;
    frame.triangles += int(indexCount / 3 * instances);
}

void SetCapability(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void SetDecal(bool on) {
    // Only a sliver of a pixel's slope: with more, a shadow on the ground shows through the floor that is laid over it.
    glPolygonOffset(-0.02f, -2);
    SetCapability(GL_POLYGON_OFFSET_FILL, on);
}

// The unit stays active, so a glTexImage2D or SetFiltering that follows works on this texture.
void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

Program::Program(std::string_view name, std::string_view defines) : program(glCreateProgram()) {
    std::string source;
    for (const std::string& macro : Split(defines, ' ')) {
        // Splitting can yield empty pieces, as with no defines at all, and a #define without a
        // name would not compile. "A B" gives two lines, placed before the common file so that it
        // sees them too.
        source += macro.empty() ? "" : "#define " + macro + "\n";
    }
    source += ReadShader("common") + ReadShader(name);
    AttachShader(program, GL_VERTEX_SHADER, source, name);
    AttachShader(program, GL_FRAGMENT_SHADER, source, name);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char complaint[512] = "";
        glGetProgramInfoLog(program, sizeof complaint, nullptr, complaint);
        throw FatalError(fmt::format("OpenGL could not link the shader {}: {}", name, Trim(complaint)));
    }

    // glUniform1i writes to the program in use. A shader that lacks one of these samplers gets
    // location -1, which OpenGL silently ignores, so one list serves every shader.
    Use();
    glUniform1i(Location("colorMap"), kColorUnit);
    glUniform1i(Location("spreadMap"), kSpreadUnit);
    glUniform1i(Location("shadowMap"), kShadowUnit);
    glUniform1i(Location("overlayMask"), kMaskUnit);
    glUniform1i(Location("emissionMap"), kEmissionUnit);
    if (const GLuint block = glGetUniformBlockIndex(program, "Frame"); block != GL_INVALID_INDEX) {
        glUniformBlockBinding(program, block, kFrameBlock);
    }
}

Program::~Program() {
    glDeleteProgram(program);
}

void Program::Use() const {
    glUseProgram(program);
}

// Asks the driver once for each name and remembers the answer, -1 included. The map keeps only a
// view of the name, so its characters must outlive the program.
GLint Program::Location(const char* name) {
    const auto [known, isNew] = locations.try_emplace(name);
    if (isNew) {
        known->second = glGetUniformLocation(program, name);
    }
    return known->second;
}

void Program::Set(const char* name, Vec4 value) {
    glUniform4fv(Location(name), 1, &value.x);
}

// Needs at least one value, since it takes the address of the first.
void Program::Set(const char* name, std::span<const Vec4> values) {
    glUniform4fv(Location(name), GLsizei(values.size()), &values.front().x);
}

void Program::Set(const char* name, const Mat4& value) {
    // Mat4 is stored column by column, as OpenGL expects, hence no transposing.
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

CoveringTriangle::CoveringTriangle() {
    // The vertex array records the index buffer bound while it is bound itself, so it has to come
    // first.
    glBindVertexArray(array);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indices, std::array<uint32_t, 3>{0, 1, 2}, GL_STATIC_DRAW);
}

// Leaves blending and culling off for whatever is drawn next; the depth test is up to the caller.
void CoveringTriangle::Draw() const {
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(array);
    DrawTriangles(0, 3);
}

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size(size), samples(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // With samples, the colour goes to a renderbuffer and the `color` texture gets no storage, so
    // a shader can read the picture only after CopyTo has put it into a target without samples.
    if (samples > 0) {
        glBindRenderbuffer(GL_RENDERBUFFER, sampledColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, sampledColor);
    } else {
        BindTexture(kColorUnit, color);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The texture has one size only, and OpenGL's default minifying filter would demand
        // mipmaps.
        SetFiltering(GL_LINEAR, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    // Colour and depth need the same number of samples for the framebuffer to be complete. Zero
    // samples means ordinary storage.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError(fmt::format("OpenGL cannot draw a picture of {}x{}", size.x, size.y));
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

// Copies colour alone and leaves both framebuffer bindings changed, so a caller that goes on
// drawing must bind its own again. OpenGL ES 3.0 resolves a multisampled picture only into a
// rectangle of equal size.
void RenderTarget::CopyTo(GLuint other, glm::ivec2 otherSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, otherSize.x, otherSize.y, GL_COLOR_BUFFER_BIT,
                      size == otherSize ? GL_NEAREST : GL_LINEAR);
}
