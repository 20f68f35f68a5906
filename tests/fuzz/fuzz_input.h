#pragma once
// Fuzz inputs are NUL-separated fields: field k of the data, or "" past the end.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kestrin::fuzzing {

inline std::vector<std::string> Fields(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> fields(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            fields.emplace_back();
        } else {
            fields.back() += static_cast<char>(data[i]);
        }
    }
    return fields;
}

inline std::string Field(const std::vector<std::string>& fields, std::size_t k) {
    return k < fields.size() ? fields[k] : std::string();
}

}  // namespace kestrin::fuzzing
