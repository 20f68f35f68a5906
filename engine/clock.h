#pragma once
// The current date and time as the user's locale writes them.

#include <string>

namespace kestrin {

class Clock {
  public:
    virtual ~Clock() = default;
    // Today in the user's short date form.
    virtual std::string DateText() = 0;
    // The time of day with seconds, without a time zone.
    virtual std::string TimeText() = 0;
};

}  // namespace kestrin
