// A chat line of one unbroken run of characters in a word-wrapped memo as wide as Corvella's
// chat: the time until the memo is drawn, for the line added while the memo shows and for the
// memo first shown holding it. Milliseconds, lengths side by side: the time must grow no faster
// than the length.
#include "platform/ui/Application.h"
#include "platform/ui/Edits.h"
#include "platform/ui/Forms.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using namespace marivo;
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

TMemo* NewChatMemo(TForm& form, bool visible) {
  auto* memo = new TMemo(&form);
  memo->SetVisible(visible);
  memo->SetBounds(8, 8, 366, 282);
  memo->SetReadOnly(true);
  memo->SetScrollBars(ssVertical);
  memo->SetParent(&form);
  return memo;
}

} // namespace

int main() {
  TApplication app;
  TForm form(nullptr);
  form.SetBounds(40, 40, 420, 340);
  form.Font().SetName("Verdana");
  form.Font().SetHeight(-13);
  form.Show();
  app.ProcessMessages();
  std::printf("memo holding one unbroken line, under Wine (ms):\n");
  std::printf("  %8s %18s %12s\n", "chars", "added while shown", "first shown");
  for (const int length : {2000, 4000, 8000, 16000}) {
    const std::string line(static_cast<std::size_t>(length), 'x');
    TMemo* memo = NewChatMemo(form, true);
    app.ProcessMessages();
    auto start = Clock::now();
    memo->Lines().Add(line);
    app.ProcessMessages();
    const double added = Milliseconds(start);
    delete memo;

    memo = NewChatMemo(form, false);
    memo->Lines().Add(line);
    start = Clock::now();
    memo->Show();
    app.ProcessMessages();
    const double shown = Milliseconds(start);
    delete memo;
    std::printf("  %8d %18.1f %12.1f\n", length, added, shown);
  }
  return 0;
}
