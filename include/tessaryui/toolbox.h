/* What a host may need of the window toolbox that TessaryUI runs on, libtessary-platform.so. Call
 * everything on the thread that calls TessaryUI. */
#ifndef TESSARYUI_TOOLBOX_H_
#define TESSARYUI_TOOLBOX_H_

#ifdef __cplusplus
extern "C" {
#endif

/* Connects to the display, unless that has happened, and answers whether there is one. Without a
 * display every window ends at once, as if it had been cancelled. */
int ToolboxOpenDisplay(void);

#ifdef __cplusplus
}
#endif

#endif /* TESSARYUI_TOOLBOX_H_ */
