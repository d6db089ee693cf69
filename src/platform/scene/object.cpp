/*
 * Keeps the links between parents and children, and leaves creation, attachment, activation and
 * destruction to the scene. Changes of parent or of active state are made here first and then
 * followed by refresh(), so that the scene works from the new state.
 */
#include "platform/scene/object.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/time/scheduler.hpp"

namespace qx {

// Children are held by plain pointers and deleted here, before the object's own components, which
// therefore still exist while everything below them goes.
Object::~Object() {
    // Youngest first, as members go.
    for (auto next = children_.rbegin(); next != children_.rend(); ++next) delete *next;
    while (!components_.empty()) components_.pop_back();
}

Object* Object::child(std::string_view childName) const {
    for (Object* next : children_)
        if (next->name == childName) return next;
    return nullptr;
}

Object* Object::descendant(std::string_view descendantName) const {
    // Direct children come first, so one of them wins over a deeper match under an earlier
    // sibling.
    if (Object* direct = child(descendantName)) return direct;
    for (const Object* next : children_)
        if (Object* found = next->descendant(descendantName)) return found;
    return nullptr;
}

Object& Object::addChild(std::string_view childName) {
    return engine().scene().create(this, childName, false);
}

Object& Object::addChild(std::string_view childName, const std::function<void(Object&)>& build) {
    Object& made = engine().scene().create(this, childName, true);
    build(made);
    // Must be cleared before refresh(), which would otherwise still find the object under
    // construction.
    made.building_ = false;
    engine().scene().refresh(made);
    return made;
}

Object& Object::instantiate(Template recipe) {
    return addChild(recipe->name, recipe->build);
}

Object& Object::instantiate(Template recipe, Vec2 position) {
    // The position is set as part of the build, after the recipe's own placing, so onCreate
    // already sees it.
    return addChild(recipe->name, [recipe, &position](Object& copy) {
        recipe->build(copy);
        copy.transform.setPosition(position);
    });
}

void Object::setParent(Object& newParent) {
    // The object must have a parent already, so this is not for a root.
    std::erase(parent_->children_, this);
    parent_ = &newParent;
    newParent.children_.push_back(this);
    engine().scene().refresh(*this);
}

int Object::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::setSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // The index counts the siblings without this object, as it has just been taken out. Of three,
    // the last place is 2, and the 3 that setAsLastSibling() passes is clamped to it.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Object::setAsLastSibling() {
    setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

void Object::setActive(bool active) {
    if (active == activeSelf_) return;
    activeSelf_ = active;
    engine().scene().refresh(*this);
}

void Object::destroy() {
    engine().scene().doom(*this);
}

void Object::destroy(float delay) {
    // Without a delay the object is doomed at once, not by way of the scheduler.
    if (delay <= 0) return destroy();
    engine().scheduler().invoke(*this, "destroy", delay, [this] { destroy(); });
}

void Object::attach(std::unique_ptr<Component> component, bool ticks) {
    engine().scene().attach(*this, std::move(component), ticks);
}

}  // namespace qx
