#pragma once

#include <optional>
#include <vector>

#include "meta/slot_machine/spin_rules.hpp"
#include "platform/graphics/sprite.hpp"
#include "platform/scene/object.hpp"

namespace qx {

class Image;
class SlotMachine;

/// One reel of the slot machine. Its speeds are units a frame.
class Spin : public Component {
public:
    /// From one symbol to the next; symbol i is in view when the strip's y is -i steps.
    static constexpr int kSymbolStep = ReelMotion::kSymbolStep;

    Handle<Object> whatToSpin;
    /// The last cell is seen only on the way to the wrap, where the first takes its place.
    std::vector<Handle<Image>> images;
    std::vector<int> winConditions;  ///< A forced win stops on the first.
    std::vector<int> luckConditions;
    Sprite loseImage = nullptr;
    Sprite winImage = nullptr;
    Sprite luckImage = nullptr;
    Sprite loseImageBlured = nullptr;
    Sprite winImageBlured = nullptr;
    Sprite luckImageBlured = nullptr;

    int machineId = 0;
    int spinPosition = 0;
    bool spinning = false;
    std::optional<Symbol> result;  ///< Nothing while it spins.

    /// A position that the strip does not have counts as the first.
    void SetSpinPosition(int pos);
    void DoSpin(SlotMachine& _sm);
    /// A spin that ends on a win, or else on the first symbol.
    void DoSpinCheat(SlotMachine& _sm, Symbol _shouldBeResult);
    /// Where the spin under way will stop, known from its start; the reel stops there whatever the frames were.
    int landing() const { return landing_; }
    Symbol symbolAt(int position) const;

    void onFrame(float deltaTime) override;

private:
    void start(SlotMachine& machine, float timer, float speed, std::optional<int> forcedStop);
    void stop();
    void ChangeImagesToBlured(bool how);
    void StopPartAnim();
    int imagesLength() const { return static_cast<int>(images.size()); }
    void moveTo(int y);

    Handle<SlotMachine> sm_;
    ReelMotion motion_;
    int landing_ = 0;
    bool partAnim_ = false;
};

}  // namespace qx
