#include "platform/ui/Edits.h"

#include "platform/rtl/ClassRegistry.h"
#include "platform/ui/Clipboard.h"

#include <algorithm>
#include <string_view>

namespace marivo {

namespace {

// The platform edit wraps a line in time that grows with the square of its length, and wraps it
// again on every change. A line longer than it wraps in a few milliseconds goes into a wrapped
// window as rows, joined by the soft line breaks the edit shows as wrapping, not as new lines.
// Each row starts a line on screen, so shorter lines stay whole, and a row ends after its last
// blank where it has one.
constexpr std::size_t LongestWholeLine = 512;
constexpr std::size_t LongestRow = 256;
constexpr std::string_view SoftBreak = "\r\r\n";

std::string WithSoftBreaks(const std::string& text) {
  std::string shown;
  shown.reserve(text.size() + text.size() / LongestRow * SoftBreak.size());
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find("\r\n", start), text.size());
    const bool inRows = end - start > LongestWholeLine;
    while (inRows && end - start > LongestRow) {
      const std::string_view row = std::string_view(text).substr(start, LongestRow);
      const std::size_t blank = row.rfind(' ');
      const std::size_t length = blank != row.npos && blank > 0 ? blank + 1 : LongestRow;
      shown += row.substr(0, length);
      shown += SoftBreak;
      start += length;
    }
    shown.append(text, start, end + 2 - start);
    start = end + 2;
  }
  return shown;
}

std::string WithoutSoftBreaks(const std::string& shown) {
  std::string text;
  text.reserve(shown.size());
  std::size_t start = 0;
  for (std::size_t at; (at = shown.find(SoftBreak, start)) != std::string::npos;
       start = at + SoftBreak.size())
    text.append(shown, start, at - start);
  text.append(shown, start);
  return text;
}

} // namespace

// --- TCustomEdit ------------------------------------------------------------------------------

TCustomEdit::TCustomEdit(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetColor(clWindow);
}

void TCustomEdit::CreateParams(TCreateParams& params) {
  TWinControl::CreateParams(params);
  params.WinClassName = "EDIT";
  params.ExStyle |= WS_EX_CLIENTEDGE;
  if (ReadOnly_)
    params.Style |= ES_READONLY;
}

void TCustomEdit::SetReadOnly(bool value) {
  if (Store(ReadOnly_, value) && HandleAllocated())
    SendMessageA(Handle(), EM_SETREADONLY, ReadOnly_, 0);
}

void TCustomEdit::Change() {
  if (OnChange)
    OnChange(this);
}

void TCustomEdit::WndProc(TMessage& message) {
  switch (message.Msg) {
  case CN_COMMAND:
    if (HIWORD(message.WParam) == EN_CHANGE)
      WindowTextChanged();
    return;
  case CN_CTLCOLOREDIT:
  case CN_CTLCOLORSTATIC:
    message.Result = Brush_.Apply(reinterpret_cast<HDC>(message.WParam), Color(), Font().Color());
    return;
  }
  TWinControl::WndProc(message);
}

// --- TMemo ------------------------------------------------------------------------------------

TMemo::TMemo(TComponent* owner) : TCustomEdit(owner) {
  SetBounds(0, 0, 185, 89);
  Lines_.OnChange = [this](TObject*) { LinesChanged(); };
}

void TMemo::CreateParams(TCreateParams& params) {
  TCustomEdit::CreateParams(params);
  params.Style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
  if (ScrollBars_ == ssVertical || ScrollBars_ == ssBoth)
    params.Style |= WS_VSCROLL;
  // A horizontal scroll bar turns wrapping off in the platform edit, so it comes only unwrapped.
  if (!WordWrap_) {
    params.Style |= ES_AUTOHSCROLL;
    if (ScrollBars_ == ssHorizontal || ScrollBars_ == ssBoth)
      params.Style |= WS_HSCROLL;
  }
}

void TMemo::CreateWnd() {
  TCustomEdit::CreateWnd();
  // A multi-line edit holds 32,767 characters unless told otherwise; a memo has no limit.
  SendMessageA(Handle(), EM_SETLIMITTEXT, 0, 0);
  Shown_.clear();
  ShowLines();
}

int TMemo::TMemoLines::AddObject(const std::string& text, TObject* object) {
  if (Sorted())
    return TStringList::AddObject(text, object);
  Memo_.Appended_ = &text;
  try {
    const int index = TStringList::AddObject(text, object);
    Memo_.Appended_ = nullptr;
    return index;
  } catch (...) {
    Memo_.Appended_ = nullptr;
    throw;
  }
}

std::string TMemo::ShownText(const std::string& text) const {
  return WordWrap_ ? WithSoftBreaks(text) : text;
}

void TMemo::ShowLines() {
  const std::string text = ShownText(Lines_.Text());
  Writing_ = true;
  SetWindowTextA(Handle(), text.c_str());
  Writing_ = false;
  Shown_ = text;
}

// The window shows every earlier line already: the new one goes after them.
void TMemo::ShowAddedLine(const std::string& text) {
  const std::string added = ShownText(text + "\r\n");
  const auto end = static_cast<WPARAM>(Shown_.size());
  Writing_ = true;
  SendMessageA(Handle(), EM_SETSEL, end, static_cast<LPARAM>(end));
  SendMessageA(Handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(added.c_str()));
  Writing_ = false;
  Shown_ += added;
}

void TMemo::SetScrollBars(TScrollStyle value) {
  if (Store(ScrollBars_, value))
    RecreateWnd();
}

void TMemo::SetWordWrap(bool value) {
  if (Store(WordWrap_, value))
    RecreateWnd();
}

void TMemo::LinesChanged() {
  if (Syncing_)
    return;
  // Text the official typed may end without a line break; the next line must not join it.
  const bool shownWhole = Shown_.empty() || Shown_.ends_with("\r\n");
  if (HandleAllocated() && Appended_ != nullptr && shownWhole)
    ShowAddedLine(*Appended_);
  else if (HandleAllocated())
    ShowLines();
  if (!(ComponentState() & csLoading))
    Change();
}

void TMemo::WindowTextChanged() {
  if (Writing_)
    return;
  Syncing_ = true;
  Shown_ = WindowText(Handle());
  Lines_.SetText(WithoutSoftBreaks(Shown_));
  Syncing_ = false;
  Change();
}

// The clipboard gets the selected lines as Lines hold them, without the rows the window shows.
void TMemo::WndProc(TMessage& message) {
  if (message.Msg != WM_COPY && message.Msg != WM_CUT) {
    TCustomEdit::WndProc(message);
    return;
  }
  DWORD start = 0;
  DWORD end = 0;
  SendMessageA(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  if (start == end)
    return;
  Clipboard().SetAsText(WithoutSoftBreaks(WindowText(Handle()).substr(start, end - start)));
  if (message.Msg == WM_CUT)
    SendMessageA(Handle(), WM_CLEAR, 0, 0);
}

void RegisterEditClasses() {
  static const bool registered = [] {
    RegisterComponentClass<TCustomEdit, TWinControl>("TCustomEdit")
        .Boolean("ReadOnly", &TCustomEdit::ReadOnly, &TCustomEdit::SetReadOnly, false)
        .Boolean("TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop, true)
        .Integer("Color", ColorIdents(), &TControl::Color, &TControl::SetColor, clWindow)
        .Stored([](TCustomEdit& edit) { return !edit.ParentColor(); })
        .Event("OnChange", &TCustomEdit::OnChange);
    RegisterComponentClass<TMemo, TCustomEdit>("TMemo")
        .Class("Lines", &TMemo::Lines)
        .Enumeration("ScrollBars", {"ssNone", "ssHorizontal", "ssVertical", "ssBoth"},
                     &TMemo::ScrollBars, &TMemo::SetScrollBars, ssNone)
        .Boolean("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap, true);
    return true;
  }();
  (void)registered;
}

} // namespace marivo
