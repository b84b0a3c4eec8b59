/*
 * Holds the three notice forms' global pointers, their show, timer and tap handlers, and their
 * registration with the class registry, which binds handler and field names in form data to these
 * members. Each destructor clears its global only while it still names the form being freed. The
 * lost-connection notice and the score table each start a timer in OnShow and close or hide when
 * it fires. ShowAgain restarts that timer itself for a form that is already visible.
 */
#include "console/common/NoticeForms.h"

#include "platform/rtl/ClassRegistry.h"
#include "platform/ui/Application.h"
#include "widgets/controls/MVWControls.h"
#include "widgets/foundation/MVWFoundation.h"

namespace marivo {

TObtainingIPAddress* ObtainingIPAddress = nullptr;
TInvalidElements* InvalidElements = nullptr;
TScoresForm* ScoresForm = nullptr;

namespace {

// Compares first, so freeing an instance the global does not name leaves the global alone.
template <class T> void Forget(T*& notice, const T* freed) {
  if (notice == freed)
    notice = nullptr;
}

// Switching off, then on, makes the full interval count from now even if the timer was already
// running.
void Restart(TTimer& timer) {
  timer.SetEnabled(false);
  timer.SetEnabled(true);
}

} // namespace

void TPassiveNotice::CreateParams(TCreateParams& params) {
  TForm::CreateParams(params);
  // WS_EX_NOACTIVATE is the Windows extended style for a window that is not activated when shown
  // or clicked.
  params.ExStyle |= WS_EX_NOACTIVATE;
}

TObtainingIPAddress::~TObtainingIPAddress() {
  Forget(ObtainingIPAddress, this);
}

TInvalidElements::~TInvalidElements() {
  Forget(InvalidElements, this);
}

TScoresForm::~TScoresForm() {
  Forget(ScoresForm, this);
}

void TInvalidElements::FormShow(TObject*) {
  Restart(*Timer1);
}

void TInvalidElements::Timer1Timer(TObject*) {
  Close();
}

// Showing a shown form runs no OnShow, yet each lost connection must get its full 2 s.
void TInvalidElements::ShowAgain() {
  if (Visible())
    Restart(*Timer1);
  else
    Show();
}

void TScoresForm::FormShow(TObject*) {
  // The same fixed bounds are set at every showing, whatever size the form data gave.
  SetBounds(10, 10, 1346, 748);
  Restart(*ScoresTimer);
}

void TScoresForm::ScoresTimerTimer(TObject*) {
  Hide();
}

void TScoresForm::ScoresTableMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
  // Application is tested first, since it is a global pointer that can be null.
  if (Application)
    Application->EndTapGesture();
  Hide();
}

// Each score table from the server stays 6 s from its own arrival.
void TScoresForm::ShowAgain() {
  if (Visible())
    Restart(*ScoresTimer);
  else
    Show();
}

void RegisterNoticeForms() {
  // A function-local static is initialized once, so later calls register nothing twice.
  static const bool registered = [] {
    // The address notice is a shaped form; the notices are drawn with widget panels and images.
    RegisterControlClasses();
    // The address notice binds no handlers or fields.
    RegisterComponentClass<TObtainingIPAddress, TForm>("TObtainingIPAddress");
    // The strings given to Handler and Field are the names form data uses for these members and
    // the Timer1 pointer.
    RegisterComponentClass<TInvalidElements, TForm>("TInvalidElements")
        .Handler("FormShow", &TInvalidElements::FormShow)
        .Handler("Timer1Timer", &TInvalidElements::Timer1Timer)
        .Field("Timer1", &TInvalidElements::Timer1);
    RegisterComponentClass<TScoresForm, TForm>("TScoresForm")
        .Handler("FormShow", &TScoresForm::FormShow)
        .Handler("ScoresTimerTimer", &TScoresForm::ScoresTimerTimer)
        .Handler("ScoresTableMouseDown", &TScoresForm::ScoresTableMouseDown)
        .Field("ScoresGrid", &TScoresForm::ScoresGrid)
        .Field("ScoresTimer", &TScoresForm::ScoresTimer);
    return true;
  }();
  (void)registered;
}

} // namespace marivo
