#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/object.hpp"

namespace qx {

using Events = std::vector<std::string>;

/// Writes down the hooks that it hears, as "name.hook", and does what a test tells it to in them.
class Probe : public Component {
public:
    explicit Probe(Events& events) : events_(events) {}

    std::function<void(std::string_view hook)> react;

    void onCreate() override { hear("create"); }
    void onEnable() override { hear("enable"); }
    void onSceneLoaded(std::string_view /*scene*/) override { hear("loaded"); }
    void onFirstFrame() override { hear("first"); }
    void onFrame(float /*deltaTime*/) override { hear("frame"); }
    void onDisable() override { hear("disable"); }

private:
    void hear(std::string_view hook) {
        events_.push_back(object().name + "." + std::string(hook));
        if (react) react(hook);
    }

    Events& events_;
};

}  // namespace qx
