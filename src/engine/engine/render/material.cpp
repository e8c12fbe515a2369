/*
 * Makes shared materials and keeps one default material for Plain's callers.
 */
#include "engine/render/material.h"

MaterialPtr Material::Make(Material settings) { return std::make_shared<Material>(std::move(settings)); }

const MaterialPtr& Material::Plain() {
    static const MaterialPtr plain = Make({});
    return plain;
}
