#pragma once

namespace sonalyne {

// Starts the program: display scaling from the settings, the application
// object, the main window (maximized), and the event loop until it closes.
// Returns the process's exit status.
//
// The command line may name folders (see window_arguments.h): the first one
// becomes the location to search, and --search starts the search at once.
//
// Two environment variables drive the window without a person, for
// scripts/screenshot: SONALYNE_AUTOSEARCH_FOLDER=<folder> searches that folder
// as soon as the window is shown, answering every question and dialog itself
// (messages go to stderr); with SONALYNE_SCREENSHOT=<file.png> as well, the
// window is saved to that PNG when the search has filled the list, and the
// program ends.
int RunApplication(int argc, char** argv);

}  // namespace sonalyne
