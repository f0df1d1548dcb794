#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <mutex>
#include <thread>
#include <windows.h>

namespace padanka::test {

// Another program holding a file open, sharing it for reading and writing but
// not for deleting, as an editor, a virus scanner or a backup tool does; it
// lets go after a while, or when the test ends.
class HeldFile {
public:
    HeldFile(const std::filesystem::path& file, std::chrono::milliseconds hold)
        : holder_([this, file, hold] {
              const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
              held_.set_value(handle != INVALID_HANDLE_VALUE);
              std::unique_lock lock(mutex_);
              released_.wait_for(lock, hold, [this] { return ending_; });
              ::CloseHandle(handle);
          }) {}
    ~HeldFile() {
        {
            const std::lock_guard lock(mutex_);
            ending_ = true;
        }
        released_.notify_one();
        holder_.join();
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    // Whether the file was open within a bound that holds on a loaded machine.
    bool Held() {
        std::future<bool> held = held_.get_future();
        return held.wait_for(std::chrono::seconds(10)) == std::future_status::ready && held.get();
    }

private:
    std::promise<bool> held_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool ending_ = false;
    std::thread holder_;
};

} // namespace padanka::test
