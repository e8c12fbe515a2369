/*
 * Creates an object, switches it off before the recipe adds to it, and leaves switching it on to
 * the Instantiate calls, which do so last, after any placing.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene.h"

SceneObject& Template::Make(Ref<SceneObject> parent) const {
    SceneObject& copy = parent ? parent->AddChild(name) : Scene::Create(name);
    copy.SetActive(false);
    build(copy);
    return copy;
}

SceneObject& Template::Instantiate(Ref<SceneObject> parent) const {
    SceneObject& copy = Make(parent);
    copy.SetActive(true);
    return copy;
}

SceneObject& Template::Instantiate(Vector3 position, Quaternion rotation) const {
    SceneObject& copy = Make();
    copy.SetPose(position, rotation);
    copy.SetActive(true);
    return copy;
}
