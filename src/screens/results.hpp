#pragma once

#include <string_view>

namespace qx {

class Ui;

/// Whether the state is one of the three wins or the loss.
bool isResult(std::string_view state);

/// Shows a result over the level, grants and saves its experience and gold, and starts its sounds. Refuses, with false,
/// outside a level and while that result is already up.
bool openResult(Ui& ui, std::string_view state);

/// When each star of a normal win chimes, in seconds after its window opens.
inline constexpr float kStarChimes[]{1.7f, 2.5f, 3.3f};

}  // namespace qx
