// A gradient with the sun's disc and halo, a drifting layer of cloud, and stars.
uniform mediump sampler2D albedoMap;
uniform vec4 view[3];   // right, up and forward, scaled to the field of view
uniform vec4 zenith;    // w: stars
uniform vec4 horizon;   // w: size of the sun's disc
uniform vec4 cloud;     // w: cover
uniform vec4 sunColor;  // w: strength of its halo

in vec2 vScreen;
out vec4 pixel;

float Stars(vec3 direction) {
    vec3 grid = direction * 110.0;
    vec3 cell = floor(grid);
    vec3 scrambled = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    scrambled += dot(scrambled, scrambled.yzx + 33.33);
    float chance = fract((scrambled.x + scrambled.y) * scrambled.z);
    float spot = max(1.0 - length(grid - cell - 0.5) * 3.2, 0.0);
    return spot * max(chance - 0.93, 0.0) * 28.0;
}

void main() {
    vec3 direction = normalize(view[0].xyz * vScreen.x + view[1].xyz * vScreen.y + view[2].xyz);
    float up = max(direction.y, 0.0);
    float low = 1.0 - up;
    vec3 color = mix(zenith.rgb, horizon.rgb, low * low * low);

    float away = 1.0 - dot(direction, toSun.xyz);
    float halo = 0.012 / (0.03 + away);
    float disc = clamp((0.0007 * horizon.w * horizon.w - away) * 9000.0, 0.0, 1.0);
    color += sunColor.rgb * (halo * sunColor.w + disc);
#ifdef STARS
    color += zenith.w * Stars(direction) * up;
#endif

    vec2 ceiling = direction.xz / (up + 0.14) * 0.2 + eye.w * vec2(0.0016, 0.0007);
    vec2 density = textureLod(albedoMap, ceiling, 0.0).rg;
    float thickness = density.r - (0.78 - 0.56 * cloud.w);
    vec3 lit = cloud.rgb * (0.97 + (density.r - density.g) * 0.8 - thickness * 0.3);
    color = mix(color, lit + sunColor.rgb * (halo * sunColor.w * 0.6),
                smoothstep(0.0, 0.11, thickness) * min(up * 5.0, 0.92) * min(cloud.w * 10.0, 1.0));

    pixel = vec4(mix(fogColor.rgb, color, smoothstep(0.0, 0.16, up)), 1.0);
}
