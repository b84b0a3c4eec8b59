/*
 * Tests TStringGrid through a TGridsForm that SetUp builds from its form data and shows. The tests
 * cover loaded properties and which of them are written back, how cell text, sizes and counts
 * behave at and past the edges, cell geometry and hit testing, selection by simulated mouse input,
 * and painting read back pixel by pixel. Mouse input goes through SendMessageA, which is
 * synchronous, so a test can check grid state right after a press. Pixels repaints with
 * RDW_UPDATENOW before each read. The form's two handlers log their calls into Selected and Drawn,
 * which the tests then compare.
 */
#include "platform/ui/Grids.h"
#include "platform/rtl/ClassRegistry.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FormLoader.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "tests/support/MessagePump.h"
#include "tests/support/ModalScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace marivo {
namespace {

// Its handlers are registered by name in SetUp, so form data can bind them, for example through
// OnDrawCell = GridDrawCell.
class TGridsForm : public TForm {
public:
  using TForm::TForm;
  // Each (col, row) that OnSelectCell was asked about, in call order, refused ones included. Tests
  // compare the whole vector, so repeated queries count.
  std::vector<std::pair<int, int>> Selected;
  // The answer given to every select query. With false, the grid keeps its current cell, though
  // the query is still logged.
  bool AllowSelect = true;

  // The query is logged before it is answered, so refused cells appear in Selected too.
  void GridSelectCell(TObject*, int ACol, int ARow, bool& CanSelect) {
    Selected.emplace_back(ACol, ARow);
    CanSelect = AllowSelect;
  }

  // One OnDrawCell call. Brush and Font hold the canvas colours as the grid prepared them for that
  // cell's state.
  struct TDrawn {
    int Col;
    int Row;
    RECT Rect;
    TGridDrawState State;
    TColor Brush;
    TColor Font;
  };
  // DrawnOnRepaint clears this before each repaint, so it holds a single paint's calls.
  std::vector<TDrawn> Drawn;

  // Records each call and paints the cell lime, the way a form's owner drawing would.
  void GridDrawCell(TObject* Sender, int ACol, int ARow, const RECT& Rect, TGridDrawState State) {
    // A reference dynamic_cast throws std::bad_cast if Sender is not a TStringGrid.
    TCanvas& canvas = dynamic_cast<TStringGrid&>(*Sender).Canvas();
    // The colours are read before SetColor below changes the brush, so they show what the grid set
    // up, not the lime.
    Drawn.push_back({ACol, ARow, Rect, State, canvas.Brush().Color(), canvas.Font().Color()});
    canvas.Brush().SetColor(clLime);
    canvas.FillRect(Rect);
  }
};

class GridsTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A function-local static is initialised once per process, so TGridsForm is registered only on
    // the first SetUp while every test still builds its own form.
    RegisterGridsClasses();
    static const bool registered = [] {
      RegisterComponentClass<TGridsForm, TForm>("TGridsForm")
          .Handler("GridSelectCell", &TGridsForm::GridSelectCell)
          .Handler("GridDrawCell", &TGridsForm::GridDrawCell);
      return true;
    }();
    (void)registered;
    // This creates the form from its stored data and fills Form. Grid and Board are looked up by
    // component name.
    App.CreateForm(Form);
    // dynamic_cast yields null for a missing or differently typed component. The ASSERT then stops
    // SetUp, and gtest skips the test body.
    Grid = dynamic_cast<TStringGrid*>(Form->FindComponent("Grid"));
    Board = dynamic_cast<TStringGrid*>(Form->FindComponent("Board"));
    ASSERT_NE(Grid, nullptr);
    ASSERT_NE(Board, nullptr);
    // Showing and pumping messages first means the windows exist and pending messages are handled
    // before tests send input or read pixels.
    Form->Show();
    App.ProcessMessages();
  }

  // The point goes into lParam as client coordinates and the key state into wParam. The message is
  // handled before this returns.
  static void Press(TWinControl* control, UINT msg, WPARAM keys, POINT at) {
    SendMessageA(control->Handle(), msg, keys, MAKELPARAM(at.x, at.y));
  }

  // Integer midpoint, for example cell {10, 20, 62, 46} gives (36, 33).
  static POINT Centre(TStringGrid* grid, int col, int row) {
    const RECT cell = grid->CellRect(col, row);
    return POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
  }

  // A down with MK_LBUTTON, then an up with no keys at the same point. With no move between them,
  // no range forms.
  static void ClickCell(TStringGrid* grid, int col, int row) {
    const POINT at = Centre(grid, col, row);
    Press(grid, WM_LBUTTONDOWN, MK_LBUTTON, at);
    Press(grid, WM_LBUTTONUP, 0, at);
  }

  // Paints the grid now and reads what reached its window.
  static std::vector<COLORREF> Pixels(TStringGrid* grid, const RECT& area) {
    // RDW_UPDATENOW paints before the call returns, so GetPixel reads the fresh frame. RDW_ERASE
    // also repaints the background.
    RedrawWindow(grid->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // Pixels are stored row by row, so (x, y) sits at index (y - top) * width + (x - left).
    std::vector<COLORREF> pixels;
    HDC dc = GetDC(grid->Handle());
    for (int y = area.top; y < area.bottom; ++y)
      for (int x = area.left; x < area.right; ++x)
        pixels.push_back(GetPixel(dc, x, y));
    // Each GetDC needs its ReleaseDC.
    ReleaseDC(grid->Handle(), dc);
    return pixels;
  }

  static COLORREF PixelAt(TStringGrid* grid, POINT at) {
    // A 1x1 rectangle gives exactly one element.
    return Pixels(grid, RECT{at.x, at.y, at.x + 1, at.y + 1}).front();
  }

  // The TColor is converted with ColorToRGB because GetPixel gives COLORREF values. System colours
  // such as clHighlight only match after conversion.
  static bool CellShows(TStringGrid* grid, int col, int row, TColor color) {
    const auto pixels = Pixels(grid, grid->CellRect(col, row));
    return std::find(pixels.begin(), pixels.end(), ColorToRGB(color)) != pixels.end();
  }

  TApplication App;
  TGridsForm* Form = nullptr;
  TStringGrid* Grid = nullptr;
  TStringGrid* Board = nullptr;
};

// Names of the properties WriteProperties gives for the component relative to root, in the order
// given.
std::vector<std::string> WrittenNames(TComponent& component, TComponent& root) {
  std::vector<std::string> names;
  for (const TFormProperty& property : WriteProperties(component, root))
    names.push_back(property.Name);
  return names;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(GridsTest, FormDataSetsCountsSizesAndOptionsAndWritesOnlyWhatDiffers) {
  // These values come from the form's stored data for Grid.
  EXPECT_EQ(Grid->ColCount(), 7);
  EXPECT_EQ(Grid->RowCount(), 8);
  EXPECT_EQ(Grid->FixedCols(), 1);
  EXPECT_EQ(Grid->FixedRows(), 1);
  EXPECT_EQ(Grid->ColWidths(6), 52);
  EXPECT_EQ(Grid->RowHeights(7), 26);
  EXPECT_EQ(Grid->GridLineWidth(), 1);
  EXPECT_EQ(Grid->FixedColor(), clYellow);
  EXPECT_EQ(Grid->Color(), clWhite);
  EXPECT_EQ(Grid->Options(),
            goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect);
  EXPECT_EQ(Grid->ScrollBars(), ssBoth);
  EXPECT_TRUE(Grid->OnSelectCell);

  // FixedCols comes before ColCount in the form data and still holds.
  EXPECT_EQ(Board->FixedCols(), 6);
  EXPECT_EQ(Board->ColCount(), 8);
  EXPECT_EQ(Board->FixedRows(), 0);
  EXPECT_EQ(Board->GridLineWidth(), 3);
  EXPECT_EQ(Board->Options(), goVertLine | goHorzLine | goRowSelect);
  EXPECT_EQ(Board->ScrollBars(), ssNone);
  // Board's first scrollable column is 6, so its current cell and left column start there.
  EXPECT_EQ(Board->Col(), 6);
  EXPECT_EQ(Board->Row(), 0);
  EXPECT_EQ(Board->LeftCol(), 6);
  EXPECT_EQ(Board->TopRow(), 0);

  // Board's values differ from the defaults, so each is written. Cell text is not written.
  const auto board = WrittenNames(*Board, *Form);
  for (const char* name : {"FixedCols", "ColCount", "FixedRows", "RowCount", "DefaultColWidth",
                           "GridLineWidth", "Options", "ScrollBars"})
    EXPECT_TRUE(Contains(board, name)) << name;
  EXPECT_FALSE(Contains(board, "Cells"));

  // A grid made in code keeps every default, and even with a cell's text set, none of these
  // properties is written.
  auto* fresh = new TStringGrid(Form);
  fresh->SetCells(1, 1, "kept out of form data");
  const auto plain = WrittenNames(*fresh, *Form);
  for (const char* name :
       {"ColCount", "RowCount", "FixedCols", "FixedRows", "DefaultColWidth", "DefaultRowHeight",
        "GridLineWidth", "Options", "FixedColor", "Color", "ScrollBars", "Cells"})
    EXPECT_FALSE(Contains(plain, name)) << name;
}

TEST_F(GridsTest, CellsOutsideTheGridReadEmptyAndIgnoreWrites) {
  Grid->SetCells(2, 3, "Anna");
  Grid->SetCells(0, 0, "Rank");
  EXPECT_EQ(Grid->Cells(2, 3), "Anna");
  EXPECT_EQ(Grid->Cells(0, 0), "Rank");
  // Only the cells actually set hold text. (3, 2) is the transpose of the "Anna" cell and is
  // empty.
  EXPECT_EQ(Grid->Cells(3, 2), "");

  // The indices are one past the last column (7) and row (8), and -1 on each axis. Writes there
  // are dropped, and reads give "".
  for (auto [col, row] : std::vector<std::pair<int, int>>{{7, 0}, {0, 8}, {-1, 2}, {2, -1}}) {
    Grid->SetCells(col, row, "lost");
    EXPECT_EQ(Grid->Cells(col, row), "") << col << "," << row;
  }
  // Growing the grid after those writes shows they were dropped, not stored for later.
  Grid->SetColCount(8);
  Grid->SetRowCount(9);
  EXPECT_EQ(Grid->Cells(7, 0), "");
  EXPECT_EQ(Grid->Cells(0, 8), "");

  // Shrinking drops the text of the cells that went; growing again does not bring it back.
  Grid->SetCells(7, 8, "last");
  Grid->SetColCount(5);
  Grid->SetRowCount(4);
  Grid->SetColCount(8);
  Grid->SetRowCount(9);
  EXPECT_EQ(Grid->Cells(7, 8), "");
  EXPECT_EQ(Grid->Cells(2, 3), "Anna");
}

TEST_F(GridsTest, ZeroCountsLeaveAnEmptyGridThatStillPaintsAndIgnoresClicks) {
  Grid->SetCells(1, 1, "gone");
  Grid->SetColCount(0);
  Grid->SetRowCount(0);
  // Setting the counts to 0 also drags the fixed counts down to 0.
  EXPECT_EQ(Grid->FixedCols(), 0);
  EXPECT_EQ(Grid->FixedRows(), 0);
  EXPECT_EQ(Grid->Cells(0, 0), "");
  Grid->SetCells(0, 0, "ignored");
  EXPECT_EQ(Grid->Cells(0, 0), "");
  int col = 0;
  int row = 0;
  // With no cells, MouseToCell gives -1 on both axes.
  Grid->MouseToCell(5, 5, col, row);
  EXPECT_EQ(col, -1);
  EXPECT_EQ(row, -1);
  const RECT empty = Grid->CellRect(0, 0);
  EXPECT_EQ(empty.right - empty.left, 0);
  // A press where no cell is asks OnSelectCell nothing.
  Press(Grid, WM_LBUTTONDOWN, MK_LBUTTON, POINT{5, 5});
  Press(Grid, WM_LBUTTONUP, 0, POINT{5, 5});
  EXPECT_TRUE(Form->Selected.empty());
  // With no cells the whole window shows the grid's colour.
  EXPECT_EQ(PixelAt(Grid, POINT{5, 5}), ColorToRGB(clWhite));

  // After growing, the fixed counts are still 0, so (0, 0) is a scrollable cell. Clicking it asks
  // OnSelectCell, makes it current and paints it highlighted.
  Grid->SetColCount(3);
  Grid->SetRowCount(2);
  EXPECT_EQ(Grid->Cells(1, 1), "");
  // The fixed counts went to 0 with the counts and stay there.
  ClickCell(Grid, 0, 0);
  EXPECT_EQ(Form->Selected, (std::vector<std::pair<int, int>>{{0, 0}}));
  EXPECT_EQ(PixelAt(Grid, Centre(Grid, 0, 0)), ColorToRGB(clHighlight));
}

TEST_F(GridsTest, ColumnWidthsAndRowHeightsOutsideTheGridAreDefaultsAndIgnored) {
  Grid->SetColWidths(2, 90);
  Grid->SetRowHeights(3, 40);
  // -1, one past the last column or row, and a far index. Reads give the defaults of 52 and 26,
  // and writes are ignored.
  for (int index : {-1, 8, 1000}) {
    Grid->SetColWidths(index, 5);
    Grid->SetRowHeights(index, 5);
    EXPECT_EQ(Grid->ColWidths(index), 52) << index;
    EXPECT_EQ(Grid->RowHeights(index), 26) << index;
  }
  EXPECT_EQ(Grid->ColWidths(2), 90);
  EXPECT_EQ(Grid->RowHeights(3), 40);

  // Growing keeps column 2's custom width.
  Grid->SetColCount(9);
  EXPECT_EQ(Grid->ColWidths(8), 52) << "a new column starts at the default width";
  EXPECT_EQ(Grid->ColWidths(2), 90);

  // Setting a default overwrites the custom sizes too: column 2 goes from 90 to 70.
  Grid->SetDefaultColWidth(70);
  Grid->SetDefaultRowHeight(30);
  EXPECT_EQ(Grid->ColWidths(2), 70);
  EXPECT_EQ(Grid->RowHeights(3), 30);
}

TEST_F(GridsTest, CellRectAndMouseToCellAgreeForEveryCell) {
  const std::vector<int> widths{20, 75, 33, 52, 90, 41, 60};
  const std::vector<int> heights{18, 30, 22, 26, 19, 35, 24, 28};
  for (int col = 0; col < 7; ++col)
    Grid->SetColWidths(col, widths[static_cast<std::size_t>(col)]);
  for (int row = 0; row < 8; ++row)
    Grid->SetRowHeights(row, heights[static_cast<std::size_t>(row)]);
  // A line width of 2 leaves a 2-pixel gap between neighbours. For example, with column 0 at width
  // 20, column 1 starts at column 0's right + 2.
  Grid->SetGridLineWidth(2);

  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 7; ++col) {
      const RECT cell = Grid->CellRect(col, row);
      EXPECT_EQ(cell.right - cell.left, widths[static_cast<std::size_t>(col)]);
      EXPECT_EQ(cell.bottom - cell.top, heights[static_cast<std::size_t>(row)]);
      if (col > 0) {
        EXPECT_EQ(cell.left, Grid->CellRect(col - 1, row).right + 2);
      }
      if (row > 0) {
        EXPECT_EQ(cell.top, Grid->CellRect(col, row - 1).bottom + 2);
      }
      // The top-left corner, the bottom-right inclusive pixel (right - 1, bottom - 1) and the
      // centre must each hit the same cell.
      for (POINT at : {POINT{cell.left, cell.top}, POINT{cell.right - 1, cell.bottom - 1},
                       POINT{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2}}) {
        int hitCol = -1;
        int hitRow = -1;
        Grid->MouseToCell(at.x, at.y, hitCol, hitRow);
        EXPECT_EQ(hitCol, col) << at.x << "," << at.y;
        EXPECT_EQ(hitRow, row) << at.x << "," << at.y;
      }
    }

  const RECT last = Grid->CellRect(6, 7);
  int col = 0;
  int row = 0;
  // 2 pixels past the last cell on both axes hits no cell.
  Grid->MouseToCell(last.right + 2, last.bottom + 2, col, row);
  EXPECT_EQ(col, -1);
  EXPECT_EQ(row, -1);
  // Each axis is resolved on its own: x = -1 gives column -1 while y = 10 still falls in row 0.
  Grid->MouseToCell(-1, 10, col, row);
  EXPECT_EQ(col, -1);
  EXPECT_EQ(row, 0);
  // A column past ColCount has a zero-width rectangle.
  const RECT outside = Grid->CellRect(7, 0);
  EXPECT_EQ(outside.right - outside.left, 0);
}

TEST_F(GridsTest, EveryClickOnAScrollableCellAsksOnSelectCell) {
  // The current cell starts at the first scrollable cell, (1, 1).
  EXPECT_EQ(Grid->Col(), 1);
  EXPECT_EQ(Grid->Row(), 1);

  // Clicking the cell that is already current asks again each time.
  ClickCell(Grid, 3, 4);
  ClickCell(Grid, 3, 4);
  EXPECT_EQ(Form->Selected, (std::vector<std::pair<int, int>>{{3, 4}, {3, 4}}));
  EXPECT_EQ(Grid->Col(), 3);
  EXPECT_EQ(Grid->Row(), 4);
  // TGridRect is given as left, top, right, bottom.
  EXPECT_EQ(Grid->Selection(), (TGridRect{3, 4, 3, 4}));

  // A refusal is logged, but the current cell stays at (3, 4).
  Form->AllowSelect = false;
  ClickCell(Grid, 5, 6);
  EXPECT_EQ(Form->Selected.back(), std::make_pair(5, 6));
  EXPECT_EQ(Grid->Col(), 3);
  EXPECT_EQ(Grid->Row(), 4);

  // Fixed cells are not selectable at all.
  Form->Selected.clear();
  ClickCell(Grid, 0, 3);
  ClickCell(Grid, 3, 0);
  EXPECT_TRUE(Form->Selected.empty());

  Form->AllowSelect = true;
  // A disabled grid neither asks nor moves.
  Grid->SetEnabled(false);
  ClickCell(Grid, 2, 2);
  EXPECT_TRUE(Form->Selected.empty());
  EXPECT_EQ(Grid->Col(), 3);
}

// A double click that showed a modal form has acted: its press, handled once the form has
// closed, selects nothing more. One that showed none is a press like the first.
TEST_F(GridsTest, ADoubleClickThatShowsAModalFormSelectsNoCellAfterIt) {
  // The dialog is owned by App. Its one scripted step hides it.
  auto* dialog = new TForm(&App);
  Grid->OnDblClick = [dialog](TObject*) {
    test::ShowModalWith(*dialog, {[dialog] {
      dialog->Hide();
      return true;
    }});
  };
  // Focus goes to the grid first so the taps reach it.
  ASSERT_TRUE(test::TakeFocus(Grid->Handle()));
  // The double tap on (3, 4) asks once. The press that follows the modal dialog selects nothing.
  ASSERT_TRUE(test::Tap(*Grid, Centre(Grid, 3, 4), 2));
  EXPECT_EQ(Form->Selected, (std::vector<std::pair<int, int>>{{3, 4}}));
  // Without the handler, a double tap asks for both presses, which is why (2, 2) appears twice.
  Grid->OnDblClick = nullptr;
  ASSERT_TRUE(test::Tap(*Grid, Centre(Grid, 2, 2), 2));
  EXPECT_EQ(Form->Selected, (std::vector<std::pair<int, int>>{{3, 4}, {2, 2}, {2, 2}}));
}

TEST_F(GridsTest, SettingTheCurrentCellInCodeAsksFirstAndRejectsFixedCells) {
  // The query is made with the current column, 1.
  Grid->SetRow(5);
  EXPECT_EQ(Form->Selected, (std::vector<std::pair<int, int>>{{1, 5}}));
  EXPECT_EQ(Grid->Row(), 5);
  Form->AllowSelect = false;
  // A refusal leaves the column at 1 without an exception.
  Grid->SetCol(4);
  EXPECT_EQ(Grid->Col(), 1);
  // Fixed column 0 and row 8, which is past RowCount, throw EInvalidOperation.
  EXPECT_THROW(Grid->SetCol(0), EInvalidOperation);
  EXPECT_THROW(Grid->SetRow(8), EInvalidOperation);

  // Shrinking keeps the current cell inside the grid.
  Grid->SetRowCount(3);
  // Rows 0 to 2 remain, so row 5 becomes the last row, 2.
  EXPECT_EQ(Grid->Row(), 2);
}

TEST_F(GridsTest, DraggingSelectsARangeAndRowSelectTakesWholeRows) {
  // Down at (2, 2), a move with the button held to (4, 5), then up. The current cell stays at the
  // anchor, and the move asks nothing, so Selected holds one entry.
  Press(Grid, WM_LBUTTONDOWN, MK_LBUTTON, Centre(Grid, 2, 2));
  Press(Grid, WM_MOUSEMOVE, MK_LBUTTON, Centre(Grid, 4, 5));
  Press(Grid, WM_LBUTTONUP, 0, Centre(Grid, 4, 5));
  EXPECT_EQ(Grid->Selection(), (TGridRect{2, 2, 4, 5}));
  EXPECT_EQ(Grid->Col(), 2);
  EXPECT_EQ(Grid->Row(), 2);
  EXPECT_EQ(Form->Selected.size(), 1u);

  // Without goRangeSelect, the same drag keeps a single cell.
  Grid->SetOptions(Grid->Options() & ~goRangeSelect);
  Press(Grid, WM_LBUTTONDOWN, MK_LBUTTON, Centre(Grid, 2, 2));
  Press(Grid, WM_MOUSEMOVE, MK_LBUTTON, Centre(Grid, 4, 5));
  Press(Grid, WM_LBUTTONUP, 0, Centre(Grid, 4, 5));
  EXPECT_EQ(Grid->Selection(), (TGridRect{2, 2, 2, 2}));

  // Board selects rows: a click on (7, 2) spans scrollable columns 6 to 7 of row 2.
  ClickCell(Board, 7, 2);
  EXPECT_EQ(Board->Selection(), (TGridRect{6, 2, 7, 2}));
}

TEST_F(GridsTest, PaintShowsFixedNormalAndCurrentCellColours) {
  const COLORREF highlight = ColorToRGB(clHighlight);
  // This guard keeps the highlight checks from passing on a plain white cell.
  ASSERT_NE(highlight, ColorToRGB(clWhite));
  EXPECT_EQ(PixelAt(Grid, Centre(Grid, 0, 2)), ColorToRGB(clYellow));
  EXPECT_EQ(PixelAt(Grid, Centre(Grid, 3, 0)), ColorToRGB(clYellow));
  EXPECT_EQ(PixelAt(Grid, Centre(Grid, 3, 3)), ColorToRGB(clWhite));
  EXPECT_EQ(PixelAt(Grid, Centre(Grid, 1, 1)), highlight);

  ClickCell(Grid, 4, 3);
  EXPECT_EQ(PixelAt(Grid, Centre(Grid, 4, 3)), highlight);
  // The previous current cell goes back to the grid colour.
  EXPECT_EQ(PixelAt(Grid, Centre(Grid, 1, 1)), ColorToRGB(clWhite));

  Grid->SetFixedColor(clAqua);
  EXPECT_EQ(PixelAt(Grid, Centre(Grid, 0, 2)), ColorToRGB(clAqua));

  // A disabled grid paints its current cell without the highlight.
  Grid->SetEnabled(false);
  EXPECT_EQ(PixelAt(Grid, Centre(Grid, 4, 3)), ColorToRGB(clWhite));

  // Row select highlights the whole row of scrollable cells, nothing else.
  EXPECT_EQ(PixelAt(Board, Centre(Board, 6, 0)), highlight);
  // Board sets no colours of its own, so it shows clWindow for normal cells and clBtnFace for
  // fixed ones.
  EXPECT_EQ(PixelAt(Board, Centre(Board, 7, 0)), highlight);
  EXPECT_EQ(PixelAt(Board, Centre(Board, 7, 1)), ColorToRGB(clWindow));
  EXPECT_EQ(PixelAt(Board, Centre(Board, 5, 0)), ColorToRGB(clBtnFace));
}

TEST_F(GridsTest, GridLinesTakeTheirWidthBetweenCells) {
  // Board: lines of width 3 between scrollable cells; its window is white.
  const RECT cell = Board->CellRect(6, 1);
  // A 5-pixel strip across the right edge of (6, 1). Index 0 is the cell's last pixel, 1 to 3 are
  // the 3-pixel line, and 4 is the first pixel of column 7.
  const auto across =
      Pixels(Board, RECT{cell.right - 1, cell.top + 5, cell.right + 4, cell.top + 6});
  ASSERT_EQ(across.size(), 5u);
  EXPECT_EQ(across[0], ColorToRGB(clWindow));
  for (std::size_t i = 1; i <= 3; ++i)
    EXPECT_NE(across[i], ColorToRGB(clWindow)) << i;
  EXPECT_EQ(across[4], ColorToRGB(clWindow));

  // goRowSelect alone drops goVertLine and goHorzLine, so lines take no width.
  Board->SetOptions(goRowSelect);
  const RECT joined = Board->CellRect(6, 1);
  EXPECT_EQ(Board->CellRect(7, 1).left, joined.right) << "without lines cells touch";
}

TEST_F(GridsTest, TextIsDrawnInTheFontColourInsideItsCellOnly) {
  // A string wider than the cell checks that text is clipped at the cell's edge.
  Grid->SetCells(3, 2, "WWWWWWWWWWWWWWWW");
  Grid->SetCells(0, 4, "Rank");
  // Red is the font colour Grid's text is drawn in, for fixed and normal cells alike.
  EXPECT_TRUE(CellShows(Grid, 3, 2, clRed));
  EXPECT_TRUE(CellShows(Grid, 0, 4, clRed));
  EXPECT_FALSE(CellShows(Grid, 4, 2, clRed)) << "text spilled into the next cell";
  EXPECT_FALSE(CellShows(Grid, 3, 3, clRed));

  // The text starts 2 pixels in from the cell's corner.
  const RECT cell = Grid->CellRect(3, 2);
  // A 2-pixel strip down the cell's left edge, where no text may fall.
  const auto margin = Pixels(Grid, RECT{cell.left, cell.top, cell.left + 2, cell.bottom});
  EXPECT_EQ(std::count(margin.begin(), margin.end(), ColorToRGB(clRed)), 0);

  Grid->SetCells(1, 1, "WWW");
  // The current cell draws its text in clHighlightText instead of the font colour.
  EXPECT_TRUE(CellShows(Grid, 1, 1, clHighlightText));
  EXPECT_FALSE(CellShows(Grid, 1, 1, clRed));
}

// --- Owner drawing ----------------------------------------------------------------------------

using GridsDrawCellTest = GridsTest;

// Repaints the whole grid and gives what the handler was asked to draw.
std::vector<TGridsForm::TDrawn> DrawnOnRepaint(TGridsForm& form, TStringGrid& grid) {
  form.Drawn.clear();
  // RDW_UPDATENOW makes every OnDrawCell call finish before Drawn is returned.
  RedrawWindow(grid.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  return form.Drawn;
}

// RECT has no operator==, so the fields are compared one by one.
bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(GridsDrawCellTest, RunsOncePerVisibleCellWithItsRectangleAndState) {
  // bind_front fixes Form as the object the handler runs on.
  Grid->OnDrawCell = std::bind_front(&TGridsForm::GridDrawCell, Form);
  // Row 7 starts below the window's bottom edge once row 6 is this tall.
  Grid->SetRowHeights(6, 100);
  // Row 6 starts inside the client area and row 7 at or below its bottom, so only rows 0 to 6 are
  // visible.
  ASSERT_GE(Grid->CellRect(0, 7).top, Grid->ClientHeight());
  ASSERT_LT(Grid->CellRect(0, 6).top, Grid->ClientHeight());

  const auto drawn = DrawnOnRepaint(*Form, *Grid);
  // 7 columns times visible rows 0 to 6 gives 49 calls.
  EXPECT_EQ(drawn.size(), 7u * 7u);
  std::vector<std::pair<int, int>> seen;
  for (const auto& cell : drawn) {
    seen.emplace_back(cell.Col, cell.Row);
    EXPECT_TRUE(SameRect(cell.Rect, Grid->CellRect(cell.Col, cell.Row)))
        << cell.Col << "," << cell.Row;
    const bool fixed = cell.Col == 0 || cell.Row == 0;
    const bool current = cell.Col == 1 && cell.Row == 1;
    EXPECT_EQ((cell.State & gdFixed) != 0, fixed) << cell.Col << "," << cell.Row;
    // The range is just the current cell (1, 1), so only it is gdSelected. gdFocused also needs
    // window focus.
    EXPECT_EQ((cell.State & gdSelected) != 0, current) << cell.Col << "," << cell.Row;
    EXPECT_EQ((cell.State & gdFocused) != 0, current && Grid->Focused());
  }
  std::sort(seen.begin(), seen.end());
  // After sorting, any duplicate sits next to its twin, which adjacent_find detects.
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "a cell drawn twice";
  EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(), [](const auto& c) { return c.Row == 7; }));

  ClickCell(Grid, 4, 5);
  ASSERT_TRUE(test::TakeFocus(Grid->Handle()));
  ASSERT_TRUE(Grid->Focused());
  for (const auto& cell : DrawnOnRepaint(*Form, *Grid)) {
    const bool current = cell.Col == 4 && cell.Row == 5;
    // The current cell's state is exactly gdSelected | gdFocused. Every other cell carries at most
    // gdFixed.
    EXPECT_EQ(cell.State, current ? TGridDrawState(gdSelected | gdFocused) : cell.State & gdFixed)
        << cell.Col << "," << cell.Row;
  }
}

TEST_F(GridsDrawCellTest, CellsOfZeroWidthOrHeightAreNeverDrawn) {
  Grid->OnDrawCell = std::bind_front(&TGridsForm::GridDrawCell, Form);
  Grid->SetColWidths(2, 0);
  Grid->SetRowHeights(3, 0);
  Grid->SetColWidths(6, 0);
  const auto drawn = DrawnOnRepaint(*Form, *Grid);
  // Hiding columns 2 and 6 and row 3 leaves 5 columns times 7 rows, so 35 calls.
  EXPECT_EQ(drawn.size(), 5u * 7u);
  for (const auto& cell : drawn) {
    EXPECT_TRUE(cell.Col != 2 && cell.Col != 6 && cell.Row != 3) << cell.Col << "," << cell.Row;
    EXPECT_GT(cell.Rect.right, cell.Rect.left);
    EXPECT_GT(cell.Rect.bottom, cell.Rect.top);
  }
  // The columns after the hidden one move left by its width.
  EXPECT_EQ(Grid->CellRect(3, 1).left, Grid->CellRect(1, 1).right + 2);
}

TEST_F(GridsDrawCellTest, WithoutDefaultDrawingOnlyTheHandlerPaints) {
  Grid->SetCells(3, 3, "WWWW");
  Grid->SetCells(0, 2, "WWWW");
  Grid->OnDrawCell = std::bind_front(&TGridsForm::GridDrawCell, Form);
  // PixelAt repaints, so everything below reflects default drawing off.
  Grid->SetDefaultDrawing(false);
  // Fixed, normal and current cells all show only the handler's lime.
  EXPECT_EQ(PixelAt(Grid, Centre(Grid, 3, 3)), ColorToRGB(clLime));
  EXPECT_EQ(PixelAt(Grid, Centre(Grid, 0, 2)), ColorToRGB(clLime));
  EXPECT_EQ(PixelAt(Grid, Centre(Grid, 1, 1)), ColorToRGB(clLime));
  EXPECT_FALSE(CellShows(Grid, 3, 3, clRed)) << "the grid drew the text itself";
  EXPECT_FALSE(CellShows(Grid, 0, 2, clRed));
  // Grid lines stay the grid's.
  const RECT cell = Grid->CellRect(3, 3);
  // With a line width of 1, the pixel at cell.right is in the line, which the grid draws in
  // silver.
  EXPECT_EQ(PixelAt(Grid, POINT{cell.right, cell.top + 5}), ColorToRGB(clSilver));

  // The canvas comes prepared with the colours of each cell's state.
  const auto drawn = DrawnOnRepaint(*Form, *Grid);
  ASSERT_FALSE(drawn.empty());
  for (const auto& cell : drawn) {
    // Fixed is checked first, so a fixed cell with other flags still expects the fixed colours.
    if (cell.State & gdFixed) {
      EXPECT_EQ(cell.Brush, clYellow);
      EXPECT_EQ(cell.Font, clRed);
    } else if (cell.State & gdSelected) {
      EXPECT_EQ(cell.Brush, clHighlight);
      EXPECT_EQ(cell.Font, clHighlightText);
    } else {
      EXPECT_EQ(cell.Brush, clWhite);
      EXPECT_EQ(cell.Font, clRed);
    }
  }
}

TEST_F(GridsDrawCellTest, WithDefaultDrawingTheHandlerPaintsOverTheDefaultLook) {
  Grid->SetCells(3, 3, "WWWW");
  // The handler fills only a 6x6 corner of (3, 3). The rest of the cell shows what default drawing
  // left there.
  Grid->OnDrawCell = [](TObject* sender, int col, int row, const RECT& rect, TGridDrawState) {
    if (col != 3 || row != 3)
      return;
    TCanvas& canvas = dynamic_cast<TStringGrid&>(*sender).Canvas();
    canvas.Brush().SetColor(clLime);
    canvas.FillRect(RECT{rect.right - 6, rect.bottom - 6, rect.right, rect.bottom});
  };
  const RECT cell = Grid->CellRect(3, 3);
  EXPECT_EQ(PixelAt(Grid, POINT{cell.right - 2, cell.bottom - 2}), ColorToRGB(clLime));
  EXPECT_TRUE(CellShows(Grid, 3, 3, clRed)) << "the default text went missing";
  // The cell's top-right corner is outside the handler's fill and keeps the white background.
  EXPECT_EQ(PixelAt(Grid, POINT{cell.right - 2, cell.top + 1}), ColorToRGB(clWhite));
}

TEST_F(GridsDrawCellTest, FormDataBindsTheHandlerAndTurnsDefaultDrawingOff) {
  EXPECT_TRUE(Grid->DefaultDrawing());
  // The default true is not written. Once it is false, the property is written.
  EXPECT_FALSE(Contains(WrittenNames(*Grid, *Form), "DefaultDrawing"));
  Grid->SetDefaultDrawing(false);
  EXPECT_TRUE(Contains(WrittenNames(*Grid, *Form), "DefaultDrawing"));

  TGridsForm drawn(nullptr);
  // OnDrawCell = GridDrawCell binds through the handler name registered in SetUp.
  ReadComponentFromText(drawn,
                        "object GridsForm: TGridsForm\n"
                        "  Left = 700\n"
                        "  Width = 300\n"
                        "  Height = 200\n"
                        "  object Sheet: TStringGrid\n"
                        "    Width = 250\n"
                        "    Height = 120\n"
                        "    ColCount = 3\n"
                        "    RowCount = 2\n"
                        "    DefaultDrawing = False\n"
                        "    OnDrawCell = GridDrawCell\n"
                        "  end\n"
                        "end\n",
                        "drawn");
  auto* sheet = dynamic_cast<TStringGrid*>(drawn.FindComponent("Sheet"));
  ASSERT_NE(sheet, nullptr);
  EXPECT_FALSE(sheet->DefaultDrawing());
  ASSERT_TRUE(sheet->OnDrawCell);
  // Showing the form and pumping messages creates the sheet's window before it is repainted.
  drawn.Show();
  App.ProcessMessages();
  const auto cells = DrawnOnRepaint(drawn, *sheet);
  // 3 columns times 2 rows gives 6 calls.
  EXPECT_EQ(cells.size(), 6u);
  // With default drawing off, the cell shows only the handler's lime.
  EXPECT_EQ(PixelAt(sheet, Centre(sheet, 2, 1)), ColorToRGB(clLime));
}

} // namespace
} // namespace marivo
