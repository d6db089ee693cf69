/*
 * Tints an effect's particle systems by looking up the block colour's hue in a small table, then
 * starts them.
 */
#include "play/effects/change_color.hpp"

#include <utility>

#include "leveldata/ids.hpp"
#include "platform/animation/particle_system.hpp"

namespace qx {
namespace {

constexpr std::pair<std::string_view, Color> kHues[]{
    {color_id::kBlue, {0, 0.65f, 1, 1}}, {color_id::kRed, {1, 0.24f, 0.12f, 1}}, {color_id::kGreen, {0.3f, 1, 0.1f, 1}},
    {color_id::kYellow, {1, 1, 0, 1}},   {color_id::kPurple, {1, 0, 1, 1}},
};

}  // namespace

void ChangeColor::DoChangeColor(std::string_view stringColor) {
    for (const Handle<Object>& part : whatPSToChangeColors) {
        ParticleSystem& particles = *part->get<ParticleSystem>();
        // Set before play(), so that the particles of this run start in the new colour.
        particles.startColor = ReturnColorFromString(stringColor);
        particles.play();
    }
}

Color ChangeColor::ReturnColorFromString(std::string_view name) {
    for (const auto& [id, hue] : kHues)
        if (id == name) return hue;
    // Grey and star, for example, have no entry above and end up here.
    return kWhite;
}

}  // namespace qx
