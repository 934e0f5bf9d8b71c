// The guard every slot runs through: errors go to the error box.
#pragma once

#include <functional>

namespace platform {

// Runs a command; an error it throws goes to the standard error box and the
// program goes on. No exception leaves a slot that runs through here.
void guarded(const std::function<void()> &command) noexcept;

// A slot that runs one of object's handlers through guarded.
template <class T> auto guardedSlot(T *object, void (T::*handler)())
{
    return [object, handler] { guarded([object, handler] { (object->*handler)(); }); };
}

} // namespace platform
