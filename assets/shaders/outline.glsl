// A mesh in one colour, grown by some pixels all round.

#include mesh_input

flat VARYING vec4 lineColor;

#ifdef VERTEX
uniform vec4 growth;
// Drawn this much nearer than it is, the line also shows where the thing meets the floor or a wall.
const float kPull = 0.2;

void main() {
    mat3x4 toWorld = ToWorld();
    vec3 way = vec4(position, 1.0) * toWorld - eye.xyz;
    vec4 clip = viewProjection * vec4(eye.xyz + way * max(1.0 - kPull / length(way), 0.8), 1.0);
    vec4 outward = viewProjection * vec4(normalize(vec4(normal, 0.0) * toWorld), 0.0);
    vec2 across = (outward.xy * clip.w - clip.xy * outward.w) / max(growth.xy, 1e-6);
    clip.xy += across / max(length(across), 1e-6) * growth.xy * clip.w;
    gl_Position = clip;
    lineColor = tint;
}
#else
void main() {
    result = vec4(lineColor.rgb, 1.0);
}
#endif
