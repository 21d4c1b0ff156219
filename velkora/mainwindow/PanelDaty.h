#pragma once
// The system's date and time settings, opened at start (when the options ask for it) and by
// "Zmień datę".
namespace velkora {

// Windows: "control.exe Timedate.cpl". Elsewhere there is no one panel: the command line in the
// setting "PanelDaty", else the desktop's date settings when a known one is installed.
// False when nothing could be started.
bool otworzPanelDaty();

} // namespace velkora
