// What scripts read from the command line: one escaped line per file, a JSON
// or XML document that keeps every path's exact bytes, the files that could
// not be compared, exit statuses that never call a failure a success.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <limits>
#include <pugixml.hpp>
#include <thread>

#include "cli/json_output.h"
#include "cli/output_escape.h"
#include "search/workers/debug_file.h"
#include "support/audio_fixtures.h"
#include "support/run_command.h"
#include "support/temp_dir.h"

namespace sonalyne {
namespace {

// JSON has no infinity nor NaN: a playtime that is not a finite number (a
// damaged value from anywhere) is null, and the document stays JSON.
TEST(JsonOutputTest, ANumberThatIsNotFiniteIsNull) {
  for (const double playtime :
       {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    TResultRow row;
    row.Details.FileName = "/music/a.mp3";
    row.Details.PlayTime = playtime;
    const std::string json = ResultsJsonText({{row}}, {}, TJsonSummary{});
    EXPECT_NE(json.find("\"playtime\": null, \"playtime_text\": \"00:00:00.00\""), std::string::npos) << json;
    EXPECT_EQ(json.find("inf"), std::string::npos) << json;
    EXPECT_EQ(json.find("nan"), std::string::npos) << json;
  }
}

// What bash's printf '%b' makes of each text: the way back the README gives.
std::vector<std::string> PrintfB(const std::vector<std::string>& texts) {
  std::vector<std::string> argv = {"bash", "-c", "for f; do printf '%b\\0' \"$f\"; done", "_"};
  argv.insert(argv.end(), texts.begin(), texts.end());
  const auto result = test::RunCommand(argv);
  std::vector<std::string> out(1);
  for (const char c : result.Output) {
    if (c == '\0')
      out.emplace_back();
    else
      out.back().push_back(c);
  }
  out.pop_back();
  return out;
}

TEST(OutputEscapeTest, EveryFieldBecomesOnePrintableLineThatPrintfGivesBack) {
  const struct {
    std::string Bytes;
    std::string Escaped;
  } cases[] = {
      {"/music/plain song.mp3", "/music/plain song.mp3"},
      {"Zo\xC3\xAB \xF0\x9F\x8E\xB5", "Zo\xC3\xAB \xF0\x9F\x8E\xB5"},  // UTF-8 stays as it is
      {"a\tb\nc\rd\\e", "a\\tb\\nc\\rd\\\\e"},
      {"esc\x1B[31m bell\x07 del\x7F", "esc\\x1B[31m bell\\x07 del\\x7F"},
      {"csi\xC2\x9B"
       "2J",
       "csi\\xC2\\x9B2J"},              // a C1 control
      {"caf\xE9.mp3", "caf\\xE9.mp3"},  // Latin-1, not UTF-8
      {"overlong \xC0\xAF surrogate \xED\xA0\x80 high \xF4\x90\x80\x80",
       "overlong \\xC0\\xAF surrogate \\xED\\xA0\\x80 high \\xF4\\x90\\x80\\x80"},
      {"cut \xE2\x82", "cut \\xE2\\x82"},
      {"\\x41 is not A", "\\\\x41 is not A"},
  };
  std::vector<std::string> escaped;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Escaped);
    EXPECT_EQ(EscapeField(c.Bytes), c.Escaped);
    escaped.push_back(EscapeField(c.Bytes));
  }
  if (!test::HaveProgram("bash")) GTEST_SKIP() << "bash is needed to undo the escapes";
  const auto restored = PrintfB(escaped);
  ASSERT_EQ(restored.size(), std::size(cases));
  for (size_t i = 0; i < restored.size(); ++i)
    EXPECT_EQ(restored[i], cases[i].Bytes) << cases[i].Escaped;
}

// The string literals of a JSON document in order, decoded (keys too).
std::vector<std::string> JsonStrings(const std::string& document) {
  std::vector<std::string> strings;
  for (size_t i = 0; i < document.size(); ++i) {
    if (document[i] != '"') continue;
    std::string& text = strings.emplace_back();
    for (++i; i < document.size() && document[i] != '"'; ++i) {
      if (document[i] != '\\') {
        text.push_back(document[i]);
        continue;
      }
      const char e = document[++i];
      if (e == 'n')
        text.push_back('\n');
      else if (e == 't')
        text.push_back('\t');
      else if (e == 'r')
        text.push_back('\r');
      else if (e == 'u')
        text.push_back(static_cast<char>(std::stoi(document.substr(i + 1, 4), nullptr, 16))), i += 4;
      else
        text.push_back(e);
    }
  }
  return strings;
}

std::string Base64Decode(const std::string& text) {
  const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  uint32_t block = 0;
  int bits = 0;
  for (const char c : text) {
    if (c == '=') break;
    block = block << 6 | static_cast<uint32_t>(alphabet.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>(block >> bits & 0xFF));
    }
  }
  return out;
}

struct TSplitResult {
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};

class ScriptOutputTest : public ::testing::Test {
 protected:
  // Runs the command line with a private settings folder, standard output to
  // `stdoutTarget` (a file of the test by default) and standard error apart.
  TSplitResult Run(std::vector<std::string> args, const std::string& stdoutTarget = "") {
    const std::string out = stdoutTarget.empty() ? (Dir / "stdout").string() : stdoutTarget;
    std::vector<std::string> argv = {
        "sh", "-c", "exec \"$0\" \"$@\" >'" + out + "' 2>'" + (Dir / "stderr").string() + "'", SONALYNE_CLI};
    argv.insert(argv.end(), args.begin(), args.end());
    setenv("XDG_CONFIG_HOME", (Dir / "config").c_str(), 1);
    TSplitResult result;
    result.ExitCode = test::RunCommand(argv).ExitCode;
    unsetenv("XDG_CONFIG_HOME");
    if (stdoutTarget.empty()) result.Out = test::ReadFile(out);
    result.Err = test::ReadFile(Dir / "stderr");
    return result;
  }

  // Three copies of one tune under names that break naive scripts, and a
  // file that is no audio at all.
  void MakeLibrary() {
    const auto tune = test::EncodeFixture("script-tune20.mp3", [] {
      auto args = test::TuneInput(0, 20);
      args.insert(args.end(), {"-c:a", "libmp3lame"});
      return args;
    }());
    ASSERT_FALSE(tune.empty());
    for (const auto& name : Names) {
      std::filesystem::create_directories(Library);
      std::filesystem::copy_file(tune, Library / name);
    }
    test::WriteFile(Library / "broken.mp3", "this is no audio");
  }

  test::TTempDir Dir;
  std::filesystem::path Library = Dir / "library";
  const std::vector<std::string> Names = {"plain.mp3", "two\nlines.mp3", "caf\xE9\t\\.mp3"};
};

TEST_F(ScriptOutputTest, ListingJsonAndXmlKeepEveryPathAndNameTheFilesThatFailed) {
  MakeLibrary();
  // The listing: one line of nine fields per file, every path given back
  // exactly by printf '%b'; the failed file on standard error, counted.
  const auto listing = Run({"--quiet", Library.string()});
  EXPECT_EQ(listing.ExitCode, 1) << listing.Err;  // a file could not be compared
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = listing.Out.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(listing.Out.substr(start, end - start));
  ASSERT_EQ(lines.size(), 6u) << listing.Out;
  EXPECT_EQ(lines[0], "Match 1");
  std::vector<std::string> paths;
  for (size_t i = 1; i <= 3; ++i) {
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), '\t'), 8) << lines[i];
    paths.push_back(lines[i].substr(0, lines[i].find('\t')));
  }
  std::vector<std::string> expected;
  for (const auto& name : Names)
    expected.push_back((Library / name).string());
  std::vector<std::string> restored = test::HaveProgram("bash") ? PrintfB(paths) : expected;
  std::sort(restored.begin(), restored.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(restored, expected);
  EXPECT_EQ(lines[5].rfind("1 group of duplicates (3 files) among 4 audio files. Search completed in ", 0),
            0u);
  const std::string counted = " 1 file could not be compared.";
  EXPECT_EQ(lines[5].substr(lines[5].size() - counted.size()), counted) << lines[5];
  EXPECT_NE(listing.Err.find("1 file could not be compared:\n" + (Library / "broken.mp3").string() +
                             "\tnot an audio file\n"),
            std::string::npos)
      << listing.Err;

  // JSON: the same files, a path that is not UTF-8 exactly in "path_bytes".
  const auto json = Run({"--quiet", "--json", Library.string()});
  EXPECT_EQ(json.ExitCode, 1);
  const auto strings = JsonStrings(json.Out);
  std::vector<std::string> jsonPaths;
  std::string failedReason;
  for (size_t i = 0; i + 1 < strings.size(); ++i) {
    if (strings[i] != "path") continue;
    const bool exact = i + 3 < strings.size() && strings[i + 2] == "path_bytes";
    const std::string path = exact ? Base64Decode(strings[i + 3]) : strings[i + 1];
    if (path == (Library / "broken.mp3").string()) {
      failedReason = strings[i + 3];  // "reason", then its text
    } else {
      jsonPaths.push_back(path);
    }
    EXPECT_EQ(exact, path.find('\xE9') != std::string::npos) << path;
  }
  std::sort(jsonPaths.begin(), jsonPaths.end());
  EXPECT_EQ(jsonPaths, expected) << json.Out;
  EXPECT_EQ(failedReason, "not an audio file") << json.Out;
  EXPECT_NE(json.Out.find("\"failed_files\": 1,"), std::string::npos) << json.Out;
  EXPECT_NE(json.Out.find("\"match_reason\": \"Same content\", \"similarity\": null"), std::string::npos);

  // XML on standard output: the failed file after the groups, and every
  // file's URL.
  const auto xml = Run({"--quiet", "--xml", "-", Library.string()});
  EXPECT_EQ(xml.ExitCode, 1);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(xml.Out.c_str())) << xml.Out;
  const auto failed = document.child("XML").child("Failed").child("File");
  EXPECT_EQ(failed.child_value("FileName"), (Library / "broken.mp3").string());
  EXPECT_STREQ(failed.child_value("Reason"), "not an audio file");
  std::vector<std::string> urls;
  for (const auto file : document.child("XML").child("Duplicates").child("Match1").children())
    urls.push_back(file.child_value("FileURL"));
  std::sort(urls.begin(), urls.end());
  const std::string folderUrl = "file://" + Library.string();
  EXPECT_EQ(urls, (std::vector<std::string>{folderUrl + "/caf%E9%09%5C.mp3", folderUrl + "/plain.mp3",
                                            folderUrl + "/two%0Alines.mp3"}));

  EXPECT_EQ(Run({"--json", "--xml", "-", Library.string()}).ExitCode, 2);
}

TEST_F(ScriptOutputTest, AFailedWriteToStandardOutputIsNeverASuccess) {
  std::filesystem::create_directories(Library);
  test::WriteFile(Library / "a.mp3", "no audio");
  // A full disk: a message and status 1.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--quiet", Library.string()},
                                               {"--json", "--quiet", Library.string()},
                                               {"--help"}}) {
    const auto full = Run(args, "/dev/full");
    EXPECT_EQ(full.ExitCode, 1) << args[0];
    EXPECT_NE(full.Err.find("sonalyne-cli: cannot write to standard output: No space left on device"),
              std::string::npos)
        << full.Err;
  }
  // A reader that has gone: status 1, and not a word about it.
  const auto closed = test::RunCommand({"bash", "-c",
                                        "exec 3>&1; XDG_CONFIG_HOME='" + (Dir / "config").string() +
                                            "' \"$0\" --quiet \"$1\" 2>&3 | true; "
                                            "echo \"status ${PIPESTATUS[0]}\"",
                                        SONALYNE_CLI, (Dir / "library").string()});
  EXPECT_NE(closed.Output.find("status 1\n"), std::string::npos) << closed.Output;
  EXPECT_EQ(closed.Output.find("cannot write"), std::string::npos) << closed.Output;
}

// Starts the command line on a long file in debug mode (the debug file says
// when decoding has begun) with its output thrown away.
pid_t SpawnDecoding(const test::TTempDir& dir) {
  const pid_t pid = test::SpawnSilently({"env", "XDG_CONFIG_HOME=" + (dir / "config").string(), SONALYNE_CLI,
                                         "--debug-mode", "--quiet", (dir / "library").string()});
  const auto debugFile = dir / "config" / "Korvath" / "Sonalyne" / kDebugFileBaseName;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!std::filesystem::exists(debugFile) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  return pid;
}

TEST_F(ScriptOutputTest, SignalsEndTheSearchWithTheirOwnStatus) {
  const auto tone = test::EncodeFixture("script-tone600.flac",
                                        {"-f", "lavfi", "-i", "sine=frequency=440:duration=600", "-ac", "1"});
  ASSERT_FALSE(tone.empty());
  std::filesystem::create_directories(Library);
  std::filesystem::copy_file(tone, Library / "long.flac");
  const struct {
    std::vector<int> Signals;
    int Status;
  } cases[] = {{{SIGTERM}, 143}, {{SIGINT}, 130}, {{SIGINT, SIGINT}, 130}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Signals.size() == 2 ? "two Ctrl-C" : c.Signals[0] == SIGTERM ? "SIGTERM" : "Ctrl-C");
    const pid_t pid = SpawnDecoding(Dir);
    ASSERT_GT(pid, 0);
    for (const int signal : c.Signals)
      ::kill(pid, signal);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal, not by itself";
    EXPECT_EQ(WEXITSTATUS(status), c.Status);
  }
}

// The command with its standard output into a pipe of one page that nobody
// reads yet, and standard error into a file.
struct TBlockedRun {
  pid_t Pid = -1;
  int Output = -1;  // the pipe's reading end
};

TBlockedRun StartWithBlockedOutput(const std::filesystem::path& home, const std::vector<std::string>& args) {
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
  ::fcntl(pipeEnds[1], F_SETPIPE_SZ, 4096);
  std::vector<std::string> argv = {SONALYNE_CLI};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> pointers;
  for (auto& arg : argv)
    pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + (home / "config").string()};
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (std::string_view(*entry).rfind("XDG_CONFIG_HOME=", 0) != 0) environment.emplace_back(*entry);
  std::vector<char*> variables;
  for (auto& variable : environment)
    variables.push_back(variable.data());
  variables.push_back(nullptr);
  const std::string errors = (home / "stderr").string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    const int error = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(error, STDERR_FILENO);
    ::execve(pointers[0], pointers.data(), variables.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  return {pid, pipeEnds[0]};
}

// Waits, within a bound that catches a hang and measures nothing, until the
// pipe is full: the command is then held in its write.
bool WaitUntilFull(const TBlockedRun& run) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  int queued = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    if (::ioctl(run.Output, FIONREAD, &queued) == 0 && queued >= 4096) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The exit status once the command ended by itself; -1 when it had to be
// killed at the bound.
int EndStatus(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Copies of one tune in folders with long names: a listing larger than the pipe.
void MakeLongListing(const std::filesystem::path& library) {
  const auto tune = test::EncodeFixture("script-tune20.mp3", [] {
    auto args = test::TuneInput(0, 20);
    args.insert(args.end(), {"-c:a", "libmp3lame"});
    return args;
  }());
  for (int i = 0; i < 14; ++i) {
    const auto folder = library / (std::to_string(i) + std::string(200, 'f'));
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(tune, folder / "tune.mp3");
  }
}

// A second Ctrl-C (here SIGTERM after it) ends the command while its
// standard output is held by a reader that does not read.
TEST_F(ScriptOutputTest, ASecondSignalEndsTheCommandWhileItsOutputIsBlocked) {
  MakeLongListing(Library);
  const TBlockedRun run = StartWithBlockedOutput(Dir.Path(), {"--quiet", "--no-cache", Library.string()});
  ASSERT_GT(run.Pid, 0);
  ASSERT_TRUE(WaitUntilFull(run));
  ::kill(run.Pid, SIGINT);
  ::kill(run.Pid, SIGTERM);
  EXPECT_EQ(EndStatus(run.Pid), 143);
  ::close(run.Output);
}

// Ctrl-C while the listing is written: the XML document that would follow
// is not written, the one there before stays, and the command says so.
TEST_F(ScriptOutputTest, CtrlCBeforeTheXmlDocumentIsInPlaceLeavesNoNewDocument) {
  MakeLongListing(Library);
  const auto xml = Dir / "results.xml";
  test::WriteFile(xml, "the document of an earlier search");
  const TBlockedRun run =
      StartWithBlockedOutput(Dir.Path(), {"--quiet", "--no-cache", "--xml", xml.string(), Library.string()});
  ASSERT_GT(run.Pid, 0);
  ASSERT_TRUE(WaitUntilFull(run));
  ::kill(run.Pid, SIGINT);
  // Read what is left, so the listing ends and the command goes on.
  char buffer[4096];
  while (::read(run.Output, buffer, sizeof buffer) > 0) {
  }
  ::close(run.Output);
  EXPECT_EQ(EndStatus(run.Pid), 130);
  EXPECT_EQ(test::ReadFile(xml), "the document of an earlier search");
  EXPECT_NE(test::ReadFile(Dir / "stderr")
                .find("Stopped: the XML document " + xml.string() + " was not written.\n"),
            std::string::npos)
      << test::ReadFile(Dir / "stderr");
}

TEST_F(ScriptOutputTest, TheFileACrashLeftInDebugModeIsNamedAtTheNextStart) {
  const auto debugFile = Dir / "config" / "Korvath" / "Sonalyne" / kDebugFileBaseName;
  std::filesystem::create_directories(debugFile.parent_path());
  AppendDebugFileName(debugFile, "/music/crash\tme.mp3");
  std::filesystem::create_directories(Library);
  const auto info = Run({"info", "/nonexistent.mp3"});
  EXPECT_NE(info.Err.find("crashed while processing this file:\n  /music/crash\\tme.mp3\n"),
            std::string::npos)
      << info.Err;
  // A search starts afresh, as the window's does: the report is not repeated.
  const auto search = Run({"--quiet", Library.string()});
  EXPECT_EQ(search.ExitCode, 0) << search.Err;
  EXPECT_NE(search.Err.find("/music/crash\\tme.mp3"), std::string::npos) << search.Err;
  EXPECT_FALSE(std::filesystem::exists(debugFile));
  EXPECT_EQ(Run({"--quiet", Library.string()}).Err.find("crashed"), std::string::npos);
}

}  // namespace
}  // namespace sonalyne
