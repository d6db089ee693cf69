#pragma once

#include <string_view>

#include "platform/scene/object.hpp"

namespace qx {

/// A before-and-after picture, written as two little maps of the field with a letter for each cell and '/' between
/// rows; lesson.cpp has the key.
struct Lesson {
    std::string_view before;
    std::string_view after;
};

/// Adds one child to `parent` for each step of the lesson, centred as a whole. Returns the size of the picture.
Vec2 drawLesson(Object& parent, const Lesson& lesson);

}  // namespace qx
