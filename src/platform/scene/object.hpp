#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/transform.hpp"

namespace qx {

class Graphic;
class SortingGroup;

/// A recipe for objects. Made by Engine::makeTemplate, which keeps it for the run.
struct TemplateData {
    std::string name;
    std::function<void(Object&)> build;
};

/// Null for none.
using Template = const TemplateData*;

/// Whether a search for components looks into hidden children.
enum class Search { Shown, All };

/// A node of the scene. It owns its components and its children.
class Object final : public Entity {
public:
    ~Object();

    std::string name;
    Transform transform{*this};
    /// Multiplies all that is drawn by this object and its children.
    Color color;
    /// Under the canvas: its rectangle takes touches, shielding whatever lies beneath.
    bool touchTarget = false;
    /// Under the canvas: its children are seen and touched only inside its rectangle.
    bool clipsChildren = false;
    /// A local box that holds all it and its children draw. When set, they are skipped while it is out of view.
    std::optional<Rect> drawBounds;

    Object* parent() const { return parent_; }
    /// Back to front. Take a copy before a loop that adds or moves children.
    const std::vector<Object*>& children() const { return children_; }
    /// The first direct child of that name, or null.
    Object* child(std::string_view childName) const;
    /// The first object of that name at any depth below, or null.
    Object* descendant(std::string_view descendantName) const;

    /// A new, empty last child.
    Object& addChild(std::string_view childName = {});
    /// A new last child, built whole before any of its components hears onCreate.
    Object& addChild(std::string_view childName, const std::function<void(Object&)>& build);
    /// A copy of the template as the last child, where the template puts it.
    Object& instantiate(Template recipe);
    /// A copy of the template as the last child, at a world position.
    Object& instantiate(Template recipe, Vec2 position);

    /// Keeps the local values, not the place in the world.
    void setParent(Object& newParent);
    int siblingIndex() const;
    /// An index outside the list means its nearer end.
    void setSiblingIndex(int index);
    void setAsLastSibling();

    void setActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    /// Takes effect at the end of the frame, children included.
    void destroy();
    /// After that much scaled time.
    void destroy(float delay);
    /// Whether it goes at the end of this frame.
    bool doomed() const { return doomed_ || (parent_ && parent_->doomed()); }
    /// A top-level object marked so is left standing when the scene is loaded again.
    void keepAcrossScenes() { kept_ = true; }

    /// On an object that is shown and not being built, the component hears onCreate and onEnable at once.
    template <class T, class... Arguments>
    T& add(Arguments&&... arguments) {
        auto owned = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& component = *owned;
        constexpr bool kIdle = requires {
            requires std::same_as<decltype(&T::onFrame), void (Component::*)(float)>;
        };
        attach(std::move(owned), !kIdle);
        return component;
    }

    /// The first component that is a T, or null.
    template <class T>
    T* get() const {
        for (const auto& component : components_)
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        return nullptr;
    }
    /// The first T on this object or below it, or null.
    template <class T>
    T* find(Search search = Search::Shown) const {
        if (T* own = get<T>()) return own;
        for (const Object* next : children_)
            if (search == Search::All || next->activeSelf_)
                if (T* match = next->find<T>(search)) return match;
        return nullptr;
    }
    /// The nearest T on this object or above it, or null.
    template <class T>
    T* findInParents() const {
        if (T* own = get<T>()) return own;
        return parent_ ? parent_->findInParents<T>() : nullptr;
    }
    /// Visits every T on this object and below it, in hierarchy order.
    template <class T, class Visit>
    void forEach(const Visit& visit, Search search = Search::Shown) const {
        // By index: the visitor may add components and children.
        for (std::size_t i = 0; i < components_.size(); ++i)
            if (auto* match = dynamic_cast<T*>(components_[i].get())) visit(*match);
        for (std::size_t i = 0; i < children_.size(); ++i)
            if (search == Search::All || children_[i]->activeSelf_) children_[i]->forEach<T>(visit, search);
    }
    template <class T>
    std::vector<T*> findAll(Search search = Search::Shown) const {
        std::vector<T*> found;
        forEach<T>([&found](T& component) { found.push_back(&component); }, search);
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<Graphic*>& graphics() const { return graphics_; }
    SortingGroup* sortingGroup() const { return sortingGroup_; }

private:
    friend class Graphic;
    friend class Scene;
    friend class SortingGroup;

    Object() = default;
    void attach(std::unique_ptr<Component> component, bool ticks);

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Graphic*> graphics_;
    SortingGroup* sortingGroup_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false;
    bool doomed_ = false;
    bool kept_ = false;
};

}  // namespace qx
