/*
 * Turns the difficulty controllers' clicks on the DATC grid into decision flags, the DD those
 * flags imply, and the decision sheet posted to the server. A click on a flag cell toggles it
 * through ToggleDecision, recomputes the row's DD with ShowDDOfFlags, and clicks Send with its tag
 * at 1; SendDecisions reads a nonzero tag as a working sheet. A double click on a HYBRID row finds
 * its row from the cell GridDATCMouseDown recorded. It stores the re-declared DD in RedeclaredDD_.
 * Clicks from the technical controller change nothing, and it posts no sheet.
 */
#include "console/tessaline/EditorForm.h"
#include "console/tessaline/MainForm.h"
#include "console/tessaline/rules/DifficultyDecisions.h"
#include "platform/rtl/TextUtils.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace marivo::tessaline {

namespace {

// Reads the row's flag cells in DATCFlagColumns order, so flag i is the decision DecisionIn maps
// to that column's position.
TDecisionFlags RowFlags(const TStringGrid& grid, int row) {
  TDecisionFlags flags;
  for (int i = 0; i < DecisionCount; ++i)
    flags[static_cast<std::size_t>(i)] = grid.Cells(DATCFlagColumns[i], row);
  return flags;
}

// The decision a column of the grid holds, if it holds one.
std::optional<TDecision> DecisionIn(int col) {
  // The column's position in DATCFlagColumns is the decision's value: column 8 gives 2, column 15
  // gives 3, and column 9 gives none.
  const auto found = std::find(std::begin(DATCFlagColumns), std::end(DATCFlagColumns), col);
  if (found == std::end(DATCFlagColumns))
    return std::nullopt;
  return static_cast<TDecision>(found - std::begin(DATCFlagColumns));
}

} // namespace

void TMainForm::SendDecisions() {
  auto& send = *ButtonSendScore;
  auto& grid = *GridDATC;
  std::vector<TDecisionRow> rows;
  for (int row = 1; row < grid.RowCount(); ++row) {
    // Blank Pass, Fail and Rev cells go out as "0"; Rev P and Rev F are sent as they stand.
    for (int col : {6, 7, 8})
      if (Trim(grid.Cells(col, row)).empty())
        grid.SetCells(col, row, "0");
    rows.push_back({RowFlags(grid, row), grid.Cells(DATCColumnDD, row)});
  }
  // A nonzero tag marks a sheet sent while deciding; clearing it makes the next untagged Send a
  // done sheet.
  const bool working = send.Tag() != 0;
  send.SetTag(0);
  // The technical controller only watches the controllers' decisions.
  if (OwnRoleKind() != TRoleKind::TechnicalController)
    Post(working ? TEntryKind::WorkingSheet : TEntryKind::DoneSheet, "DS",
         DecisionSheetPayload(OwnNumber(), rows, working));
}

void TMainForm::ShowDDOfFlags(int row) {
  auto& grid = *GridDATC;
  // Failure outranks any re-declaration; otherwise a re-declared DD replaces the declared one.
  if (DDSourceOf(RowFlags(grid, row)) == TDDSource::OnFailure)
    grid.SetCells(DATCColumnDD, row, grid.Cells(DATCColumnFailedDD, row));
  else if (const auto redeclared = RedeclaredDD_.find(row); redeclared != RedeclaredDD_.end())
    grid.SetCells(DATCColumnDD, row, redeclared->second);
  else
    grid.SetCells(DATCColumnDD, row, grid.Cells(DATCColumnDeclaredDD, row));
}

void TMainForm::GridDATCSelectCell(TObject*, int ACol, int ARow, bool& CanSelect) {
  const std::optional<TDecision> decision = DecisionIn(ACol);
  CanSelect = (ACol == 0 && ARow == 0) || (ARow > 0 && decision);
  if (ACol == 0 && ARow == 0)
    ButtonHomeClick(GridDATC);
  // The home cell, the heading row, non-flag columns and the technical controller stop here, once
  // selection is decided.
  if (OwnRoleKind() == TRoleKind::TechnicalController || ARow == 0 || !decision)
    return;
  auto& grid = *GridDATC;
  const TDecisionFlags toggled = ToggleDecision(RowFlags(grid, ARow), *decision);
  for (int i = 0; i < DecisionCount; ++i)
    grid.SetCells(DATCFlagColumns[i], ARow, toggled[static_cast<std::size_t>(i)]);
  ShowDDOfFlags(ARow);
  grid.Invalidate();
  // Every change reaches the server at once, as work in progress.
  auto& send = *ButtonSendScore;
  send.SetTag(1);
  send.Click();
  ResetSendButton(send, "Send / Enter");
}

void TMainForm::GridDATCMouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
  // A double click carries no position, so the cell under the press is kept for GridDATCDblClick.
  GridDATC->MouseToCell(X, Y, DATCMouseCol, DATCMouseRow);
}

void TMainForm::GridDATCDblClick(TObject*) {
  auto& grid = *GridDATC;
  const int row = DATCMouseRow;
  // A second double click queued behind the one that opened the editor finds it open.
  if (OwnRoleKind() == TRoleKind::TechnicalController || row < 1 || row >= grid.RowCount() ||
      grid.Cells(1, row) != "HYBRID" || EditorForm->Visible())
    return;
  EditorForm->EditBMDifficulty->SetText(grid.Cells(DATCColumnDifficulty, row));
  EditorForm->EditBMBonus->SetText(grid.Cells(DATCColumnBonus, row));
  // The build count before the modal loop shows whether StartDATCRowsAfresh ran while the editor
  // was open.
  const int builds = DATCGridBuilds_;
  if (EditorForm->ShowModal() == mrCancel)
    return;
  // The server's frames are handled while the editor is open: a new element list replaced the
  // row the re-declaration was made for.
  if (builds != DATCGridBuilds_)
    return;
  const std::string difficulty = EditorForm->EditBMDifficulty->GetText();
  const std::string bonus = EditorForm->EditBMBonus->GetText();
  // Values equal to those received with the element list change nothing; the row's flags and DD
  // stay as they were.
  if (difficulty == grid.Cells(DATCColumnReceivedDifficulty, row) &&
      bonus == grid.Cells(DATCColumnReceivedBonus, row))
    return;
  // A re-declaration leaves the row on Rev alone: Pass 0, Fail 0, Rev 1.
  grid.SetCells(DATCFlagColumns[0], row, "0");
  grid.SetCells(DATCFlagColumns[1], row, "0");
  grid.SetCells(DATCFlagColumns[2], row, "1");
  grid.SetCells(DATCColumnDifficulty, row, difficulty);
  grid.SetCells(DATCColumnBonus, row, bonus);
  // The editor's computed DD is kept by row, and ShowDDOfFlags shows it whenever the flags do not
  // say failure.
  RedeclaredDD_[row] = EditorForm->EditBMDDResults->Caption();
  ShowDDOfFlags(row);
  grid.Invalidate();
}

} // namespace marivo::tessaline
