/*
 * Start and Close for the Tessaline console's tests. Start registers its classes, makes the
 * foundation, clock and application, and creates the forms in the program's order; Close frees
 * them in reverse.
 */
#include "console/common/NoticeForms.h"
#include "console/tessaline/EditorForm.h"
#include "console/tessaline/MainForm.h"
#include "console/tessaline/Tessaline.h"
#include "tests/support/RunningConsole.h"

namespace marivo::test {

void TRunningConsole::Start() {
  tessaline::RegisterTessalineClasses();
  Foundation_ = std::make_unique<TMVWFoundation>();
  Clock_ = std::make_unique<TManualClock>();
  App_ = std::make_unique<TApplication>();
  App_->Initialize();
  App_->SetTitle("Marivo");
  App_->CreateForm(tessaline::MainForm);
  App_->CreateForm(ObtainingIPAddress);
  App_->CreateForm(InvalidElements);
  App_->CreateForm(ScoresForm);
  App_->CreateForm(tessaline::EditorForm);
}

void TRunningConsole::Close() {
  App_.reset();
  Clock_.reset();
  Foundation_.reset();
  // The forms went with the application, so the global pointers are cleared to keep anything from
  // reaching a freed form.
  tessaline::MainForm = nullptr;
  ObtainingIPAddress = nullptr;
  InvalidElements = nullptr;
  ScoresForm = nullptr;
  tessaline::EditorForm = nullptr;
}

} // namespace marivo::test
