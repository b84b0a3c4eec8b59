/*
 * Implements a graphic push button that draws a glyph and caption and runs a small state machine:
 * up, hot, pressed, latched, dropped down and the disabled looks. Mouse handlers, DialogChar and
 * WndProc work out a next state and pass it to SetState, which decides whether to repaint and
 * starts or stops the hover check. Timer slot 0 polls whether the cursor has left while the button
 * is hot, and slot 1 drives repeated clicks while the button is held. Buttons with the same
 * nonzero GroupIndex_ on one parent latch one at a time: NotifyGroup broadcasts CM_BUTTONPRESSED
 * and ButtonPressed releases the others. Calls that can reach user code go through FreedBy, so a
 * method stops if the button was destroyed.
 */
#include "widgets/controls/MVWBaseGraphicButton.h"

#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/TextUtils.h"
#include "platform/ui/Forms.h"
#include "widgets/controls/MVWCustomControl.h"
#include "widgets/foundation/MVWApplication.h"
#include "widgets/foundation/MVWFormShape.h"
#include "widgets/foundation/MVWGraph.h"

#include <utility>

namespace marivo {

namespace {

// Period handed to AddTimer for timer slot 0 while the button is hot.
constexpr std::uint16_t HoverCheckInterval = 100;

// True for both disabled looks, plain and latched; MouseUp keeps such a state instead of resetting
// it to up.
bool IsDisabledState(std::uint8_t state) {
  return state == gbsDisabled || state == gbsDisabledLatched;
}

// Order-free comparison: for example, IsPair(hot, up, up, hot) is true.
bool IsPair(std::uint8_t a, std::uint8_t b, std::uint8_t x, std::uint8_t y) {
  return (a == x && b == y) || (a == y && b == x);
}

// The character after the caption's single "&", in either letter case.
bool IsAccel(WPARAM key, const std::string& caption) {
  // "&&" is a literal ampersand, which the ++i below steps over, so in "A&&B&C" the match is C; a
  // trailing "&" has no following character and the loop bound ignores it.
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&')
      continue;
    if (caption[i + 1] != '&')
      return UpperCase(std::string(1, caption[i + 1])) ==
             UpperCase(std::string(1, static_cast<char>(key)));
    ++i;
  }
  return false;
}

} // namespace

TMVWBaseGraphicButton::TMVWBaseGraphicButton(TComponent* owner) : TMVWBaseGraphicControl(owner) {
  // The caption is not copied from the name, the mouse is captured during a press so MouseUp still
  // arrives outside the button, and double clicks reach WndProc as WM_LBUTTONDBLCLK.
  SetControlStyle((ControlStyle() & ~csSetCaption) | csCaptureMouse | csDoubleClicks);
  MakeOpaque();
  // Font effects go through FontChanged so a rotation angle can be checked against the font, while
  // glyph and layout edits only repaint through Changed.
  FontFX_.OnChange = [this](TObject* sender) { FontChanged(sender); };
  Glyph_.OnChange = [this](TObject*) { Changed(); };
  ButtonLayout_.OnChange = [this](TObject*) { Changed(); };
  // The default size is 25 by 25 at the current position.
  SetBounds(Left(), Top(), 25, 25);
}

TMVWBaseGraphicButton::~TMVWBaseGraphicButton() {
  // Both timers are removed before the handlers are cleared, so no timer callback that captures
  // this outlives the button.
  StopTimer(0);
  StopTimer(1);
  FontFX_.OnChange = nullptr;
  Glyph_.OnChange = nullptr;
  ButtonLayout_.OnChange = nullptr;
}

// --- Properties -------------------------------------------------------------------------------

void TMVWBaseGraphicButton::SetEnterColor(TColor value) {
  if (Store(EnterColor_, value))
    Changed();
}

void TMVWBaseGraphicButton::SetEnterColorChange(bool value) {
  if (Store(EnterColorChange_, value))
    Changed();
}

void TMVWBaseGraphicButton::SetGlyph(const TBitmap* value) {
  // Assigning a bitmap directly detaches any image list, except while loading.
  if (!MVWControlLoading(*this) && ImageList())
    SetImageList(nullptr);
  Glyph_.SetGlyph(value);
  Invalidate();
}

void TMVWBaseGraphicButton::SetNumGlyphs(TMVWNumGlyphs value) {
  if (value == Glyph_.NumGlyphs())
    return;
  Glyph_.SetNumGlyphs(value);
  // PaintAtOnce rather than Invalidate, so the new cell split shows immediately.
  PaintAtOnce();
}

void TMVWBaseGraphicButton::SetRepeatedClick(bool value) {
  RepeatedClick_ = value;
  // A repeat left running would click on the next ordinary press.
  if (!value)
    StopTimer(1);
}

void TMVWBaseGraphicButton::SetUseCaption(bool value) {
  if (Store(UseCaption_, value))
    Changed();
}

void TMVWBaseGraphicButton::SetAllowAllUp(bool value) {
  // Each sibling in the group copies this AllowAllUp_ in ButtonPressed, so the setting is shared
  // across the group.
  if (Store(AllowAllUp_, value))
    NotifyGroup();
}

void TMVWBaseGraphicButton::SetGroupIndex(std::int32_t value) {
  if (Store(GroupIndex_, value))
    NotifyGroup();
}

void TMVWBaseGraphicButton::SetPressed(bool value) {
  // Only grouped buttons can stay pressed. With AllowAllUp_ false, SetPressed(false) on a pressed
  // button does nothing, which keeps one group member down.
  if (GroupIndex_ == 0)
    value = false;
  if (value == Pressed_ || (Pressed_ && !AllowAllUp_))
    return;
  Pressed_ = value;
  // Sets State_ directly, bypassing SetState's repaint and hover-timer logic; Invalidate repaints
  // instead.
  State_ = value ? gbsLatched : gbsUp;
  Invalidate();
  if (value)
    NotifyGroup();
}

void TMVWBaseGraphicButton::SetDropDownMenu(TPopupMenu* value) {
  // Stops when ReplaceWatched reports no replacement.
  if (!ReplaceWatched(DropDownMenu_, value))
    return;
  UpdateComboActive();
  // Only the combo look shows whether a menu is attached, so only then is a repaint needed.
  if (DropDownCombo_)
    Changed();
}

void TMVWBaseGraphicButton::SetDropDownIndent(std::int32_t value) {
  if (Store(DropDownIndent_, value))
    Changed();
}

void TMVWBaseGraphicButton::SetDropDownRight(bool value) {
  if (Store(DropDownRight_, value))
    Changed();
}

void TMVWBaseGraphicButton::SetDropDownCombo(bool value) {
  if (!Store(DropDownCombo_, value))
    return;
  if (!MVWControlLoading(*this))
    SetWidth(Width() + (value ? DropDownComboWidth_ : -DropDownComboWidth_));
  UpdateComboActive();
  Changed();
}

void TMVWBaseGraphicButton::SetDropDownComboWidth(std::int32_t value) {
  if (value == DropDownComboWidth_)
    return;
  if (!MVWControlLoading(*this) && DropDownCombo_)
    SetWidth(Width() + value - DropDownComboWidth_);
  // Stored after SetWidth, which needs the old strip width to compute the difference.
  DropDownComboWidth_ = value;
  UpdateComboActive();
  Changed();
}

void TMVWBaseGraphicButton::SetMultiLine(bool value) {
  if (Store(MultiLine_, value))
    Changed();
}

void TMVWBaseGraphicButton::UpdateComboActive() {
  // The button is split only when both a menu and combo mode are present; MouseDown uses this to
  // choose between pressing and dropping down.
  ComboActive_ = DropDownMenu_ != nullptr && DropDownCombo_;
}

HPALETTE TMVWBaseGraphicButton::GetPalette() {
  return Glyph_.Bitmap().Palette();
}

// --- Rules of the look ------------------------------------------------------------------------

bool TMVWBaseGraphicButton::IsGlyphStored() {
  return ImageList() != nullptr;
}

bool TMVWBaseGraphicButton::HasOwnGlyphStyle() {
  return Glyph_.Style() == GlyphStyleShaded;
}

bool TMVWBaseGraphicButton::PtInButton(int x, int y) {
  // One pixel beyond the right and bottom edges counts, as it always has for these buttons.
  return x >= 0 && x <= Width() && y >= 0 && y <= Height();
}

bool TMVWBaseGraphicButton::InsideClient(int x, int y) {
  // With transparency allowed, the full bounds including the extra pixel count; otherwise the
  // client area does.
  if (AllowTransparency_)
    return PtInButton(x, y);
  return x >= 0 && x < ClientWidth() && y >= 0 && y <= ClientHeight();
}

RECT TMVWBaseGraphicButton::ArrowPart(const RECT& rect) const {
  // The right-hand strip of rect, DropDownComboWidth_ wide: left 0 and right 80 with a width of 12
  // give 68 to 80.
  return RECT{rect.right - DropDownComboWidth_, rect.top, rect.right, rect.bottom};
}

void TMVWBaseGraphicButton::DrawContent(TCanvas& canvas, const RECT& rect) {
  canvas.Font().Assign(Font());
  // The enter colour replaces the font colour for every state whose value lies from gbsHot to
  // gbsDroppedDown.
  if (State_ >= gbsHot && State_ <= gbsDroppedDown && AllowMouseOver_ && EnterColorChange_)
    canvas.Font().SetColor(EnterColor_);
  const std::uint16_t options =
      static_cast<std::uint16_t>((Enabled() ? FxTextEnabled : 0x0001) | FxText3DDisabled);
  // The caption is passed as empty when UseCaption_ is off, so only the glyph is drawn.
  Glyph_.Draw(canvas, UseCaption_ ? Caption() : std::string(), 0, MultiLine_, options,
              ButtonLayout_, State_, rect, &FontFX_);
}

RECT TMVWBaseGraphicButton::MeasureLayout(const RECT& rect) {
  TBitmap& bitmap = Glyph_.Bitmap();
  // A glyph count of zero is treated as one cell so the division is defined; a bitmap 64 wide with
  // 4 glyphs gives a source cell 16 wide.
  const int cells = Glyph_.NumGlyphs() > 0 ? Glyph_.NumGlyphs() : 1;
  const RECT source{0, 0, bitmap.Width() / cells, bitmap.Height()};
  // An empty bitmap supplies no glyph canvas to the layout.
  TCanvas* glyphCanvas = bitmap.Empty() ? nullptr : &bitmap.Canvas();
  TMVWLayoutRects rects;
  Canvas().Font().Assign(Font());
  // LayoutMeasureOnly computes positions without drawing, and the Union of the computed rectangles
  // is returned.
  DrawGlyphTextLayout(Canvas(), UseCaption_ ? Caption() : std::string(), &FontFX_, rects, 0,
                      LayoutMeasureOnly, Transparent(), true, MultiLine_, ButtonLayout_, clNone,
                      nullptr, source, glyphCanvas, rect);
  return rects.Union;
}

// --- State and timers -------------------------------------------------------------------------

void TMVWBaseGraphicButton::SetState(std::uint8_t value) {
  if (value == State_)
    return;
  bool repaint = true;
  // Looks that show no hover skip the repaint between up and hot, and two-cell glyphs show no
  // difference between hot and latched.
  if (Glyph_.Style() != GlyphStyleShaded && !StyleShowsHot() && Glyph_.NumGlyphs() < 3 &&
      !(AllowMouseOver_ && EnterColorChange_) && !ColorShowsHot() &&
      IsPair(State_, value, gbsUp, gbsHot))
    repaint = false;
  if (Glyph_.NumGlyphs() < 3 && IsPair(State_, value, gbsHot, gbsLatched))
    repaint = false;
  // PreviousState_ is where hover returns to when it ends. Going hot from up or pressed records
  // up, but going hot over a latched button records latched, so leaving restores the latch.
  PreviousState_ = value == gbsHot && State_ != gbsLatched ? gbsUp : State_;
  State_ = value;
  if (repaint && Visible()) {
    // A transparent button without an active parent background is only invalidated, so it repaints
    // together with what lies under it; otherwise it paints at once.
    if (Transparent() && !ParentBackActive())
      Invalidate();
    else
      PaintAtOnce();
  }
  if (!AllowMouseOver_)
    return;
  // The hover check runs only while the button is hot and not pressed, and any other state stops
  // it; StartTimer ignores the call when slot 0 is already running.
  if (value != gbsHot)
    StopTimer(0);
  else if (!Pressed_)
    StartTimer(0, HoverCheckInterval, [this](TObject*) { CheckMouseInside(); });
}

void TMVWBaseGraphicButton::StartTimer(int index, std::uint16_t interval, TNotifyEvent handler) {
  // Only slots 0 and 1 are accepted; an occupied slot or a missing application makes this a no-op.
  if (index < 0 || index > 1 || Timers_[static_cast<std::size_t>(index)] != 0 || !MVWApplication)
    return;
  const std::uint16_t id = MVWApplication->AddTimer(interval, std::move(handler));
  // An id of 0 means AddTimer failed, and 0 is also the marker for a free slot.
  if (id == 0)
    throw EOutOfResources("Not enough timers available");
  Timers_[static_cast<std::size_t>(index)] = id;
  MVWApplication->FindTimer(id)->SetEnabled(true);
}

void TMVWBaseGraphicButton::StopTimer(int index) {
  // at() throws for an index outside the two slots, whereas StartTimer ignores it.
  std::uint16_t& id = Timers_.at(static_cast<std::size_t>(index));
  if (id == 0 || !MVWApplication)
    return;
  TMVWTimerItem* item = MVWApplication->FindTimer(id);
  // If the application no longer knows the id, the slot keeps it.
  if (!item)
    return;
  // The slot is cleared before the item is disabled and removed, so the button no longer refers to
  // it.
  const std::uint16_t stopped = std::exchange(id, 0);
  item->SetEnabled(false);
  item->OnTimer = nullptr;
  MVWApplication->RemoveTimer(stopped);
}

void TMVWBaseGraphicButton::RepeatTick() {
  // Ticks click only while the look is pressed; while the mouse is dragged off, MouseMove shows up
  // and the ticks do nothing until it returns.
  if (State_ == gbsPressed)
    RepeatClick();
}

void TMVWBaseGraphicButton::RepeatClick() {
  // The first tick comes after RepeatingDelay_, and each click then switches the timer to
  // RepeatingInterval_ for the following repeats.
  if (Timers_[1] != 0 && MVWApplication)
    if (TMVWTimerItem* item = MVWApplication->FindTimer(Timers_[1]))
      item->SetInterval(RepeatingInterval_);
  Click();
}

void TMVWBaseGraphicButton::CheckMouseInside() {
  // Polled by timer slot 0 while the button is hot; the state drops back to up once the cursor is
  // outside, unless the button is disabled or pressed.
  const POINT point = ScreenToClient(CursorPos());
  if (Enabled() && !Pressed_ && !InsideClient(point.x, point.y))
    SetState(gbsUp);
}

// --- Mouse ------------------------------------------------------------------------------------

void TMVWBaseGraphicButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // OnMouseDown may free the button.
  if (FreedBy([&] { TMVWBaseGraphicControl::MouseDown(button, shift, x, y); }))
    return;
  if (AllowTransparency_ && !PtInButton(x, y))
    return;
  // next starts as the current state so the drop-down path can restore it afterwards.
  std::uint8_t next = State_;
  if (!Enabled() || button != mbLeft)
    return;
  if (DropDownMenu_) {
    // The arrow strip is the right part of the client area, DropDownComboWidth_ wide.
    const bool inArrow = x >= ClientWidth() - DropDownComboWidth_ && x < ClientWidth() && y >= 0 &&
                         y < ClientHeight();
    // A press while the menu is open only returns the button to hot.
    if (State_ == gbsDroppedDown) {
      SetState(gbsHot);
      return;
    }
    // Without combo mode any press opens the menu; with it only the arrow strip does, and the rest
    // presses like a plain button.
    if (!ComboActive_ || inArrow) {
      if (!FreedBy([this] { DropDown(); }))
        SetState(next);
      return;
    }
  }
  // Set before RepeatClick so that MouseUp, CaptureLost or a disable can end the press, which the
  // check below detects.
  MouseIsDown_ = true;
  // A hot button whose hover began over a latch stays latched while held, and MouseUp then decides
  // whether to release it.
  if (PreviousState_ == gbsLatched && State_ == gbsHot && GroupIndex_ != 0) {
    next = gbsLatched;
  } else if (!Pressed_) {
    // A pressed grouped button that is not in the case above keeps its current state.
    next = gbsPressed;
    if (RepeatedClick_) {
      // With repeat on, the first click fires on the press, and MouseUp adds none.
      if (FreedBy([this] { RepeatClick(); }))
        return;
      // The click may have ended the press: the button disabled, the mouse taken away.
      if (!MouseIsDown_)
        return;
      // Timer slot 1 waits RepeatingDelay_ before the first repeat.
      StartTimer(1, RepeatingDelay_, [this](TObject*) { RepeatTick(); });
    }
  }
  SetState(next);
}

void TMVWBaseGraphicButton::MouseMove(TShiftState shift, int x, int y) {
  // While the menu is open, the state is left to DropDown.
  if (State_ == gbsDroppedDown)
    return;
  if (FreedBy([&] { TMVWBaseGraphicControl::MouseMove(shift, x, y); }))
    return;
  if (!Enabled())
    return;
  std::uint8_t next = State_;
  bool inside;
  // With transparency allowed, hover is decided here by the bounds, since DoMouseEnter returns
  // early in that mode; a latched grouped button is not made hot.
  if (AllowTransparency_) {
    inside = PtInButton(x, y);
    if (inside && AllowMouseOver_ && (GroupIndex_ == 0 || State_ != gbsLatched))
      next = gbsHot;
    else if (State_ == gbsHot)
      next = PreviousState_;
  } else {
    inside = x >= 0 && x <= ClientWidth() && y >= 0 && y <= ClientHeight();
  }
  // While held, the look follows the cursor: pressed or latched inside, up outside, except that a
  // latched grouped button stays latched outside.
  if (MouseIsDown_) {
    if (inside)
      next = Pressed_ ? gbsLatched : gbsPressed;
    else if (GroupIndex_ == 0 || State_ == gbsPressed)
      next = gbsUp;
  }
  SetState(next);
  // While inside but not hot, OnMouseEnter fires on each move, and an up button with mouse-over
  // becomes hot.
  if (inside && State_ != gbsHot) {
    if (Enabled() && OnMouseEnter && FreedBy([this] { OnMouseEnter(this); }))
      return;
    if (State_ == gbsUp && AllowMouseOver_)
      SetState(gbsHot);
  }
}

void TMVWBaseGraphicButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (State_ == gbsDroppedDown)
    return;
  if (FreedBy([&] { TMVWBaseGraphicControl::MouseUp(button, shift, x, y); }))
    return;
  // Only a press this button started is finished here.
  if (!MouseIsDown_)
    return;
  MouseIsDown_ = false;
  bool toggled = false;
  // Whatever RepeatedClick says now, a repeat started with the press ends with it.
  StopTimer(1);
  // A button hidden under the finger is no longer there to be clicked.
  const bool inside = InsideClient(x, y) && Showing();
  // Disabled looks survive the release; every other state defaults to up.
  std::uint8_t next = IsDisabledState(State_) ? State_ : gbsUp;
  if (GroupIndex_ != 0) {
    if (inside) {
      // A latched button whose group must keep one down ignores the release.
      if (State_ == gbsLatched && !AllowAllUp_)
        return;
      SetPressed(!Pressed_);
      // With mouse-over, the state stays as SetPressed left it or goes to up; without it,
      // SetPressed has already set the look, and toggled blocks the later SetState calls.
      if (AllowMouseOver_)
        next = Pressed_ ? State_ : gbsUp;
      else
        toggled = true;
    } else if (Pressed_) {
      // Released outside the button, a pressed grouped button returns to latched.
      next = gbsLatched;
    }
  } else if (inside && AllowMouseOver_ && !IsDisabledState(State_)) {
    next = gbsHot;
  }
  if (!inside) {
    if (!toggled)
      SetState(next);
    return;
  }
  // Two-cell glyphs without the shaded style update the look before the click handler runs; other
  // glyphs update after it.
  if (Glyph_.NumGlyphs() < 3 && Glyph_.Style() != GlyphStyleShaded && !toggled)
    SetState(next);
  if (!RepeatedClick_ && FreedBy([this] { Click(); }))
    return;
  // Two-cell glyphs without the shaded style are finished at this point.
  if (Glyph_.NumGlyphs() <= 2 && !HasOwnGlyphStyle())
    return;
  // The click may have moved the button or the cursor.
  const POINT point = ScreenToClient(CursorPos());
  if (toggled || IsDisabledState(State_))
    return;
  // If the cursor is still over the button, up becomes hot.
  SetState(InsideClient(point.x, point.y) && next == gbsUp ? gbsHot : next);
}

void TMVWBaseGraphicButton::CaptureLost() {
  // Called from WM_CAPTURECHANGED: losing capture mid-press ends the press and the repeat without
  // a click.
  if (!MouseIsDown_)
    return;
  MouseIsDown_ = false;
  StopTimer(1);
  SetState(Pressed_ ? gbsLatched : gbsUp);
}

void TMVWBaseGraphicButton::DoMouseEnter() {
  // With transparency allowed, MouseMove handles hover by the bounds instead.
  if (AllowTransparency_)
    return;
  if (FreedBy([this] { TMVWBaseGraphicControl::DoMouseEnter(); }))
    return;
  if (State_ == gbsUp && AllowMouseOver_ && Enabled())
    SetState(gbsHot);
}

void TMVWBaseGraphicButton::DoMouseExit() {
  if (FreedBy([this] { TMVWBaseGraphicControl::DoMouseExit(); }))
    return;
  // Restores the state that hover started from, such as latched.
  if (State_ == gbsHot)
    SetState(PreviousState_);
}

// --- Groups, accelerators, drop-down -----------------------------------------------------------

void TMVWBaseGraphicButton::NotifyGroup() {
  if (GroupIndex_ == 0 || !Parent())
    return;
  TWinControl* parent = Parent();
  // Every control on the parent, this one included, receives the message; buttons filter it in
  // ButtonPressed.
  for (int i = 0; i < parent->ControlCount(); ++i)
    parent->Controls(i)->Perform(CM_BUTTONPRESSED, static_cast<WPARAM>(GroupIndex_),
                                 reinterpret_cast<LPARAM>(static_cast<TControl*>(this)));
}

void TMVWBaseGraphicButton::ButtonPressed(TMessage& message) {
  // dynamic_cast rejects senders that are not of this class.
  auto* sender = dynamic_cast<TMVWBaseGraphicButton*>(reinterpret_cast<TControl*>(message.LParam));
  if (static_cast<std::int32_t>(message.WParam) != GroupIndex_ || sender == nullptr ||
      sender == this)
    return;
  // This button is released only when both are pressed, so one group member stays latched; a hot
  // button with the shaded style stays hot.
  if (sender->Pressed_ && Pressed_) {
    Pressed_ = false;
    State_ = State_ == gbsHot && HasOwnGlyphStyle() ? gbsHot : gbsUp;
    Invalidate();
  }
  // Copies the sender's AllowAllUp_, so a change on one member spreads to the whole group.
  AllowAllUp_ = sender->AllowAllUp_;
}

void TMVWBaseGraphicButton::DialogChar(TMessage& message) {
  TWinControl* parent = Parent();
  // The caption accelerator counts only when the button and its parent are enabled and shown.
  if (!IsAccel(message.WParam, Caption()) || !Enabled() || !Visible() || !parent ||
      !parent->Enabled() || !parent->Showing())
    return;
  // A result of 1 marks the key as consumed.
  message.Result = 1;
  // A menu button toggles its menu, a grouped button toggles its latch, and any other button
  // clicks.
  if (DropDownMenu_) {
    if (State_ == gbsDroppedDown)
      SetState(gbsHot);
    else
      DropDown();
  } else if (GroupIndex_ != 0) {
    if (!AllowAllUp_ && State_ == gbsLatched)
      return;
    SetPressed(!Pressed_);
    // Without mouse-over, the accelerator only toggles the latch and fires no click.
    if (!AllowMouseOver_)
      return;
    if (Pressed_) {
      SetState(gbsLatched);
      Click();
    } else {
      SetState(gbsUp);
    }
  } else {
    Click();
  }
}

void TMVWBaseGraphicButton::DropDown() {
  // A call while the menu is already open is ignored.
  if (!DropDownMenu_ || State_ == gbsDroppedDown)
    return;
  SetState(gbsDroppedDown);
  // OnDropDown may free the button or clear the menu, so both are checked before the popup.
  if (OnDropDown && FreedBy([this] { OnDropDown(this); }))
    return;
  if (!DropDownMenu_)
    return;
  // The menu opens either at the right edge, DropDownIndent_ down, or below the bottom edge,
  // DropDownIndent_ across: an 80 by 25 button with an indent of 4 gives (80, 4) or (4, 25).
  const POINT at =
      DropDownRight_ ? POINT{Width(), DropDownIndent_} : POINT{DropDownIndent_, Height()};
  const POINT screen = ClientToScreen(at);
  if (FreedBy([this, screen] { DropDownMenu_->Popup(screen.x, screen.y); }))
    return;
  // The clicks that closed the menu must not press the button again.
  MSG pending;
  // Removes the queued mouse messages from WM_MOUSEFIRST through WM_MOUSEWHEEL for every window of
  // this thread.
  while (PeekMessageA(&pending, nullptr, WM_MOUSEFIRST, WM_MOUSEWHEEL, PM_REMOVE)) {
  }
  // Cancels any remaining capture so no window stays in a press or drag mode.
  if (HWND capture = GetCapture())
    SendMessageA(capture, WM_CANCELMODE, 0, 0);
  SetState(gbsHot);
}

// --- Links and messages -----------------------------------------------------------------------

TMVWFormShape* TMVWBaseGraphicButton::OwnerFormShape() const {
  // Only a button placed directly on a form looks for a form shape among its owner's components.
  if (!dynamic_cast<TForm*>(Parent()))
    return nullptr;
  const int index = TMVWCustomControl::IndexOfComponentClass<TMVWFormShape>(Owner());
  return index < 0 ? nullptr : static_cast<TMVWFormShape*>(Owner()->Components(index));
}

bool TMVWBaseGraphicButton::ParentBackActive() {
  if (Transparent())
    return TMVWBaseGraphicControl::ParentBackActive();
  // A shaped form's background counts under an opaque button as well.
  const TMVWFormShape* shape = OwnerFormShape();
  return shape && Parent()->HandleAllocated() && FormShapeHasBackground(shape);
}

void TMVWBaseGraphicButton::PaintParentBackground(TCanvas& canvas, const RECT& rect, POINT origin) {
  // A custom-control parent paints its own background; otherwise the form shape's background is
  // drawn, and with neither nothing is painted.
  if (auto* control = dynamic_cast<TMVWCustomControl*>(Parent()))
    control->PaintParentBack(canvas, rect, 0, origin);
  else if (const TMVWFormShape* shape = OwnerFormShape())
    DrawFormShapeBackground(shape, canvas, rect, origin);
}

void TMVWBaseGraphicButton::PaintAtOnce() {
  Invalidate();
  // UpdateWindow on the parent paints the invalidated area now instead of waiting for a queued
  // paint; this is skipped while loading or when the parent has no handle.
  if (!MVWControlLoading(*this) && Parent() && Parent()->HandleAllocated())
    UpdateWindow(Parent()->Handle());
}

void TMVWBaseGraphicButton::ImageListChanged() {
  if (ImageEmpty()) {
    Glyph_.SetGlyph(nullptr);
  } else {
    TBitmap entry;
    // Fills a local bitmap with the selected entry and hands it to the glyph.
    ImageList()->GetBitmap(ListIndex(), ImageIndex(), entry);
    Glyph_.SetGlyph(&entry);
  }
  Invalidate();
}

void TMVWBaseGraphicButton::Loaded() {
  TMVWBaseGraphicControl::Loaded();
  // The combo flag is recomputed once the streamed menu and combo settings are both in place.
  UpdateComboActive();
}

void TMVWBaseGraphicButton::Notification(TComponent* component, TOperation operation) {
  TMVWBaseGraphicControl::Notification(component, operation);
  // The menu pointer is dropped when the menu is removed, so later calls do not reach a destroyed
  // menu.
  if (operation == opRemove && component == DropDownMenu_) {
    DropDownMenu_ = nullptr;
    UpdateComboActive();
  }
}

void TMVWBaseGraphicButton::FontChanged(TObject* sender) {
  if (MVWControlLoading(*this))
    return;
  Canvas().Font().Assign(Font());
  // A nonzero angle with a non-TrueType font is resolved by the side that did not change: a new
  // font cancels the rotation, and a new angle switches the font to Arial.
  if (FontFX_.Angle() != 0 && !IsTrueTypeCanvasFont(Canvas())) {
    // Rotated text needs an outline font.
    if (sender == &Font())
      FontFX_.SetAngle(0);
    else
      Font().SetName("Arial");
  }
  Changed();
}

void TMVWBaseGraphicButton::WndProc(TMessage& message) {
  switch (message.Msg) {
  case CM_BUTTONPRESSED:
    ButtonPressed(message);
    break;
  case CM_DIALOGCHAR:
    DialogChar(message);
    break;
  case CM_ENABLEDCHANGED:
    // The base class runs first, so Enabled() below returns the new value.
    TMVWBaseGraphicControl::WndProc(message);
    // A disabled button hears no release, so its press and repeat end here.
    if (!Enabled()) {
      MouseIsDown_ = false;
      StopTimer(1);
    }
    // The state leaves hot without SetState, so its hover check stops here.
    StopTimer(0);
    // State_ is set directly from the enabled and pressed flags: a button disabled while pressed
    // gets gbsDisabledLatched.
    State_ =
        Enabled() ? (Pressed_ ? gbsLatched : gbsUp) : (Pressed_ ? gbsDisabledLatched : gbsDisabled);
    Invalidate();
    break;
  case CM_FONTCHANGED:
    // The font check runs first; transparent buttons then repaint at once instead of passing the
    // message on.
    FontChanged(&Font());
    if (Transparent())
      PaintAtOnce();
    else
      TMVWBaseGraphicControl::WndProc(message);
    break;
  case CM_TEXTCHANGED:
    if (Transparent())
      PaintAtOnce();
    else
      Invalidate();
    break;
  case WM_LBUTTONDBLCLK:
    // The press may have freed the button.
    if (!FreedBy([&] { TMVWBaseGraphicControl::WndProc(message); }) && Pressed_)
      DblClick();
    break;
  case WM_CAPTURECHANGED:
    // The press ends before the base class sees the message.
    CaptureLost();
    TMVWBaseGraphicControl::WndProc(message);
    break;
  default:
    TMVWBaseGraphicControl::WndProc(message);
  }
}

void RegisterMVWBaseGraphicButton() {
  // Registers the class under its name, with TMVWBaseGraphicControl as its base.
  RegisterPersistentClass<TMVWBaseGraphicButton, TMVWBaseGraphicControl>("TMVWBaseGraphicButton");
}

} // namespace marivo
