/*
 * Keeps a tree of objects and takes their components through onAttach, onCreate, onEnable,
 * onFirstFrame and then onFrame. A change to the tree first updates the activity flags from the
 * top down, gathers the affected components on the collected_ stack and only then runs hooks, so a
 * hook may change the tree itself. Doomed objects stay in place until removeDoomed deletes them.
 * Objects and components hold a generation counter that rises when they are retired and is then
 * reused.
 */
#include "platform/scene/scene.hpp"

#include <algorithm>

#include "platform/engine.hpp"

namespace qx {

Scene::Scene(Engine& engine) : engine_(engine) {
    // Showing or destroying what is already there should not have to ask for memory.
    constexpr std::size_t kRoom = 4096;
    for (auto* list : {&unstarted_, &starting_}) list->reserve(kRoom);
    collected_.reserve(kRoom);
    doomed_.reserve(kRoom);
    freeGenerations_.reserve(4 * kRoom);
    root_ = &create(nullptr, "Scene", false);
}

Scene::~Scene() {
    // Retired first, while the tree can still be walked. No component hook is called from here.
    retireTree(*root_);
    delete root_;
}

void Scene::load(std::string_view name, const std::function<void()>& build) {
    // While this is set, attach stops after onAttach and refresh only updates the activity flags,
    // so no onCreate or onEnable sees a half-built tree.
    loading_ = true;
    build();
    loading_ = false;

    const std::size_t first = collected_.size();
    collectShown(*root_);
    runHooks(first);
    broadcast([name](Component& component) { component.onSceneLoaded(name); });
}

void Scene::unload(Object& parent) {
    for (Object* child : parent.children())
        if (!child->kept_) child->destroy();
}

void Scene::runFirstFrames() {
    // A first frame may enable further components; they land in unstarted_ and get their turn in
    // another round.
    while (!unstarted_.empty()) {
        starting_.swap(unstarted_);
        // Dead handles must go before the sort, which dereferences its elements.
        std::erase_if(starting_, [](const Handle<Component>& component) { return !component; });
        std::sort(starting_.begin(), starting_.end(),
                  [](const auto& a, const auto& b) { return a->serial_ < b->serial_; });
        for (const Handle<Component>& component : starting_) {
            // A component enabled, disabled and enabled again before its first frame is queued
            // twice, so the second entry is skipped. One that is disabled now loses its entry, but
            // updateEnabled queues it again.
            if (component->started_ || !component->enabled_) continue;
            component->started_ = true;
            component->onFirstFrame();
        }
        starting_.clear();
    }
}

void Scene::runFrame(float deltaTime) {
    // By index and with the count fixed, since onFrame may attach components and so grow tickers_.
    // Those wait for the next call.
    for (std::size_t i = 0, count = tickers_.size(); i < count; ++i) {
        Component& component = *tickers_[i];
        if (component.enabled_ && component.started_) component.onFrame(deltaTime);
    }
}

void Scene::removeDoomed() {
    if (doomed_.empty()) return;
    // By index: the hooks may doom more.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        Object* object = doomed_[i].get();
        // Empty when an ancestor earlier in the list has already taken this object with it.
        if (!object) continue;
        object->setActive(false);

        retireTree(*object);
        std::erase(object->parent_->children_, object);
        delete object;
    }
    doomed_.clear();
    // runFrame dereferences the tickers unchecked, so dead handles must not outlast this call.
    std::erase_if(tickers_, [](const Handle<Component>& component) { return !component; });
}

void Scene::broadcast(const std::function<void(Component&)>& call) {
    const std::size_t first = collected_.size();
    collectShown(*root_);
    // Nested calls push above this range and cut back to it, and indices survive a reallocation.
    // The switch is read just before the call, as an earlier one may have changed it.
    for (std::size_t i = first, end = collected_.size(); i < end; ++i)
        if (collected_[i]->enabled_) call(*collected_[i]);
    collected_.resize(first);
}

Object& Scene::create(Object* parent, std::string_view name, bool building) {
    auto* object = new Object;
    enrol(*object);
    ++objectCount_;
    object->name = name;
    object->parent_ = parent;
    object->building_ = building;
    if (parent) parent->children_.push_back(object);
    updateActivity(*object);
    return *object;
}

void Scene::attach(Object& object, std::unique_ptr<Component> owned, bool ticks) {
    Component& component = *object.components_.emplace_back(std::move(owned));
    enrol(component);
    component.object_ = &object;
    component.transform_ = &object.transform;
    // enrol has just raised madeCount_, so serials are unique and rise in the order of attachment,
    // which is the order of first frames.
    component.serial_ = madeCount_;
    if (ticks) tickers_.emplace_back(component);

    component.onAttach();
    if (loading_) return;
    createIfShown(component);
    updateEnabled(component);
}

void Scene::doom(Object& object) {
    if (object.doomed_) return;
    object.doomed_ = true;
    doomed_.emplace_back(object);
}

void Scene::refresh(Object& object) {
    const bool wasShown = object.activeInHierarchy_;
    const std::size_t first = collected_.size();
    // collectShown stops at hidden objects, so a subtree about to be hidden is gathered before the
    // flags change, and one about to be shown afterwards.
    if (wasShown) collectShown(object);
    updateActivity(object);
    if (!wasShown) collectShown(object);

    if (loading_ || object.activeInHierarchy_ == wasShown)
        collected_.resize(first);
    else
        runHooks(first);
}

void Scene::updateActivity(Object& object) {
    const bool shown =
        object.activeSelf_ && !object.building_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    // The objects below depend on this one only through this flag, so if it stays the same the
    // walk can end here.
    if (shown == object.activeInHierarchy_) return;
    object.activeInHierarchy_ = shown;
    for (Object* child : object.children_) updateActivity(*child);
}

void Scene::collectShown(Object& object) {
    if (!object.activeInHierarchy_) return;
    for (const auto& component : object.components_) collected_.push_back(component.get());
    for (Object* child : object.children_) collectShown(*child);
}

void Scene::runHooks(std::size_t firstCollected) {
    const std::size_t end = collected_.size();
    // Creation finishes for the whole batch before the next loop enables it. Both steps test the
    // current state again, because an earlier hook may have hidden a component since it was
    // collected.
    for (std::size_t i = firstCollected; i < end; ++i) createIfShown(*collected_[i]);
    for (std::size_t i = firstCollected; i < end; ++i) updateEnabled(*collected_[i]);
    collected_.resize(firstCollected);
}

void Scene::createIfShown(Component& component) {
    if (component.created_ || !component.object_->activeInHierarchy_) return;
    // Set before the hook, so that a change to the tree made inside onCreate cannot create the
    // component twice.
    component.created_ = true;
    ++madeCount_;
    component.onCreate();
}

void Scene::updateEnabled(Component& component) {
    const bool enabled = component.created_ && component.object_->activeInHierarchy_;
    if (enabled == component.enabled_) return;
    component.enabled_ = enabled;
    if (enabled) {
        if (!component.started_) unstarted_.emplace_back(component);
        component.onEnable();
    } else {
        component.routines().stopAll();
        component.onDisable();
    }
}

void Scene::enrol(Entity& entity) {
    ++madeCount_;
    entity.engine_ = &engine_;
    if (freeGenerations_.empty()) {
        // A deque does not move its elements when it grows at the end, so the pointers that
        // entities hold stay valid. A reused counter keeps its raised value.
        entity.generation_ = &generations_.emplace_back(0);
    } else {
        entity.generation_ = freeGenerations_.back();
        freeGenerations_.pop_back();
    }
}

void Scene::retire(Entity& entity) {
    ++*entity.generation_;
    freeGenerations_.push_back(entity.generation_);
}

void Scene::retireTree(Object& object) {
    for (Object* child : object.children_) retireTree(*child);
    for (const auto& component : object.components_) retire(*component);
    retire(object);
    --objectCount_;
}

}  // namespace qx
