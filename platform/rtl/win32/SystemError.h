#pragma once

#include <cstdint>
#include <string>

namespace marivo {

// The system's text for an error code, without the trailing line break.
std::string SysErrorMessage(std::uint32_t code);

} // namespace marivo
