#pragma once

#include <chrono>
#include <functional>
#include <initializer_list>
#include <vector>

#include <windows.h>

namespace marivo {
class TControl;
class TStringGrid;
} // namespace marivo

namespace marivo::test {

// A wait that only a hung program runs out of, however busy the machine is.
inline constexpr std::chrono::milliseconds GenerousWait{10000};

// Handles the application's messages until done() holds or the wait runs out; gives done()'s
// last answer. It returns as soon as done() holds, with no message handled after it.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds wait = GenerousWait);

// Handles the application's messages until every message posted to this thread before the call
// has been handled, the posted focus events among them, however long the machine takes.
bool PumpPosted(std::chrono::milliseconds wait = GenerousWait);

// Handles messages until every window of this thread is painted and none is left to handle.
bool PumpUntilDrawn(std::chrono::milliseconds wait = GenerousWait);

// Makes the window's form the foreground window and gives the window (or a child of it) the
// focus, waiting until both hold: the activation may come some messages after the call.
bool TakeFocus(HWND window, std::chrono::milliseconds wait = GenerousWait);

// Another window of the program takes the activation, meanwhile runs, and then the form's window
// has it back, as when a message box closes; false when either did not happen.
bool AwayAndBack(
    HWND form, const std::function<void()>& meanwhile = [] {});

// Presses and releases each key as the keyboard sends it, Shift held down with shift, to wherever
// the focus is, and handles the messages they bring; false when they were not all handled.
bool PressKeys(std::initializer_list<WORD> keys, bool shift = false);

// A key held down: its press, then the keyboard's auto-repeat as the system delivers it (the same
// press again to the window that has the focus, marked as repeated in bit 30 of its lParam,
// repeats times; SendInput cannot mark it), then its release; false when they were not all
// handled.
bool HoldKey(WORD key, int repeats);

// A click as the mouse gives it: onto the control's middle, pressed and released there, through
// its own window or, for a window-less control, through its parent's. The mouse then moves away.
void ClickWithMouse(TControl& control);

// A press and release on the middle of a grid's cell.
void ClickCell(TStringGrid& grid, int col, int row);

// Taps as a touch screen gives them, at a point of the control (in its client coordinates): all
// sent at once, so that two come within the double-click time however busy the machine is, to
// whatever window is under the point when each arrives; false when they were not all handled.
bool Tap(TControl& control, POINT at, int times);

// Presses and releases of the left button (MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP) at a point
// of the screen, as a touch screen gives them, all sent at once and none handled here: for a
// modal loop to take, or to finish later. False when the system did not take them all.
bool SendTouches(POINT screen, const std::vector<DWORD>& buttons);
// Handles the mouse input sent so far, and what it brings; false when it was not all handled.
bool HandleMouseInput();

// Runs show, which shows a real message box; while the box shows, its button id is moved over
// the middle of under and tapped times times. False when no box showed or the taps were not all
// handled.
bool TapMessageBox(const std::function<void()>& show, int id, TControl& under, int times);

} // namespace marivo::test
