#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "search/settings/search_settings.h"

namespace sonalyne {

// What the command line was asked to do.
struct TCliOptions {
  enum class TCommand { Search, Help, Version, ClearCache };
  TCommand Command = TCommand::Search;
  std::vector<std::filesystem::path> Folders;
  bool WholeComputer = false;
  TSearchSettings Settings;  // the settings file's values, then the options given
  int32_t Threads = 0;       // 0: one per logical processor
  bool DebugMode = false;
  bool AssumeYes = false;
  bool Quiet = false;
  std::filesystem::path XmlFile;  // write the results document here after the search; "-": standard output
  bool Json = false;              // the whole result as one JSON document on standard output
  bool NoCache = false;           // neither read nor write the fingerprint cache
  bool ClearCache = false;        // empty the fingerprint cache first

  // The XML document replaces the listing on standard output.
  bool XmlToStandardOutput() const { return XmlFile == "-"; }
  // Protected for this run, beside the folders the settings file protects.
  std::vector<std::filesystem::path> ProtectFolders;
  bool Removable = false;       // print the files a clean-up would remove instead of the groups
  bool Albums = false;          // album pairs instead of groups (with --removable: their marks)
  bool NullTerminated = false;  // end each of those paths with a NUL byte
};

// Parses the arguments after the program name. On a usage error returns false
// and a message that says what is wrong.
bool ParseCliOptions(const std::vector<std::string>& args, const TSearchSettings& defaults,
                     TCliOptions& options, std::string& error);

// The text of --help.
std::string CliUsageText();

}  // namespace sonalyne
