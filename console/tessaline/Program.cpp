/*
 * Starts the console. The widget foundation and the application are built first, then the
 * tessaline classes are registered before Initialize and the forms are created. Any std::exception
 * that escapes setup or Run is handed to the application, and WinMain returns 1 instead of 0.
 */
#include "console/common/NoticeForms.h"
#include "console/tessaline/EditorForm.h"
#include "console/tessaline/MainForm.h"
#include "console/tessaline/Tessaline.h"
#include "platform/ui/Application.h"
#include "widgets/foundation/MVWFoundation.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using namespace marivo;
  // Before the application and its forms, so that it stops after them.
  TMVWFoundation widgetFoundation;
  TApplication application;
  try {
    tessaline::RegisterTessalineClasses();
    application.Initialize();
    application.SetTitle("Marivo");
    application.CreateForm(tessaline::MainForm);
    application.CreateForm(ObtainingIPAddress);
    application.CreateForm(InvalidElements);
    application.CreateForm(ScoresForm);
    application.CreateForm(tessaline::EditorForm);
    application.Run();
  } catch (const std::exception& error) {
    application.HandleException(error);
    return 1;
  }
  return 0;
}
