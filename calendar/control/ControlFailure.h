// What a failure caught at the toolkit boundary says, for the warning log. Handlers of the
// control's events may throw anything; none of it may reach Qt's event loop.
#pragma once

#include <exception>

namespace chncal {

// The message of a std::exception, or a placeholder for anything else thrown.
inline const char* FailureText(const std::exception_ptr& failure) noexcept {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace chncal
