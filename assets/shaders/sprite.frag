uniform mediump sampler2DArray albedoMap;

in vec3 vUv;
in vec4 vColor;
out vec4 pixel;

void main() {
    vec4 texel = texture(albedoMap, vUv);
    pixel = vColor * vec4(texel.rgb, 1.0) * texel.a;
}
