// The man pages and the shell completions offer exactly the options of the
// programs' --help, and every file type --types knows, so none of them can
// fall behind when an option is added, renamed or removed.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_command.h"

namespace sonalyne {
namespace {

using TOptions = std::set<std::string>;

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The options of a --help text: the leading words of its indented option
// lines, "  -y, --yes   ..." or "      --fft-size N   ...".
TOptions HelpOptions(const std::string& help) {
  TOptions options;
  for (const std::string& line : Lines(help)) {
    std::istringstream words(line);
    std::string word;
    while (words >> word && word.size() > 1 && word[0] == '-') {
      while (word.back() == ',')
        word.pop_back();
      options.insert(word);
    }
  }
  return options;
}

// The file types of "--types", listed after "known types:".
std::vector<std::string> HelpTypes(const std::string& help) {
  std::smatch match;
  if (!std::regex_search(help, match, std::regex(R"(known types:\s*([A-Za-z0-9,]+))"))) return {};
  std::vector<std::string> types;
  std::istringstream list(match[1].str());
  for (std::string type; std::getline(list, type, ',');) {
    for (char& c : type)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    types.push_back(type);
  }
  return types;
}

TOptions Matches(const std::string& text, const std::regex& pattern, const std::string& prefix = "") {
  TOptions found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    found.insert(prefix + (*it)[1].str());
  return found;
}

// How each kind of file names an option.
// A man page's option terms: the bold words of its lines that begin with one
// ("*-y*, *--yes*"); options named in running text are not terms.
TOptions ManPageOptions(const std::string& text) {
  TOptions options;
  for (const std::string& line : Lines(text))
    if (line.rfind("*-", 0) == 0) options.merge(Matches(line, std::regex(R"(\*(-[^*\s]+)\*)")));
  return options;
}

// bash and zsh: every long option written out. Short options are checked only
// for being there, as the scripts' own commands take short flags too.
TOptions ScriptLongOptions(const std::string& text) {
  return Matches(text, std::regex(R"((?:^|[^\w-])(--[A-Za-z0-9][\w-]*))"));
}

// fish: "complete ... -s y -l yes".
TOptions FishOptions(const std::string& text) {
  TOptions options;
  for (const std::string& line : Lines(text)) {
    if (line.rfind("complete ", 0) != 0) continue;
    options.merge(Matches(line, std::regex(R"(\s-l\s+([\w-]+))"), "--"));
    options.merge(Matches(line, std::regex(R"(\s-s\s+(\w)\b)"), "-"));
  }
  return options;
}

bool MentionsWord(const std::string& text, const std::string& word) {
  return std::regex_search(text, std::regex("(^|[^\\w.-])" + word + "(?![\\w-])", std::regex::icase));
}

struct TDocument {
  std::string File;  // relative to the source folder
  std::function<TOptions(const std::string&)> Options;
  bool OnlyLongOptionsListed;  // the file's own code uses short flags
  bool ListsTypes;
};

struct TProgram {
  std::string HelpCommand;  // as the messages name it
  TOptions Options;
  std::vector<std::string> Types;
  std::vector<TDocument> Documents;
};

std::string Help(const std::vector<std::string>& command) {
  const test::TCommandResult result = test::RunCommand(command);
  EXPECT_EQ(result.ExitCode, 0) << command[0] << " " << command[1] << ":\n" << result.Output;
  return result.Output;
}

std::vector<TProgram> Programs() {
  std::vector<TProgram> programs;
  const std::string cliHelp = Help({SONALYNE_CLI, "--help"});
  TOptions cliOptions = HelpOptions(cliHelp);
  cliOptions.merge(HelpOptions(Help({SONALYNE_CLI, "info", "--help"})));
  programs.push_back({"sonalyne-cli --help' or 'sonalyne-cli info --help",
                      cliOptions,
                      HelpTypes(cliHelp),
                      {{"data/man/sonalyne-cli.1.scd.in", ManPageOptions, false, true},
                       {"data/completions/sonalyne-cli.bash", ScriptLongOptions, true, true},
                       {"data/completions/_sonalyne-cli", ScriptLongOptions, true, true},
                       {"data/completions/sonalyne-cli.fish", FishOptions, false, true}}});
#ifdef SONALYNE_WINDOW
  programs.push_back({"sonalyne --help",
                      HelpOptions(Help({SONALYNE_WINDOW, "--help"})),
                      {},
                      {{"data/man/sonalyne.1.scd.in", ManPageOptions, false, false}}});
#endif
  return programs;
}

TEST(OptionListsTest, ManPagesAndCompletionsListEveryOptionOfHelpAndNoOther) {
  for (const TProgram& program : Programs()) {
    ASSERT_GT(program.Options.size(), 2u) << "no options read from '" << program.HelpCommand << "'";
    for (const TDocument& document : program.Documents) {
      const std::string text = ReadText(std::filesystem::path(SONALYNE_SOURCE_DIR) / document.File);
      ASSERT_FALSE(text.empty()) << document.File << " is missing or empty";
      const TOptions listed = document.Options(text);
      for (const std::string& option : program.Options) {
        const bool present = option.rfind("--", 0) == 0 || !document.OnlyLongOptionsListed
                                 ? listed.count(option) > 0
                                 : MentionsWord(text, option);
        EXPECT_TRUE(present) << "option " << option << " of '" << program.HelpCommand << "' is missing from "
                             << document.File;
      }
      for (const std::string& option : listed)
        EXPECT_TRUE(program.Options.count(option) > 0)
            << document.File << " offers option " << option << ", which '" << program.HelpCommand
            << "' does not have";
    }
  }
}

TEST(OptionListsTest, ManPageAndCompletionsOfferEveryFileTypeOfTypes) {
  for (const TProgram& program : Programs()) {
    if (program.Types.empty()) continue;
    ASSERT_GT(program.Types.size(), 20u) << "the file types of --types were not read from --help";
    for (const TDocument& document : program.Documents) {
      if (!document.ListsTypes) continue;
      const std::string text = ReadText(std::filesystem::path(SONALYNE_SOURCE_DIR) / document.File);
      for (const std::string& type : program.Types)
        EXPECT_TRUE(MentionsWord(text, type))
            << "file type " << type << " of --types is missing from " << document.File;
    }
  }
}

}  // namespace
}  // namespace sonalyne
