// Meshes. One of BATCHED (the level, already in world space), SKINNED or neither (instances).
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalGlow;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 slotGloss; // the slot is a bone, or in a batch a texture layer

#if defined(SKINNED)
uniform vec4 bones[192];
uniform vec4 tint;
#elif !defined(BATCHED)
layout(location = 5) in vec4 row0;
layout(location = 6) in vec4 row1;
layout(location = 7) in vec4 row2;
layout(location = 8) in vec4 tint;
#endif

#ifndef BATCHED
uniform vec4 uvTransform;
#endif

out vec3 vUv;
#ifndef DEPTH_ONLY
out vec4 vWorldGloss;
out vec4 vNormalGlow;
out vec4 vColor;
#endif

void main() {
#ifdef BATCHED
    vec3 world = position;
    vec3 normal = normalGlow.xyz;
    vec4 shade = color;
    vUv = vec3(uv, slotGloss.x);
#else
#ifdef SKINNED
    int bone = int(slotGloss.x) * 3;
    vec4 row0 = bones[bone], row1 = bones[bone + 1], row2 = bones[bone + 2];
#endif
    vec4 point = vec4(position, 1.0);
    vec3 world = vec3(dot(row0, point), dot(row1, point), dot(row2, point));
    vec3 local = normalGlow.xyz;
    vec3 normal = vec3(dot(row0.xyz, local), dot(row1.xyz, local), dot(row2.xyz, local));
    normal *= inversesqrt(max(dot(normal, normal), 1e-12));
    vec4 shade = color * tint;
    vUv = vec3(uv * uvTransform.xy + uvTransform.zw, 0.0);
#endif
#ifndef DEPTH_ONLY
    vWorldGloss = vec4(world, slotGloss.y / 255.0);
    vNormalGlow = vec4(normal, normalGlow.w * kLampRange);
    vColor = shade;
#endif
    gl_Position = viewProjection * vec4(world, 1.0);
}
