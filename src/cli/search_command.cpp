#include "cli/search_command.h"

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/progress_reporter.h"
#include "cli/removable_output.h"
#include "cli/terminal.h"
#include "platform/fs/user_folders.h"
#include "platform/settings/settings_folder.h"
#include "search/cleanup/non_duplicates.h"
#include "search/results/file_details.h"
#include "search/results/results_xml.h"
#include "search/run/search_notices.h"
#include "search/run/search_run.h"
#include "search/text/match_reason_text.h"
#include "search/text/search_texts.h"
#include "search/workers/debug_file.h"
#include "search/workers/file_size.h"

namespace sonalyne {
namespace {

// Ctrl-C and SIGTERM are taken from a blocked set by the command's own loop,
// so a signal becomes an ordinary Stop instead of interrupting a worker.
class TSignalGate {
 public:
  TSignalGate() {
    sigemptyset(&FSignals);
    sigaddset(&FSignals, SIGINT);
    sigaddset(&FSignals, SIGTERM);
    ::pthread_sigmask(SIG_BLOCK, &FSignals, &FPrevious);
  }
  ~TSignalGate() { ::pthread_sigmask(SIG_SETMASK, &FPrevious, nullptr); }
  TSignalGate(const TSignalGate&) = delete;
  TSignalGate& operator=(const TSignalGate&) = delete;

  // Waits up to `milliseconds` for a signal; true when one came.
  bool Wait(int milliseconds) {
    timespec timeout{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    return ::sigtimedwait(&FSignals, nullptr, &timeout) > 0;
  }

 private:
  sigset_t FSignals;
  sigset_t FPrevious;
};

bool FolderReadable(const std::filesystem::path& folder, std::string& reason) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) {
    reason = std::strerror(errno);
    return false;
  }
  ::closedir(dir);
  return true;
}

char DecimalSeparator() {
  std::setlocale(LC_NUMERIC, "");
  const lconv* conventions = std::localeconv();
  const char separator = conventions && conventions->decimal_point && *conventions->decimal_point
                             ? *conventions->decimal_point
                             : '.';
  std::setlocale(LC_NUMERIC, "C");
  return separator;
}

// Asks a yes/no question on the terminal; a signal while waiting counts as no.
bool AskYesNo(const std::string& question, TSignalGate& signals, bool& interrupted) {
  std::fprintf(stderr, "%s [y/N] ", question.c_str());
  std::fflush(stderr);
  std::string answer;
  for (;;) {
    if (signals.Wait(0)) {
      interrupted = true;
      std::fprintf(stderr, "\n");
      return false;
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (::poll(&input, 1, 100) <= 0) continue;
    char c = 0;
    const ssize_t got = ::read(STDIN_FILENO, &c, 1);
    if (got <= 0 || c == '\n') break;
    answer.push_back(c);
  }
  return answer == "y" || answer == "Y" || answer == "yes" || answer == "Yes" || answer == "YES";
}

// Tabs and line ends inside a field would break the one-line, tab-separated
// listing; they become spaces there (the XML document keeps them).
std::string Field(std::string text) {
  for (char& c : text)
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  return text;
}

void PrintGroups(const std::vector<TResultGroup>& groups, char separator) {
  for (size_t g = 0; g < groups.size(); ++g) {
    std::printf("%sMatch %zu\n", g == 0 ? "" : "\n", g + 1);
    for (const TResultRow& row : groups[g]) {
      const TFileDetails& file = row.Details;
      // The reason comes after the seven fields that scripts may already read.
      std::printf("%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\t%s\n", file.FileName.c_str(),
                  FileSizeToText(file.FileSize, separator).c_str(), SecondsToTimeText(file.PlayTime).c_str(),
                  Field(file.Format).c_str(), Field(file.BitRate).c_str(), Field(file.Artist).c_str(),
                  Field(file.Title).c_str(), MatchRuleName(row.Reason.Rule).c_str(),
                  SimilarityText(row.Reason).c_str());
    }
  }
}

// The details of every grouped file, read on all processors, with the reason
// each file is in its group.
std::vector<TResultGroup> DescribeGroups(const std::vector<TDuplicateGroup>& groups, int32_t threads) {
  std::vector<std::filesystem::path> files;
  for (const auto& group : groups)
    for (const TMatchMember& member : group.Members)
      files.push_back(member.FileName);
  auto details = ReadFileDetails(files, threads);
  std::vector<TResultGroup> described;
  size_t next = 0;
  for (const auto& group : groups) {
    TResultGroup& out = described.emplace_back();
    for (const TMatchMember& member : group.Members)
      out.push_back(TResultRow{std::move(details[next++]), member.Reason});
  }
  return described;
}

}  // namespace

int RunSearchCommand(const TCliOptions& options) {
  TSearchRequest request;
  request.WholeComputer = options.WholeComputer;
  request.Folders = options.Folders;
  if (!request.WholeComputer && request.Folders.empty()) {
    const std::filesystem::path music = UserMusicFolder();
    if (music.empty()) {
      std::fprintf(
          stderr,
          "sonalyne-cli: there is no music folder (XDG_MUSIC_DIR or ~/Music); give the folders to search, "
          "or --whole-computer\n");
      return kExitUsage;
    }
    request.Folders.push_back(music);
  }
  for (const auto& folder : request.Folders) {
    std::string reason;
    if (!FolderReadable(folder, reason)) {
      std::fprintf(stderr, "sonalyne-cli: cannot read folder '%s': %s\n", folder.c_str(), reason.c_str());
      return kExitUsage;
    }
  }
  if (!options.XmlFile.empty()) {
    // Found out before a long search, not after it.
    const auto xml = ResultsXmlFileName(options.XmlFile);
    const std::filesystem::path folder = xml.has_parent_path() ? xml.parent_path() : ".";
    if (::access(folder.c_str(), W_OK) != 0) {
      std::fprintf(stderr, "sonalyne-cli: cannot write %s: %s\n", xml.c_str(), std::strerror(errno));
      return kExitFailure;
    }
  }
  request.Extensions = options.Settings.EnabledExtensions();
  request.Options = options.Settings.Options();
  request.Options.DebugMode = options.DebugMode;
  request.Threads = options.Threads;
  request.FollowSymbolicLinks = options.Settings.FollowSymbolicLinks;
  if (options.DebugMode) request.DebugFileName = SettingsFolder(true) / kDebugFileBaseName;
  {
    // The pairs the window was told are no duplicates stay apart here too.
    std::string notice;
    request.NonDuplicates =
        std::make_shared<const TNonDuplicates>(LoadNonDuplicates(NonDuplicatesFileName(false), notice));
    if (!notice.empty()) std::fprintf(stderr, "sonalyne-cli: %s\n", notice.c_str());
  }

  const char separator = DecimalSeparator();
  TProgressReporter::TMode mode = TProgressReporter::TMode::Plain;
  if (options.Quiet) {
    mode = TProgressReporter::TMode::Quiet;
  } else if (IsTerminal(STDERR_FILENO)) {
    mode = TProgressReporter::TMode::Terminal;
  }
  TProgressReporter progress(mode, stderr);

  // Blocked before the search's threads exist, so they inherit the mask.
  TSignalGate signals;
  TSearchRun run;
  bool interrupted = false;
  bool declined = false;
  bool answered = false;
  run.Start(request);
  while (run.Running()) {
    if (signals.Wait(100) && !interrupted) {
      interrupted = true;
      run.Stop();
    }
    const TSearchPhase phase = run.Phase();
    if (phase == TSearchPhase::AwaitingLotOfFilesAnswer && !answered) {
      answered = true;
      progress.Clear();
      std::fprintf(stderr, "%s\n%s\n", kLotOfFilesHeading, LotOfFilesText(run.FileCount()).c_str());
      bool proceed = options.AssumeYes;
      if (!proceed && IsTerminal(STDIN_FILENO)) {
        proceed = AskYesNo(kLotOfFilesQuestion, signals, interrupted);
      } else if (!proceed) {
        std::fprintf(stderr, "Not continuing without --yes.\n");
      }
      declined = !proceed && !interrupted;
      run.AnswerLotOfFiles(proceed);
      continue;
    }
    progress.Update(phase, run.Display());
  }
  run.Wait();
  progress.Clear();

  const TSearchDisplay display = run.Display();
  switch (run.Phase()) {
    case TSearchPhase::Completed: {
      const auto groups = DescribeGroups(run.TakeGroups(), options.Threads);
      size_t files = 0;
      for (const auto& group : groups)
        files += group.size();
      // The status ends with what the walk passed over, if anything.
      const std::string summary = std::to_string(groups.size()) + " group" + (groups.size() == 1 ? "" : "s") +
                                  " of duplicates (" + std::to_string(files) + " files) among " +
                                  std::to_string(run.ListedFiles()) + " audio files. " + display.Status;
      if (options.Removable) {
        // Standard output holds nothing but the paths, for a pipe.
        const size_t removable = PrintRemovableFiles(groups, options, stdout);
        if (!options.Quiet) std::fprintf(stderr, "%s %zu removable.\n", summary.c_str(), removable);
      } else {
        PrintGroups(groups, separator);
        if (!groups.empty()) std::printf("\n");
        std::printf("%s\n", summary.c_str());
      }
      if (!options.XmlFile.empty()) {
        std::string error;
        const auto xml = ResultsXmlFileName(options.XmlFile);
        if (!SaveResultsXml(groups, xml, error)) {
          std::fprintf(stderr, "sonalyne-cli: %s\n", error.c_str());
          return kExitFailure;
        }
      }
      // Files that could not be read were not compared: a script must not
      // take the result for the whole library.
      return run.WalkSkips().AnyError() ? kExitFailure : kExitOk;
    }
    case TSearchPhase::NoFiles:
      std::fprintf(options.Removable ? stderr : stdout, "%s\n", display.Status.c_str());
      return run.WalkSkips().AnyError() ? kExitFailure : kExitOk;
    case TSearchPhase::Failed:
      std::fprintf(stderr, "sonalyne-cli: %s\n", run.FailureText().c_str());
      return kExitFailure;
    default: {
      // The progress output may have shown it already.
      const std::string status = display.Status.empty() ? "Search aborted." : display.Status;
      if (!progress.LastShown(status)) std::fprintf(stderr, "%s\n", status.c_str());
      if (interrupted) return kExitInterrupted;
      return declined ? kExitFailure : kExitInterrupted;
    }
  }
}

}  // namespace sonalyne
