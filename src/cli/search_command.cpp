#include "cli/search_command.h"

#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "cli/album_output.h"
#include "cli/crash_report.h"
#include "cli/json_output.h"
#include "cli/output_escape.h"
#include "cli/progress_reporter.h"
#include "cli/removable_output.h"
#include "cli/signal_gate.h"
#include "cli/standard_output.h"
#include "cli/terminal.h"
#include "platform/fs/user_folders.h"
#include "platform/settings/settings_folder.h"
#include "search/cache/fingerprint_cache.h"
#include "search/cleanup/non_duplicates.h"
#include "search/results/file_details.h"
#include "search/results/results_xml.h"
#include "search/run/search_notices.h"
#include "search/run/search_run.h"
#include "search/text/match_reason_text.h"
#include "search/text/search_texts.h"
#include "search/workers/debug_file.h"
#include "search/workers/file_size.h"
#include "search/workers/thread_priority.h"

namespace sonalyne {
namespace {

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

// The longest a signal waits to be taken while the command waits for work.
constexpr std::chrono::milliseconds kSignalLatency{50};

// Takes the first signal if it came meanwhile (a second one ends the command
// at once, on the gate's own thread).
bool SignalCame(TSignalGate& signals, int milliseconds) {
  return signals.Wait(milliseconds) != 0;
}

// Runs work on a thread of its own while this thread takes signals: the
// first (also one that came before) sets `cancel`, which the work checks
// often enough to end within a moment. False when a signal came.
bool RunWatchingSignals(TSignalGate& signals,
                        const std::function<void(const std::atomic<bool>& cancel)>& work) {
  std::atomic<bool> cancel{signals.FirstSignal() != 0};
  std::mutex lock;
  std::condition_variable ended;
  bool done = false;
  std::thread worker([&] {
    work(cancel);
    const std::lock_guard guard(lock);
    done = true;
    ended.notify_all();
  });
  for (;;) {
    if (SignalCame(signals, 0)) cancel = true;
    std::unique_lock wait(lock);
    if (ended.wait_for(wait, kSignalLatency, [&] { return done; })) break;
  }
  worker.join();
  return !cancel;
}

// Asks a yes/no question on the terminal; a signal while waiting counts as no.
bool AskYesNo(const std::string& question, TSignalGate& signals, bool& interrupted) {
  std::fprintf(stderr, "%s [y/N] ", question.c_str());
  std::fflush(stderr);
  std::string answer;
  for (;;) {
    if (SignalCame(signals, 0)) {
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

// One line per file, tab-separated; every field is escaped, so a name with
// a tab or a line end can neither add a field nor a line.
std::string GroupListing(const std::vector<TResultGroup>& groups, char separator) {
  std::string out;
  for (size_t g = 0; g < groups.size(); ++g) {
    out += (g == 0 ? "Match " : "\nMatch ") + std::to_string(g + 1) + "\n";
    for (const TResultRow& row : groups[g]) {
      const TFileDetails& file = row.Details;
      // The reason comes after the seven fields that scripts may already read.
      for (const std::string& field : {file.FileName.native(), FileSizeToText(file.FileSize, separator),
                                       SecondsToTimeText(file.PlayTime), file.Format, file.BitRate,
                                       file.Artist, file.Title, MatchRuleName(row.Reason.Rule)})
        out += EscapeField(field) + "\t";
      out += EscapeField(SimilarityText(row.Reason)) + "\n";
    }
  }
  return out;
}

// The files whose sound could not be read, after the listing: a heading,
// then one escaped "path<TAB>reason" line each.
void PrintFailedFiles(const TFailedFiles& failed) {
  if (failed.empty()) return;
  std::string text = FailedFilesText(failed.size()).English() + ":\n";
  for (const TFailedFile& file : failed)
    text += EscapeField(file.FileName.native()) + "\t" + EscapeField(file.Reason.English()) + "\n";
  std::fputs(text.c_str(), stderr);
}

// The details of every grouped file with the reason it is in its group. The
// search read them with the rest in stage 1; only a file it has none for is
// read now, on all processors. A signal ends that reading early (false).
bool DescribeGroups(std::vector<TDuplicateGroup> groups, int32_t threads, TSignalGate& signals,
                    std::vector<TResultGroup>& described) {
  std::vector<std::filesystem::path> unread;
  for (const auto& group : groups)
    for (const TMatchMember& member : group.Members)
      if (member.Details.FileName.empty()) unread.push_back(member.FileName);
  std::vector<TFileDetails> details;
  if (!unread.empty() && !RunWatchingSignals(signals, [&](const std::atomic<bool>& cancel) {
        details = ReadFileDetails(unread, threads, &cancel);
      }))
    return false;
  size_t next = 0;
  for (auto& group : groups) {
    TResultGroup& out = described.emplace_back();
    for (TMatchMember& member : group.Members) {
      TFileDetails& file = member.Details.FileName.empty() ? details[next++] : member.Details;
      out.push_back(TResultRow{std::move(file), member.Reason, member.SoundSet, member.UnreadReason});
    }
  }
  return true;
}

void PrintError(const std::string& message) {
  std::fprintf(stderr, "sonalyne-cli: %s\n", EscapeField(message).c_str());
}

}  // namespace

int RunClearCacheCommand(std::FILE* out) {
  const std::filesystem::path cache = CacheFileName();
  std::string error;
  const int64_t freed = ClearFingerprintCache(cache, error);
  if (freed < 0) {
    PrintError("cannot clear the fingerprint cache: " + error);
    return kExitFailure;
  }
  std::fprintf(out, "Fingerprint cache cleared: %s freed.\n",
               FileSizeToText(freed, DecimalSeparator()).c_str());
  return kExitOk;
}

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
      PrintError("cannot read folder '" + folder.native() + "': " + reason);
      return kExitUsage;
    }
  }
  if (!options.XmlFile.empty() && !options.XmlToStandardOutput()) {
    // Found out before a long search, not after it.
    const auto xml = ResultsXmlFileName(options.XmlFile);
    const std::filesystem::path folder = xml.has_parent_path() ? xml.parent_path() : ".";
    if (::access(folder.c_str(), W_OK) != 0) {
      PrintError("cannot write " + xml.native() + ": " + std::strerror(errno));
      return kExitFailure;
    }
  }
  request.Extensions = options.Settings.EnabledExtensions();
  request.Options = options.Settings.Options();
  request.Options.DebugMode = options.DebugMode;
  request.Threads = options.Threads;
  request.FollowSymbolicLinks = options.Settings.FollowSymbolicLinks;
  // A crash file left by an earlier run is reported once: like the window's,
  // this search starts by removing it.
  const std::filesystem::path debugFile = SettingsFolder(false) / kDebugFileBaseName;
  const bool crashReported = ReportDebugCrash(debugFile);
  if (options.DebugMode) {
    request.DebugFileName = SettingsFolder(true) / kDebugFileBaseName;
  } else if (crashReported) {
    request.DebugFileName = debugFile;
  }
  if (options.ClearCache) {
    // Reported on standard error: standard output holds only the results.
    if (const int status = RunClearCacheCommand(stderr); status != kExitOk) return status;
  }
  if (!options.NoCache && options.Settings.KeepFingerprints) request.CacheFile = CacheFileName();
  // Nothing here shows where two copies agree.
  request.KeepAcousticFingerprints = false;
  {
    // The pairs the window was told are no duplicates stay apart here too.
    TText notice;
    request.NonDuplicates =
        std::make_shared<const TNonDuplicates>(LoadNonDuplicates(NonDuplicatesFileName(false), notice));
    if (!notice.Empty()) std::fprintf(stderr, "sonalyne-cli: %s\n", notice.English().c_str());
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
    if (SignalCame(signals, 0) && !interrupted) {
      interrupted = true;
      run.Stop();
    }
    // Returns as soon as the search ends; signals wait meanwhile.
    run.WaitUntilEnded(kSignalLatency);
    const TSearchPhase phase = run.Phase();
    if (phase == TSearchPhase::AwaitingLotOfFilesAnswer && !answered) {
      answered = true;
      progress.Clear();
      // Debug mode decodes on one thread.
      const int32_t workers =
          options.DebugMode ? 1 : (options.Threads > 0 ? options.Threads : ProcessorCount());
      std::fprintf(stderr, "%s\n%s\n", kLotOfFilesHeading.Text,
                   LotOfFilesText(run.FileCount(), workers).English().c_str());
      bool proceed = options.AssumeYes;
      if (!proceed && IsTerminal(STDIN_FILENO)) {
        proceed = AskYesNo(kLotOfFilesQuestion.Text, signals, interrupted);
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
  const std::string status = display.Status.English();
  TStandardOutput out;
  switch (run.Phase()) {
    case TSearchPhase::Completed: {
      std::vector<TResultGroup> groups;
      if (!DescribeGroups(run.TakeGroups(), options.Threads, signals, groups)) {
        std::fprintf(stderr, "Search aborted.\n");
        return signals.ExitStatus();
      }
      const TFailedFiles failed = run.FailedFiles();
      size_t files = 0;
      for (const auto& group : groups)
        files += group.size();
      // Album pairs come from the groups alone; only asked for, they cost nothing.
      TAlbumPairs albums;
      if (options.Albums || options.Json) albums = CliAlbumPairs(groups, run.TakeFolderFiles(), options);
      // The status ends with what the walk passed over, if anything.
      std::string summary = std::to_string(groups.size()) + (groups.size() == 1 ? " group" : " groups") +
                            " of duplicates (" + std::to_string(files) + " files) among " +
                            std::to_string(run.ListedFiles()) + " audio files. " + status;
      if (options.Albums)
        summary = std::to_string(albums.Pairs.size()) +
                  (albums.Pairs.size() == 1 ? " album pair" : " album pairs") + " from " + summary;
      if (!failed.empty()) summary += " " + FailedFilesText(failed.size()).English() + ".";
      if (options.Removable) {
        // Standard output holds nothing but the paths, for a pipe.
        const std::vector<std::filesystem::path> removable =
            options.Albums ? AlbumRemovableFiles(albums, groups) : CliRemovableFiles(groups, options);
        out.Write(RemovableText(removable, options.NullTerminated));
        summary += " " + std::to_string(removable.size()) + " removable.";
      } else if (options.Json) {
        out.Write(
            ResultsJsonText(groups, failed,
                            TJsonSummary{run.ListedFiles(), run.DurationSeconds(), status, run.WalkSkips(),
                                         run.ComparedPairs(), run.RememberedPairs(), run.FingerprintPairs()},
                            albums));
      } else if (options.XmlToStandardOutput()) {
        out.Write(ResultsXmlText(groups, failed));
      } else if (options.Albums) {
        out.Write(AlbumListing(albums, separator));
        if (!albums.Pairs.empty()) out.Write("\n");
        out.Write(EscapeField(summary) + "\n");
      } else {
        out.Write(GroupListing(groups, separator));
        if (!groups.empty()) out.Write("\n");
        out.Write(EscapeField(summary) + "\n");
      }
      if (!out.Finish()) return kExitFailure;
      PrintFailedFiles(failed);
      // With a document on standard output the summary is for the person.
      if ((options.Removable && !options.Quiet) || options.Json || options.XmlToStandardOutput())
        std::fprintf(stderr, "%s\n", EscapeField(summary).c_str());
      if (!options.XmlFile.empty() && !options.XmlToStandardOutput()) {
        std::string error;
        bool saved = false;
        const std::filesystem::path xml = ResultsXmlFileName(options.XmlFile);
        // A signal stops the writing before the document takes its place: a
        // document there before stays as it was.
        const bool whole = RunWatchingSignals(signals, [&](const std::atomic<bool>& cancel) {
          saved = SaveResultsXml(groups, failed, xml, error, &cancel);
        });
        if (!whole && !saved) {
          std::fprintf(stderr, "Stopped: the XML document %s was not written.\n",
                       EscapeField(xml.native()).c_str());
          return signals.ExitStatus();
        }
        if (!saved) {
          PrintError(error);
          return kExitFailure;
        }
        if (!whole) return signals.ExitStatus();
      }
      // Files that could not be read were not compared: a script must not
      // take the result for the whole library.
      return run.WalkSkips().AnyError() || !failed.empty() ? kExitFailure : kExitOk;
    }
    case TSearchPhase::NoFiles:
      // Scripts that asked for a document get one, empty.
      if (options.Json) {
        out.Write(ResultsJsonText({}, {}, TJsonSummary{0, run.DurationSeconds(), status, run.WalkSkips()}));
      } else if (options.XmlToStandardOutput()) {
        out.Write(ResultsXmlText({}, {}));
      } else if (!options.Removable) {
        out.Write(EscapeField(status) + "\n");
      }
      if (!out.Finish()) return kExitFailure;
      if (options.Removable || options.Json || options.XmlToStandardOutput())
        std::fprintf(stderr, "%s\n", status.c_str());
      return run.WalkSkips().AnyError() ? kExitFailure : kExitOk;
    case TSearchPhase::Failed:
      PrintError(run.FailureText().English());
      return kExitFailure;
    default: {
      // The progress output may have shown it already.
      const std::string shown = status.empty() ? "Search aborted." : status;
      if (!progress.LastShown(shown)) std::fprintf(stderr, "%s\n", shown.c_str());
      if (interrupted) return signals.ExitStatus();
      return declined ? kExitFailure : kExitInterrupted;
    }
  }
}

}  // namespace sonalyne
