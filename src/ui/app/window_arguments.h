#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sonalyne {

class TFormMain;

// What the window was asked on its command line, after Qt took its own
// options (-platform and the like).
struct TWindowArguments {
  enum class TCommand { Window, Help, Version };
  TCommand Command = TCommand::Window;
  // The folders given, absolute, as the file system's bytes; a file:// URL
  // (as desktops pass them) is given as its local path.
  std::vector<std::filesystem::path> Folders;
  bool Search = false;  // --search: start searching the first folder at once
};

// Parses the arguments after the program name. On a usage error returns false
// and a message that says what is wrong.
bool ParseWindowArguments(const std::vector<std::string>& args, TWindowArguments& arguments,
                          std::string& error);

// The text of --help.
std::string WindowUsageText();

// Makes the first folder given the location to search ("Specified folder" in
// the location window) and, with --search, starts searching it. A path that
// is not a folder is reported and changes nothing. For a window already
// shown: its first showing loads the stored location, which this replaces.
void ApplyWindowArguments(const TWindowArguments& arguments, TFormMain& window);

}  // namespace sonalyne
