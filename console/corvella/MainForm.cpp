#include "console/corvella/MainForm.h"

#include "console/corvella/rules/CorvellaRoles.h"
#include "platform/rtl/ClassRegistry.h"

#include <windows.h>

namespace marivo::corvella {

TMainForm* MainForm = nullptr;

namespace {

// The battery percentage stands apart from its sign.
constexpr TConsoleTraits Traits = {.Version = "1.8.0",
                                   .PercentSign = " %",
                                   .Fractions = TFractionKeys::None,
                                   .OwnKeysPage = DetailedPage,
                                   .EnterSendsRefereePage = true,
                                   .SendCaption = "Send"};

} // namespace

TMainForm::TMainForm(TComponent* owner) : TConsoleForm(owner, Traits, LookupRoleCodes, RoleKinds) {}

bool TMainForm::Technical() const {
  return CurrentDisciplineCode != "FREE";
}

void TMainForm::FormCreate(TObject* Sender) {
  TConsoleForm::FormCreate(Sender);

  auto& connections = *GridConnections;
  const char* headings[] = {"Job", "Name", "IP", "Status"};
  // The job column holds the roles' whole captions.
  const int widths[] = {160, 80, 80, 80};
  for (int col = 0; col < 4; ++col) {
    connections.SetCells(col, 0, headings[col]);
    connections.SetColWidths(col, widths[col]);
  }
  // Each console's row is labelled with its role, so the official can read who is where.
  for (int index = 0; index < RoleCount(); ++index)
    connections.SetCells(0, index + 1, corvella::RoleCaption(index, false));

  ElementEdits = {DETJ1Det, DETJ2Det, DETJ3Det, DETJ4Det, DETJ5Det};
  ElementEditLabels = {DETJ1DetLabel, DETJ2DetLabel, DETJ3DetLabel, DETJ4DetLabel, DETJ5DetLabel};
  ConfirmScoreLabels = {ScoreConfirmScore1, ScoreConfirmScore2, ScoreConfirmScore3,
                        ScoreConfirmScore4, ScoreConfirmScore5};
  CurrentElementEdit = DETJ1Det;
}

void TMainForm::DisciplineSelectionChange(TObject*, int) {
  ReadDisciplineChoice();
  auto& roles = *ClientChoice;
  roles.Items().BeginUpdate();
  for (int index = 0; index < roles.Items().Count(); ++index) {
    if (NamedByDiscipline(index))
      roles.Items().SetStrings(index, corvella::RoleCaption(index, Technical()));
  }
  roles.Items().EndUpdate();
  for (int index = 0; index < RoleCount(); ++index)
    GridConnections->SetCells(0, index + 1, corvella::RoleCaption(index, Technical()));
}

// F9 never closes this console: it always returns to the Opening page.
void TMainForm::F9Pressed() {
  ButtonHomeClick(this);
}

// On the element page Esc empties the element edit, and the digits go on to the one that has
// the focus.
bool TMainForm::OwnPageKey(WORD key, TShiftState shift) {
  const bool confirming = ScoreConfirmMain->Visible();
  if (key == VK_ESCAPE && confirming) {
    ScoreConfirmDecline->Click();
  } else if (key == VK_ESCAPE) {
    auto& edit = *CurrentElementEdit;
    edit.SetText("");
    edit.SetColor(clGreen);
    edit.Font().SetColor(clWhite);
  } else {
    // Behind a confirmation the element edits take no keys; the system's Alt keys still work.
    return confirming && !(shift & ssAlt);
  }
  return true;
}

// On the element page, with no confirmation shown, all but Enter, Esc and Home is typing.
bool TMainForm::TypedIntoEdit(WORD key) const {
  return Page() == DetailedPage && !ScoreConfirmMain->Visible() && key != VK_RETURN &&
         key != VK_ESCAPE && key != VK_F9;
}

void TMainForm::Register() {
  static const bool registered = [] {
    TConsoleForm::Register();
    RegisterComponentClass<TMainForm, TConsoleForm>("TMainForm")
        .Field("LabelDisc", &TMainForm::LabelDisc)
        .Field("DETJ1DetLabel", &TMainForm::DETJ1DetLabel)
        .Field("DETJ1Det", &TMainForm::DETJ1Det)
        .Field("DETJ2DetLabel", &TMainForm::DETJ2DetLabel)
        .Field("DETJ2Det", &TMainForm::DETJ2Det)
        .Field("DETJ3DetLabel", &TMainForm::DETJ3DetLabel)
        .Field("DETJ3Det", &TMainForm::DETJ3Det)
        .Field("DETJ4DetLabel", &TMainForm::DETJ4DetLabel)
        .Field("DETJ4Det", &TMainForm::DETJ4Det)
        .Field("DETJ5DetLabel", &TMainForm::DETJ5DetLabel)
        .Field("DETJ5Det", &TMainForm::DETJ5Det)
        .Field("ScoreConfirmScore1", &TMainForm::ScoreConfirmScore1)
        .Field("ScoreConfirmScore2", &TMainForm::ScoreConfirmScore2)
        .Field("ScoreConfirmScore3", &TMainForm::ScoreConfirmScore3)
        .Field("ScoreConfirmScore4", &TMainForm::ScoreConfirmScore4)
        .Field("ScoreConfirmScore5", &TMainForm::ScoreConfirmScore5)
        .Field("PanelHJScoring", &TMainForm::PanelHJScoring)
        .Field("HJGrid", &TMainForm::HJGrid)
        .Handler("FormCreate", &TMainForm::FormCreate)
        .Handler("DisciplineSelectionChange", &TMainForm::DisciplineSelectionChange)
        .Handler("KeypadEntryClick", &TMainForm::KeypadEntryClick)
        .Handler("DETSCOREClick", &TMainForm::DETSCOREClick)
        .Handler("DETPreviousClick", &TMainForm::DETPreviousClick)
        .Handler("DETNextClick", &TMainForm::DETNextClick)
        .Handler("J1DetEnter", &TMainForm::J1DetEnter)
        .Handler("J1DetAfterEnter", &TMainForm::J1DetAfterEnter)
        .Handler("J1DetAfterExit", &TMainForm::J1DetAfterExit)
        .Handler("J1DetKeyUp", &TMainForm::J1DetKeyUp)
        .Handler("ButtonSendScoreClick", &TMainForm::ButtonSendScoreClick)
        .Handler("ButtonSendHJClick", &TMainForm::ButtonSendHJClick)
        .Handler("HJGridDrawCell", &TMainForm::HJGridDrawCell);
    return true;
  }();
  (void)registered;
}

} // namespace marivo::corvella
