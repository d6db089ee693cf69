#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "platform/scene/object.hpp"

namespace qx {

/// Owns the objects and calls their components' hooks. The game reaches it through Object and Engine.
class Scene {
public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Object& root() const { return *root_; }
    int objectCount() const { return objectCount_; }
    /// Rises when an object or a component is made, and when a component is created on its first showing.
    std::uint64_t madeCount() const { return madeCount_; }

    /// Runs `build` with all hooks held back, then takes the whole tree through each stage in turn.
    void load(std::string_view name, const std::function<void()>& build);
    /// Dooms the children that are not kept across scenes.
    static void unload(Object& parent);

    void runFirstFrames();
    void runFrame(float deltaTime);
    void removeDoomed();
    /// Calls every enabled component, in hierarchy order.
    void broadcast(const std::function<void(Component&)>& call);

private:
    friend class Object;

    Object& create(Object* parent, std::string_view name, bool building);
    void attach(Object& object, std::unique_ptr<Component> owned, bool ticks);
    void doom(Object& object);
    /// Brings the object and all below it in line with their switches.
    void refresh(Object& object);

    void updateActivity(Object& object);
    void collectShown(Object& object);
    void runHooks(std::size_t firstCollected);
    void createIfShown(Component& component);
    void updateEnabled(Component& component);

    void enrol(Entity& entity);
    void retire(Entity& entity);
    void retireTree(Object& object);

    Engine& engine_;
    std::deque<std::uint32_t> generations_;
    std::vector<std::uint32_t*> freeGenerations_;
    Object* root_ = nullptr;
    int objectCount_ = 0;
    std::uint64_t madeCount_ = 0;
    bool loading_ = false;

    std::vector<Handle<Component>> tickers_;
    std::vector<Handle<Component>> unstarted_;
    std::vector<Handle<Component>> starting_;
    std::vector<Handle<Object>> doomed_;
    /// A stack of components that await a hook. Hooks may change the tree, so it is never walked while they run.
    std::vector<Component*> collected_;
};

}  // namespace qx
