#include "meta/slot_machine/spin_rules.hpp"

#include "leveldata/ids.hpp"

namespace qx {

std::span<const std::string_view> prizeTier(int matches) {
    using namespace bonus_id;
    static constexpr std::array kThree{kT1Towers, kT1Color};
    static constexpr std::array kTwo{kT2Hp03, kT2Hp06, kT2Color, kT2Resp05};
    static constexpr std::array kOne{kT3Resp08, kT3Towers3, kT3Towers2, kT3Towers1, kT3SuperColor, kT3MoreColor};
    if (matches == 3) return kThree;
    if (matches == 2) return kTwo;
    return kOne;
}

}  // namespace qx
