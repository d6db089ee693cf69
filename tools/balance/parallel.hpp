#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <span>
#include <type_traits>
#include <vector>

namespace qx {

/// Has `work` fill each of the equal parts of `results`, in that many processes: only one game can live in a process.
/// Throws if one of them fails.
void fillInProcesses(std::span<std::byte> results, std::size_t parts, int processes,
                     const std::function<void(std::size_t part, std::byte* result)>& work);

/// `work(0)` to `work(count - 1)`.
template <class Work, class Result = std::invoke_result_t<Work, std::size_t>>
std::vector<Result> mapInProcesses(std::size_t count, int processes, const Work& work) {
    static_assert(std::is_trivially_copyable_v<Result>);
    std::vector<Result> results(count);
    fillInProcesses(std::as_writable_bytes(std::span(results)), count, processes, [&](std::size_t part, std::byte* to) {
        const Result result = work(part);
        std::memcpy(to, &result, sizeof result);
    });
    return results;
}

}  // namespace qx
