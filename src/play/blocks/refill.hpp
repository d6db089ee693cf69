#pragma once

// Which block a colour slot gets next.

#include <optional>
#include <span>
#include <string_view>

#include "play/blocks/block_template.hpp"

namespace qx {

class Random;

/// What a bonus did to a refill. The values index LevelEffects::bonusEffects.
enum class QueueBonus { RareQuickRefill, FirstColor, Wild, QuickRefill };

struct RefillRequest {
    std::string_view bonus;
    /// Whether a bonus may shorten the wait; those that change the colour always act.
    bool canDoBonuses = false;
    /// A tutorial's choice: one of the pool's colours, counted from 0, or the wild block.
    std::optional<int> forcedColor{};
    bool forcedWild = false;
};

struct Refill {
    /// What the preview shows and what arrives, as indices into the pool. They differ when a bonus swaps the block.
    std::size_t shown = 0;
    std::size_t dealt = 0;
    std::optional<QueueBonus> bonus{};

    bool quick() const { return bonus == QueueBonus::QuickRefill || bonus == QueueBonus::RareQuickRefill; }
};

/// The pool's last wild template, or its first template if it has none.
std::size_t wildIndex(std::span<const BlockTemplate> pool);

/// The pool must hold a template that is not wild.
Refill chooseRefill(std::span<const BlockTemplate> pool, const RefillRequest& request, Random& random);

}  // namespace qx
