/*
 * Turns the window's command line into TWindowArguments and applies it to the main window. Options
 * must match exactly and "--" ends them; every other argument becomes an absolute, normalized
 * folder path, and a file URL of this computer is first percent-decoded to its bytes. Only the
 * first folder is applied: it must be a directory, then it becomes the location form's folder and,
 * with --search, is searched at once.
 */
#include "ui/app/window_arguments.h"

#include <QByteArray>
#include <QLineEdit>
#include <QRadioButton>
#include <system_error>

#include "ui/common/display_text.h"
#include "ui/common/message_service.h"
#include "ui/location/form_select_location.h"
#include "ui/main_window/form_main.h"

namespace sonalyne {
namespace {

// rfind from position 0 can only match at the start, so no later occurrence counts.
bool StartsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// "scheme://..." of any scheme.
bool LooksLikeUrl(const std::string& text) {
  const size_t colon = text.find("://");
  if (colon == std::string::npos || colon == 0) return false;
  for (size_t i = 0; i < colon; ++i) {
    const char c = text[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) return false;
  }
  return true;
}

// A folder argument as an absolute path of file-system bytes; false for a URL
// that names no local file.
bool FolderFromArgument(const std::string& arg, std::filesystem::path& folder) {
  std::string bytes = arg;
  if (LooksLikeUrl(arg)) {
    // Only file URLs of this computer; their path is percent-encoded bytes,
    // which need not be UTF-8.
    std::string rest;
    if (StartsWith(arg, "file:///"))
      rest = arg.substr(7);
    else if (StartsWith(arg, "file://localhost/"))
      rest = arg.substr(16);
    else
      return false;
    const QByteArray decoded =
        QByteArray::fromPercentEncoding(QByteArray(rest.data(), static_cast<qsizetype>(rest.size())));
    // The decoded bytes are taken as they are, not converted from text: "%20" becomes a space.
    bytes.assign(decoded.constData(), static_cast<size_t>(decoded.size()));
  }
  std::error_code error;
  // A relative argument is resolved against the current directory; when that fails the path is
  // kept as given.
  std::filesystem::path absolute = std::filesystem::absolute(bytes, error);
  if (error) absolute = bytes;
  absolute = absolute.lexically_normal();
  // "/music/" and "/music/." name the folder "/music".
  if (!absolute.has_filename() && absolute.has_relative_path()) absolute = absolute.parent_path();
  folder = absolute;
  return true;
}

}  // namespace

std::string WindowUsageText() {
  return "Usage: sonalyne [OPTIONS] [FOLDER...]\n"
         "Opens the Sonalyne window, which finds duplicate audio files. A folder given becomes the\n"
         "folder to search (\"Specified folder\" in the location window); the search starts when you\n"
         "press Start, or at once with --search. Only the first folder is used; a file:// URL may\n"
         "stand for a folder.\n"
         "\n"
         "      --search     start searching the folder given at once\n"
         "  -h, --help       show this help\n"
         "      --version    show the version\n"
         "\n"
         "Qt's own options, such as -platform NAME, are accepted too.\n"
         "Exit status: 0 when the window was closed, 1 when it could not start, 2 on a usage error.\n";
}

bool ParseWindowArguments(const std::vector<std::string>& args, TWindowArguments& arguments,
                          std::string& error) {
  arguments = TWindowArguments();
  // After "--" even "--search" or "-x" is taken as a folder name.
  bool onlyFolders = false;
  for (const std::string& arg : args) {
    if (!onlyFolders && arg == "--") {
      onlyFolders = true;
    } else if (!onlyFolders && arg.size() > 1 && arg[0] == '-') {
      if (arg == "--search") {
        arguments.Search = true;
      } else if (arg == "--help" || arg == "-h") {
        // Help and Version overwrite each other: "-h --version" prints the version.
        arguments.Command = TWindowArguments::TCommand::Help;
      } else if (arg == "--version") {
        arguments.Command = TWindowArguments::TCommand::Version;
      } else {
        error = "unknown option '" + arg + "'";
        return false;
      }
    } else {
      std::filesystem::path folder;
      if (!FolderFromArgument(arg, folder)) {
        error = "'" + arg + "' is not a folder of this computer";
        return false;
      }
      arguments.Folders.push_back(std::move(folder));
    }
  }
  // With --help or --version nothing is searched, so --search without a folder is not an error
  // then.
  if (arguments.Search && arguments.Folders.empty() &&
      arguments.Command == TWindowArguments::TCommand::Window) {
    error = "--search needs a folder to search";
    return false;
  }
  return true;
}

void ApplyWindowArguments(const TWindowArguments& arguments, TFormMain& window) {
  if (arguments.Folders.empty()) return;
  const std::filesystem::path& folder = arguments.Folders.front();
  std::error_code error;
  // The error_code overloads do not throw; a path that cannot be read counts as not a directory
  // and is reported as missing unless exists sees it.
  if (!std::filesystem::is_directory(folder, error)) {
    TMessageService::Error(&window, (std::filesystem::exists(folder, error)
                                         ? TFormMain::tr("Only folders can be searched:")
                                         : TFormMain::tr("The folder to search does not exist:")) +
                                        QStringLiteral("\r\n") + PathToDisplay(folder));
    return;
  }
  TFormSelectLocation& location = window.FormSelectLocation();
  location.RadioButtonFolder->setChecked(true);
  location.EditFolder->setText(PathToDisplay(folder));
  location.RadioButtonMyDocumentsClick();
  window.ShowFolderToSearch(folder);
  if (arguments.Search) {
    // Only the folder is set; every other field of the location keeps its default.
    TSearchLocation searched;
    searched.Folder = folder;
    window.StartSearch(searched);
  }
}

}  // namespace sonalyne
