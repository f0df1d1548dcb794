#pragma once

#include <unistd.h>

namespace padanka {

// A handle of the system's (a file descriptor), closed when it goes; a
// negative one is none.
class OwnedHandle {
public:
    explicit OwnedHandle(int handle) : handle_(handle) {}
    ~OwnedHandle() {
        if (handle_ >= 0) {
            ::close(handle_);
        }
    }
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;

    int Get() const { return handle_; }
    bool Valid() const { return handle_ >= 0; }

private:
    int handle_;
};

} // namespace padanka
