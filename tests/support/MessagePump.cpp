/*
 * Drives the test thread's message queue so that tests can wait on the application and feed it
 * keyboard and mouse input through the system. PumpUntil is the loop the other waits build on: it
 * processes messages, sleeps between polls and checks a steady-clock deadline. Input goes in
 * through SendInput; HandleInput then waits for the queue's input range to empty, and PumpPosted
 * waits for what that input posted. TapMessageBox and the timer callback TapBox share the
 * file-level BoxTaps pointer, which is set only while show() runs.
 */
#include "tests/support/MessagePump.h"

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"

#include <string>
#include <utility>
#include <vector>

namespace marivo::test {

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds wait) {
  const auto end = std::chrono::steady_clock::now() + wait;
  // done() is tested before each pump, so a condition that already holds returns true with no
  // message handled.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end)
      return false;
    Application->ProcessMessages();
    // The pause keeps the poll from spinning while it waits for a timer or for another thread.
    Sleep(5);
  }
  return true;
}

bool PumpPosted(std::chrono::milliseconds wait) {
  // Posted messages leave the queue in order, so the marker goes after all those before it.
  constexpr UINT Marker = WM_APP + 0x3F00;
  // The marker is posted to the thread rather than to a window, so it sits in the same queue
  // behind every message posted before it.
  PostThreadMessageA(GetCurrentThreadId(), Marker, 0, 0);
  return PumpUntil(
      [] {
        MSG message;
        // PM_NOREMOVE only looks, so ProcessMessages takes the marker in its turn; once the marker
        // is gone, every message posted before it has been handled.
        return !PeekMessageA(&message, nullptr, Marker, Marker, PM_NOREMOVE);
      },
      wait);
}

namespace {

BOOL CALLBACK FindUnpainted(HWND window, LPARAM unpainted) {
  // Hidden windows and their children are skipped, since they are never painted.
  if (!IsWindowVisible(window))
    return TRUE;
  // With a null rectangle GetUpdateRect only reports whether an update region exists; a window
  // with one ends the search, and a window without one has its children searched.
  if (GetUpdateRect(window, nullptr, FALSE))
    *reinterpret_cast<bool*>(unpainted) = true;
  else
    EnumChildWindows(window, FindUnpainted, unpainted);
  // All nested enumerations share the flag, so returning FALSE stops every level at the first
  // unpainted window.
  return !*reinterpret_cast<bool*>(unpainted);
}

} // namespace

bool PumpUntilDrawn(std::chrono::milliseconds wait) {
  const auto end = std::chrono::steady_clock::now() + wait;
  for (;;) {
    Application->ProcessMessages();
    MSG pending;
    bool unpainted = false;
    EnumThreadWindows(GetCurrentThreadId(), FindUnpainted, reinterpret_cast<LPARAM>(&unpainted));
    // Both must hold in the same pass: handling messages may invalidate windows, and painting may
    // post messages, so the loop repeats until a pass finds neither.
    if (!unpainted && !PeekMessageA(&pending, nullptr, 0, 0, PM_NOREMOVE))
      return true;
    if (std::chrono::steady_clock::now() > end)
      return false;
  }
}

bool TakeFocus(HWND window, std::chrono::milliseconds wait) {
  // Activation belongs to the top-level form, while the focus may belong to a child of it.
  const HWND form = GetAncestor(window, GA_ROOT);
  const auto focused = [window] {
    const HWND focus = GetFocus();
    return focus && (focus == window || IsChild(window, focus));
  };
  return PumpUntil(
      [&] {
        // Both calls are retried on each poll, because the system may refuse or defer activation
        // until some messages have been handled.
        if (GetForegroundWindow() != form)
          SetForegroundWindow(form);
        if (!focused())
          SetFocus(window);
        // Foreground, active window and focus are separate states of the system, and each is
        // checked.
        return GetForegroundWindow() == form && GetActiveWindow() == form && focused();
      },
      wait);
}

bool AwayAndBack(HWND form, const std::function<void()>& meanwhile) {
  // A second top-level form, 200 by 100 at the screen's corner, takes the activation; it is
  // destroyed only when the function returns, after the form has the activation back.
  TForm other{nullptr};
  other.SetBounds(0, 0, 200, 100);
  other.Show();
  if (!TakeFocus(other.Handle()))
    return false;
  meanwhile();
  SetForegroundWindow(form);
  // PumpPosted then lets the focus and activation messages that the switch posted be handled.
  return PumpUntil([form] { return GetActiveWindow() == form; }) && PumpPosted();
}

namespace {

// Input comes after the posted messages, and what it brings may be posted again.
bool HandleInput(UINT first, UINT last) {
  // The input counts as dispatched once no message of the range is left in the queue.
  const bool handled = PumpUntil([first, last] {
    MSG message;
    return !PeekMessageA(&message, nullptr, first, last, PM_NOREMOVE);
  });
  return handled && PumpPosted();
}

bool SendAll(std::vector<INPUT>& inputs, UINT first, UINT last) {
  // SendInput returns how many events it inserted; if the system blocked any, nothing is waited
  // for.
  return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) ==
             inputs.size() &&
         HandleInput(first, last);
}

} // namespace

bool PressKeys(std::initializer_list<WORD> keys, bool shift) {
  std::vector<INPUT> inputs;
  const auto add = [&inputs](WORD key, DWORD flags) {
    inputs.push_back({.type = INPUT_KEYBOARD, .ki = {key, 0, flags, 0, 0}});
  };
  // Shift goes down first and up last, so for keys {A, B} six events go out: Shift down, A down, A
  // up, B down, B up, Shift up.
  if (shift)
    add(VK_SHIFT, 0);
  for (WORD key : keys) {
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
  }
  if (shift)
    add(VK_SHIFT, KEYEVENTF_KEYUP);
  return SendAll(inputs, WM_KEYFIRST, WM_KEYLAST);
}

bool HoldKey(WORD key, int repeats) {
  const auto send = [key](DWORD flags) {
    INPUT input{.type = INPUT_KEYBOARD, .ki = {key, 0, flags, 0, 0}};
    std::vector<INPUT> inputs{input};
    return SendAll(inputs, WM_KEYFIRST, WM_KEYLAST);
  };
  // The first press goes through SendInput, so the system's key state shows the key as down while
  // the repeats are handled.
  if (!send(0))
    return false;
  // This is the lParam as WM_KEYDOWN carries it: a repeat count of 1 in the low word, the scan
  // code from bit 16, and bit 30 set for a key that was already down.
  const LPARAM repeated =
      1 | (static_cast<LPARAM>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC)) << 16) | (LPARAM{1} << 30);
  for (int i = 0; i < repeats; ++i)
    if (!PostMessageA(GetFocus(), WM_KEYDOWN, key, repeated))
      return false;
  // The release is sent only after the posted repeats have been handled, so no repeat can arrive
  // after the key is up.
  return PumpPosted() && send(KEYEVENTF_KEYUP);
}

void ClickWithMouse(TControl& control) {
  // A window-less control has no handle, so its parent takes the messages at a point offset by
  // Left and Top: a control at (10, 20), 80 by 30, is clicked at (50, 35) in the parent's client
  // area.
  auto* windowed = dynamic_cast<TWinControl*>(&control);
  TWinControl& receiver = windowed ? *windowed : *control.Parent();
  const POINT middle =
      windowed ? POINT{control.Width() / 2, control.Height() / 2}
               : POINT{control.Left() + control.Width() / 2, control.Top() + control.Height() / 2};
  const LPARAM at = MAKELPARAM(middle.x, middle.y);
  SetCursorPosSeam(receiver.ClientToScreen(middle));
  // SendMessage delivers each message synchronously, so move, press and release are handled in
  // that order before the function returns.
  SendMessageA(receiver.Handle(), WM_MOUSEMOVE, 0, at);
  SendMessageA(receiver.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(receiver.Handle(), WM_LBUTTONUP, 0, at);
  SetCursorPosSeam(std::nullopt);
}

void ClickCell(TStringGrid& grid, int col, int row) {
  // CellRect is in the grid's client coordinates, which are what a mouse message's lParam holds.
  const RECT cell = grid.CellRect(col, row);
  const LPARAM at = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
  SendMessageA(grid.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(grid.Handle(), WM_LBUTTONUP, 0, at);
}

bool SendTouches(POINT screen, const std::vector<DWORD>& buttons) {
  // Each event carries its place: the system's echo of an earlier move of the pointer, coming
  // late, must not move a press elsewhere.
  const auto normalized = [](LONG pixel, int metric) {
    const LONG size = GetSystemMetrics(metric);
    // Absolute coordinates run from 0 to 65535 across the screen, and adding size - 1 rounds up:
    // on a 1920-pixel screen, pixel 1 gives (65536 + 1919) / 1920 = 35, which maps back to pixel 1
    // and not to 0.
    return (pixel * 65536 + size - 1) / size;
  };
  const LONG x = normalized(screen.x, SM_CXSCREEN);
  const LONG y = normalized(screen.y, SM_CYSCREEN);
  std::vector<INPUT> inputs;
  for (const DWORD button : buttons)
    inputs.push_back({.type = INPUT_MOUSE,
                      .mi = {x, y, 0, MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button, 0, 0}});
  // A single SendInput call keeps other input from coming between the events.
  return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)) == inputs.size();
}

bool HandleMouseInput() {
  return HandleInput(WM_MOUSEFIRST, WM_MOUSELAST);
}

namespace {

std::vector<DWORD> Taps(int times) {
  std::vector<DWORD> buttons;
  // Each tap is a left press followed by a left release, so times = 2 gives four events.
  for (int i = 0; i < times; ++i)
    buttons.insert(buttons.end(), {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
  return buttons;
}

// The pointer goes back, so that no control looked at later shows the mouse over it: a pixel
// aside first, so that whatever echoes still come it ends at most that pixel away.
void PutPointerBack(POINT before) {
  SetCursorPos(before.x + 1, before.y);
  SetCursorPos(before.x, before.y);
}

} // namespace

bool Tap(TControl& control, POINT at, int times) {
  POINT before{};
  GetCursorPos(&before);
  const bool handled = SendTouches(control.ClientToScreen(at), Taps(times)) && HandleMouseInput();
  PutPointerBack(before);
  // The second pass handles the moves that putting the pointer back brought.
  return handled && HandleMouseInput();
}

namespace {

// What TapBox needs from TapMessageBox; Sent makes the timer act only once.
struct TBoxTaps {
  int Id;
  POINT At;
  int Times;
  bool Sent = false;
};
// Set only while TapMessageBox runs show(); TapBox does nothing while it is null.
TBoxTaps* BoxTaps = nullptr;

BOOL CALLBACK FindBox(HWND window, LPARAM found) {
  char name[8] = {};
  GetClassNameA(window, name, sizeof name);
  // Only a visible window of the standard dialog class, which message boxes use, is taken; the
  // 8-character buffer holds that six-character name and its terminator.
  if (std::string(name) != "#32770" || !IsWindowVisible(window))
    return TRUE;
  *reinterpret_cast<HWND*>(found) = window;
  return FALSE;
}

// Runs in the box's own loop: the taps go to the system, and the loop takes them as they come.
void CALLBACK TapBox(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
  // The timer keeps firing until a box exists, and it acts only once.
  if (!box || !BoxTaps || BoxTaps->Sent)
    return;
  RECT button{};
  RECT whole{};
  GetWindowRect(GetDlgItem(box, BoxTaps->Id), &button);
  GetWindowRect(box, &whole);
  const POINT& at = BoxTaps->At;
  // The box moves by the gap between the button's centre and the target: with a button centre at
  // (500, 400) and a target of (300, 250), the box moves by (-200, -150).
  SetWindowPos(box, nullptr, whole.left + at.x - (button.left + button.right) / 2,
               whole.top + at.y - (button.top + button.bottom) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The taps are only queued here; the box's modal loop takes them.
  BoxTaps->Sent = SendTouches(at, Taps(BoxTaps->Times));
}

} // namespace

bool TapMessageBox(const std::function<void()>& show, int id, TControl& under, int times) {
  TBoxTaps taps{id, under.ClientToScreen(POINT{under.Width() / 2, under.Height() / 2}), times};
  POINT before{};
  GetCursorPos(&before);
  BoxTaps = &taps;
  // The recording handler is taken out so that show() brings up a real box, and it is put back
  // afterwards.
  TMessageBoxHandler recorder = SetMessageBoxHandler(nullptr);
  // A thread timer without a window runs its callback from whatever loop dispatches WM_TIMER, here
  // the box's modal loop, every 20 ms.
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, TapBox);
  show();
  KillTimer(nullptr, timer);
  SetMessageBoxHandler(std::move(recorder));
  BoxTaps = nullptr;
  // Sent stays false when no box showed, so the call fails.
  const bool handled = taps.Sent && HandleMouseInput();
  PutPointerBack(before);
  return handled && HandleMouseInput();
}

} // namespace marivo::test
