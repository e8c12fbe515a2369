// What every program knows about the frame being drawn. Mirrors FrameUniforms.
precision highp float;
precision highp int;

layout(std140) uniform Frame {
    mat4 viewProjection;
    mat4 toStaticShadow;
    mat4 toMovingShadow;
    vec4 eye;          // w: seconds
    vec4 toSun;        // w: exposure
    vec4 sunLight;     // w: size of a static shadow texel in the map
    vec4 skyLight;
    vec4 groundLight;  // w: size of a moving shadow texel in the map
    vec4 fogColor;     // w: greatest opacity
    vec4 fogRange;     // start, 1 / length, static and moving shadow offsets in metres
    vec4 volumeOrigin; // w: how far from a surface it is read
    vec4 volumeScale;
    vec4 lightPosition[4]; // w: 1 / range squared
    vec4 lightColor[4];    // w: sharpness of the cone's edge
    vec4 lightAxis[4];     // w: cosine of the cone's half angle
};

float FogAt(vec3 world) {
    float depth = clamp((distance(world, eye.xyz) - fogRange.x) * fogRange.y, 0.0, 1.0);
    return depth * (2.0 - depth) * fogColor.w;
}

// Colours are authored for display. Squaring is a cheap stand-in for the sRGB curve.
vec3 ToLinear(vec3 color) { return color * color; }

// Leaves shadows and mid-tones alone and rolls the highlights off.
vec3 ToDisplay(vec3 light) {
    light *= toSun.w;
    return sqrt(light * inversesqrt(1.0 + 0.62 * light * light));
}

// The light volume holds the root of the lamps' light over this.
const float kLampRange = 4.0;
