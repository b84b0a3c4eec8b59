#pragma once

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/win32/SystemError.h"

#include <cstdint>

namespace marivo {

// A failing system call; Message() is the system's text for Code().
class EOSError : public Exception {
public:
  explicit EOSError(std::uint32_t code) : Exception(SysErrorMessage(code)), Code_(code) {}
  std::uint32_t Code() const { return Code_; }

private:
  std::uint32_t Code_;
};

} // namespace marivo
