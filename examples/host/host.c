/* A host in C, built against an installed TessaryUI. It asks whether to update a file that is out
 * of date, and succeeds if the user says OK. */
#include <stdio.h>
#include <tessaryui/standins.h>
#include <tessaryui/tessaryui.h>
#include <tessaryui/toolbox.h>

int main(void) {
  if (!ToolboxOpenDisplay()) return 2;
  void* session = StandInNewSession("Host");
  int32_t answer = -1;
  if (TYUI_Initialize(StandInLookUp, NULL, session)) {
    TessaryAlert* alert = NULL;
    void* client = StandInNewString("Host");
    void* file = StandInNewString("cover.tif");
    KTL_CUI_CreateAlert_Internal(&alert, NULL);
    answer = KTL_CUI_OutOfDateAlert_Internal(alert, file, client);
    KTL_CUI_DeleteAlert_Internal(alert);
    StandInDeleteText(file);
    StandInDeleteText(client);
  }
  TYUI_Terminate();
  StandInRelease(session);
  printf("answer: %d\n", (int)answer);
  return answer == kTessaryAlertOK ? 0 : 1;
}
