#include "platform/ui/Application.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdClasses.h"

#include <windows.h>
#include <windowsx.h>

#include <cstdlib>
#include <optional>
#include <utility>

namespace marivo {

TApplication* Application = nullptr;

namespace {

// The tap that ended its gesture; Pressed once the press that followed it was dropped, so that
// its release goes too.
struct TEndedTap {
  DWORD Time;
  POINT At;
  bool Pressed;
};
std::optional<TEndedTap> EndedTap;
// The message being dispatched, while it is.
const MSG* Dispatching = nullptr;

bool IsLeftPress(UINT msg) {
  return msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK;
}

bool InEndedGesture(const MSG& message) {
  if (!EndedTap)
    return false;
  if (message.message == WM_LBUTTONUP && EndedTap->Pressed) {
    EndedTap.reset();
    return true;
  }
  if (!IsLeftPress(message.message))
    return false;
  // Signed, as a press stamped a little before the tap's release still belongs to it.
  const auto elapsed = static_cast<LONG>(message.time - EndedTap->Time);
  if (elapsed > static_cast<LONG>(GetDoubleClickTime()) ||
      2 * std::abs(message.pt.x - EndedTap->At.x) > GetSystemMetrics(SM_CXDOUBLECLK) ||
      2 * std::abs(message.pt.y - EndedTap->At.y) > GetSystemMetrics(SM_CYDOUBLECLK)) {
    EndedTap.reset();
    return false;
  }
  EndedTap->Pressed = true;
  return true;
}

// A press or release of the left button where the pointer is: a click posted to a window, as
// scripts do, is no finger on the screen.
bool IsTap(const MSG& message) {
  if (!IsLeftPress(message.message) && message.message != WM_LBUTTONUP)
    return false;
  POINT at{GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam)};
  return ClientToScreen(message.hwnd, &at) && at.x == message.pt.x && at.y == message.pt.y;
}

} // namespace

struct TModalTaps::TState {
  HHOOK Hook = nullptr;
  TState* Outer = nullptr;
  // The last message the loop took off the queue, when it was a tap.
  std::optional<TEndedTap> LastTap;
};

namespace {

TModalTaps::TState* Watching = nullptr;

LRESULT CALLBACK WatchTaps(int code, WPARAM removal, LPARAM message) {
  if (code == HC_ACTION && removal == PM_REMOVE && Watching) {
    const MSG& taken = *reinterpret_cast<const MSG*>(message);
    Watching->LastTap.reset();
    if (IsTap(taken))
      Watching->LastTap = TEndedTap{taken.time, taken.pt, false};
  }
  return CallNextHookEx(nullptr, code, removal, message);
}

void Dispatch(MSG& message) {
  if (InEndedGesture(message))
    return;
  TranslateMessage(&message);
  const MSG* outer = std::exchange(Dispatching, &message);
  DispatchMessageA(&message);
  Dispatching = outer;
}

} // namespace

void HandleApplicationException(const std::exception& error) {
  if (Application)
    Application->HandleException(error);
  else
    ShowMessageBox(error.what(), "Error", MB_OK | MB_ICONSTOP);
}

void HandleCurrentException() noexcept {
  const char* text = "Unknown error";
  try {
    try {
      throw;
    } catch (const std::exception& error) {
      text = error.what();
      HandleApplicationException(error);
    } catch (...) {
      HandleApplicationException(Exception(text));
    }
  } catch (...) {
    // The box can fail too (its handler is replaceable), and nothing may cross a window procedure
    // into the system: the text is left where a debugger sees it.
    OutputDebugStringA(text);
  }
}

TApplication::TApplication() : TComponent(nullptr) {
  Application = this;
  RegisterStandardClasses();
}

TApplication::~TApplication() {
  // Forms go first, while Application still answers for their last messages.
  while (ComponentCount() > 0)
    delete Components(ComponentCount() - 1);
  if (Application == this)
    Application = nullptr;
}

void TApplication::Initialize() {
  Terminated_ = false;
}

void TApplication::AdoptForm(TForm* form) {
  form->LoadFromResource();
  if (!MainForm_)
    MainForm_ = form;
}

void TApplication::Run() {
  if (MainForm_)
    MainForm_->Show();
  while (!Terminated_)
    HandleMessage();
}

void TApplication::ProcessMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      Terminated_ = true;
      return;
    }
    Dispatch(message);
  }
  // With no message left no window is left to paint: the rounds of paints are over now, and
  // what they kept is let go here rather than when their timers come.
  TWinControl::EndPaintRounds();
}

void TApplication::HandleMessage() {
  MSG message;
  const BOOL got = GetMessageA(&message, nullptr, 0, 0);
  if (got == 0 || got == -1) {
    Terminated_ = true;
    return;
  }
  Dispatch(message);
}

bool TApplication::Active() const {
  return GetActiveWindow() != nullptr;
}

void TApplication::Terminate() {
  if (Terminated_)
    return;
  Terminated_ = true;
  PostQuitMessage(0);
}

void TApplication::EndTapGesture() {
  if (Dispatching && (IsLeftPress(Dispatching->message) || Dispatching->message == WM_LBUTTONUP))
    EndedTap = TEndedTap{Dispatching->time, Dispatching->pt, false};
}

TModalTaps::TModalTaps() : State_(std::make_unique<TState>()) {
  State_->Outer = std::exchange(Watching, State_.get());
  State_->Hook = SetWindowsHookExA(WH_GETMESSAGE, WatchTaps, nullptr, GetCurrentThreadId());
}

TModalTaps::~TModalTaps() {
  if (State_->Hook)
    UnhookWindowsHookEx(State_->Hook);
  Watching = State_->Outer;
  if (State_->LastTap)
    EndedTap = State_->LastTap;
  // The loop around this one took the same message last.
  if (Watching)
    Watching->LastTap = State_->LastTap;
}

void TApplication::HandleException(const std::exception& error) {
  ShowMessageBox(error.what(), Title_, MB_OK | MB_ICONSTOP);
}

} // namespace marivo
