// A lit surface. Its features: TEXTURED, SPREAD or OVERLAY, EMISSIVE, SHADOWED, BLENDED, JOINTED, FOGGED.

#include mesh_input

uniform vec4 baseColor;
uniform vec4 emission;
uniform vec4 switches; // unlit, covers what is behind it
uniform vec4 mapping;  // tiling, offset

VARYING vec4 litColor;
VARYING vec3 surface; // texture coordinates, fog
#ifdef SHADOWED
VARYING vec4 sunlight; // the place in the shadow map; the sun's share of the light
#endif
#ifdef SPREAD
uniform vec4 spreadColor;
uniform vec4 spreadMapping;
uniform vec4 spreadSphere;
uniform sampler2D spreadMap;
VARYING vec2 spreadUv;
VARYING vec3 fromSpreadCenter;
#endif
#ifdef OVERLAY
uniform vec4 overlayColor;
uniform vec4 spreadMapping;
uniform vec4 highlight; // colour, amount
uniform sampler2D spreadMap;
uniform sampler2D overlayMask;
VARYING vec4 overlayUv; // the mask's, the second look's
#endif
#ifdef EMISSIVE
uniform sampler2D emissionMap;
#endif

#ifdef VERTEX
// Without the sun, the walls of a corner would all be one colour: this makes some brighter than others.
const vec3 kSideLight = vec3(0.06, 0.0, -0.035);
const float kSunIndoors = 0.3;
// Looking the shadow up this far off the surface keeps the surface from shading itself.
const float kShadowLift = 0.09;

void main() {
    mat3x4 toWorld = ToWorld();
    vec3 world = vec4(position, 1.0) * toWorld;
    vec3 facing = normalize(vec4(normal, 0.0) * toWorld);
    gl_Position = viewProjection * vec4(world, 1.0);

    float indoors = max(traits.y, standsIndoors);
    vec3 openAir = mix(groundAmbient.rgb, skyAmbient.rgb, 0.5 + 0.5 * facing.y);
    vec3 lamplight = indoorAmbient.rgb * (0.9 + 0.07 * max(facing.y, 0.0));
    vec3 ambient = mix(openAir, lamplight, indoors) * (1.0 + dot(facing, kSideLight));
    vec3 sun = sunColor.rgb * max(dot(facing, sunDirection.xyz), 0.0) * mix(1.0, kSunIndoors, indoors);
    float shining = max(traits.x * max(air.z, indoors), switches.x);
    vec3 light = mix(ambient + sun, vec3(1.08 - 0.08 * switches.x), shining);

    litColor = color * tint * vec4(light, 1.0);
#ifdef FOGGED
    surface = vec3(uv * mapping.xy + mapping.zw, gl_Position.w * air.x + air.y);
#else
    surface = vec3(uv * mapping.xy + mapping.zw, 0.0);
#endif
#ifdef SHADOWED
    float sunShare = dot(sun, vec3(1.0)) * (1.0 - shining) / max(dot(light, vec3(1.0)), 0.01);
    sunlight = vec4((worldToShadow * vec4(world + facing * kShadowLift, 1.0)).xyz, sunShare);
#endif
#ifdef SPREAD
    spreadUv = uv * spreadMapping.xy + spreadMapping.zw;
    fromSpreadCenter = world - spreadSphere.xyz;
#elif defined(OVERLAY)
    overlayUv = vec4(uv, uv * spreadMapping.xy + spreadMapping.zw);
#else
    litColor *= baseColor;
#endif
}
#else
uniform highp sampler2DShadow shadowMap;

void main() {
    vec4 paint = vec4(1.0);
#ifdef TEXTURED
    paint = texture(colorMap, surface.xy);
#endif
#ifdef SPREAD
    float covered = clamp((spreadSphere.w - length(fromSpreadCenter)) * 25.0, 0.0, 1.0);
    paint = mix(paint * baseColor, texture(spreadMap, spreadUv) * spreadColor, covered);
#endif
    vec3 glow = emission.rgb;
#ifdef EMISSIVE
    glow *= texture(emissionMap, surface.xy).rgb;
#endif
#ifdef OVERLAY
    float covered = step(0.002, texture(overlayMask, overlayUv.xy).g);
    paint = mix(paint * baseColor, texture(spreadMap, overlayUv.zw) * overlayColor, covered);
    glow += highlight.rgb * (highlight.w * covered);
#endif
    vec3 shown = litColor.rgb * paint.rgb;
#ifdef SHADOWED
    shown *= 1.0 - (1.0 - texture(shadowMap, sunlight.xyz)) * sunlight.w * shadowTint.rgb;
#endif
#ifdef FOGGED
    float fog = clamp(surface.z, 0.0, 1.0);
#else
    const float fog = 0.0;
#endif
#ifdef BLENDED
    // What only adds light fades away in the fog, and takes none of its colour.
    float cover = paint.a * switches.y;
    result = vec4(mix(shown + glow * paint.a, fogColor.rgb * cover, fog), cover) * litColor.a;
#else
    result = vec4(mix(shown + glow, fogColor.rgb, fog), 1.0);
#endif
}
#endif
