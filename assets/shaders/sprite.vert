// Particles, lines, trails and contact shadows. They are small, so light and fog are per corner.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 uvLayer;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 coverageLit;

uniform mediump sampler3D lightVolume;

out vec3 vUv;
out vec4 vColor;

void main() {
#ifdef LIGHT_VOLUME
    vec4 baked = textureLod(lightVolume, (position - volumeOrigin.xyz) * volumeScale.xyz, 0.0);
#else
    vec4 baked = vec4(0.0, 0.0, 0.0, 1.0);
#endif
    vec3 light = (skyLight.rgb + sunLight.rgb * (0.45 * baked.a)) * baked.a + ToLinear(baked.rgb) * kLampRange;
    vec3 shade = mix(color.rgb, ToDisplay(ToLinear(color.rgb) * light), coverageLit.y);
    shade = mix(shade, fogColor.rgb * coverageLit.x, FogAt(position));
    // What is about to touch the lens fades instead of filling the screen.
    float near = clamp(distance(position, eye.xyz) * 2.5 - 0.5, 0.0, 1.0);
    vColor = vec4(shade, coverageLit.x) * (color.a * near);
    vUv = uvLayer;
    gl_Position = viewProjection * vec4(position, 1.0);
}
