#pragma once

#include <string>
#include <string_view>

namespace qx {

inline std::string boosterNameId(std::string_view booster) {
    return "item_" + std::string(booster) + "_name";
}

/// The text begins with a line break, since the shop sets it straight after the name.
inline std::string boosterDescriptionId(std::string_view booster) {
    return "item_" + std::string(booster) + "_desc";
}

}  // namespace qx
