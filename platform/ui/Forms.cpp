/*
 * Implements the top-level form and the screen object that lists every form and owns the
 * program-wide cursor. Window styles come from the border and form style, and size constraints
 * limit both program-set bounds and the user's dragging, through WM_GETMINMAXINFO. Focus moves
 * between windowed controls in a depth-first tab order. Closing goes through OnCloseQuery and then
 * OnClose, and ShowModal runs its own message loop until a modal result is set. WndProc turns
 * window messages such as close, activation, next-control and showing into calls on these methods.
 */
#include "platform/ui/Forms.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormLoader.h"
#include "platform/rtl/TextUtils.h"
#include "platform/ui/Application.h"
#include "platform/ui/Resources.h"

#include <algorithm>
#include <vector>

namespace marivo {

// Max limits are applied before min limits, so a minimum wins over a smaller maximum: MinWidth
// 200, MaxWidth 150 and width 300 give 150, then 200. A minimum of 0 still lifts a negative size
// to 0.
void TSizeConstraints::Apply(int& width, int& height) const {
  if (MaxWidth_ > 0)
    width = std::min(width, MaxWidth_);
  if (MaxHeight_ > 0)
    height = std::min(height, MaxHeight_);
  width = std::max(width, MinWidth_);
  height = std::max(height, MinHeight_);
}

// A function-local static, built on the first call and shared by every form, which registers
// itself here on construction.
TScreen& Screen() {
  static TScreen screen;
  return screen;
}

void TScreen::SetCursor(TCursor value) {
  if (!Store(Cursor_, value))
    return;
  if (value != crDefault) {
    ::SetCursor(CursorHandle(value));
    return;
  }
  // Back to the shape of the window under the mouse; only our own windows are asked, since a
  // hung program's window would block us.
  const POINT at = CursorPos();
  HWND window = WindowFromPoint(at);
  // The lParam pairs the hit-test code from WM_NCHITTEST with WM_MOUSEMOVE, the way a real mouse
  // move arrives, so the window chooses its shape as it normally would.
  if (window && GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
    SendMessageA(
        window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
        MAKELPARAM(SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y)), WM_MOUSEMOVE));
}

namespace {

// Pre-order walk: a control comes before its own children, and children are collected even when
// their parent has no TabStop.
void CollectTabStops(TWinControl& parent, std::vector<TWinControl*>& order) {
  for (TWinControl* control : parent.TabList()) {
    if (control->TabStop())
      order.push_back(control);
    CollectTabStops(*control, order);
  }
}

} // namespace

// Example with order [A, B, C] and current B: forward steps to C, and backward steps to A. A
// current that is not in the list starts at count-1 going forward or at 0 going backward, so the
// first step lands on the first or the last stop. The loop makes at most count steps and never
// picks current, so it returns false when current is the only stop that can take the focus.
bool TForm::SelectNext(TWinControl* current, bool forward) {
  std::vector<TWinControl*> order;
  CollectTabStops(*this, order);
  if (order.empty())
    return false;
  const std::size_t count = order.size();
  const auto found = std::find(order.begin(), order.end(), current);
  std::size_t index = found != order.end() ? static_cast<std::size_t>(found - order.begin())
                      : forward            ? count - 1
                                           : 0;
  for (std::size_t step = 0; step < count; ++step) {
    index = forward ? (index + 1) % count : (index + count - 1) % count;
    if (order[index] != current && order[index]->CanFocus()) {
      order[index]->SetFocus();
      return true;
    }
  }
  return false;
}

bool TForm::RestoreFocus() {
  // When the remembered control is gone or cannot take the focus, the first tab stop is tried.
  if (!ActiveControl_ || !ActiveControl_->CanFocus())
    return SelectNext(nullptr, true);
  ActiveControl_->SetFocus();
  return true;
}

// Forms start hidden. Every form goes into Screen's list here, and the destructor takes it out, so
// the list holds only live forms.
TForm::TForm(TComponent* owner) : TWinControl(owner) {
  SetVisible(false);
  SetParentFont(false);
  Screen().Forms_.push_back(this);
}

TForm::~TForm() {
  ReleaseCanvas();
  std::erase(Screen().Forms_, this);
}

TCanvas& TForm::Canvas() {
  // Handle() may create the window. The DC is kept in CanvasDC_, and the canvas only borrows its
  // handle.
  if (!Canvas_.Handle()) {
    CanvasDC_.emplace(Handle());
    Canvas_.SetHandle(CanvasDC_->Get());
  }
  return Canvas_;
}

void TForm::ReleaseCanvas() {
  // The canvas drops the handle before the DC is released, so it never points at a released DC.
  Canvas_.SetHandle(nullptr);
  CanvasDC_.reset();
}

TControl* TForm::ControlAtPos(POINT client, bool allowDisabled, bool allowWinControls) const {
  // Walks from the last control to the first, so a later control is taken as lying on top of an
  // earlier one. PtInRect leaves out the right and bottom edges.
  for (int i = ControlCount() - 1; i >= 0; --i) {
    TControl* control = Controls(i);
    if (!control->Visible() || (!allowDisabled && !control->Enabled()) ||
        (!allowWinControls && dynamic_cast<TWinControl*>(control)))
      continue;
    const RECT bounds{control->Left(), control->Top(), control->Left() + control->Width(),
                      control->Top() + control->Height()};
    if (PtInRect(&bounds, client))
      return control;
  }
  return nullptr;
}

void TForm::LoadFromResource() {
  // The resource name is the class name in upper case. OnCreate runs only after every property and
  // handler has been read from it.
  const std::string resourceName = UpperCase(ClassName());
  ReadComponentFromText(*this, LoadResourceText(resourceName), resourceName);
  if (OnCreate)
    OnCreate(this);
}

void TForm::CreateParams(TCreateParams& params) {
  struct TBorder {
    DWORD Style;
    DWORD ExStyle;
  };
  // Rows are indexed by TFormBorderStyle and must stay in the enum's order. WS_CLIPCHILDREN keeps
  // the form's own painting off its child windows.
  static constexpr TBorder borders[] = {
      {WS_POPUP, 0},                                                              // bsNone
      {WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_BORDER, 0}, // bsSingle
      {WS_OVERLAPPEDWINDOW, 0},                                                   // bsSizeable
      {WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, WS_EX_DLGMODALFRAME},  // bsDialog
      {WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW},                                // bsToolWindow
      {WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW},                // bsSizeToolWin
  };
  params.Style = borders[BorderStyle_].Style | WS_CLIPCHILDREN;
  params.ExStyle = borders[BorderStyle_].ExStyle;
  if (FormStyle_ == fsStayOnTop)
    params.ExStyle |= WS_EX_TOPMOST;
  // Other forms belong to the main form, so they stay above it and go with it.
  TForm* mainForm = Application ? Application->MainForm() : nullptr;
  params.WndParent = mainForm && mainForm != this ? mainForm->Handle() : nullptr;
}

void TForm::SetBorderStyle(TFormBorderStyle value) {
  // Border styles are only read when the window is created, so a change needs a new window.
  if (Store(BorderStyle_, value))
    RecreateWnd();
}

void TForm::SetFormStyle(TFormStyle value) {
  if (!Store(FormStyle_, value))
    return;
  // Topmost can be switched on an existing window. Without a handle, CreateParams applies it when
  // the window is made.
  if (HandleAllocated())
    SetWindowPos(Handle(), value == fsStayOnTop ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// Builds the styles the window would get and lets AdjustWindowRectEx grow an empty client
// rectangle by the frame, with no menu. The result is the total frame thickness and matches the
// current BorderStyle even before any window exists.
SIZE TForm::FrameSize() {
  TCreateParams params;
  CreateParams(params);
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, params.Style, FALSE, params.ExStyle);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

void TForm::SetClientWidth(int value) {
  SetWidth(value + FrameSize().cx);
}

void TForm::SetClientHeight(int value) {
  SetHeight(value + FrameSize().cy);
}

void TForm::SetBounds(int left, int top, int width, int height) {
  // Constraints hold for every program-set size; the user's dragging is limited in
  // WM_GETMINMAXINFO.
  Constraints_.Apply(width, height);
  TWinControl::SetBounds(left, top, width, height);
}

void TForm::Resized() {
  // Sizes read from form data during loading raise no OnResize.
  if (OnResize && !(ComponentState() & csLoading))
    OnResize(this);
}

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery)
    OnCloseQuery(this, canClose);
  return canClose;
}

// OnCloseQuery can veto the close. OnClose starts from caHide, and only caNone stops it, so caFree
// and caMinimize end up in the same branches as caHide.
void TForm::Close() {
  if (!CloseQuery())
    return;
  TCloseAction action = caHide;
  if (OnClose)
    OnClose(this, action);
  if (action == caNone)
    return;
  if (Modal_)
    SetModalResult(mrCancel);
  else if (Application && Application->MainForm() == this)
    Application->Terminate();
  else
    Hide();
}

namespace {

// The program's visible top-level windows that take input, now disabled; enabled again when
// this goes.
class TDisabledWindows {
public:
  // Goes through the calling thread's top-level windows. Only windows that were visible and
  // enabled are recorded, so windows that were already disabled stay disabled afterwards.
  explicit TDisabledWindows(HWND keep) : Keep_(keep) {
    EnumThreadWindows(GetCurrentThreadId(), &TDisabledWindows::Disable,
                      reinterpret_cast<LPARAM>(this));
  }
  ~TDisabledWindows() {
    // Windows destroyed meanwhile are skipped.
    for (HWND window : Windows_)
      if (IsWindow(window))
        EnableWindow(window, TRUE);
  }
  TDisabledWindows(const TDisabledWindows&) = delete;
  TDisabledWindows& operator=(const TDisabledWindows&) = delete;

private:
  static BOOL CALLBACK Disable(HWND window, LPARAM self) {
    auto* disabled = reinterpret_cast<TDisabledWindows*>(self);
    if (window != disabled->Keep_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
      EnableWindow(window, FALSE);
      disabled->Windows_.push_back(window);
    }
    // TRUE keeps the enumeration going over the remaining windows.
    return TRUE;
  }

  HWND Keep_;
  std::vector<HWND> Windows_;
};

} // namespace

TModalResult TForm::ShowModal() {
  // Showing an already visible or already modal form throws before any state changes.
  if (Visible() || Modal_)
    throw EInvalidOperation("Cannot make a visible window modal");
  ModalResult_ = mrNone;
  Modal_ = true;
  // Counted before showing, so a modal show that later throws still counts.
  ++ModalShows_;
  try {
    // The other windows take input again before this one hides, so the one below gets the
    // activation back.
    const TDisabledWindows disabled(Handle());
    const TModalTaps taps;
    Show();
    while (ModalResult_ == mrNone) {
      if (!Visible() || !Application || Application->Terminated())
        ModalResult_ = mrCancel;
      else
        Application->HandleMessage();
    }
  } catch (...) {
    Modal_ = false;
    Hide();
    throw;
  }
  Modal_ = false;
  Hide();
  return ModalResult_;
}

void TForm::SetModalResult(TModalResult value) {
  ModalResult_ = value;
  // Set while a sent message was handled, it must still wake the modal loop.
  if (Modal_ && value != mrNone && HandleAllocated())
    PostMessageA(Handle(), WM_NULL, 0, 0);
}

void TForm::PlaceForShowing() {
  // Example: on a 1920x1080 screen, a 400x300 form lands at (760, 390). A main form set to
  // poMainFormCenter falls through to the return and is not moved.
  RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (Position_ == poMainFormCenter && Application && Application->MainForm() &&
      Application->MainForm() != this) {
    TForm* mainForm = Application->MainForm();
    area = {mainForm->Left(), mainForm->Top(), mainForm->Left() + mainForm->Width(),
            mainForm->Top() + mainForm->Height()};
  } else if (Position_ != poScreenCenter) {
    return;
  }
  SetBounds(area.left + (area.right - area.left - Width()) / 2,
            area.top + (area.bottom - area.top - Height()) / 2, Width(), Height());
}

// ActiveControl_ changes before CM_EXIT, so exit handlers already see the new control. If they
// move the focus, the nested call sends the CM_ENTER and CM_FOCUSCHANGED, and this call sends
// neither. A null control gets only the exit and the change notice.
void TForm::SetFocusedControl(TWinControl* control) {
  if (control == ActiveControl_)
    return;
  TWinControl* left = ActiveControl_;
  ActiveControl_ = control;
  if (left)
    left->Perform(CM_EXIT, 0, 0);
  // OnExit may have moved the focus on already.
  if (control && ActiveControl_ == control)
    control->Perform(CM_ENTER, 0, 0);
  if (ActiveControl_ == control)
    Perform(CM_FOCUSCHANGED, 0, reinterpret_cast<LPARAM>(control));
}

void TForm::ControlRemoved(TWinControl* control) {
  // Keeps ActiveControl_ from pointing at a control that is going away.
  if (ActiveControl_ == control)
    ActiveControl_ = nullptr;
}

// Cases that return keep the message from TWinControl::WndProc; cases that break pass it on after
// their own handling.
void TForm::WndProc(TMessage& message) {
  switch (message.Msg) {
  case WM_SYSCOLORCHANGE:
    Perform(CM_SYSCOLORCHANGE, 0, 0);
    break;
  // Goes only through Close, which may keep, hide or end the form; the base handler never sees it.
  case WM_CLOSE:
    Close();
    return;
  case WM_NCDESTROY:
    // The DC is given back while the window still exists.
    ReleaseCanvas();
    break;
  case WM_ACTIVATE:
    // The system would put the focus on the form itself, where no key reaches a control.
    if (LOWORD(message.WParam) != WA_INACTIVE && !HIWORD(message.WParam) && RestoreFocus())
      return;
    break;
  case WM_NEXTDLGCTL: {
    // lParam set: wParam is the window to focus; else wParam 0 is the next control, 1 the one
    // before.
    if (LOWORD(message.LParam)) {
      // A handle that FindControl does not know, or a control that cannot take the focus, is
      // ignored.
      if (TWinControl* control = FindControl(reinterpret_cast<HWND>(message.WParam));
          control && control->CanFocus())
        control->SetFocus();
    } else {
      TWinControl* current = FindControl(GetFocus());
      // wParam 0 moves forward.
      SelectNext(current ? current : ActiveControl(), message.WParam == 0);
    }
    return;
  }
  case WM_GETMINMAXINFO: {
    auto* info = reinterpret_cast<MINMAXINFO*>(message.LParam);
    // A limit of 0 leaves the system's own tracking size in place.
    if (Constraints_.MinWidth() > 0)
      info->ptMinTrackSize.x = Constraints_.MinWidth();
    if (Constraints_.MinHeight() > 0)
      info->ptMinTrackSize.y = Constraints_.MinHeight();
    if (Constraints_.MaxWidth() > 0)
      info->ptMaxTrackSize.x = Constraints_.MaxWidth();
    if (Constraints_.MaxHeight() > 0)
      info->ptMaxTrackSize.y = Constraints_.MaxHeight();
    return;
  }
  case CM_SHOWINGCHANGED:
    // A hidden form with no window has nothing to hide, and no window is created just for that.
    if (!Visible() && !HandleAllocated())
      return;
    // OnShow runs before the window appears, so it can still arrange what will be seen.
    if (Visible()) {
      PlaceForShowing();
      if (OnShow)
        OnShow(this);
    } else if (OnHide) {
      OnHide(this);
    }
    // A window made not to be activated is not activated by its showing either.
    if (!Visible())
      ShowWindow(Handle(), SW_HIDE);
    else if (GetWindowLongA(Handle(), GWL_EXSTYLE) & WS_EX_NOACTIVATE)
      ShowWindow(Handle(), SW_SHOWNOACTIVATE);
    else
      ShowWindow(Handle(), SW_SHOW);
    return;
  }
  TWinControl::WndProc(message);
}

} // namespace marivo
