#pragma once

#include <exception>

namespace padanka {

// Runs steps that must all run even when one fails, and keeps the first
// failure to pass on once they are done.
class FirstFailure {
public:
    template <typename Step> void Attempt(Step step) {
        try {
            step();
        } catch (...) {
            if (!failure_) {
                failure_ = std::current_exception();
            }
        }
    }
    bool Failed() const { return bool(failure_); }
    void Rethrow() const {
        if (failure_) {
            std::rethrow_exception(failure_);
        }
    }

private:
    std::exception_ptr failure_;
};

} // namespace padanka
