uniform mediump sampler2D albedoMap;

in vec2 vUv;
in vec4 vColor;
out vec4 pixel;

void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= max(texture(albedoMap, vUv), step(vUv.x, -500.0)); // see kNoTexture
#endif
    pixel = vec4(color.rgb * color.a, color.a);
}
