// The sky, as one triangle over the whole picture at the farthest depth. STARS adds those.

VARYING vec3 way;

#ifdef VERTEX
uniform mat4 toWorld;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    way = (toWorld * vec4(corner, 1.0, 0.0)).xyz;
    gl_Position = vec4(corner, 0.9999999, 1.0);
}
#else
uniform vec4 zenith;
uniform vec4 horizon;
uniform vec4 cloudColor;
uniform vec4 weather; // the clouds' drift; their cover; the stars' brightness

float Ramp(float from, float to, float value) {
    return clamp((value - from) / (to - from), 0.0, 1.0);
}

// At most one star lies in each cell of a grid that the sphere of the sky cuts through.
float Star(vec3 direction) {
    vec3 cell = floor(direction * 70.0);
    vec3 chance = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    chance += dot(chance, chance.yxz + 33.33);
    chance = fract((chance.xxy + chance.yxx) * chance.zyx);
    float away = length(direction * 70.0 - cell - 0.25 - 0.5 * chance);
    return Ramp(0.16, 0.04, away) * chance.x;
}

void main() {
    vec3 direction = way * inversesqrt(dot(way, way));
    float height = max(direction.y, 0.0);
    float low = (1.0 - height) * (1.0 - height);
    vec3 sky = mix(zenith.rgb, horizon.rgb, low * low);
#ifdef STARS
    sky += Star(direction) * weather.w * Ramp(0.03, 0.3, height);
#endif

    float toSun = max(dot(direction, sunDirection.xyz), 0.0);
    float halo = 0.012 / (1.012 - toSun) * toSun;
    sky += sunColor.rgb * halo * 0.8;
    sky = mix(sky, vec3(1.0, 0.98, 0.9), Ramp(0.99915, 0.99925, toSun));

    vec2 cloud = texture(colorMap, direction.xz * (0.17 / (height + 0.22)) + weather.xy).rg;
    float edge = 0.88 - 0.8 * weather.z;
    float thickness = Ramp(edge, edge + 0.06, cloud.r) * Ramp(0.02, 0.16, height) * cloudColor.a;
    vec3 underside = mix(cloudColor.rgb, zenith.rgb, 0.16 * Ramp(edge + 0.03, edge + 0.3, cloud.g));
    sky = mix(sky, underside, 0.94 * thickness);

    result = vec4(mix(fogColor.rgb, sky, Ramp(0.0, 0.05, height)), 1.0);
}
#endif
