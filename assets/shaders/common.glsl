// What every shader starts with. Each file holds both stages, told apart by VERTEX and FRAGMENT.
//
// The game must also run on software OpenGL, where every pixel costs: light is worked out for vertices, and a fragment
// shader does little but read a texture or two. All colours that are blended are premultiplied by their alpha.

precision highp float;

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
out vec4 result;
#endif

// FrameUniforms of mesh_pass.cpp.
layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 worldToShadow;
    vec4 eye;
    vec4 sunDirection;
    vec4 sunColor;
    vec4 skyAmbient;
    vec4 groundAmbient;
    vec4 indoorAmbient;
    vec4 fogColor;
    vec4 shadowTint;
    vec4 air; // the fog's growth with depth and its value at the eye; the lamps' glow
};

uniform sampler2D colorMap;
