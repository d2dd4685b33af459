/* A host in C, built against an installed TessaryUI. It asks whether to update a file that is out
 * of date, and succeeds if the user says OK. It fails with 1 for any other answer, and with 2,
 * saying why, when it cannot ask. */
#include <stdio.h>
#include <tessaryui/standins.h>
#include <tessaryui/tessaryui.h>
#include <tessaryui/toolbox.h>

int main(void) {
  if (!ToolboxOpenDisplay()) {
    fputs("host: cannot open a display\n", stderr);
    return 2;
  }
  void* session = StandInNewSession("Host");
  if (!TYUI_Initialize(StandInLookUp, NULL, session)) {
    fputs("host: cannot start TessaryUI\n", stderr);
    TYUI_Terminate();
    StandInRelease(session);
    return 2;
  }
  TessaryAlert* alert = NULL;
  void* client = StandInNewString("Host");
  void* file = StandInNewString("cover.tif");
  KTL_CUI_CreateAlert_Internal(&alert, NULL);
  int32_t answer = KTL_CUI_OutOfDateAlert_Internal(alert, file, client);
  KTL_CUI_DeleteAlert_Internal(alert);
  StandInDeleteText(file);
  StandInDeleteText(client);
  TYUI_Terminate();
  StandInRelease(session);
  if (ToolboxIsDisplayLost()) {
    fputs("host: lost the connection to the display\n", stderr);
    return 2;
  }
  printf("answer: %d\n", (int)answer);
  return answer == kTessaryAlertOK ? 0 : 1;
}
