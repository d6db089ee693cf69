#pragma once

#include <string>

namespace qx {

class Engine;

/// Writes the screen as a PNG and returns the number of draw calls. Throws if it cannot.
/// The first picture of a process opens an offscreen drawing context, which then stays.
int writePicture(Engine& engine, const std::string& file);

}  // namespace qx
