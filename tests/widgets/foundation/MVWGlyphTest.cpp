/*
 * These tests check the glyph class. It cuts a horizontal strip bitmap into square looks, builds
 * one image per button state, and stores those images in cells of lists that a global cache
 * shares. Strip builds test strips with one coloured square per cell on a transparent background.
 * Shown draws a glyph alone on a filled surface and names what its middle pixel shows. The fixture
 * turns theming off and requires the global cache pointer to be null before each test and null
 * again after it. So every glyph a test makes must be destroyed before the test ends, because the
 * last glyph frees the cache.
 */
#include "widgets/foundation/MVWGlyph.h"
#include "platform/ui/Pictures.h"
#include "tests/support/OffScreen.h"
#include "tests/widgets/foundation/BitmapPixels.h"
#include "widgets/foundation/MVWApplication.h"
#include "widgets/foundation/MVWFoundation.h"
#include "widgets/foundation/MVWGraph.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace marivo {
namespace {

// The surface fill differs from every cell colour and from Clear, so a pixel still equal to it was
// never painted.
constexpr TColor Back = 0x123456;
// The strip's background colour. The strips' bottom-left pixel has this colour, and a later test
// shows that pixel supplies the glyph's transparent colour.
constexpr TColor Clear = clFuchsia;
// The coloured square always spans pixels 2..5 of each cell, whatever the cell size. That leaves
// (3, 3) inside it and the cell corners transparent. In a 16-pixel cell the square is still 4 x 4,
// which is the 16 pixels the keypad test counts.
constexpr int Cell = 8;
// The looks' colours: cell 0 black, as embossing raises only black pixels.
const TColor CellColors[] = {clBlack, clRed, clLime, clBlue, clYellow};

// System colours such as clBtnShadow must be turned into RGB before they can be compared with
// pixels read back from a bitmap.
TColor Rgb(TColor color) {
  return static_cast<TColor>(ColorToRGB(color));
}

// cells squares of Cell pixels on the transparent colour, each with a 4 x 4 square of its colour.
std::unique_ptr<TBitmap> Strip(int cells, int size = Cell) {
  // For example, Strip(2, 16) gives a 32 x 16 bitmap.
  auto bitmap = std::make_unique<TBitmap>();
  FillBitmap(*bitmap, {0, 0, cells * size, size}, Clear);
  for (int c = 0; c < cells; ++c)
    for (int y = 2; y < 6; ++y)
      for (int x = 2; x < 6; ++x)
        bitmap->SetPixels(c * size + x, y, CellColors[c]);
  return bitmap;
}

std::unique_ptr<TBitmap> Surface(int w, int h) {
  auto bitmap = std::make_unique<TBitmap>();
  FillBitmap(*bitmap, {0, 0, w, h}, Back);
  return bitmap;
}

using test::CountOf;

// What a glyph drawn alone in its own square shows: "c0".."c4", "3tone", "embossed" or "?".
std::string Shown(TMVWGlyph& glyph, std::uint8_t state) {
  // The glyph is drawn in a square as high as its strip, which is exactly one cell.
  const int size = glyph.Bitmap().Height();
  auto surface = Surface(size, size);
  TMVWButtonLayout layout;
  glyph.Draw(surface->Canvas(), "", 0, false, FxTextEnabled, layout, state, {0, 0, size, size},
             nullptr);
  // Both corners lie outside the coloured square, so anything but Back there means the transparent
  // colour was painted instead of skipped.
  if (surface->Pixels(0, 0) != Back || surface->Pixels(0, size - 1) != Back)
    return "opaque";
  // (3, 3) lies inside the 2..5 square of any cell.
  const TColor middle = surface->Pixels(3, 3);
  for (int c = 0; c < 5; ++c)
    if (middle == Rgb(CellColors[c]))
      return "c" + std::to_string(c);
  // Both disabled looks paint the square in shadow. Only embossing adds a highlight one pixel down
  // and right, which falls on (6, 6) just past the square's corner (5, 5).
  if (middle == Rgb(clBtnShadow))
    return surface->Pixels(6, 6) == Rgb(clBtnHighlight) ? "embossed" : "3tone";
  return "?";
}

class MVWGlyphs : public ::testing::Test {
protected:
  // Runs before each test body, so a cache left behind by an earlier test fails the next test at
  // once.
  void SetUp() override {
    MVWApplication->SetThemeActiveSeam(false);
    ASSERT_EQ(MVWGlyphCache, nullptr);
  }
  void TearDown() override { EXPECT_EQ(MVWGlyphCache, nullptr) << "the last glyph frees it"; }
  TMVWFoundation Foundation;
};

TEST_F(MVWGlyphs, EachStateShowsItsImageByCountAndStyle) {
  struct TRow {
    std::uint8_t State;
    std::uint8_t Style;
    const char* ByCount; // N = 1 to 5
  };
  // Each word is what a glyph with N = 1..5 cells shows. For example, state 2 falls back to cell 0
  // until a third cell exists. Style 1 lets states 3 and 4 use cell 2 when their own cell is
  // missing. State 7 shows the same looks as state 1.
  const TRow rows[] = {
      {0, 0, "c0 c0 c0 c0 c0"},       {0, 1, "3tone 3tone 3tone 3tone 3tone"},
      {1, 0, "embossed c1 c1 c1 c1"}, {1, 1, "embossed c1 c1 c1 c1"},
      {7, 0, "embossed c1 c1 c1 c1"}, {2, 0, "c0 c0 c2 c2 c2"},
      {2, 1, "c0 c0 c2 c2 c2"},       {3, 0, "c0 c0 c0 c3 c3"},
      {3, 1, "c0 c0 c2 c3 c3"},       {4, 0, "c0 c0 c0 c0 c4"},
      {4, 1, "c0 c0 c2 c2 c4"},       {6, 0, "c0 c0 c0 c0 c0"},
      {6, 1, "c0 c0 c0 c0 c4"},
  };
  for (const TRow& row : rows) {
    // One expected word is read for each N, in order.
    std::istringstream expected(row.ByCount);
    for (int n = 1; n <= 5; ++n) {
      // A fresh glyph for each N, so no built image carries over between counts.
      TMVWGlyph glyph;
      auto strip = Strip(n);
      glyph.SetGlyph(strip.get());
      glyph.SetStyle(row.Style);
      ASSERT_EQ(glyph.NumGlyphs(), n);
      std::string want;
      expected >> want;
      EXPECT_EQ(Shown(glyph, row.State), want)
          << "state " << int{row.State} << " style " << int{row.Style} << " N " << n;
      // Drawn again, the kept image is used.
      const int cell = glyph.GetStateImage(row.State);
      EXPECT_EQ(Shown(glyph, row.State), want);
      EXPECT_EQ(glyph.GetStateImage(row.State), cell);
      // Two draws and a state query still occupy only one cell, so the stored image is reused
      // rather than built again.
      EXPECT_EQ(glyph.List()->UsedCount(), 1);
    }
  }
}

// With taTop the caption sits above the glyph. Two 16-pixel cells give a normal look and a
// disabled look.
TEST_F(MVWGlyphs, KeypadGlyphUnderItsCaptionAndAnEmptyGlyph) {
  TMVWGlyph glyph;
  auto strip = Strip(2, 16);
  glyph.SetGlyph(strip.get());
  TMVWButtonLayout layout;
  layout.SetAlignText2Glyph(taTop);
  auto surface = Surface(40, 50);
  surface->Canvas().Font().SetColor(clWhite);
  surface->Canvas().Font().SetHeight(-14);
  // Cell 0 in every enabled state, cell 1 disabled; then the glyph cleared: the caption alone.
  const std::pair<std::uint8_t, int> looks[] = {{0, 0}, {2, 0}, {3, 0},  {4, 0},
                                                {1, 1}, {7, 1}, {0, -1}, {1, -1}};
  for (const auto& [state, cell] : looks) {
    // Once cleared, the glyph stays cleared for the remaining looks.
    if (cell < 0)
      glyph.SetGlyph(nullptr);
    // The surface is refilled before each look so counts from earlier draws do not add up.
    FillBitmap(*surface, {0, 0, 40, 50}, Back);
    glyph.Draw(surface->Canvas(), "7", 0, false, FxTextEnabled, layout, state, {0, 0, 40, 50},
               nullptr);
    // The shown cell's 4 x 4 square gives 16 pixels of its colour. The other cell's colour must
    // not appear at all.
    for (int c = 0; c < 2; ++c)
      EXPECT_EQ(CountOf(*surface, CellColors[c]), c == cell ? 16 : 0) << int{state};
    EXPECT_EQ(CountOf(*surface, Clear), 0) << "transparent colour shows the background";
    EXPECT_GT(CountOf(*surface, clWhite), 5) << "caption";
  }
  // A cleared glyph holds no list.
  EXPECT_EQ(glyph.List(), nullptr);
}

TEST_F(MVWGlyphs, SettingTheBitmapCountsSquareCells) {
  struct TCase {
    int Width;
    int Height;
    bool None;
    int Expected;
  };
  // Before each case NumGlyphs is 3.
  const TCase cases[] = {{64, 16, false, 4}, {96, 16, false, 1}, {50, 16, false, 3},
                         {16, 16, false, 1}, {80, 16, false, 5}, {0, 16, false, 3},
                         {16, 0, false, 3},  {0, 0, true, 3}};
  for (const TCase& c : cases) {
    TMVWGlyph glyph;
    glyph.SetNumGlyphs(3);
    TBitmap bitmap;
    bitmap.SetSize(c.Width, c.Height);
    // The only pixel set is the bottom-left one, which the transparent colour is read from.
    if (!bitmap.Empty())
      bitmap.SetPixels(0, c.Height - 1, clTeal);
    glyph.SetGlyph(c.None ? nullptr : &bitmap);
    EXPECT_EQ(glyph.NumGlyphs(), c.Expected) << c.Width << " x " << c.Height;
    EXPECT_EQ(glyph.TransparentColor(), bitmap.Empty() ? clNone : Rgb(clTeal));
    EXPECT_EQ(glyph.Bitmap().Width(), c.None ? 0 : c.Width);
  }
}

TEST_F(MVWGlyphs, ChangesDropTheBuiltImages) {
  TMVWGlyph glyph;
  int changes = 0;
  // Counts OnChange calls. Count and style changes drop images without raising it: only SetGlyph
  // and resizing the bitmap bump the counter.
  glyph.OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, &glyph);
    ++changes;
  };
  auto strip = Strip(2);
  glyph.SetGlyph(strip.get());
  EXPECT_EQ(changes, 1);
  // States 0 and 1 build two different images, each in its own cell.
  const auto build = [&] {
    glyph.GetStateImage(0);
    glyph.GetStateImage(1);
    EXPECT_EQ(glyph.List()->UsedCount(), 2);
  };
  const auto dropped = [&](const char* step) {
    EXPECT_TRUE(!glyph.List() && glyph.SlotImage(0) < 0 && glyph.SlotImage(1) < 0) << step;
    EXPECT_EQ(MVWGlyphCache->Count(), 0) << step;
  };
  build();
  // Zero is ignored, and the count and style are set to their current values, so none of these
  // three calls drops anything.
  glyph.SetNumGlyphs(0);
  glyph.SetNumGlyphs(2);
  glyph.SetStyle(GlyphStyleNormal);
  EXPECT_NE(glyph.List(), nullptr) << "unchanged or zero values keep the images";
  EXPECT_EQ(glyph.NumGlyphs(), 2);
  glyph.SetNumGlyphs(1);
  dropped("count");
  build();
  glyph.SetStyle(GlyphStyleShaded);
  dropped("style");
  build();
  // Resizing the glyph's own bitmap is noticed without a setter and raises one change.
  glyph.Bitmap().SetSize(24, 8);
  dropped("bitmap resized");
  EXPECT_EQ(changes, 2);
  build();
  glyph.SetGlyph(nullptr);
  // A cleared glyph yields -1 for any state.
  EXPECT_EQ(glyph.GetStateImage(0), -1);
  dropped("cleared");
  EXPECT_EQ(changes, 3);
}

TEST_F(MVWGlyphs, GlyphsOfOneCellSizeShareAListAndReuseCells) {
  auto small = Strip(1, 16);
  auto pair = Strip(2, 16);
  auto large = Strip(1, 24);
  {
    TMVWGlyph a;
    TMVWGlyph b;
    TMVWGlyph c;
    // The cache exists as soon as the first glyph is constructed, before any bitmap is set.
    ASSERT_NE(MVWGlyphCache, nullptr) << "made with the first glyph";
    a.SetGlyph(small.get());
    b.SetGlyph(pair.get());
    c.SetGlyph(large.get());
    // Cells go out in order within a list of one cell size. a's two images take cells 0 and 1, and
    // b's first image takes cell 2. c's 24-pixel cell starts its own list at 0.
    EXPECT_EQ(a.GetStateImage(0), 0);
    EXPECT_EQ(a.GetStateImage(1), 1);
    EXPECT_EQ(b.GetStateImage(0), 2);
    EXPECT_EQ(c.GetStateImage(0), 0);
    EXPECT_EQ(a.List(), b.List());
    EXPECT_NE(a.List(), c.List());
    EXPECT_EQ(MVWGlyphCache->Count(), 2);
    TMVWGlyphList* shared = a.List();
    const RECT first = shared->ImageRect(0);
    const TColor kept = shared->Strip().Pixels(first.left + 3, 3);
    // The style change frees a's two cells. The list is then left with only b's cell.
    a.SetStyle(GlyphStyleShaded);
    EXPECT_EQ(shared->UsedCount(), 1);
    EXPECT_FALSE(shared->IsUsed(0));
    EXPECT_EQ(shared->Strip().Pixels(first.left + 3, 3), kept) << "pixels stay until reused";
    // b takes the lowest free cell, 0, and a then takes 1. The list's cell count stays 3.
    EXPECT_EQ(b.GetStateImage(1), 0) << "the first free cell is reused";
    EXPECT_EQ(a.GetStateImage(0), 1);
    EXPECT_EQ(shared->Count(), 3);
    EXPECT_EQ(Shown(b, 1), "c1");
    EXPECT_EQ(Shown(a, 0), "3tone");
    // c's list has no used cell left, so the cache drops it immediately.
    c.ReleaseImages();
    EXPECT_EQ(MVWGlyphCache->Count(), 1) << "an unused list is freed at once";
  }
  EXPECT_EQ(MVWGlyphCache, nullptr);

  // A glyph that never drew still frees an empty cache; one that draws later makes it again.
  auto late = std::make_unique<TMVWGlyph>();
  // Setting a bitmap alone builds nothing, so the cache is empty and can be freed.
  late->SetGlyph(small.get());
  FreeEmptyGlyphCache();
  EXPECT_EQ(MVWGlyphCache, nullptr);
  EXPECT_EQ(late->GetStateImage(0), 0);
  EXPECT_EQ(MVWGlyphCache->Count(), 1);
  // Destroyed before TearDown, which expects the cache to be gone.
  late.reset();
}

TEST_F(MVWGlyphs, CellsWithoutWidthOrRoomGiveNoImage) {
  // Five looks in a three-pixel strip, and a cell wider than a strip may be.
  TMVWGlyph narrow;
  TBitmap three;
  three.SetSize(3, 16);
  // Five looks in three pixels leaves each cell zero pixels wide.
  narrow.SetGlyph(&three);
  narrow.SetNumGlyphs(5);
  TMVWGlyph wide;
  TBitmap huge;
  huge.SetSize(MaxStripWidth + 1, 1);
  wide.SetGlyph(&huge);
  for (TMVWGlyph* glyph : {&narrow, &wide}) {
    EXPECT_EQ(glyph->GetStateImage(0), -1);
    EXPECT_EQ(glyph->List(), nullptr);
  }
  // Neither glyph got a list, though the cache itself still exists.
  EXPECT_EQ(MVWGlyphCache->Count(), 0);

  // A full strip refuses the next image; the glyphs inside it keep theirs.
  TBitmap quarter;
  // A height of 1 makes the whole width one cell. Two shaded images each for a and b take four
  // quarter-width cells and fill the strip, so c's first image has no room.
  FillBitmap(quarter, {0, 0, MaxStripWidth / 4, 1}, clRed);
  TMVWGlyph a;
  TMVWGlyph b;
  TMVWGlyph c;
  for (TMVWGlyph* glyph : {&a, &b, &c}) {
    glyph->SetGlyph(&quarter);
    glyph->SetStyle(GlyphStyleShaded);
  }
  for (TMVWGlyph* glyph : {&a, &b})
    for (const std::uint8_t state : {0, 1})
      EXPECT_GE(glyph->GetStateImage(state), 0);
  EXPECT_EQ(c.GetStateImage(0), -1);
  EXPECT_EQ(c.List(), nullptr);
  EXPECT_EQ(a.List()->UsedCount(), 4);
}

TEST_F(MVWGlyphs, ListsIgnoreForeignCellsAndCachesForeignLists) {
  TMVWGlyphList list(4, 4);
  EXPECT_EQ(list.AllocateCell(), 0);
  // Releasing a cell twice, a cell past the end, and a negative cell are all ignored. Only the
  // first release counts.
  for (const int cell : {0, 0, 7, -1})
    list.ReleaseCell(cell);
  EXPECT_EQ(list.UsedCount(), 0);
  TMVWGlyphCache cache;
  TMVWGlyphList* first = cache.GetList(4, 4);
  // Same cell size returns the same list. A different height returns another list.
  EXPECT_EQ(cache.GetList(4, 4), first);
  EXPECT_NE(cache.GetList(4, 5), first);
  first->AllocateCell();
  // A list with a used cell stays, and a list the cache never made is not removed.
  cache.ReleaseList(first);
  cache.ReleaseList(&list);
  EXPECT_EQ(cache.Count(), 2) << "lists in use and lists held elsewhere stay";
}

TEST_F(MVWGlyphs, LookWidthsFocusFlagsAndLegacyNames) {
  // In the order of the looks, ubsAutoDetect first.
  const int widths[] = {2, 3, 2, 2, 2, 1, 1, 2, 1, 1, 2, 1, 1, 1};
  for (int look = ubsAutoDetect; look <= ubsWinXPTool; ++look)
    EXPECT_EQ(ButtonStyleBevelWidth(static_cast<TMVWUserButtonStyle>(look)), widths[look]) << look;

  const std::pair<TMVWGlyphTextFocusStyle, std::uint16_t> flags[] = {
      {fcControl, 0}, {fcText, 0x40}, {fcGlyph, 0x80}, {fcGlyphText, 0x100}, {fcNone, 0}};
  for (const auto& [style, flag] : flags)
    EXPECT_EQ(FocusStyleToDrawFlags(style), flag) << int{style};

  // Names with the nbs prefix are matched without regard to case. Unknown nbs names, ubs names and
  // the empty string give no style.
  const std::pair<const char*, std::optional<TMVWUserButtonStyle>> names[] = {
      {"nbsAutoDetect", ubsAutoDetect}, {"nbsWin31", ubsWin31},     {"NBSWIN40", ubsWin40},
      {"nbsWin95", std::nullopt},       {"ubsWin40", std::nullopt}, {"", std::nullopt}};
  for (const auto& [name, style] : names)
    EXPECT_EQ(LegacyButtonStyle(name), style) << name;
}

} // namespace
} // namespace marivo
