// Stretches the world's picture over the window. SMOOTHED also blurs it along its edges, which takes the steps out of them.

VARYING vec2 place;

#ifdef VERTEX
void main() {
    place = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}
#else
uniform vec4 texel; // its size; the picture's size

float Brightness(vec2 offset) {
    return texture(colorMap, place + offset * texel.xy).g;
}

void main() {
#ifdef SMOOTHED
    float rising = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float falling = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, falling + rising);
    // Far along an edge that is nearly level or upright, and nowhere where there is no edge.
    vec2 way = along / (min(abs(along.x), abs(along.y)) + 0.3 * max(abs(along.x), abs(along.y)) + 0.03) * 0.42;
    result = 0.5 * (texture(colorMap, place + way * texel.xy) + texture(colorMap, place - way * texel.xy));
#else
    result = texture(colorMap, place);
#endif
}
#endif
