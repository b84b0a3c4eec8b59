/*
 * Tests the clipboard wrapper against the system clipboard, with a TSavedClipboard alive through
 * each test. One test sends several texts round and reads them back. The other holds the clipboard
 * open from a second thread, showing that writing and reading raise EClipboardException until that
 * thread closes it.
 */
#include "platform/ui/Clipboard.h"
#include "tests/support/SavedClipboard.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

namespace marivo {
namespace {

class ClipboardTest : public ::testing::Test {
protected:
  test::TSavedClipboard Saved;
};

TEST_F(ClipboardTest, TextGoesRoundAndReplacesWhatWasThere) {
  for (const std::string& text :
       {std::string("P1 7.5"), std::string(), std::string(5000, 'x'), std::string("a\r\nb")}) {
    Clipboard().SetAsText(text);
    EXPECT_EQ(Clipboard().HasText(), true);
    EXPECT_EQ(Clipboard().AsText(), text);
  }
}

TEST_F(ClipboardTest, AClipboardHeldOpenElsewhereRaisesUntilReleased) {
  // stage values: 0 means the thread is starting, 1 that it holds the clipboard, -1 that the open
  // failed, and 2 that the test asks it to let go.
  std::atomic<int> stage{0};
  std::thread holder([&] {
    // OpenClipboard is given an owner window; a message-only window gives one that never shows.
    HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    stage = OpenClipboard(window) ? 1 : -1;
    while (stage == 1)
      Sleep(5);
    CloseClipboard();
    DestroyWindow(window);
  });
  while (stage == 0)
    Sleep(5);
  ASSERT_EQ(stage, 1);
  EXPECT_THROW(Clipboard().SetAsText("held"), EClipboardException);
  EXPECT_THROW(Clipboard().AsText(), EClipboardException);
  stage = 2;
  holder.join();
  Clipboard().SetAsText("free");
  EXPECT_EQ(Clipboard().AsText(), "free");
}

} // namespace
} // namespace marivo
