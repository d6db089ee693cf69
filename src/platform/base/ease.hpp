#pragma once

namespace qx {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutExpo,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    Hold,  ///< Keeps the start value and jumps at the end.
};

/// Maps progress to the curve's value: exactly 0 at or before 0, and exactly 1 at or after 1.
float eased(Ease ease, float t);

}  // namespace qx
