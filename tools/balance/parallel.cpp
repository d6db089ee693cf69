/*
 * Forks workers that write their results into memory shared with the parent, which waits for them
 * all, copies the results out and throws if a fork or a worker failed. An atomic counter at the
 * head of that memory hands out the parts.
 */
#include "balance/parallel.hpp"

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qx {

void fillInProcesses(std::span<std::byte> results, std::size_t parts, int processes,
                     const std::function<void(std::size_t, std::byte*)>& work) {
    if (parts == 0) return;
    // The number of the next part to take, then the results.
    using Counter = std::atomic<std::size_t>;
    const std::size_t size = sizeof(Counter) + results.size();
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::runtime_error("no memory for the results");
    Counter& next = *new (memory) Counter(0);
    std::byte* shared = static_cast<std::byte*>(memory) + sizeof(Counter);

    bool failed = false;
    for (int process = 0; process < processes; ++process) {
        const pid_t child = fork();
        failed |= child < 0;
        if (child != 0) continue;
        try {
            // Each part goes to one worker: with 3 parts the counter gives 0, 1 and 2, and 3 or
            // more ends the loop.
            for (std::size_t part = next++; part < parts; part = next++)
                work(part, shared + part * (results.size() / parts));
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }
    // Waits until no child is left, so the caller must have no other children running.
    for (int status = 0; wait(&status) > 0;) failed |= status != 0;

    std::memcpy(results.data(), shared, results.size());
    munmap(memory, size);
    if (failed) throw std::runtime_error("a worker process failed");
}

}  // namespace qx
