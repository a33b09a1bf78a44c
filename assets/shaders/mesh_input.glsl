// The vertices of a mesh, for the shaders that include this file.

#ifdef VERTEX
// PackedVertex and Instance.
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec3 normal;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 traits; // glow, indoors, joint / 255
layout(location = 5) in mat3x4 placement;
layout(location = 8) in vec4 tint;
layout(location = 9) in float standsIndoors;

#ifdef JOINTED
uniform vec4 joints[3 * 24];
#endif

// The rows of the matrix that takes this vertex to the world.
mat3x4 ToWorld() {
#ifdef JOINTED
    int first = 3 * int(traits.z * 255.0 + 0.5);
    return mat3x4(joints[first], joints[first + 1], joints[first + 2]);
#else
    return placement;
#endif
}
#endif
