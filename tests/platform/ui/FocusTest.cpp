/*
 * Tests keyboard focus on a form of five fields laid out left to right, of which one is not a tab
 * stop and one is disabled. It covers how Tab, WM_NEXTDLGCTL and the arrow keys move the focus,
 * controls that ask for those keys themselves, and where the focus goes when a control hides, is
 * disabled, or leaves the form. It also checks that a replaced window procedure outlives its
 * window, that the screen cursor wins over a control's own, and that the form's active control
 * follows. TField is the focusable control each test uses; FocusedName maps the focused window
 * back to its name.
 */
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Panels.h"
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace marivo {
namespace {

// A focusable control that may ask for the Tab key.
class TField : public TCustomControl {
public:
  // Each field sets its own parent and tab stop and takes a 40 by 20 box at the given left edge.
  TField(TWinControl* parent, const std::string& name, int left) : TCustomControl(parent) {
    SetName(name);
    SetParent(parent);
    SetBounds(left, 10, 40, 20);
    SetTabStop(true);
  }
  // The flags are added after the base handling, so the result it set is kept and only widened.
  void WndProc(TMessage& message) override {
    TCustomControl::WndProc(message);
    if (message.Msg == WM_GETDLGCODE && WantsTab)
      message.Result |= DLGC_WANTTAB;
    if (message.Msg == WM_GETDLGCODE && WantsArrows)
      message.Result |= DLGC_WANTARROWS;
  }
  using TWinControl::RecreateWnd;
  bool WantsTab = false;
  bool WantsArrows = false;
};

class FocusTest : public ::testing::Test {
protected:
  // The tab order follows the order of creation: A, B, Skipped, Off, C. Each test starts with A
  // focused.
  void SetUp() override {
    Form.SetBounds(50, 50, 400, 200);
    A = new TField(&Form, "A", 10);
    B = new TField(&Form, "B", 60);
    Skipped = new TField(&Form, "Skipped", 110);
    Skipped->SetTabStop(false);
    Off = new TField(&Form, "Off", 160);
    Off->SetEnabled(false);
    C = new TField(&Form, "C", 210);
    Form.Show();
    ASSERT_TRUE(test::TakeFocus(A->Handle()));
  }
  // Returns "none" when the focused window belongs to no control.
  std::string FocusedName() {
    TWinControl* control = FindControl(GetFocus());
    return control ? control->Name() : "none";
  }

  TApplication App;
  TForm Form{nullptr};
  TField *A, *B, *Skipped, *Off, *C;
};

TEST_F(FocusTest, TabAndNextDialogControlGoRoundTheTabStops) {
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    SendMessageA(GetFocus(), WM_KEYDOWN, VK_TAB, 0);
    seen.push_back(FocusedName());
  }
  // Tab passes over Skipped (no tab stop) and Off (disabled), and goes from C back round to A.
  EXPECT_EQ(seen, (std::vector<std::string>{"B", "C", "A", "B"}));
  // wParam 1 with lParam 0 moves backward: from B to A, then from A back round to C. wParam 0
  // moves forward, and lParam 1 makes wParam the window to focus.
  SendMessageA(Form.Handle(), WM_NEXTDLGCTL, 1, 0); // the one before
  EXPECT_EQ(FocusedName(), "A");
  SendMessageA(Form.Handle(), WM_NEXTDLGCTL, 1, 0);
  EXPECT_EQ(FocusedName(), "C");
  SendMessageA(Form.Handle(), WM_NEXTDLGCTL, 0, 0);
  EXPECT_EQ(FocusedName(), "A");
  SendMessageA(Form.Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(C->Handle()), 1);
  EXPECT_EQ(FocusedName(), "C");

  C->WantsTab = true;
  SendMessageA(C->Handle(), WM_KEYDOWN, VK_TAB, 0);
  EXPECT_EQ(FocusedName(), "C"); // the control asked for the key
  // Moving B to tab order 0 makes it first, so going forward from C wraps to B.
  B->SetTabOrder(0);             // B, A, Skipped, Off, C
  SendMessageA(Form.Handle(), WM_NEXTDLGCTL, 0, 0);
  EXPECT_EQ(FocusedName(), "B");
}

TEST_F(FocusTest, ArrowKeysGoRoundTheSiblingsThatCanTakeTheFocus) {
  const auto press = [this](WPARAM key) {
    SendMessageA(GetFocus(), WM_KEYDOWN, key, 0);
    return FocusedName();
  };
  std::vector<std::string> seen;
  // Right and Down go forward, Left and Up go back, wrapping at each end: A, B, Skipped, C (Off
  // passed over), A, then back to C and Skipped.
  for (WPARAM key : {VK_RIGHT, VK_DOWN, VK_RIGHT, VK_DOWN, VK_LEFT, VK_UP})
    seen.push_back(press(key));
  // Not a tab stop is no matter; disabled is.
  EXPECT_EQ(seen, (std::vector<std::string>{"B", "Skipped", "C", "A", "C", "Skipped"}));

  Skipped->WantsArrows = true;
  EXPECT_EQ(press(VK_RIGHT), "Skipped") << "the control asked for the key";
  Skipped->WantsArrows = false;

  // Only the siblings: a control inside another stays among its own.
  auto* inner = new TField(B, "Inner", 0);
  auto* alone = new TField(C, "Alone", 0);
  ASSERT_TRUE(test::TakeFocus(inner->Handle()));
  EXPECT_EQ(press(VK_DOWN), "Inner");
  ASSERT_TRUE(test::TakeFocus(alone->Handle()));
  EXPECT_EQ(press(VK_UP), "Alone");
  // A key sent to a control without the focus moves nothing.
  SendMessageA(A->Handle(), WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_EQ(FocusedName(), "Alone");
}

TEST_F(FocusTest, AReplacedWindowProcSeesEveryMessageAndOutlivesTheWindow) {
  std::vector<UINT> seen;
  // The replacement forwards to the original and records each message. It must survive
  // RecreateWnd, which gives a new handle and keeps the focus on B.
  const TWndMethod original = B->WindowProc;
  B->WindowProc = [&](TMessage& message) {
    seen.push_back(message.Msg);
    original(message);
  };
  B->Perform(WM_USER + 7, 0, 0);
  HWND before = B->Handle();
  B->SetFocus();
  B->RecreateWnd();
  EXPECT_NE(B->Handle(), before);
  EXPECT_EQ(FocusedName(), "B");
  SendMessageA(B->Handle(), WM_USER + 8, 0, 0);
  EXPECT_NE(std::find(seen.begin(), seen.end(), WM_USER + 7), seen.end());
  EXPECT_NE(std::find(seen.begin(), seen.end(), WM_USER + 8), seen.end());
  // Restores the original procedure, so nothing keeps using the lambda's captured locals after the
  // test ends.
  B->WindowProc = original;
}

TEST_F(FocusTest, TheScreenCursorWinsOverTheControlsOwn) {
  B->SetCursor(crIBeam);
  auto setCursor = [&] {
    return SendMessageA(B->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(B->Handle()),
                        MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  };
  // Pins the cursor position for the test; passing nullopt at the end releases it.
  SetCursorPosSeam(POINT{0, 0});
  // Returns 1 when the cursor was set here, first the control's I-beam and then the screen's
  // hourglass, which wins. With both at default it returns 0.
  EXPECT_EQ(setCursor(), 1);
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_IBEAM));
  Screen().SetCursor(crHourGlass);
  EXPECT_EQ(setCursor(), 1);
  EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_WAIT));
  Screen().SetCursor(crDefault);
  B->SetCursor(crDefault);
  EXPECT_EQ(setCursor(), 0); // the window class decides
  SetCursorPosSeam(std::nullopt);
}

// The form would later send the exit to a control that is elsewhere, or freed.
TEST_F(FocusTest, AControlTakenOffTheFormIsNoLongerItsActiveControl) {
  ASSERT_EQ(Form.ActiveControl(), A);
  // Taking the focused control off the form clears the active control, before the control is
  // freed.
  A->SetParent(nullptr);
  EXPECT_EQ(Form.ActiveControl(), nullptr);
  delete A;

  auto* holder = new TField(&Form, "Holder", 260);
  auto* inner = new TField(holder, "Inner", 0);
  ASSERT_TRUE(test::TakeFocus(inner->Handle()));
  ASSERT_EQ(Form.ActiveControl(), inner);
  auto* other = new TField(&Form, "Other", 320);
  // Moving the holder into another control on the same form keeps inner active; taking the holder
  // off the form clears it.
  holder->SetParent(other);
  EXPECT_EQ(Form.ActiveControl(), inner) << "still on the form";
  holder->SetParent(nullptr);
  EXPECT_EQ(Form.ActiveControl(), nullptr) << "it went with its parent";
  delete holder;

  std::vector<std::string> exits;
  B->OnExit = [&exits](TObject* sender) {
    exits.push_back(static_cast<TControl*>(sender)->Name());
  };
  ASSERT_TRUE(test::TakeFocus(B->Handle()));
  ASSERT_TRUE(test::TakeFocus(C->Handle()));
  // Focus moving from B to C fires B's exit exactly once.
  EXPECT_EQ(exits, std::vector<std::string>{"B"});
}

// Wherever the activation or the page takes the focus, the official's keys reach a control that
// shows, never the form alone nor a hidden one.
TEST_F(FocusTest, AnActivatedFormGivesTheFocusBackToAControlThatShows) {
  ASSERT_TRUE(test::TakeFocus(B->Handle()));
  ASSERT_TRUE(test::AwayAndBack(Form.Handle()));
  EXPECT_EQ(FocusedName(), "B");
  // B is hidden while the form is away, so reactivation picks the first field in tab order that
  // still shows.
  ASSERT_TRUE(test::AwayAndBack(Form.Handle(), [this] { B->Hide(); }));
  EXPECT_EQ(FocusedName(), "A") << "the first in tab order, as B no longer shows";

  ::SetFocus(Form.Handle());
  // Shift+Tab from the form itself goes to the last tab stop.
  ASSERT_TRUE(test::PressKeys({VK_TAB}, true));
  EXPECT_EQ(FocusedName(), "C") << "Shift+Tab from the form itself";
}

TEST_F(FocusTest, AControlThatStopsShowingHandsTheFocusOn) {
  std::vector<std::string> keyed;
  for (TField* field : {A, B, C})
    field->OnKeyDown = [&keyed](TObject* sender, WORD&, TShiftState) {
      keyed.push_back(static_cast<TControl*>(sender)->Name());
    };
  auto* page = new TField(&Form, "Page", 260);
  auto* inner = new TField(page, "Inner", 0);
  ASSERT_TRUE(test::TakeFocus(inner->Handle()));
  // Hiding the focused control's parent hands the focus on, wrapping to A. Disabling A hands it to
  // B, and hiding B sends the next key to C.
  page->Hide();
  EXPECT_EQ(FocusedName(), "A") << "the page was last in tab order";
  A->SetEnabled(false);
  EXPECT_EQ(FocusedName(), "B");
  B->Hide();
  ASSERT_TRUE(test::PressKeys({'X'}));
  EXPECT_EQ(keyed, std::vector<std::string>{"C"});
  C->Hide();
  // With no tab stop left showing, the form holds the focus itself and has no active control.
  EXPECT_EQ(GetFocus(), Form.Handle()) << "no tab stop left";
  EXPECT_EQ(Form.ActiveControl(), nullptr);
  C->Show();
  EXPECT_EQ(FocusedName(), "C") << "the form does not keep the focus once a control shows";
}

TEST_F(FocusTest, ArrowKeysPassOverAPanel) {
  auto* panel = new TPanel(&Form);
  panel->SetParent(&Form);
  // The panel sits at tab order 1, between A and B, and Right must pass over it to B.
  panel->SetTabOrder(1);
  ASSERT_TRUE(test::PressKeys({VK_RIGHT}));
  EXPECT_EQ(FocusedName(), "B");
}

} // namespace
} // namespace marivo
