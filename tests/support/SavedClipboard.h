#pragma once

#include "platform/ui/Clipboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace marivo::test {

// Puts back, when it goes, the text the display's clipboard held when it came, so that what a
// test copies is not left there.
class TSavedClipboard {
public:
  TSavedClipboard() {
    if (Clipboard().HasText())
      Saved_ = Clipboard().AsText();
  }
  ~TSavedClipboard() {
    try {
      Clipboard().SetAsText(Saved_.value_or(""));
    } catch (const EClipboardException& error) {
      ADD_FAILURE() << error.Message();
    }
  }
  TSavedClipboard(const TSavedClipboard&) = delete;
  TSavedClipboard& operator=(const TSavedClipboard&) = delete;

private:
  std::optional<std::string> Saved_;
};

} // namespace marivo::test
