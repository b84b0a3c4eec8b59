/*
 * Checks TButton on the shared standard-controls form. It covers each way a click arrives (a
 * message, the Space or Enter key, or a call in code), how Enter and Esc typed in other controls
 * reach the default and cancel buttons, and which button carries the default style as the focus
 * moves. Each test counts clicks through Form->Fired, indexed by control name.
 */
#include "platform/ui/Buttons.h"
#include "tests/platform/ui/StdCtrlsForm.h"

#include <gtest/gtest.h>

namespace marivo {
namespace {

class StdCtrlsButton : public test::StdCtrlsFixture {};

TEST_F(StdCtrlsButton, ARealClickSpaceOrEnterClicksOnce) {
  ShowForm();
  auto& send = Find<TButton>("SendButton");
  // SendButton carries the default style as soon as the form shows.
  EXPECT_TRUE(GetWindowLongA(send.Handle(), GWL_STYLE) & BS_DEFPUSHBUTTON);
  SendMessageA(send.Handle(), BM_CLICK, 0, 0);
  App.ProcessMessages();
  EXPECT_EQ(Form->Fired["SendButton"], 1);

  send.SetFocus();
  PressKey(send.Handle(), VK_SPACE);
  App.ProcessMessages();
  EXPECT_EQ(Form->Fired["SendButton"], 2);

  // A bare WM_KEYDOWN for Enter, with no key-up, is enough for one click.
  SendMessageA(send.Handle(), WM_KEYDOWN, VK_RETURN, 1);
  App.ProcessMessages();
  EXPECT_EQ(Form->Fired["SendButton"], 3);
}

TEST_F(StdCtrlsButton, EnterAndEscReachDefaultAndCancelFromOtherControls) {
  ShowForm();
  auto& send = Find<TButton>("SendButton");
  auto& judges = Find<TListBox>("JudgesList");
  judges.SetFocus();
  App.ProcessMessages();
  EXPECT_TRUE(send.Active());
  // Enter typed in the list box clicks the default button. Esc does nothing until the same button
  // is also made the cancel button.
  SendMessageA(judges.Handle(), WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_EQ(Form->Fired["SendButton"], 1);
  SendMessageA(judges.Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_EQ(Form->Fired["SendButton"], 1);
  send.SetCancel(true);
  SendMessageA(judges.Handle(), WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_EQ(Form->Fired["SendButton"], 2);

  // Another button with the focus is the one Enter stands for.
  auto* other = new TButton(Form);
  other->SetParent(Form);
  other->SetBounds(300, 10, 75, 25);
  other->SetFocus();
  App.ProcessMessages();
  // A focused button takes the default style for itself. Once the focus goes back to a control
  // that is not a button, SendButton gets the style back.
  EXPECT_FALSE(send.Active());
  EXPECT_FALSE(GetWindowLongA(send.Handle(), GWL_STYLE) & BS_DEFPUSHBUTTON);
  EXPECT_TRUE(GetWindowLongA(other->Handle(), GWL_STYLE) & BS_DEFPUSHBUTTON);
  judges.SetFocus();
  App.ProcessMessages();
  EXPECT_TRUE(GetWindowLongA(send.Handle(), GWL_STYLE) & BS_DEFPUSHBUTTON);
}

TEST_F(StdCtrlsButton, ClickInCodeRunsOnClickEvenWhenDisabled) {
  ShowForm();
  auto& send = Find<TButton>("SendButton");
  send.SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(send.Handle()));
  // Click() does not check whether the button is enabled.
  send.Click();
  EXPECT_EQ(Form->Fired["SendButton"], 1);
}

TEST_F(StdCtrlsButton, KeyDownHandlerThatTakesEnterStopsTheClick) {
  ShowForm();
  auto& send = Find<TButton>("SendButton");
  // A key handler that sets the key to 0 swallows Enter before it becomes a click.
  send.OnKeyDown = [](TObject*, WORD& key, TShiftState) { key = 0; };
  SendMessageA(send.Handle(), WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_EQ(Form->Fired["SendButton"], 0);
}

TEST_F(StdCtrlsButton, EnterNeverPressesADefaultButtonThatDoesNotShow) {
  ShowForm();
  auto& send = Find<TButton>("SendButton");
  auto* page = new TCustomControl(Form);
  page->SetParent(Form);
  // The button moves into a page that is then hidden. Real keyboard input must still not click it.
  send.SetParent(page);
  page->Hide();
  ASSERT_TRUE(test::TakeFocus(Find<TListBox>("JudgesList").Handle()));
  ASSERT_TRUE(test::PressKeys({VK_RETURN}));
  EXPECT_EQ(Form->Fired["SendButton"], 0);
}

} // namespace
} // namespace marivo
