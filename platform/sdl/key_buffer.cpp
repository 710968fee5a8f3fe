/*
 * A bounded first-in first-out queue of key entries behind one mutex, so the event pump's pushes
 * can interleave with the program's pops and clears.
 */
#include "platform/sdl/key_buffer.h"

namespace tolimbo {

bool KeyBuffer::push(KeyEntry key) {
    std::lock_guard lock(mutex_);
    // When full, the new key is dropped and the older ones are kept.
    if (keys_.size() >= capacity_) return false;
    keys_.push_back(key);
    return true;
}

std::optional<KeyEntry> KeyBuffer::pop() {
    std::lock_guard lock(mutex_);
    if (keys_.empty()) return std::nullopt;
    KeyEntry key = keys_.front();
    keys_.pop_front();
    return key;
}

void KeyBuffer::clear() {
    std::lock_guard lock(mutex_);
    keys_.clear();
}

}  // namespace tolimbo
