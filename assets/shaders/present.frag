// Copies the finished view to its target. Bloom adds the bright parts of its blurred mip levels.
uniform mediump sampler2D albedoMap;
uniform float bloom;

in vec2 vScreen;
out vec4 pixel;

void main() {
    vec2 uv = vScreen * 0.5 + 0.5;
    pixel = textureLod(albedoMap, uv, 0.0);
#ifdef BLOOM
    for (float level = 2.5; level < 6.0; level += 1.0)
        pixel.rgb += max(textureLod(albedoMap, uv, level).rgb - 0.7, 0.0) * bloom;
#endif
}
