// How fast the console answers the server's presence poll: the fake server sends TP after TP,
// each when the answer to the previous one has arrived, and times every round trip.
#include <winsock2.h>

#include "console/common/protocol/Protocol.h"
#include "console/tessaline/MainForm.h"
#include "tests/support/FakeMeetServer.h"
#include "tests/support/RunningConsole.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

int main() {
  using namespace marivo;
  using namespace marivo::tessaline;
  using Clock = std::chrono::steady_clock;
  constexpr int Polls = 2000;

  test::TRunningConsole console;
  console.Start();
  // Called directly, so the second stage runs without waiting for the timer.
  MainForm->Timer1Timer(MainForm);
  console.ChooseLocalServer();
  test::TFakeMeetServer server;
  if (!console.ConnectTo(server)) {
    std::fprintf(stderr, "the console did not connect\n");
    return 1;
  }

  std::vector<double> microseconds;
  // Atomic because the poller thread writes it while the main thread reads it.
  std::atomic<bool> done = false;
  std::thread poller([&] {
    const std::string poll = std::string(1, SOH) + "TPFREEZEL " + STX + EOT;
    for (int i = 0; i < Polls; ++i) {
      const auto start = Clock::now();
      server.Send(poll);
      // After poll i the server must have received i + 2 frames in all; the first poll waits for
      // 2. A timeout ends the polling early.
      if (!server.WaitForFrames(static_cast<std::size_t>(i) + 2))
        break;
      microseconds.push_back(
          std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    done = true;
  });
  while (!done) {
    MSG message;
    // Dispatches the console's window messages on this thread while the poller waits; the 100 ms
    // timeout rechecks done even when no message arrives.
    if (MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT) == WAIT_OBJECT_0)
      while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&message);
  }
  // Joined before the times are read, since only the poller writes them.
  poller.join();

  if (microseconds.size() != Polls) {
    std::fprintf(stderr, "only %zu of %d polls were answered\n", microseconds.size(), Polls);
    return 1;
  }
  std::sort(microseconds.begin(), microseconds.end());
  std::printf("TP -> CS round trips: %d, median %.0f us, 99th percentile %.0f us, worst %.0f us\n",
              Polls, microseconds[Polls / 2], microseconds[Polls * 99 / 100], microseconds.back());
  return 0;
}
