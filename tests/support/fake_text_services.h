#pragma once
// Plain stand-ins for the locale and the clock, so engine tests need no Qt.

#include <charconv>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "engine/clock.h"
#include "engine/locale.h"

namespace kestrin::testing {

// Numbers as C writes them ("1.5", "-3"); ASCII case mapping only.
class AsciiLocale : public Locale {
  public:
    // Any text std::from_chars reads whole, however large or small, is a
    // number, and comes back as it is.
    std::optional<std::string> ReadNumber(std::string_view text) const override {
        double value = 0;
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        if ((ec != std::errc() && ec != std::errc::result_out_of_range) ||
            end != text.data() + text.size()) {
            return std::nullopt;
        }
        return std::string(text);
    }
    std::string ToUpper(std::string_view text) const override {
        std::string result(text);
        for (char& c : result) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 0x20) : c;
        return result;
    }
    std::string ToLower(std::string_view text) const override {
        std::string result(text);
        for (char& c : result) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 0x20) : c;
        return result;
    }
};

// A clock that always tells the same texts.
class FixedClock : public Clock {
  public:
    FixedClock(std::string date, std::string time)
        : date_(std::move(date)), time_(std::move(time)) {}
    std::string DateText() override { return date_; }
    std::string TimeText() override { return time_; }

  private:
    std::string date_, time_;
};

// A clock whose texts change with every reading: "D1", "T1", "D2", "T2", ...
class CountingClock : public Clock {
  public:
    std::string DateText() override { return "D" + std::to_string(++dateReads); }
    std::string TimeText() override { return "T" + std::to_string(++timeReads); }
    int dateReads = 0;
    int timeReads = 0;
};

}  // namespace kestrin::testing
