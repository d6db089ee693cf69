/*
 * Wraps each drawn effect in a template whose objects remove themselves and can be recoloured.
 * effectTemplate does the work, and levelEffects calls it once for each effect slot that it fills.
 */
#include "scene/level/effect_templates.hpp"

#include <string>

#include "platform/animation/particle_system.hpp"
#include "platform/engine.hpp"
#include "play/effects/change_color.hpp"
#include "play/effects/self_destruct.hpp"
#include "play/ids.hpp"

namespace qx {

Template effectTemplate(Engine& engine, Effect effect, std::string_view id) {
    // The id is part of the name because one effect can serve several: BlockBreak is made for four
    // block kinds, whose names would otherwise be the same.
    const std::string name = "effect " + std::to_string(static_cast<int>(effect)) + " " + std::string(id);
    // The id is copied into a string, since the caller's text may be gone when the function runs.
    return engine.makeTemplate(name, [effect, id = std::string(id)](Object& object) {
        dressEffect(object, effect);

        auto& removal = object.add<SelfDestruct>();
        removal.selfdestruct_in = kEffectLength;
        removal.id = id;

        auto& tinted = object.add<ChangeColor>().whatPSToChangeColors;
        // This has to follow dressEffect, which supplies the particles. Parts with any other name
        // are left out of the list, and an effect with no tinted part leaves it empty.
        object.forEach<ParticleSystem>([&tinted](ParticleSystem& particles) {
            if (particles.object().name == kTintedPart) tinted.emplace_back(particles.object());
        });
    });
}

LevelEffects levelEffects(Engine& engine) {
    const auto make = [&engine](Effect effect) { return effectTemplate(engine, effect); };
    const auto breaking = [&engine](std::string_view kind) {
        return TaggedEffect{kind, effectTemplate(engine, Effect::BlockBreak, kind)};
    };
    // Designated initialisers must keep the order in which LevelEffects declares its members.
    return {
        .eff1 = make(Effect::NewBlock),
        .eff3Hor = make(Effect::MergeRow3),
        .eff3Ver = make(Effect::MergeColumn3),
        .eff4 = make(Effect::MergeSquare),
        .eff4Hor = make(Effect::MergeRow4),
        .efffire = make(Effect::LineFire),
        .starTrail = make(Effect::StarTrail),
        .bgJumpTileOpenEffect = make(Effect::JumpOpen),
        .changeDamageEff = make(Effect::BlockChips),
        .avaliableBlocksDieEffects = {breaking(block_kind::kNormal), breaking(block_kind::kStrong),
                                      breaking(block_kind::kTower), breaking(block_kind::kBall)},
        .bonusEffects = {make(Effect::QueueBonus0), make(Effect::QueueBonus1), make(Effect::QueueBonus2),
                         make(Effect::QueueBonus3)},
    };
}

}  // namespace qx
