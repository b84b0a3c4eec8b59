/*
 * Shows a message box, or passes it to a replaceable handler that answers instead; setting a
 * handler returns the previous one so the caller can restore it.
 */
#include "platform/ui/Dialogs.h"

#include "platform/ui/Application.h"

#include <windows.h>

namespace marivo {

namespace {

TMessageBoxHandler& Handler() {
  static TMessageBoxHandler handler;
  return handler;
}

} // namespace

int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
  if (Handler())
    return Handler()(text, caption, flags);
  const TModalTaps taps;
  // The active window owns the box, so the box is modal to that window.
  return MessageBoxA(GetActiveWindow(), text.c_str(), caption.c_str(), flags);
}

TMessageBoxHandler SetMessageBoxHandler(TMessageBoxHandler handler) {
  TMessageBoxHandler previous = std::move(Handler());
  Handler() = std::move(handler);
  return previous;
}

} // namespace marivo
