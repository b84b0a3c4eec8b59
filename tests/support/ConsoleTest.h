#pragma once

#include "console/common/ConsoleForm.h"
#include "platform/rtl/Streams.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/FakeMeetServer.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PayloadText.h"
#include "tests/support/RunningConsole.h"
#include "tests/support/Snapshot.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace marivo::test {

// A message box the console showed.
struct TBox {
  std::string Text;
  std::string Caption;
  unsigned Flags;
};

// What the tests of both consoles share: the console as the program starts it, closed after
// each test, its message boxes recorded and answered with Answer, and its parts found by name.
// A fixture starts the console in its own SetUp, after this one.
class ConsoleTest : public ::testing::Test {
protected:
  void SetUp() override {
    SetMessageBoxHandler(
        [this](const std::string& text, const std::string& caption, unsigned flags) {
          Boxes.push_back({text, caption, flags});
          if (WhileBoxShows)
            WhileBoxShows();
          return Answer;
        });
  }
  void TearDown() override {
    Console.Close();
    SetMessageBoxHandler(nullptr);
  }

  // The console as a double click on the program shows it, past its second start-up stage.
  void StartShown() {
    Console.Start();
    Form().Show();
    Form().Timer1Timer(&Form());
  }
  TConsoleForm& Form() { return Console.MainWindow(); }
  template <class T> T& Part(const std::string& name) { return NamedComponent<T>(Form(), name); }
  TStringGrid& Grid(const std::string& name) { return Part<TStringGrid>(name); }
  std::string Caption(const std::string& name) { return Part<TControl>(name).Caption(); }
  void Press(const std::string& name) { Part<TControl>(name).Click(); }
  void ShowPage(int page) { Form()._Notebook->SetPageIndex(page); }
  int Page() { return Form()._Notebook->PageIndex(); }
  // The official's choice of role on the Opening page.
  void ChooseRole(int index) {
    Form().ClientChoice->SetItemIndex(index);
    Form().ClientChoiceChange(Form().ClientChoice, index);
  }
  // The official's choice of routine on the Opening page: "FREE" or "TECH".
  void ChooseDiscipline(const std::string& code) {
    TMVWRadioGroup& disciplines = *Form().DisciplineSelection;
    disciplines.SetItemIndex(code == "FREE" ? 0 : 1);
    disciplines.OnChange(&disciplines, disciplines.ItemIndex());
  }
  // A key as the main form's own key handler takes it, before any control sees it.
  void Key(WORD key) { Form().OnKeyDown(&Form(), key, 0); }
  // The server's frame as the reader hands it over.
  void Receive(const std::string& code, const std::string& role, const std::string& payload) {
    Form().DispatchFrame(Frame(code, role, payload));
  }
  // The page's title shows in its colour; with a snapshot folder set, the picture is the form's
  // whole window.
  static void ExpectSnapshot(TForm& form, const std::string& name, const std::string& title,
                             TColor color) {
    const TSnapshot snapshot = SnapshotForm(form, name);
    EXPECT_TRUE(snapshot.Shows(NamedComponent<TControl>(form, title), color)) << name;
    if (snapshot.File.empty())
      return;
    TFileStream stream(snapshot.File, TFileMode::fmOpenRead);
    const std::int64_t pixels = ((form.Width() * 3 + 3) & ~3) * std::int64_t{form.Height()};
    EXPECT_EQ(stream.Size(), 54 + pixels) << snapshot.File;
  }
  static std::vector<std::string> Column(const TStringGrid& grid, int col) {
    std::vector<std::string> cells;
    for (int row = 0; row < grid.RowCount(); ++row)
      cells.push_back(grid.Cells(col, row));
    return cells;
  }

  TRunningConsole Console;
  std::vector<TBox> Boxes;
  int Answer = IDOK;
  // Runs while a message box holds the code that showed it.
  std::function<void()> WhileBoxShows;
};

// A console test whose console connects by role to a meet server of its own, and reads the
// frames the console sent in order: each look gives only what came since the last.
template <class Fixture = ConsoleTest> class MeetServerTest : public Fixture {
protected:
  using Fixture::Receive;

  // The role and the routine chosen on the Opening page, then the connect; the console's first
  // frame counts as read.
  void ConnectAs(int role, const std::string& discipline = "FREE") {
    this->ChooseRole(role);
    this->ChooseDiscipline(discipline);
    ASSERT_TRUE(this->Console.ConnectTo(Server));
    Seen = 1;
  }
  // A frame from the server, handed over by the reader thread as the main thread pumps.
  void Receive(const std::string& frame) {
    ASSERT_TRUE(this->Console.Receive(Server, frame)) << "the frame was not handled";
  }
  // The next count frames the console sent, each waited for.
  std::vector<std::string> Sent(std::size_t count) {
    EXPECT_TRUE(Server.WaitForFrames(Seen + count));
    const auto frames = Server.Frames();
    std::vector<std::string> next;
    for (std::size_t i = Seen; i < Seen + count && i < frames.size(); ++i)
      next.push_back(frames[i]);
    Seen += count;
    return next;
  }
  // The next frame the console sent, or none when it never came.
  std::string LastSent() {
    const auto next = Sent(1);
    return next.empty() ? std::string() : next[0];
  }
  // The frames a server got from index first on, up to a marker written now and without it.
  std::vector<std::string> UpToMarker(TFakeMeetServer& server, std::size_t first) {
    this->Form().SendFrame("CM", "marker");
    std::vector<std::string> frames;
    if (!PumpUntil([&] {
          frames = server.Frames();
          return frames.size() > first && frames.back().find("marker") != std::string::npos;
        })) {
      ADD_FAILURE() << "the marker frame never arrived";
      return {};
    }
    return {frames.begin() + static_cast<long>(first), frames.end() - 1};
  }
  // The frames written since the last look, in order; a marker written now closes the list, so
  // nothing written earlier can still be on its way.
  std::vector<std::string> NewFrames() {
    auto fresh = UpToMarker(Server, Seen);
    Seen += fresh.size() + 1;
    return fresh;
  }
  // What the console sent a server after its connect frame, up to a marker written now.
  std::vector<std::string> SentSinceConnect(TFakeMeetServer& server) {
    return UpToMarker(server, 1);
  }

  TFakeMeetServer Server;
  std::size_t Seen = 0;
};

} // namespace marivo::test
