/*
 * Tests the multimedia button, which draws its face from an image list entry. The tests cover
 * clicks that count only on the hit colour, fallback for invalid entries, autosizing, form-data
 * round trips and an on-screen snapshot. The fixture registers the classes, then builds a form
 * with one image list item holding two 40 x 20 images. AddButton places buttons at (20, 20) and
 * records their clicks, and Click sends mouse messages at points relative to the button.
 */
#include "widgets/controls/MVWCustomMMButton.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormLoader.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdClasses.h"
#include "tests/support/MessagePump.h"
#include "tests/support/OffScreen.h"
#include "tests/support/Snapshot.h"
#include "tests/widgets/controls/WidgetForm.h"
#include "widgets/controls/MVWControls.h"
#include "widgets/foundation/MVWFoundation.h"
#include "widgets/foundation/MVWGraph.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

namespace marivo {
namespace {

// SetState is exposed so a test can put the button in any state without using the mouse.
class TMMProbe : public test::TOffScreen<TMVWCustomMMButton> {
public:
  using TMVWCustomMMButton::SetState;
  using TOffScreen::TOffScreen;
  // The button as it paints itself on a fuchsia bitmap of its size.
  std::unique_ptr<TBitmap> Picture() {
    auto picture = std::make_unique<TBitmap>();
    // Fuchsia appears in neither image, so fuchsia pixels show where the button drew nothing.
    PaintInto(*picture, clFuchsia);
    return picture;
  }
};

class MMButtonTest : public test::TWidgetForm {
protected:
  void SetUp() override {
    // The classes are registered so the form can be written out as form data and read back.
    RegisterStandardClasses();
    RegisterControlClasses();
    TWidgetForm::SetUp();
    Form->SetName("MMForm");
    Form->SetBounds(60, 60, 300, 200);
    // Image 0: red left half, white right half; image 1 blue; each 40 x 20 with a white bottom
    // row, the colour they are drawn transparent by.
    Faces = new TMVWImageList(Form.get());
    Faces->SetName("Faces");
    auto* item = Faces->Item(Faces->AddItem());
    item->SetWidth(40);
    item->SetHeight(20);
    TBitmap strip;
    // The strip holds both images side by side. Image 0 is red at x 0 to 19 and white at x 20 to
    // 39, image 1 is blue at x 40 to 79, and row 19 stays white.
    FillBitmap(strip, {0, 0, 80, 20}, clWhite);
    strip.Canvas().Brush().SetColor(clRed);
    strip.Canvas().FillRect({0, 0, 20, 19});
    strip.Canvas().Brush().SetColor(clBlue);
    strip.Canvas().FillRect({40, 0, 80, 19});
    item->AddImages(strip, nullptr);
  }
  TMMProbe* AddButton(int width = 40, int height = 20) {
    auto* button = new TMMProbe(Form.get());
    button->SetName("Face");
    button->SetParent(Form.get());
    button->SetBounds(20, 20, width, height);
    button->SetButtonFaceImageList(Faces);
    button->OnClick = RecordClick();
    return button;
  }
  void Click(int x, int y) {
    for (const UINT msg : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_MOUSEMOVE}) {
      // When y is negative, the mouse moves go to x 290 instead, clear of the buttons placed here.
      const int px = msg == WM_MOUSEMOVE && y < 0 ? 290 : 20 + x;
      // The cursor is moved as well as the message sent, for code that reads the cursor's
      // position.
      SetCursorPosSeam(Form->ClientToScreen(POINT{px, 20 + y}));
      SendMessageA(Form->Handle(), msg, msg == WM_LBUTTONDOWN ? MK_LBUTTON : 0,
                   MAKELPARAM(px, 20 + y));
    }
  }

  TMVWImageList* Faces = nullptr;
};

TEST_F(MMButtonTest, ClicksCountOnlyOnPicturePixels) {
  TMMProbe* button = AddButton();
  Show();
  button->Picture();
  EXPECT_EQ(button->FaceRect().right, 40);
  // (5, 5) falls on red and (30, 5) on white.
  Click(5, 5);
  Click(30, 5);
  EXPECT_EQ(Clicks.size(), 1u) << "white is the hit colour";
  button->SetHitColor(clRed);
  Click(5, 5);
  Click(30, 5);
  EXPECT_EQ(Clicks.size(), 2u);

  // Stretched to 80 x 40 a point is read from the entry pixel under it.
  button->SetHitColor(clWhite);
  button->SetBounds(20, 20, 80, 40);
  button->SetButtonFaceStyle(sbStretch);
  button->Picture();
  Click(30, 30);
  Click(70, 10);
  EXPECT_EQ(Clicks.size(), 3u);
  Click(45, 10);
  EXPECT_EQ(Clicks.size(), 3u) << "(22, 5) of the entry is white";
}

TEST_F(MMButtonTest, InvalidEntriesFallBackAndAutosizeTakesTheEntrySize) {
  TMMProbe* button = AddButton();
  TMVWFaceEntries entries{};
  // Each pair names item 0 and one of its images. {0, 9} and {7, 0} point past the list's one item
  // and two images, so those states fall back.
  entries[4] = {0, 1};
  entries[2] = {0, 9};
  entries[3] = {7, 0};
  button->SetFaceEntries(entries);
  EXPECT_EQ(button->Picture()->Pixels(5, 5), clRed);
  button->SetState(gbsHot);
  EXPECT_EQ(button->Picture()->Pixels(5, 5), clRed) << "hot borrows the up entry";
  button->SetState(gbsLatched);
  EXPECT_EQ(button->Picture()->Pixels(5, 5), clBlue) << "latched borrows the pressed entry";
  entries[0] = {0, 5};
  button->SetFaceEntries(entries);
  button->SetState(gbsUp);
  EXPECT_EQ(button->Picture()->Pixels(5, 5), clFuchsia) << "no up entry: nothing at all";

  button->SetButtonFaceStyle(sbAutosize);
  // Under sbAutosize the 10 x 10 size is replaced by the 40 x 20 entry size once the button
  // paints.
  button->SetBounds(20, 20, 10, 10);
  button->SetState(gbsPressed);
  button->Picture();
  EXPECT_EQ(button->Width(), 40);
  EXPECT_EQ(button->Height(), 20);
}

TEST_F(MMButtonTest, FaceEntriesTravelInFormDataAtTheirExactLengths) {
  TMMProbe* button = AddButton();
  TMVWFaceEntries entries{};
  for (int state = 0; state < FaceStateCount; ++state)
    entries[static_cast<std::size_t>(state)] = {0, state % 2};
  button->SetFaceEntries(entries);
  button->SetHitColor(clRed);
  const std::string text = WriteComponentToText(*Form);
  // The trailing space keeps ButtonFaceIndicesNew2 from matching the old name.
  EXPECT_NE(text.find("ButtonFaceIndicesNew2"), std::string::npos) << text;
  EXPECT_NE(text.find("ButtonFaceTransColNew"), std::string::npos);
  EXPECT_EQ(text.find("ButtonFaceIndices "), std::string::npos);

  TForm again(nullptr);
  ReadComponentFromText(again, text, "again.frm");
  auto* copy = dynamic_cast<TMVWCustomMMButton*>(again.FindComponent("Face"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->FaceEntries(), entries);
  EXPECT_EQ(copy->HitColor(), clRed);
  EXPECT_EQ(copy->ButtonFaceImageList(), again.FindComponent("Faces"));
  // Writing the copy back out gives the same text, so the round trip neither loses nor adds
  // anything.
  EXPECT_EQ(WriteComponentToText(again), text);

  const std::string::size_type start = text.find("ButtonFaceTransColNew = {");
  ASSERT_NE(start, std::string::npos);
  std::string shortened = text;
  // Two hex digits are cut from the value after the brace, so reading it back must fail.
  shortened.replace(start, std::string("ButtonFaceTransColNew = {0000FF00").size(),
                    "ButtonFaceTransColNew = {0000FF");
  TForm broken(nullptr);
  EXPECT_THROW(ReadComponentFromText(broken, shortened, "broken.frm"), EReadError) << shortened;
}

TEST_F(MMButtonTest, SnapshotOfAFaceOverItsForm) {
  TMMProbe* button = AddButton(80, 40);
  button->SetButtonFaceStyle(sbStretch);
  button->SetCaption("Face");
  Form->Show();
  // The picture waits until the face rectangle reaches 80, which happens once the stretched face
  // is laid out.
  EXPECT_TRUE(test::PumpUntil([button] { return button->FaceRect().right == 80; }));
  const test::TSnapshot snapshot = test::SnapshotForm(*Form, "multimedia_button");
  EXPECT_EQ(snapshot.At(*button, {10, 20}), ColorToRGB(clRed)) << "the face stretched";
  // (70, 10) lies on the white right half, which is drawn transparent, so the form's clBtnFace
  // shows through.
  EXPECT_EQ(snapshot.At(*button, {70, 10}), ColorToRGB(clBtnFace)) << "seen through the face";
  EXPECT_TRUE(snapshot.Shows(*button, button->Font().Color()));
}

} // namespace
} // namespace marivo
