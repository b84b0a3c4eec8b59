/*
 * Tests TMemo on the shared standard-controls form. Lines and the window text must stay equal
 * whichever side changes: lines added in code, typed keys, cut and paste, read-only mode, and
 * rebuilding the window for scroll bars or word wrap. Large texts are covered too: a hundred
 * thousand characters, hundreds of added lines, and one unbroken 16,000-character line. Each
 * OnChange counts in Form->Fired under the memo's name, or in a local counter for a memo built
 * without a window.
 */
#include "platform/ui/Edits.h"
#include "tests/platform/ui/StdCtrlsForm.h"
#include "tests/support/SavedClipboard.h"

#include <gtest/gtest.h>

namespace marivo {
namespace {

class StdCtrlsMemo : public test::StdCtrlsFixture {};

TEST_F(StdCtrlsMemo, LinesAndTheWindowStayInStepBothWays) {
  ShowForm();
  auto& notes = Find<TMemo>("NotesMemo");
  // Each line is stored in the window with a CRLF after it, the last line included.
  EXPECT_EQ(WindowText(notes.Handle()), "first\r\nsecond\r\n");
  EXPECT_TRUE(GetWindowLongA(notes.Handle(), GWL_STYLE) & WS_VSCROLL);

  notes.Lines().Add("third");
  EXPECT_EQ(WindowText(notes.Handle()), "first\r\nsecond\r\nthird\r\n");
  EXPECT_EQ(Form->Fired["NotesMemo"], 1);

  PlaceCaret(notes.Handle(), 5);
  // The caret sits right after "first". "!" joins that line and Enter splits after it, giving
  // "first!", "", "second", "third"; each keystroke fires one change, so the count goes from 1 to
  // 3.
  Type(notes.Handle(), "!\r");
  EXPECT_EQ(notes.Lines().Count(), 4);
  EXPECT_EQ(notes.Lines().Strings(0), "first!");
  EXPECT_EQ(notes.Lines().Strings(1), "");
  EXPECT_EQ(notes.Lines().Strings(3), "third");
  EXPECT_EQ(Form->Fired["NotesMemo"], 3);

  notes.SetReadOnly(true);
  Type(notes.Handle(), "x");
  EXPECT_EQ(notes.Lines().Strings(0), "first!");
  EXPECT_TRUE(GetWindowLongA(notes.Handle(), GWL_STYLE) & ES_READONLY);
}

TEST_F(StdCtrlsMemo, MemoWithoutAWindowReportsChangesAndPaintsItsColourOnceShown) {
  TMemo memo(Form);
  int changes = 0;
  memo.OnChange = [&](TObject*) { ++changes; };
  memo.Lines().Add("before");
  EXPECT_EQ(changes, 1);
  // The change is reported even though no window exists yet.
  EXPECT_FALSE(memo.HandleAllocated());

  memo.SetBounds(400, 300, 100, 60);
  memo.SetColor(clLime);
  memo.SetParent(Form);
  ShowForm();
  EXPECT_EQ(WindowText(memo.Handle()), "before\r\n");
  // Showing the memo creates its window with the stored lines and colour, and firing no further
  // change.
  EXPECT_GT(CountPixels(WindowBounds(memo.Handle()), clLime), 100);
  EXPECT_EQ(changes, 1);
}

TEST_F(StdCtrlsMemo, HoldsAHundredThousandCharacters) {
  ShowForm();
  auto& notes = Find<TMemo>("NotesMemo");
  const std::string line(98, 'm');
  // 1000 lines of 98 characters plus CRLF make exactly 100000 characters, added inside one update.
  notes.Lines().BeginUpdate();
  notes.Lines().Clear();
  for (int i = 0; i < 1000; ++i)
    notes.Lines().Add(std::to_string(i % 10) + line.substr(1));
  notes.Lines().EndUpdate();
  const std::string all = notes.Lines().Text();
  ASSERT_EQ(all.size(), 100000u);
  EXPECT_EQ(WindowText(notes.Handle()), all);

  // Typing at the very end reads the whole text back into Lines.
  PlaceCaret(notes.Handle(), static_cast<int>(all.size()));
  Type(notes.Handle(), "z");
  ASSERT_EQ(notes.Lines().Count(), 1001);
  EXPECT_EQ(notes.Lines().Strings(999), "9" + line.substr(1));
  EXPECT_EQ(notes.Lines().Strings(1000), "z");
  notes.Lines().Add("after");
  // A line added after typed text must land after it in the window as well.
  EXPECT_EQ(WindowText(notes.Handle()), notes.Lines().Text()) << "a line after typed text";
}

// A traffic log grows a line per frame; lines added one by one, then a change in the middle,
// must leave the window holding exactly the lines.
TEST_F(StdCtrlsMemo, LinesAddedOneByOneAndChangedInTheMiddleStayInTheWindow) {
  ShowForm();
  auto& notes = Find<TMemo>("NotesMemo");
  notes.Lines().Clear();
  for (int i = 0; i < 300; ++i)
    notes.Lines().Add("client:[SOH]TPFREEZEL [STX][EOT] " + std::to_string(i));
  EXPECT_EQ(WindowText(notes.Handle()), notes.Lines().Text());
  // A change in the middle, a delete at the front and an add at the end must each reach the
  // window.
  notes.Lines().SetStrings(5, "changed");
  notes.Lines().Delete(0);
  notes.Lines().Add("last");
  EXPECT_EQ(WindowText(notes.Handle()), notes.Lines().Text());
  EXPECT_EQ(notes.Lines().Strings(4), "changed");
}

// A chat frame may hold one unbroken run of 16,000 characters: added, or shown anew with the
// other lines, it shows wrapped, and copying, cutting or typing after it gives the line back whole.
TEST_F(StdCtrlsMemo, AnUnbrokenLineOfAWholeFrameIsShownWrappedAndKeptWhole) {
  const test::TSavedClipboard savedClipboard;
  ShowForm();
  auto& notes = Find<TMemo>("NotesMemo");
  const std::string line(16000, 'w');
  for (const bool added : {true, false}) {
    SCOPED_TRACE(added ? "added" : "shown anew");
    if (added)
      notes.Lines().Add(line);
    else
      notes.Lines().SetStrings(0, "one");
    // More than 100 display lines from a single long line show that it wraps. Copying everything
    // equal to Lines shows that the wrapping added no line breaks.
    EXPECT_GT(SendMessageA(notes.Handle(), EM_GETLINECOUNT, 0, 0), 100);
    SendMessageA(notes.Handle(), EM_SETSEL, 0, -1);
    Type(notes.Handle(), "\x03"); // Ctrl+C
    EXPECT_EQ(Clipboard().AsText(), notes.Lines().Text());
  }
  PlaceCaret(notes.Handle(), GetWindowTextLengthA(notes.Handle()));
  // The lines are now "one", "second", the long line and "z". The Enter only ends the line with
  // "z" and adds none after it.
  Type(notes.Handle(), "z\r");
  ASSERT_EQ(notes.Lines().Count(), 4);
  EXPECT_EQ(notes.Lines().Strings(2), line);
  EXPECT_EQ(notes.Lines().Strings(3), "z");

  const std::string all = notes.Lines().Text();
  SendMessageA(notes.Handle(), EM_SETSEL, 0, -1);
  // Cutting everything puts the whole text on the clipboard and leaves no lines.
  Type(notes.Handle(), "\x18"); // Ctrl+X
  EXPECT_EQ(Clipboard().AsText(), all);
  EXPECT_EQ(notes.Lines().Count(), 0);
}

TEST_F(StdCtrlsMemo, ScrollBarsAndWordWrapRemakeTheWindowKeepingTheText) {
  ShowForm();
  auto& notes = Find<TMemo>("NotesMemo");
  notes.Lines().Add("third");
  // These setters rebuild the window. The text and line count come through, and the count of 1 in
  // Fired, from the single Add, shows the rebuild fires no change.
  notes.SetWordWrap(false);
  notes.SetScrollBars(ssBoth);
  const LONG style = GetWindowLongA(notes.Handle(), GWL_STYLE);
  EXPECT_TRUE(style & WS_HSCROLL);
  EXPECT_TRUE(style & WS_VSCROLL);
  EXPECT_EQ(WindowText(notes.Handle()), "first\r\nsecond\r\nthird\r\n");
  EXPECT_EQ(notes.Lines().Count(), 3);

  notes.SetWordWrap(true);
  // With word wrap back on, the horizontal scroll bar is dropped.
  EXPECT_FALSE(GetWindowLongA(notes.Handle(), GWL_STYLE) & WS_HSCROLL);
  EXPECT_EQ(Form->Fired["NotesMemo"], 1);
}

} // namespace
} // namespace marivo
