/*
 * Decides by the turn whether a jump tile rises or sinks, and carries that out. Turn asks
 * jumpMoveOn and calls DoOpen or DoClose. Opening reports to the level's tiles at once, while
 * closing reports after kSinkTime, when ProceedClose also restores the resting sorting.
 * SaveSorting must have run by then.
 */
#include "play/field/bg_tile.hpp"

#include <algorithm>

#include "platform/animation/animator.hpp"
#include "platform/time/tween.hpp"
#include "platform/view/graphic.hpp"
#include "play/field/tiles.hpp"
#include "play/level.hpp"

namespace qx {
namespace {

constexpr float kSinkTime = 0.3f;

bool lists(const std::vector<int>& turns, int turn) {
    return std::find(turns.begin(), turns.end(), turn) != turns.end();
}

}  // namespace

// The lists outrank the period, and opening outranks closing if a turn is in both. With a start of
// 2 and a period of 3, the tile toggles on turns 5, 8 and 11; turn 2 itself does nothing.
JumpMove jumpMoveOn(const jumpBlocksOptions& options, int turn, bool opened) {
    if (lists(options.openOnTurn, turn)) return JumpMove::Open;
    if (lists(options.closeOnTurn, turn)) return JumpMove::Close;
    const int elapsed = turn - options.startPeriodicFromTurn;
    if (options.periodicOpen <= 0 || elapsed <= 0 || elapsed % options.periodicOpen != 0) return JumpMove::None;
    return opened ? JumpMove::Close : JumpMove::Open;
}

void BgTile::SaveSorting(float _ymove) {
    savedSortOrder_ = object().sortingGroup()->sorting.order;
    savedPosition_ = transform().position();
    ymove_ = _ymove / 3;
}

void BgTile::DoOpen() {
    opened = true;
    object().get<Animator>()->play(jump_state::kUp);
    object().sortingGroup()->sorting.layer = SortingLayer::Blocks;
    level().tiles().OpenTile(*jumpOptions, true);
}

void BgTile::DoClose() {
    if (opened) object().get<Animator>()->play(jump_state::kDown);
    tween::delayedCall(*this, kSinkTime, [this] { ProceedClose(); });
}

void BgTile::ProceedClose() {
    opened = false;
    // It may have been told to rise again while it sank.
    if (Animator& animator = *object().get<Animator>(); animator.state() == jump_state::kUp)
        animator.play(jump_state::kDown);
    // DepthOrder::SortBlocks renumbers jump tiles, so the resting order has to come from the saved
    // value.
    object().sortingGroup()->sorting = {SortingLayer::BgTiles, savedSortOrder_};
    level().tiles().OpenTile(*jumpOptions, false);
}

void BgTile::Turn(int turn) {
    switch (jumpMoveOn(*jumpOptions, turn, opened)) {
        case JumpMove::Open: DoOpen(); break;
        case JumpMove::Close: DoClose(); break;
        case JumpMove::None: break;
    }
}

Level& BgTile::level() const {
    return *object().findInParents<Level>();
}

}  // namespace qx
