// How the desktop knows the program: the name that ties its window to the desktop
// entry tubora.desktop (the X11 window class, the Wayland application id) and the
// program icon in the window's title bar and task-bar entry.
#pragma once

#include <QIcon>

// The name of the desktop entry and of the window class, whatever the program file
// is called: the desktop entry's StartupWMClass says the same.
inline constexpr char kDesktopName[] = "tubora";

// The program icon built into the program: 32 x 32 pixels.
QIcon ProgramIcon();

// Gives the application its desktop name and the program icon; call once the
// application object exists and before the window is built.
void IdentifyToDesktop();
