#include "ui/app/application.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings/settings_folder.h"
#include "sonalyne/version.h"
#include "ui/app/auto_search.h"
#include "ui/app/translations.h"
#include "ui/app/window_arguments.h"
#include "ui/common/display_scaling.h"
#include "ui/common/icons.h"
#include "ui/main_window/form_main.h"

namespace sonalyne {
namespace {

constexpr int kExitUsage = 2;

std::vector<std::string> ArgumentsAfterProgram(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

// Prints the help or the version when asked; false when neither was.
bool AnswerHelpOrVersion(const TWindowArguments& arguments) {
  switch (arguments.Command) {
    case TWindowArguments::TCommand::Help:
      std::fputs(WindowUsageText().c_str(), stdout);
      return true;
    case TWindowArguments::TCommand::Version:
      std::printf("sonalyne %s\n", SONALYNE_VERSION);
      return true;
    case TWindowArguments::TCommand::Window:
      break;
  }
  return false;
}

}  // namespace

int RunApplication(int argc, char** argv) {
  try {
    // --help and --version answer before anything needs a display. Qt's own
    // options are not known yet, so a line with them is read again below.
    {
      TWindowArguments early;
      std::string ignored;
      if (ParseWindowArguments(ArgumentsAfterProgram(argc, argv), early, ignored) &&
          AnswerHelpOrVersion(early))
        return 0;
    }
    // Qt reads its scale factor when the application object is made.
    const int scalingSetting = ReadDisplayScalingSetting(SettingsFileName(false));
    ApplyDisplayScalingSetting(scalingSetting);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sonalyne"));
    QApplication::setApplicationVersion(QStringLiteral(SONALYNE_VERSION));
    // The desktop matches the window to its desktop entry (and icon) by this.
    QApplication::setDesktopFileName(QStringLiteral(SONALYNE_APP_ID));
    QApplication::setWindowIcon(ApplicationIcon());
    SetDisplayScaling(scalingSetting != 0 ? scalingSetting : DisplayScalingFromScreen());
    // The window speaks the user's language; the command line and this
    // program's own output on the terminal stay English.
    TTranslations translations;
    translations.Install(QLocale::system().uiLanguages(), TranslationsFolder());

    // What is left once the application object took Qt's options.
    TWindowArguments arguments;
    std::string problem;
    if (!ParseWindowArguments(ArgumentsAfterProgram(argc, argv), arguments, problem)) {
      std::fprintf(stderr, "sonalyne: %s\nTry 'sonalyne --help' for more information.\n", problem.c_str());
      return kExitUsage;
    }
    if (AnswerHelpOrVersion(arguments)) return 0;
    if (arguments.Folders.size() > 1) std::fprintf(stderr, "sonalyne: only the first folder given is used\n");

    std::unique_ptr<TAutoSearch> autoSearch = TAutoSearch::FromEnvironment();
    TFormMain window;
    if (!window.AudioLibrariesOk()) return 1;
    window.ShowAsLastTime();
    ApplyWindowArguments(arguments, window);
    if (autoSearch) autoSearch->Start(window);
    return QApplication::exec();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sonalyne: %s\n", error.what());
    return 1;
  }
}

}  // namespace sonalyne
