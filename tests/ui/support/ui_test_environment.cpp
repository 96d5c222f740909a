/*
 * Gives each test function its own temporary home. The constructor saves HOME and the three XDG
 * variables, points them inside a temporary folder, and switches the message service to scripted
 * mode with an empty script. The destructor clears the script and restores the variables. Every
 * path helper derives from Home(), so settings, data and cache all end up under the same root.
 */
#include "ui/support/ui_test_environment.h"

#include <QFile>
#include <fstream>

namespace sonalyne::test {

TUiTestEnvironment::TUiTestEnvironment()
    : FOldHome(qgetenv("HOME")),
      FOldConfig(qgetenv("XDG_CONFIG_HOME")),
      FOldData(qgetenv("XDG_DATA_HOME")),
      FOldCache(qgetenv("XDG_CACHE_HOME")) {
  qputenv("HOME", QFile::encodeName(FRoot.path() + QStringLiteral("/home")));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(FRoot.path() + QStringLiteral("/home/.config")));
  // The trash is XDG_DATA_HOME/Trash: a test's trash is its own.
  qputenv("XDG_DATA_HOME", QFile::encodeName(FRoot.path() + QStringLiteral("/home/.local/share")));
  // Searches keep their fingerprints in the test's own cache.
  qputenv("XDG_CACHE_HOME", QFile::encodeName(FRoot.path() + QStringLiteral("/home/.cache")));
  // Only the home folder is created here; the config, data and cache folders are left for whatever
  // first needs them.
  std::filesystem::create_directories(Home());
  TMessageService::SetMode(TMessageService::TMode::Scripted);
  TMessageService::ClearScript();
}

TUiTestEnvironment::~TUiTestEnvironment() {
  TMessageService::ClearScript();
  qputenv("HOME", FOldHome);
  qputenv("XDG_CONFIG_HOME", FOldConfig);
  // HOME and XDG_CONFIG_HOME are always set back with qputenv. The data and cache variables are
  // unset again when their saved value is null, which is what qgetenv returns for a variable that
  // was not set.
  if (FOldData.isNull())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", FOldData);
  if (FOldCache.isNull())
    qunsetenv("XDG_CACHE_HOME");
  else
    qputenv("XDG_CACHE_HOME", FOldCache);
}

std::filesystem::path TUiTestEnvironment::Home() const {
  return std::filesystem::path(QFile::encodeName(FRoot.path()).toStdString()) / "home";
}

std::filesystem::path TUiTestEnvironment::DataHome() const {
  return Home() / ".local" / "share";
}

std::filesystem::path TUiTestEnvironment::SettingsFolder() const {
  return Home() / ".config" / "Korvath" / "Sonalyne";
}

std::filesystem::path TUiTestEnvironment::SettingsFile() const {
  return SettingsFolder() / "sonalyne.ini";
}

std::filesystem::path TUiTestEnvironment::MakeFolder(const std::string& relative) const {
  const std::filesystem::path folder = Home() / relative;
  std::filesystem::create_directories(folder);
  return folder;
}

void TUiTestEnvironment::WriteSettings(const std::string& text) const {
  std::filesystem::create_directories(SettingsFolder());
  // Binary mode keeps the text's bytes, line endings included, unchanged on disk.
  std::ofstream(SettingsFile(), std::ios::binary) << text;
}

TIniFile TUiTestEnvironment::ReadSettings() const {
  return TIniFile(SettingsFile());
}

// Keeps the shown messages of this kind in the order they were shown.
QStringList ShownTexts(TMessageKind kind) {
  QStringList texts;
  for (const TShownMessage& message : TMessageService::Shown())
    if (message.Kind == kind) texts << message.Text;
  return texts;
}

}  // namespace sonalyne::test
