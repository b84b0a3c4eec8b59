/*
 * Checks a speed button on a live form and off screen. It covers the keypad key's hover, press and
 * release cycle, freeing from handlers, running out of timers, group latching, auto-repeat and
 * disabling. It also covers accelerators, a drop-down arrow part, hover repaints, glyph cells,
 * caption colours and transparency over a back panel. It ends with form-data round trips and
 * snapshots. TProbe counts paints and can force states, and SpeedButtonTest adds keys styled like
 * keypad keys. The tests drive keys with the shared fixture's Mouse and Ticks and observe them
 * through its recorder and click list, reading TimerId(0) as the hover check and TimerId(1) as the
 * repeat.
 */
#include "widgets/controls/MVWSpeedButton.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/FormLoader.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdClasses.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/OffScreen.h"
#include "tests/support/Snapshot.h"
#include "tests/widgets/controls/Guarded.h"
#include "tests/widgets/controls/WidgetForm.h"
#include "widgets/controls/MVWBackPanel.h"
#include "widgets/controls/MVWControls.h"
#include "widgets/foundation/MVWApplication.h"
#include "widgets/foundation/MVWFoundation.h"
#include "widgets/foundation/MVWGraph.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace marivo {
namespace {

class TKeypadForm : public TForm {
public:
  using TForm::TForm;
  // Collects each sender's Tag, so a key loaded from form data reports the number it was given
  // there.
  void KeyClick(TObject* sender) { Clicked.push_back(dynamic_cast<TComponent*>(sender)->Tag()); }
  std::vector<std::int64_t> Clicked;
};

// A speed button whose paints are counted, whose messages are recorded and whose state a
// snapshot may set.
class TProbe : public test::TOffScreen<test::TRecording<TMVWSpeedButton>> {
public:
  using TMVWSpeedButton::SetState;
  using TOffScreen::TOffScreen;
  // Counts every paint before delegating, so hover tests can tell whether a move led to a repaint.
  void Paint() override {
    ++Paints;
    TMVWSpeedButton::Paint();
  }
  // The button as it paints itself, on a fuchsia bitmap of its size.
  std::unique_ptr<TBitmap> Picture() {
    // Fuchsia marks any pixel the button leaves unpainted.
    auto picture = std::make_unique<TBitmap>();
    PaintInto(*picture, clFuchsia);
    return picture;
  }
  int Paints = 0;
};

void RegisterTestClasses() {
  // The function-local static runs registration once however many tests call this.
  static const bool registered = [] {
    RegisterStandardClasses();
    RegisterControlClasses();
    // Binds the handler name KeyClick used in the keypad form data to the member.
    RegisterComponentClass<TKeypadForm, TForm>("TKeypadForm")
        .Handler("KeyClick", &TKeypadForm::KeyClick);
    return true;
  }();
  (void)registered;
}

// The back panels' picture: 10-pixel tiles, green and yellow, repeated from the corner.
TColor TileAt(int x, int y) {
  // Green where x and y fall in tiles of the same parity: (5, 5) is green, (15, 5) yellow and (25,
  // 25) green again, the pattern repeating every 20 pixels.
  return (x % 20 < 10) == (y % 20 < 10) ? clGreen : clYellow;
}

void FillTiles(TBitmap& bitmap) {
  // One 20 x 20 bitmap holds two tiles of each colour, enough to repeat.
  bitmap.SetSize(20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      bitmap.SetPixels(x, y, TileAt(x, y));
}

// A two-cell glyph: a red square up, a blue one disabled, on white.
std::unique_ptr<TBitmap> TwoCellGlyph() {
  // 32 x 16 makes two 16-pixel cells; the red square at 4..12 and the blue at 20..28 are each
  // centred in their cell.
  auto glyph = std::make_unique<TBitmap>();
  FillBitmap(*glyph, {0, 0, 32, 16}, clWhite);
  glyph->Canvas().Brush().SetColor(clRed);
  glyph->Canvas().FillRect({4, 4, 12, 12});
  glyph->Canvas().Brush().SetColor(clBlue);
  glyph->Canvas().FillRect({20, 4, 28, 12});
  return glyph;
}

TMVWBitmapList* TileList(TComponent& owner) {
  // The list gets the given owner; the back panel test hands it the form.
  auto* list = new TMVWBitmapList(&owner);
  FillTiles(list->Item(list->AddItem())->Bitmap());
  return list;
}

class SpeedButtonTest : public test::TWidgetForm {
protected:
  void SetUp() override {
    // Registration must precede the fixture's SetUp, which builds the form.
    RegisterTestClasses();
    TWidgetForm::SetUp();
  }

  // A keypad key as the consoles have them.
  TProbe* AddKey(const std::string& name, int left, int top = 20) {
    // Every key is 60 x 60; with the default top of 20, a key at left 20 spans 20..80, so the
    // tests' point (40, 40) lies inside it.
    auto* key = new TProbe(Form.get(), Recorder, name);
    key->SetParent(Form.get());
    key->SetBounds(left, top, 60, 60);
    key->SetCaption(name);
    key->SetColor(clSilver);
    // The integrated style with a red enter colour turns the caption red when hot or pressed, as
    // the caption test checks.
    key->SetStyle(ubsIntegrated);
    key->SetEnterColor(clRed);
    key->SetEnterColorChange(true);
    key->OnClick = RecordClick();
    return key;
  }
};

TEST_F(SpeedButtonTest, KeypadCycleLightsPressesAndClicksOnceOnReleaseInside) {
  TProbe* key = AddKey("Key7", 20);
  Show();
  // (40, 40) is inside the key; (200, 150) is outside it.
  Mouse(WM_MOUSEMOVE, 40, 40);
  EXPECT_EQ(key->State(), gbsHot);
  EXPECT_NE(key->TimerId(0), 0) << "the hover check runs";
  Mouse(WM_LBUTTONDOWN, 40, 40);
  EXPECT_EQ(key->State(), gbsPressed);
  // Pressing stops the hover check; releasing inside restarts it and fires the single click.
  EXPECT_EQ(key->TimerId(0), 0);
  Mouse(WM_LBUTTONUP, 40, 40);
  EXPECT_EQ(key->State(), gbsHot);
  EXPECT_NE(key->TimerId(0), 0);
  EXPECT_EQ(Clicks, std::vector<std::string>{"Key7"});
  // Leaving by a move sends the leave message and stops the check.
  Mouse(WM_MOUSEMOVE, 200, 150);
  EXPECT_EQ(key->State(), gbsUp);
  EXPECT_EQ(key->TimerId(0), 0);
  EXPECT_EQ(Recorder.Receivers(CM_MOUSEENTER), std::vector<std::string>{"Key7"});
  EXPECT_EQ(Recorder.Receivers(CM_MOUSELEAVE), std::vector<std::string>{"Key7"});

  // Down, out, up: no click.
  Mouse(WM_MOUSEMOVE, 40, 40);
  Mouse(WM_LBUTTONDOWN, 40, 40);
  // Moving out while held drops the pressed look; the release outside fires no click and clears
  // the mouse-down flag.
  Mouse(WM_MOUSEMOVE, 200, 150);
  EXPECT_EQ(key->State(), gbsUp);
  Mouse(WM_LBUTTONUP, 200, 150);
  EXPECT_EQ(key->State(), gbsUp);
  EXPECT_EQ(Clicks.size(), 1u);
  EXPECT_FALSE(key->MouseIsDown());

  // The hover check drops the light once the cursor has gone without a leave message.
  Mouse(WM_MOUSEMOVE, 40, 40);
  // Only the cursor seam moves and no message reaches the form, so the two timer ticks of the
  // hover check must notice the cursor is gone.
  SetCursorPosSeam(Form->ClientToScreen(POINT{300, 150}));
  Ticks(2);
  EXPECT_EQ(key->State(), gbsUp);
  EXPECT_EQ(key->TimerId(0), 0);
}

TEST_F(SpeedButtonTest, ButtonFreedByItsOwnClickOrMouseHandlerIsLeftAlone) {
  // With AllowTransparency and without AllowMouseOver the move handler, not the enter message,
  // runs OnMouseEnter.
  enum { Click, Press, DoublePress, Move, Release, Enter, EnterOnMove, Exit };
  // Each case frees the button from a different handler; the final check expects 8 from TGuarded's
  // Release, one per case.
  for (int freeing : {Click, Press, DoublePress, Move, Release, Enter, EnterOnMove, Exit}) {
    // Created with plain new: the handler deletes it, so nothing else here deletes it.
    auto* key = new test::TGuarded<TMVWSpeedButton>(Form.get());
    key->SetParent(Form.get());
    key->SetBounds(20, 20, 60, 60);
    int freed = 0;
    // Counts and deletes the sender; freed must be 1 afterwards, so the handler must not run again
    // once the button is gone.
    auto free = [&freed](TObject* sender) {
      ++freed;
      delete sender;
    };
    auto onButton = [free](TObject* sender, TMouseButton, TShiftState, int, int) { free(sender); };
    if (freeing == Click) {
      key->SetStyle(ubsIntegrated); // a keypad key, whose hover check runs
      key->SetEnterColorChange(true);
      key->SetNumGlyphs(3); // the release looks at the cursor again after the click
      key->OnClick = free;
    } else if (freeing == Press || freeing == DoublePress)
      key->OnMouseDown = onButton;
    else if (freeing == Release)
      key->OnMouseUp = onButton;
    else if (freeing == Move)
      key->OnMouseMove = [free](TObject* sender, TShiftState, int, int) { free(sender); };
    else if (freeing == Enter || freeing == EnterOnMove)
      key->OnMouseEnter = free;
    else
      key->OnMouseExit = free;
    // EnterOnMove is the one case with AllowTransparency on and AllowMouseOver off; every other
    // case has the reverse.
    key->SetAllowTransparency(freeing == EnterOnMove);
    key->SetAllowMouseOver(freeing != EnterOnMove);
    Show();
    if (freeing == Click) {
      Mouse(WM_MOUSEMOVE, 40, 40);
      EXPECT_NE(key->TimerId(0), 0) << "the hover check runs";
    }
    // Cases whose handler needs a press get one; DoublePress sends a double-click message instead.
    if (freeing == Click || freeing == Press || freeing == DoublePress || freeing == Release)
      Mouse(freeing == DoublePress ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, 40, 40);
    // Every case gets the same moves, release and exit, so the freeing handler runs somewhere in
    // this sequence and the later messages find no button.
    Mouse(WM_MOUSEMOVE, 45, 45);
    Mouse(WM_LBUTTONUP, 45, 45);
    Mouse(WM_MOUSEMOVE, 60, 50);
    Mouse(WM_MOUSEMOVE, 300, 200);
    // After the sequence there is one free, no child left on the form and no timer left in the
    // application's pool.
    EXPECT_EQ(freed, 1) << "case " << freeing;
    EXPECT_EQ(Form->ControlCount(), 0) << "case " << freeing;
    EXPECT_EQ(MVWApplication->TimerPool().Count(), 0) << "no hover check left, case " << freeing;
  }
  EXPECT_EQ(test::TGuarded<TMVWSpeedButton>::Release(), 8u);
}

TEST_F(SpeedButtonTest, NoFreeTimerIsReportedAndTheHotStateStays) {
  TProbe* key = AddKey("Key", 20);
  Show();
  std::vector<std::uint16_t> taken;
  // AddTimer returns 0 when none is free; the loop takes every free timer so the hover check
  // cannot get one.
  while (const std::uint16_t id = MVWApplication->AddTimer(50, [](TObject*) {}))
    taken.push_back(id);
  std::vector<std::string> boxes;
  // Message boxes go to a recorder that answers IDOK, so the report does not block the test.
  SetMessageBoxHandler([&boxes](const std::string& text, const std::string&, unsigned) {
    boxes.push_back(text);
    return IDOK;
  });
  Mouse(WM_MOUSEMOVE, 40, 40);
  SetMessageBoxHandler(nullptr);
  EXPECT_EQ(boxes, std::vector<std::string>{"Not enough timers available"});
  // Without a timer the key still turns hot; it only lacks its hover check.
  EXPECT_EQ(key->State(), gbsHot);
  EXPECT_EQ(key->TimerId(0), 0);
  // Handing the timers back lets the hover check start again after the click.
  for (std::uint16_t id : taken)
    MVWApplication->RemoveTimer(id);
  Mouse(WM_LBUTTONDOWN, 40, 40);
  Mouse(WM_LBUTTONUP, 40, 40);
  EXPECT_EQ(Clicks, std::vector<std::string>{"Key"}) << "the button stays usable";
  EXPECT_NE(key->TimerId(0), 0);
}

TEST_F(SpeedButtonTest, GroupLatchesOneAndTheLatchedClickIsSilent) {
  // A spans 20..80, B 100..160 and C 180..240; click(x) presses at (x, 40).
  TProbe* a = AddKey("A", 20);
  TProbe* b = AddKey("B", 100);
  TProbe* c = AddKey("C", 180);
  for (TProbe* key : {a, b, c})
    key->SetGroupIndex(1);
  Show();
  const auto click = [this](int x) {
    Mouse(WM_MOUSEMOVE, x, 40);
    Mouse(WM_LBUTTONDOWN, x, 40);
    Mouse(WM_LBUTTONUP, x, 40);
  };
  click(40);
  EXPECT_TRUE(a->Pressed());
  EXPECT_EQ(a->State(), gbsLatched);
  Recorder.Clear();
  click(120);
  EXPECT_TRUE(b->Pressed());
  EXPECT_FALSE(a->Pressed()) << "the other button of the group is released";
  EXPECT_EQ(a->State(), gbsUp);
  // Latching B notifies every key of the group, A, B and C in that order.
  EXPECT_EQ(Recorder.Receivers(CM_BUTTONPRESSED), (std::vector<std::string>{"A", "B", "C"}));
  click(120);
  EXPECT_TRUE(b->Pressed()) << "without AllowAllUp the latched button stays down";
  // Clicking the latched B again neither releases it nor fires OnClick.
  EXPECT_EQ(Clicks, (std::vector<std::string>{"A", "B"})) << "and clicks no more";

  c->SetAllowAllUp(true);
  // Setting AllowAllUp on C alone sets it on every key of group 1.
  EXPECT_TRUE(a->AllowAllUp() && b->AllowAllUp()) << "the group shares AllowAllUp";
  click(120);
  EXPECT_FALSE(b->Pressed());
  EXPECT_EQ(Clicks.back(), "B");

  TProbe* loose = AddKey("Loose", 260);
  // GroupIndex defaults to no group, so SetPressed is ignored.
  loose->SetPressed(true);
  EXPECT_FALSE(loose->Pressed()) << "a button of no group never latches";
}

TEST_F(SpeedButtonTest, RepeatClicksAtOnceAfterTheDelayAndEveryIntervalUntilReleased) {
  TProbe* key = AddKey("Key", 20);
  key->SetRepeatedClick(true);
  Show();
  Mouse(WM_MOUSEMOVE, 40, 40);
  Mouse(WM_LBUTTONDOWN, 40, 40);
  EXPECT_EQ(Clicks.size(), 1u) << "at once";
  // The delay is 10 ticks, so 9 give nothing and the 10th gives click 2; then 4 ticks at 2 per
  // interval give clicks 3 and 4, so 1 + 1 + 2 = 4.
  Ticks(9);
  EXPECT_EQ(Clicks.size(), 1u);
  Ticks(1);
  EXPECT_EQ(Clicks.size(), 2u) << "after RepeatingDelay, 10 ticks";
  Ticks(4);
  EXPECT_EQ(Clicks.size(), 4u) << "then every RepeatingInterval, 2 ticks";
  Mouse(WM_LBUTTONUP, 40, 40);
  EXPECT_EQ(Clicks.size(), 4u) << "releasing adds none";
  EXPECT_EQ(key->TimerId(1), 0);
  Ticks(20);
  EXPECT_EQ(Clicks.size(), 4u);

  // Losing the capture mid-press stops the repeat without a click.
  Mouse(WM_LBUTTONDOWN, 40, 40);
  EXPECT_EQ(Clicks.size(), 5u);
  // ReleaseCapture takes the mouse away mid-press; the key must go up, clear its mouse-down flag
  // and stop the repeat timer.
  ReleaseCapture();
  EXPECT_EQ(key->State(), gbsUp);
  EXPECT_FALSE(key->MouseIsDown());
  EXPECT_EQ(key->TimerId(1), 0);
  Ticks(20);
  EXPECT_EQ(Clicks.size(), 5u);

  // Clearing RepeatedClick while held stops the repeat as well.
  Mouse(WM_LBUTTONDOWN, 40, 40);
  // Turning the repeat off while held stops the timer at once; the release then counts as an
  // ordinary click, giving 5 + 1 + 1 = 7.
  key->SetRepeatedClick(false);
  EXPECT_EQ(key->TimerId(1), 0);
  Mouse(WM_LBUTTONUP, 40, 40);
  EXPECT_EQ(Clicks.size(), 7u) << "one at the press, one at the plain release";
}

// A press that a click ends, by disabling the key or by taking the mouse away, repeats no more,
// and the key keeps no press for the next time the mouse comes over it.
TEST_F(SpeedButtonTest, RepeatEndsWhenAClickDisablesTheKeyOrTakesTheMouse) {
  enum { DisableAtOnce, DisableThird, TakeMouse };
  // Each case ends the repeat from inside OnClick: by disabling at the first or third click, or by
  // releasing the capture at the first.
  for (int ending : {DisableAtOnce, DisableThird, TakeMouse}) {
    TProbe* key = AddKey("Key" + std::to_string(ending), 20);
    key->SetRepeatedClick(true);
    int clicks = 0;
    key->OnClick = [&clicks, key, ending](TObject*) {
      ++clicks;
      if (ending == TakeMouse && clicks == 1)
        ReleaseCapture();
      else if ((ending == DisableAtOnce && clicks == 1) || (ending == DisableThird && clicks == 3))
        key->SetEnabled(false);
    };
    // With the repeat running, clicks would fall at the press and at ticks 10, 12 and 14; stopping
    // at the third leaves 3 of them within the 14 ticks.
    const int expected = ending == DisableThird ? 3 : 1;
    Show();
    Mouse(WM_MOUSEMOVE, 40, 40);
    Mouse(WM_LBUTTONDOWN, 40, 40);
    Ticks(14);
    Mouse(WM_LBUTTONUP, 40, 40);
    Ticks(20);
    EXPECT_EQ(clicks, expected) << "case " << ending;
    EXPECT_EQ(key->TimerId(1), 0) << "case " << ending;
    EXPECT_FALSE(key->MouseIsDown()) << "case " << ending;
    // Re-enabled and hovered again, the key must not come back pressed, and 20 more ticks add
    // nothing.
    key->SetEnabled(true);
    Mouse(WM_MOUSEMOVE, 41, 41);
    EXPECT_NE(key->State(), gbsPressed) << "case " << ending;
    Ticks(20);
    EXPECT_EQ(clicks, expected) << "case " << ending;
    // Deleted each round so the next key at the same place is the only one under the mouse.
    delete key;
  }
}

// A hot key leaves hot at once, so the hover check must not go on for a key nobody hovers.
TEST_F(SpeedButtonTest, DisablingShowsOneOrSevenStopsTheHoverCheckAndEnablingUpOrLatched) {
  TProbe* hot = AddKey("Hot", 20);
  TProbe* plain = AddKey("Plain", 100);
  TProbe* latched = AddKey("Latched", 180);
  latched->SetGroupIndex(3);
  latched->SetPressed(true);
  Show();
  // Only Hot is under (40, 40), so only its hover check runs when the loop starts.
  Mouse(WM_MOUSEMOVE, 40, 40);
  ASSERT_NE(hot->TimerId(0), 0);
  struct TRow {
    TProbe* Key;
    std::uint8_t Disabled, Enabled;
  };
  // Each row gives a key, its state while disabled and its state once enabled again; the latched
  // key keeps its latch through both.
  for (const TRow& row : {TRow{hot, gbsDisabled, gbsUp}, TRow{plain, gbsDisabled, gbsUp},
                          TRow{latched, gbsDisabledLatched, gbsLatched}}) {
    row.Key->SetEnabled(false);
    EXPECT_EQ(row.Key->State(), row.Disabled) << row.Key->Name();
    EXPECT_EQ(row.Key->TimerId(0), 0) << row.Key->Name();
    // Disabling stops the key's hover check and leaves no timer in the pool.
    EXPECT_EQ(MVWApplication->TimerPool().Count(), 0) << row.Key->Name();
    row.Key->SetEnabled(true);
    // Re-enabling never restores hot, because the hover check has stopped; the key shows up or
    // latched.
    EXPECT_EQ(row.Key->State(), row.Enabled) << row.Key->Name();
  }
  // A fresh move over Hot makes it hot again and starts a new check.
  Mouse(WM_MOUSEMOVE, 41, 41);
  EXPECT_EQ(hot->State(), gbsHot);
  EXPECT_NE(hot->TimerId(0), 0) << "a new hover checks again";
}

TEST_F(SpeedButtonTest, AcceleratorClicksAndLatches) {
  TProbe* key = AddKey("Key", 20);
  // The ampersands mark g and h as accelerators.
  key->SetCaption("&Go");
  TProbe* grouped = AddKey("Grouped", 100);
  grouped->SetCaption("&Hold");
  grouped->SetGroupIndex(2);
  Show();
  struct TRow {
    char Key;
    LRESULT Result;
    std::size_t Clicks;
  };
  // Either case of the marked letter clicks and returns 1; an unmarked letter returns 0 and clicks
  // nothing.
  for (const TRow& row : {TRow{'g', 1, 1}, TRow{'G', 1, 2}, TRow{'x', 0, 2}})
    EXPECT_EQ(key->Perform(CM_DIALOGCHAR, static_cast<WPARAM>(row.Key), 0), row.Result) << row.Key;
  EXPECT_EQ(Clicks.size(), 2u);
  EXPECT_EQ(grouped->Perform(CM_DIALOGCHAR, 'h', 0), 1);
  EXPECT_TRUE(grouped->Pressed());
  EXPECT_EQ(grouped->State(), gbsLatched);
  EXPECT_EQ(Clicks.back(), "Grouped");
  // The clicks so far are g and G on Key and h on Grouped; Alt+G sent to the form gives the
  // fourth.
  SendMessageA(Form->Handle(), WM_SYSCHAR, 'g', 0);
  EXPECT_EQ(Clicks.size(), 4u) << "Alt and the letter reach the button through its form";
  key->SetEnabled(false);
  EXPECT_EQ(key->Perform(CM_DIALOGCHAR, 'g', 0), 0) << "a disabled button takes no accelerator";
}

TEST_F(SpeedButtonTest, ArrowPartDropsTheMenuDownWithoutAClick) {
  TPopupMenu menu(Form.get());
  std::vector<std::string> chosen;
  auto* item = new TMenuItem(&menu);
  item->SetCaption("Item");
  item->OnClick = [&chosen](TObject*) { chosen.push_back("Item"); };
  menu.Items().Add(item);
  TProbe* key = AddKey("Combo", 20);
  key->SetDropDownMenu(&menu);
  key->SetDropDownCombo(true);
  // The combo arrow widens the 60-pixel key to 72, so it spans 20..92 and x = 86 lies past the
  // original right edge at 80.
  EXPECT_EQ(key->Width(), 72) << "the arrow part widens the button";
  int drops = 0;
  key->OnDropDown = [&drops](TObject*) { ++drops; };
  Show();
  std::uint8_t stateWhileOpen = 0;
  POINT at{};
  // The tracker stands in for the menu loop: it records the key's state and the menu position,
  // then returns the first item's command so that item runs.
  TPopupMenu::SetTracker([&](HMENU menuHandle, int x, int y, HWND) -> UINT {
    stateWhileOpen = key->State();
    at = {x, y};
    return GetMenuItemID(menuHandle, 0);
  });
  Mouse(WM_MOUSEMOVE, 86, 40);
  Mouse(WM_LBUTTONDOWN, 86, 40);
  Mouse(WM_LBUTTONUP, 86, 40);
  EXPECT_EQ(stateWhileOpen, gbsDroppedDown);
  // The menu opens at the key's bottom-left in screen coordinates: left 20, and top 20 + height 60
  // = 80.
  const POINT below = Form->ClientToScreen(POINT{20, 80});
  EXPECT_EQ(at.x, below.x);
  EXPECT_EQ(at.y, below.y);
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(chosen, std::vector<std::string>{"Item"});
  EXPECT_TRUE(Clicks.empty());
  EXPECT_EQ(key->State(), gbsHot);

  Mouse(WM_LBUTTONDOWN, 40, 40);
  // The part left of the arrow still presses and clicks like a plain button without dropping the
  // menu.
  EXPECT_EQ(key->State(), gbsPressed) << "the main part is a plain button";
  Mouse(WM_LBUTTONUP, 40, 40);
  EXPECT_EQ(Clicks, std::vector<std::string>{"Combo"});
  EXPECT_EQ(drops, 1);
}

TEST_F(SpeedButtonTest, HoverRepaintsOnlyWhereTheLookShowsIt) {
  struct TRow {
    TMVWUserButtonStyle Style;
    bool EnterColorChange;
    TMVWNumGlyphs NumGlyphs;
    bool Repaints;
  };
  const TRow rows[] = {
      {ubsIntegrated, true, 2, true}, // the keypad: the caption changes colour
      {ubsWin40, false, 1, false},    // nothing shows the hover
      {ubsFlat, false, 1, true},      // a flat look raises its face
      {ubsWin40, false, 3, true},     // a hot cell in the glyph
  };
  Show();
  // Each row gets a fresh key at the same place, deleted at the end of the row so the next one is
  // alone under the mouse.
  for (const TRow& row : rows) {
    TProbe* key = AddKey("Key", 20);
    key->SetStyle(row.Style);
    key->SetEnterColorChange(row.EnterColorChange);
    key->SetNumGlyphs(row.NumGlyphs);
    // Flushes pending paints first, so only painting caused by the move is counted.
    UpdateWindow(Form->Handle());
    key->Paints = 0;
    Mouse(WM_MOUSEMOVE, 40, 40);
    UpdateWindow(Form->Handle());
    EXPECT_EQ(key->Paints > 0, row.Repaints) << row.Style;
    Mouse(WM_MOUSEMOVE, 300, 150);
    delete key;
  }
}

// --- Pixels ------------------------------------------------------------------------------------

TEST_F(SpeedButtonTest, GlyphCellFollowsTheStateAndDisabledIsEmbossed) {
  TProbe* key = AddKey("", 20);
  key->SetCaption("");
  key->SetStyle(ubsWin40);
  // The 32 x 16 picture is read as two square cells, so NumGlyphs becomes 2 without being set.
  key->SetGlyph(TwoCellGlyph().get());
  EXPECT_EQ(key->NumGlyphs(), 2) << "two square cells";
  // (30, 30) is the centre of the 60 x 60 key, where the glyph's coloured square shows when there
  // is no caption.
  const auto centre = [key] { return key->Picture()->Pixels(30, 30); };
  EXPECT_EQ(centre(), clRed);
  key->SetEnabled(false);
  EXPECT_EQ(centre(), clBlue) << "the second cell when disabled";
  key->SetNumGlyphs(1);
  key->SetGlyph(nullptr);
  auto single = std::make_unique<TBitmap>();
  FillBitmap(*single, {0, 0, 16, 16}, clWhite);
  single->Canvas().Brush().SetColor(clBlack);
  single->Canvas().FillRect({4, 4, 12, 12});
  key->SetGlyph(single.get());
  // Disabled with a single cell, the black square is embossed into a colour that is neither black
  // nor the silver face.
  const TColor embossed = centre();
  EXPECT_NE(embossed, clBlack) << "a one-cell glyph is embossed when disabled";
  EXPECT_NE(embossed, clSilver);
  key->SetEnabled(true);
  EXPECT_EQ(centre(), clBlack);
}

TEST_F(SpeedButtonTest, CaptionTakesEnterColorFromHotToPressed) {
  TProbe* key = AddKey("W", 20);
  key->Font().SetColor(clBlack);
  // A large font makes the caption cover more than the 20 pixels the check counts as red.
  key->Font().SetHeight(-30);
  const auto redPixels = [key] { return test::CountOf(*key->Picture(), clRed); };
  struct TRow {
    std::uint8_t State;
    bool Red;
  };
  for (const TRow& row : {TRow{gbsUp, false}, TRow{gbsHot, true}, TRow{gbsPressed, true}}) {
    key->SetState(row.State);
    // Only the hot and pressed states paint the caption in the enter colour.
    EXPECT_EQ(redPixels() > 20, row.Red) << int{row.State};
  }
  key->SetEnterColorChange(false);
  // Without EnterColorChange no red pixel is painted in the pressed state either.
  EXPECT_EQ(redPixels(), 0);
}

TEST_F(SpeedButtonTest, ExplorerLookShowsTheBackPanelsTilesAroundItsCaption) {
  auto* panel = new TMVWBackPanel(Form.get());
  panel->SetParent(Form.get());
  panel->SetBounds(10, 10, 200, 120);
  panel->SetImageList(TileList(*Form));
  auto* key = new TProbe(Form.get(), Recorder, "Explorer");
  key->SetParent(panel);
  // The key sits at (23, 17) in the panel, so its pixel (x, y) must equal the tile at (23 + x, 17
  // + y).
  key->SetBounds(23, 17, 60, 40);
  key->SetCaption("");
  key->SetColor(clSilver);
  key->SetStyle(ubsExplorer);
  // The explorer look makes the key transparent, drops csOpaque and shades its glyph.
  EXPECT_TRUE(key->Transparent());
  EXPECT_EQ(key->ControlStyle() & csOpaque, 0u);
  EXPECT_EQ(key->GlyphImages().Style(), GlyphStyleShaded);
  Show();
  ASSERT_TRUE(key->ParentBackActive());
  auto picture = key->Picture();
  for (const POINT p : {POINT{5, 5}, POINT{30, 20}, POINT{50, 30}})
    EXPECT_EQ(picture->Pixels(p.x, p.y), TileAt(23 + p.x, 17 + p.y)) << p.x << "," << p.y;

  // Back to an opaque look: csOpaque returns and the face is filled with the key's colour.
  key->SetStyle(ubsWin40);
  EXPECT_FALSE(key->Transparent());
  EXPECT_NE(key->ControlStyle() & csOpaque, 0u);
  EXPECT_EQ(key->Picture()->Pixels(30, 20), clSilver) << "an opaque look fills its colour";
}

// --- Form data ---------------------------------------------------------------------------------

TEST_F(SpeedButtonTest, KeypadFormDataReadsClicksAndWritesBackTheSame) {
  // The keypad's back panel draws this global list's tiles, which the snapshot test later checks
  // at PanelKeypad's (2, 2).
  FillTiles(MVWContainer->BitmapList().Item(MVWContainer->BitmapList().AddItem())->Bitmap());
  TKeypadForm* keypad = nullptr;
  // CreateForm builds the keypad from its stored form data; the unique_ptr then deletes it at the
  // end of the test.
  App.CreateForm(keypad);
  std::unique_ptr<TKeypadForm> owned(keypad);
  auto* seven = dynamic_cast<TMVWSpeedButton*>(keypad->FindComponent("INDSCORE7"));
  ASSERT_NE(seven, nullptr);
  EXPECT_EQ(seven->Style(), ubsIntegrated);
  EXPECT_EQ(seven->Color(), clSilver);
  EXPECT_EQ(seven->NumGlyphs(), 2);
  EXPECT_EQ(seven->Glyph().Width(), 32);
  EXPECT_EQ(seven->ButtonLayout().AlignText2Glyph(), taTop);
  EXPECT_TRUE(seven->EnterColorChange());
  EXPECT_TRUE(seven->AllowMouseOver());
  // The key's Tag of 7 from form data reaches KeyClick.
  seven->Click();
  EXPECT_EQ(keypad->Clicked, std::vector<std::int64_t>{7});

  const std::string text = WriteComponentToText(*keypad);
  EXPECT_NE(text.find("Glyph.File = 'keypad_key.bmp'"), std::string::npos) << text;
  EXPECT_EQ(text.find("RepeatingDelay"), std::string::npos) << "defaults are not stored";
  TKeypadForm again(nullptr);
  ReadComponentFromText(again, text, "again.frm");
  // Reading the text back and writing it again must give identical text, so a round trip neither
  // loses nor adds anything.
  EXPECT_EQ(WriteComponentToText(again), text);

  // A glyph set in code travels as its pixels.
  seven->SetGlyph(TwoCellGlyph().get());
  const std::string drawn = WriteComponentToText(*keypad);
  // A glyph set in code has no file name, so it is written as Glyph.Data and must load back as the
  // same pixels: red in cell 0, blue in cell 1.
  EXPECT_NE(drawn.find("Glyph.Data"), std::string::npos);
  TKeypadForm third(nullptr);
  ReadComponentFromText(third, drawn, "third.frm");
  auto* copy = dynamic_cast<TMVWSpeedButton*>(third.FindComponent("INDSCORE7"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Glyph().Pixels(6, 6), clRed);
  EXPECT_EQ(copy->Glyph().Pixels(22, 6), clBlue);

  // Properties of features the platform has not are load errors.
  TKeypadForm broken(nullptr);
  // A key property the platform does not support, such as Action, makes reading throw EReadError
  // rather than being skipped.
  EXPECT_THROW(ReadComponentFromText(broken,
                                     "object KeypadForm: TKeypadForm\n"
                                     "  object Key: TMVWSpeedButton\n"
                                     "    Action = Something\n"
                                     "  end\n"
                                     "end\n",
                                     "broken.frm"),
               EReadError);
}

TEST_F(SpeedButtonTest, GlobalImageListIsNamedByItsSignatureAndTheGlyphLeftOut) {
  // The form gets a name so the written text has a named root object.
  Form->SetName("SpeedForm");
  TProbe* key = AddKey("Key", 20);
  key->SetGlyph(TwoCellGlyph().get());
  key->SetImageList(&MVWContainer->BitmapList());
  const std::string text = WriteComponentToText(*Form);
  // The global list is written by its signature and not as an ImageList reference, and reading it
  // back points at the same global object.
  EXPECT_NE(text.find("Internal = 'MVWBML30'"), std::string::npos) << text;
  EXPECT_EQ(text.find("ImageList"), std::string::npos) << text;
  TForm again(nullptr);
  ReadComponentFromText(again, text, "again.frm");
  auto* copy = dynamic_cast<TMVWSpeedButton*>(again.FindComponent("Key"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->ImageList(), &MVWContainer->BitmapList());
}

// --- Snapshots ---------------------------------------------------------------------------------

TEST_F(SpeedButtonTest, SnapshotsOfTheKeypadAndTheFourteenLooks) {
  FillTiles(MVWContainer->BitmapList().Item(MVWContainer->BitmapList().AddItem())->Bitmap());
  TKeypadForm* keypad = nullptr;
  App.CreateForm(keypad);
  std::unique_ptr<TKeypadForm> owned(keypad);
  keypad->Show();
  Application->ProcessMessages();
  const auto key = [&keypad](const std::string& name) {
    return dynamic_cast<TMVWSpeedButton*>(keypad->FindComponent(name));
  };
  // The keys sit on the back panel: the mouse reaches them through its window.
  HWND panel = dynamic_cast<TWinControl*>(keypad->FindComponent("PanelKeypad"))->Handle();
  // The cursor seam and the move both point inside INDSCORE8, at its left + 40.
  const POINT hot{key("INDSCORE8")->Left() + 40, 48};
  SetCursorPosSeam(key("INDSCORE8")->ClientToScreen(POINT{40, 40}));
  SendMessageA(panel, WM_MOUSEMOVE, 0, MAKELPARAM(hot.x, hot.y));
  // A press on INDSCORE9 with no move to it first: 9 shows pressed while 8 stays hot.
  SendMessageA(panel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(key("INDSCORE9")->Left() + 40, 48));
  EXPECT_EQ(key("INDSCORE8")->State(), gbsHot);
  key("INDSCORE00")->SetEnabled(false);
  EXPECT_EQ(key("INDSCORE9")->State(), gbsPressed);
  EXPECT_EQ(key("INDSCORE00")->State(), gbsDisabled);
  const test::TSnapshot keys = test::SnapshotForm(*keypad, "speedbutton-keypad");
  TMVWSpeedButton& up = *key("INDSCORE7");
  EXPECT_TRUE(keys.Shows(up, up.Font().Color(), {10, 10, 70, 50})) << "caption";
  EXPECT_EQ(keys.At(up, {8, 40}), ColorToRGB(clSilver)) << "face";
  EXPECT_TRUE(keys.Shows(*key("INDSCORE9"), clRed, {10, 10, 70, 50})) << "pressed caption";
  EXPECT_TRUE(keys.Shows(*key("INDSCORE00"), clBlue)) << "the disabled glyph";
  EXPECT_EQ(keys.At(NamedComponent<TControl>(*keypad, "PanelKeypad"), {2, 2}),
            ColorToRGB(TileAt(2, 2)))
      << "the back panel's tiles";

  // The classic faces; the themed looks fall back to them without visual styles.
  MVWApplication->SetThemeActiveSeam(false);
  MVWApplication->RefreshThemeState();
  // Two rows of seven 100-pixel buttons, 110 pixels apart.
  Form->SetBounds(40, 40, 7 * 110 + 30, 2 * 70 + 50);
  static const char* const names[] = {
      "AutoDetect", "Win31",         "Win40",      "Kestrin",  "KestrinFlat",
      "Flat",       "FlatUnColored", "Navigator",  "Explorer", "ExplorerColored",
      "Integrated", "WinXP",         "WinXPCombo", "WinXPTool"};
  std::vector<TProbe*> looks;
  for (int look = 0; look < 14; ++look) {
    // Look n sits in column n % 7 and row n / 7; for example, look 9 is at (10 + 2 * 110, 10 + 70)
    // = (230, 80).
    TProbe* button = AddKey(names[look], 10 + look % 7 * 110, 10 + look / 7 * 70);
    button->SetWidth(100);
    // names[look] only labels the button in failure messages; the style is the plain value look,
    // and the check after it confirms that value is kept.
    button->SetStyle(static_cast<TMVWUserButtonStyle>(look));
    EXPECT_EQ(button->Style(), look);
    looks.push_back(button);
  }
  const test::TSnapshot faces = test::SnapshotForm(*Form, "speedbutton-looks");
  for (TProbe* button : looks) {
    // Every look shows the silver face at (8, 30) and its black caption within {20, 20, 80, 40}.
    EXPECT_EQ(faces.At(*button, {8, 30}), ColorToRGB(clSilver)) << button->Name();
    EXPECT_TRUE(faces.Shows(*button, clBlack, {20, 20, 80, 40})) << button->Name();
  }
}

} // namespace
} // namespace marivo
