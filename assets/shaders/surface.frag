// Sun, sky, lamps and moving lights on a mesh. The software driver pays for every texture read,
// so each one is behind a switch.
#ifdef BATCHED
uniform mediump sampler2DArray albedoMap;
#define ALBEDO texture(albedoMap, vUv)
#elif defined(TEXTURED)
uniform mediump sampler2D albedoMap;
#define ALBEDO texture(albedoMap, vUv.xy)
#else
#define ALBEDO vec4(1.0)
#endif

in vec3 vUv;

#ifdef DEPTH_ONLY
void main() {
#ifdef CUTOUT
    if (ALBEDO.a < 0.5) discard;
#endif
}
#else

uniform mediump sampler3D lightVolume;
uniform highp sampler2DShadow staticShadow;
uniform highp sampler2DShadow movingShadow;
#ifndef BATCHED
uniform vec4 emissionGloss;
uniform float coverage; // 1 hides what is behind, 0 adds to it
#endif

in vec4 vWorldGloss;
in vec4 vNormalGlow;
in vec4 vColor;
out vec4 pixel;

float Unshadowed(highp sampler2DShadow map, vec3 at, float texel) {
#ifdef SOFT_SHADOWS
    float lit = 0.25 * (texture(map, at + vec3(-0.9, -0.3, 0.0) * texel) +
                        texture(map, at + vec3(0.3, -0.9, 0.0) * texel) +
                        texture(map, at + vec3(0.9, 0.3, 0.0) * texel) +
                        texture(map, at + vec3(-0.3, 0.9, 0.0) * texel));
#else
    float lit = texture(map, at);
#endif
    vec2 fromCentre = abs(at.xy - 0.5);
    return max(lit, clamp(max(fromCentre.x, fromCentre.y) * 25.0 - 11.5, 0.0, 1.0));
}

float SunReaching(vec3 world, vec3 normal) {
    float lit = 1.0;
#ifdef STATIC_SHADOWS
    vec4 still = toStaticShadow * vec4(world + normal * fogRange.z, 1.0);
    lit = Unshadowed(staticShadow, still.xyz, sunLight.w);
#endif
#ifdef MOVING_SHADOWS
    vec4 moving = toMovingShadow * vec4(world + normal * fogRange.w, 1.0);
    lit = min(lit, Unshadowed(movingShadow, moving.xyz, groundLight.w));
#endif
    return lit;
}

vec3 LightFrom(vec4 place, vec4 color, vec4 axis, vec3 world, vec3 normal) {
    vec3 toLight = place.xyz - world;
    float squared = dot(toLight, toLight) + 0.01;
    toLight *= inversesqrt(squared);
    float reach = max(1.0 - squared * place.w, 0.0);
    float cone = clamp((-dot(toLight, axis.xyz) - axis.w) * color.w, 0.0, 1.0);
    float facing = max(dot(normal, toLight) * 0.75 + 0.25, 0.0);
    return color.rgb * (reach * reach * cone * cone * facing);
}

// Written out, because a loop costs the software driver dearly even when it has nothing to do.
#define LIGHT(i) LightFrom(lightPosition[i], lightColor[i], lightAxis[i], world, normal)
vec3 MovingLights(vec3 world, vec3 normal) {
    vec3 sum = vec3(0.0);
#ifdef FIRST_LIGHTS
    sum += LIGHT(0) + LIGHT(1);
#endif
#ifdef LAST_LIGHTS
    sum += LIGHT(2) + LIGHT(3);
#endif
    return sum;
}

#ifdef NEAR_FADE
uniform float nearFade;

// Of a 4 by 4 pattern, so that a surface thins out evenly.
float Dither() {
    const float kOrder[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                       3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    return (kOrder[cell.y * 4 + cell.x] + 0.5) / 16.0;
}
#endif

void main() {
    vec4 albedo = vColor * ALBEDO;
#ifdef CUTOUT
    if (albedo.a < 0.5) discard;
#endif
    vec3 world = vWorldGloss.xyz;
#ifdef NEAR_FADE
    if (distance(world, eye.xyz) < nearFade * (0.5 + 0.5 * Dither())) discard;
#endif

#ifdef UNLIT
    vec3 color = albedo.rgb + emissionGloss.rgb;
#else
    vec3 normal = vNormalGlow.xyz;
#ifndef BATCHED
    if (!gl_FrontFacing) normal = -normal;
#endif

#ifdef LIGHT_VOLUME
    vec3 probe = world + normal * volumeOrigin.w;
    vec4 baked = textureLod(lightVolume, (probe - volumeOrigin.xyz) * volumeScale.xyz, 0.0);
#else
    vec4 baked = vec4(0.0, 0.0, 0.0, 1.0);
#endif
    // Light without a direction would flatten every shape; this keeps faces apart.
    float relief = 0.84 + dot(normal, vec3(0.10, 0.16, 0.05));
    vec3 ambient = mix(groundLight.rgb, skyLight.rgb, normal.y * 0.5 + 0.5);
    ambient = (ambient * baked.a + ToLinear(baked.rgb) * kLampRange) * relief;

    float facing = clamp(dot(normal, toSun.xyz) * 1.25, 0.0, 1.0);
    vec3 sun = sunLight.rgb * (facing * SunReaching(world, normal));
    vec3 light = ToLinear(albedo.rgb) * (ambient + sun + MovingLights(world, normal) + vNormalGlow.w);

#if defined(HIGHLIGHTS) || !defined(BATCHED)
    vec3 toEye = normalize(eye.xyz - world);
#endif
#ifdef BATCHED
    float gloss = vWorldGloss.w;
#else
    float gloss = emissionGloss.a;
    // A rim of sky light lifts units and props off the level behind them.
    float rim = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    light += ambient * albedo.rgb * (rim * rim * rim * 0.45) + ToLinear(emissionGloss.rgb);
#endif
#ifdef HIGHLIGHTS
    float mirrored = max(dot(normal, normalize(toEye + toSun.xyz)), 0.0);
    light += sun * (gloss * 0.6 * mirrored / (48.0 - 47.0 * min(mirrored, 1.0)));
#endif
    vec3 color = ToDisplay(light);
#endif

    float fog = FogAt(world);
#ifdef BLENDED
    pixel = vec4(mix(color, fogColor.rgb * coverage, fog), coverage) * albedo.a;
#else
    pixel = vec4(mix(color, fogColor.rgb, fog), 1.0);
#endif
}
#endif
