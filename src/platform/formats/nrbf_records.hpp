#pragma once

#include <cstdint>

/// The codes shared by the writer and the reader.
namespace qx::nrbf {

enum class Record : std::uint8_t {
    Header = 0x00,
    Class = 0x05,
    String = 0x06,
    Reference = 0x09,
    Null = 0x0A,
    End = 0x0B,
    Library = 0x0C,
    ShortNullRun = 0x0D,
    LongNullRun = 0x0E,
    StringArray = 0x11,
};

enum class MemberType : std::uint8_t { String = 1, StringArray = 6 };

inline constexpr std::int32_t kMajorVersion = 1;
inline constexpr std::int32_t kMinorVersion = 0;

}  // namespace qx::nrbf
