#pragma once

namespace qx {

class Level;

/// Plays a level's opening: the title with its parade of mobs and the bonus banner, then the lines, the start blocks
/// and the jump tiles. The first mob and the first queue blocks are put off until it is over.
void playIntro(Level& level);

}  // namespace qx
