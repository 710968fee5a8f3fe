#pragma once
// The type-ahead buffer shared by the event pump (main thread) and the program.
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>

#include "platform/input.h"

namespace tolimbo {

class KeyBuffer {
public:
    explicit KeyBuffer(std::size_t capacity) : capacity_(capacity) {}
    // False when the buffer is full and the key is dropped, as the PC did.
    bool push(KeyEntry key);
    std::optional<KeyEntry> pop();
    void clear();

private:
    std::size_t capacity_;
    std::mutex mutex_;
    std::deque<KeyEntry> keys_;
};

}  // namespace tolimbo
