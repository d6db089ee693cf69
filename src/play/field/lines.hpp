#pragma once

#include <vector>

#include "platform/scene/object.hpp"

namespace qx {

class BgTile;
class Level;

/// How a change of a line is shown: as a sweep up its tiles.
enum class LineSweep {
    Slow,
    Fast,
    /// Fast and in flames: a mob has got through. It ends a level whose stars are lost.
    Red,
};

/// Opens and closes the field's columns. Nothing else changes Field::lines.
class Lines {
public:
    explicit Lines(Level& level) : level_(level) {}

    /// Makes each column's stop marker, unseen until its line opens.
    void create();

    /// Sets a line's state and shows it. A line that the field lacks is ignored.
    void activateLine(int lineNo, int lineStop, bool openLine, LineSweep sweep = LineSweep::Slow);
    /// As one of the level's routines.
    void activateLineWithDelay(int lineNo, int lineStop, bool openLine, float delayTime,
                               LineSweep sweep = LineSweep::Slow);
    /// Shows an open line again, fast, after `delayTime` seconds (a routine), with its stop row as it stands then: a
    /// spawn may move the stop row in between. A line closed by then is left as it is.
    void refreshLater(int lineNo, float delayTime);
    /// A mob stands on the last row of this line: the stars are lost, the line burns and the level ends.
    void breach(int lineNo);

    /// Sets fire to a tile.
    void addRedEffect(const BgTile& tile) const;
    /// Flashes arrows down every column that has a mob and no block.
    void checkLines() const;

private:
    void showStopMarker(int lineNo) const;
    void sweepBorder(int column, int lineNo, LineSweep sweep) const;
    void sweepColumn(int lineNo, LineSweep sweep) const;
    void shakeAndLose() const;

    Level& level_;
    std::vector<Handle<Object>> stopLinesArr_;
};

}  // namespace qx
