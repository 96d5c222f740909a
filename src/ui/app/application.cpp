#include "ui/app/application.h"

#include <QApplication>
#include <cstdio>
#include <exception>
#include <memory>

#include "platform/settings/settings_folder.h"
#include "sonalyne/version.h"
#include "ui/app/auto_search.h"
#include "ui/common/display_scaling.h"
#include "ui/common/icons.h"
#include "ui/main_window/form_main.h"

namespace sonalyne {

int RunApplication(int argc, char** argv) {
  try {
    // Qt reads its scale factor when the application object is made.
    const int scalingSetting = ReadDisplayScalingSetting(SettingsFileName(false));
    ApplyDisplayScalingSetting(scalingSetting);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sonalyne"));
    QApplication::setApplicationVersion(QStringLiteral(SONALYNE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("sonalyne"));
    QApplication::setWindowIcon(ApplicationIcon());
    SetDisplayScaling(scalingSetting != 0 ? scalingSetting : DisplayScalingFromScreen());

    std::unique_ptr<TAutoSearch> autoSearch = TAutoSearch::FromEnvironment();
    TFormMain window;
    if (!window.AudioLibrariesOk()) return 1;
    window.ShowAsLastTime();
    if (autoSearch) autoSearch->Start(window);
    return QApplication::exec();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sonalyne: %s\n", error.what());
    return 1;
  }
}

}  // namespace sonalyne
