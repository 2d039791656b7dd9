#pragma once

#include <cstdint>
#include <string>

/// Takes tokens one after another from one shared text. Each `Next...` gives false, with the value cleared, when the
/// text is used up; it throws `std::invalid_argument` for an empty token or one that is not of its type.
namespace tide::StringOperate {

void SetOperateString(std::string text);

bool NextInt(char separator, int& value);
bool NextLong(char separator, std::int64_t& value);
bool NextFloat(char separator, float& value);
bool NextDouble(char separator, double& value);
bool NextString(char separator, std::string& value);

}  // namespace tide::StringOperate
