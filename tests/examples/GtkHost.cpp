// A host of another toolkit: a GTK 3 program whose window owns TessaryUI's dialogs. It shows its
// window, and then asks over it for what its arguments name, in turn:
//
//   gtk-host FOLDER alert|login|open|save...
//
// It prints its window's id, then each answer on a line of its own ("open 0 a.txt"), and between
// two dialogs lets its own loop run until its window has been drawn again. It uses only the
// installed C headers.
#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <stdio.h>
#include <string.h>
#include <tessaryui/standins.h>
#include <tessaryui/tessaryui.h>
#include <tessaryui/toolbox.h>

#include <string>

namespace {

constexpr const char* kStudio = "http://studio.example:3703/";

bool drawn = false;

gboolean NoteDrawn(GtkWidget*, cairo_t*, gpointer) {
  drawn = true;
  return FALSE;
}

// Runs GTK's loop until the window has been drawn since the last call.
void AwaitDrawing() {
  drawn = false;
  while (!drawn) gtk_main_iteration();
  while (gtk_events_pending()) gtk_main_iteration();
}

void Print(const std::string& line) {
  printf("%s\n", line.c_str());
  fflush(stdout);
}

std::string Alert(void* parent) {
  TessaryAlert* alert = nullptr;
  void* client = StandInNewString("GTK Host");
  void* file = StandInNewString("cover.tif");
  KTL_CUI_CreateAlert_Internal(&alert, parent);
  const int32_t answer = KTL_CUI_OutOfDateAlert_Internal(alert, file, client);
  KTL_CUI_DeleteAlert_Internal(alert);
  StandInDeleteText(file);
  StandInDeleteText(client);
  return "alert " + std::to_string(answer);
}

std::string LogIn(void* session, void* parent) {
  StandInUseSampleWorkspace(session);
  StandInAddUser(session, kStudio, "ann", "secret", "Ann Lindqvist");
  return "login " + std::to_string(StandInLogIn(session, parent, kStudio, "ann", "secret"));
}

// Runs a file dialog at the folder, and answers its answer and the name that it chose.
std::string RunFileDialog(TessaryFileDialog* dialog, void* parent, const char* at, bool saves) {
  void* folder = StandInNewFileSpec(at);
  void* chosen_folder = StandInNewFileSpec("");
  void* name = StandInNewString("");
  KTL_CUI_SetParentWindow_Internal(dialog, parent);
  KTL_CUI_SetLocation_Internal(dialog, folder);
  const int32_t answer = KTL_CUI_ExecuteDialog_Internal(dialog);
  if (saves) {
    KTL_CUI_GetSaveResult_Internal(dialog, chosen_folder, name, nullptr, nullptr);
  } else {
    KTL_CUI_GetNextOpenResult_Internal(dialog, chosen_folder, name);
  }
  std::string line = (saves ? "save " : "open ") + std::to_string(answer);
  if (answer == 0) line += std::string(" ") + StandInGetText(name);
  KTL_CUI_DeleteDialog_Internal(dialog);
  for (void* text : {folder, chosen_folder, name}) StandInDeleteText(text);
  return line;
}

std::string Open(void* parent, const char* at) {
  TessaryFileDialog* dialog = nullptr;
  KTL_CUI_CreateOpenDialog_Internal(&dialog, 0, 1);
  return RunFileDialog(dialog, parent, at, false);
}

std::string Save(void* parent, const char* at) {
  TessaryFileDialog* dialog = nullptr;
  void* proposed = StandInNewString("Untitled.txt");
  KTL_CUI_CreateSaveDialog_Internal(&dialog, proposed, 1);
  StandInDeleteText(proposed);
  return RunFileDialog(dialog, parent, at, true);
}

}  // namespace

int main(int argc, char** argv) {
  if (!gtk_init_check(&argc, &argv) || argc < 2) {
    fputs("gtk-host: needs a display and a folder\n", stderr);
    return 2;
  }
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), "GTK Host");
  gtk_window_set_default_size(GTK_WINDOW(window), 640, 480);
  gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
  gtk_container_add(GTK_CONTAINER(window), gtk_label_new("A window of another toolkit"));
  g_signal_connect(window, "draw", G_CALLBACK(NoteDrawn), nullptr);
  gtk_widget_show_all(window);
  AwaitDrawing();
  const unsigned long xid = GDK_WINDOW_XID(gtk_widget_get_window(window));
  Print("window " + std::to_string(xid));

  if (!ToolboxOpenDisplay()) {
    fputs("gtk-host: TessaryUI cannot open the display\n", stderr);
    return 2;
  }
  void* session = StandInNewSession("GTK Host");
  if (!TYUI_Initialize(StandInLookUp, nullptr, session)) {
    fputs("gtk-host: cannot start TessaryUI\n", stderr);
    TYUI_Terminate();
    StandInRelease(session);
    return 2;
  }
  void* parent = ToolboxWindowFromXID(xid);
  int status = parent ? 0 : 2;
  for (int index = 2; parent && index < argc; ++index) {
    const char* what = argv[index];
    if (strcmp(what, "alert") == 0) {
      Print(Alert(parent));
    } else if (strcmp(what, "login") == 0) {
      Print(LogIn(session, parent));
    } else if (strcmp(what, "open") == 0) {
      Print(Open(parent, argv[1]));
    } else if (strcmp(what, "save") == 0) {
      Print(Save(parent, argv[1]));
    } else {
      fprintf(stderr, "gtk-host: there is no dialog \"%s\"\n", what);
      status = 2;
      break;
    }
    gtk_widget_queue_draw(window);
    AwaitDrawing();
  }
  ToolboxReleaseForeignWindow(parent);
  TYUI_Terminate();
  StandInRelease(session);
  gtk_widget_destroy(window);
  return status;
}
