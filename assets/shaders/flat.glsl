// The triangles of a DrawList. TEXTURED reads the colour map; CUT leaves out what is mostly clear.

VARYING vec4 shade;
#ifdef TEXTURED
VARYING vec2 place;
flat VARYING vec3 texelUse; // DrawList::Ink
#endif

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 ink;
uniform mat4 toClip;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    shade = color;
#ifdef TEXTURED
    place = uv;
    texelUse = ink;
#endif
}
#else
void main() {
    result = shade;
#ifdef TEXTURED
    vec4 texel = texture(colorMap, place);
    result *= clamp(texel.a * texelUse.x + texelUse.y, 0.0, 1.0) + texel * texelUse.z;
#endif
#ifdef CUT
    if (result.a < 0.5) {
        discard;
    }
#endif
}
#endif
