#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/object.hpp"

namespace qx {

/// One numbered tutorial panel.
struct Tutorilas {
    Handle<Object> go;
    std::vector<Handle<Object>> animateArr;  ///< Punched one after another when the panel opens.
};

/// Marks the label that holds a panel's words.
class TutorialSubtitles : public Component {};

/// Where a closed panel stays on as a chip: its origin ends up so many of its own widths from the side of the screen,
/// and so many of its heights from the top.
struct ChipCorner {
    bool left;
    Vec2 sizesAway;
};

/// Nothing for a panel that just disappears.
std::optional<ChipCorner> chipCornerOf(int panel);

/// Shows the tutorial panels, one at a time.
class TutorialPanels {
public:
    static constexpr int kNone = -1;
    /// The hand over a queue slot: the one panel that does not hold the level.
    static constexpr int kPointer = 0;

    // Children of a panel. Only chip panels need the two backgrounds.
    static constexpr std::string_view kText = "tutorialText";
    static constexpr std::string_view kOpenBackground = "tutBg";
    static constexpr std::string_view kChipBackground = "tutBg_green";

    std::vector<Tutorilas> tutorials;
    Vec2 canvasWidthHeight{0};

    /// `coords` is a screen position, or zero to leave the panel where it is.
    void ShowTutorial(int no, Vec2 coords);
    void SetTutorial(int no, Vec2 coords);
    /// Says whether another panel follows this one, a moment later.
    bool HideTutorial();
    /// Hides all panels and chips, but for the pointer if panel `no` goes with it.
    void DeactivateTutorials(int no);

private:
    Object& panel(int no) const { return *tutorials.at(static_cast<std::size_t>(no)).go; }
    void shrinkToChip(Object& open, const ChipCorner& corner) const;

    int currentShowingTutorial_ = kNone;
};

}  // namespace qx
