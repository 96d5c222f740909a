#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <string>

#include "platform/settings/ini_file.h"
#include "ui/common/message_service.h"

namespace sonalyne::test {

// A clean world for one test function: its own home folder, settings folder
// and XDG folders with the trash (nothing of the real user's), and a scripted
// message service with empty queues. Everything is put back when it goes.
class TUiTestEnvironment {
 public:
  TUiTestEnvironment();
  ~TUiTestEnvironment();
  TUiTestEnvironment(const TUiTestEnvironment&) = delete;
  TUiTestEnvironment& operator=(const TUiTestEnvironment&) = delete;

  std::filesystem::path Home() const;
  // XDG_DATA_HOME, which holds the trash; not made until something needs it.
  std::filesystem::path DataHome() const;
  std::filesystem::path SettingsFolder() const;
  std::filesystem::path SettingsFile() const;
  // A folder under the home folder, created.
  std::filesystem::path MakeFolder(const std::string& relative) const;

  // Writes the settings file as UTF-8 text.
  void WriteSettings(const std::string& text) const;
  // The settings file as the program reads it.
  TIniFile ReadSettings() const;

 private:
  QTemporaryDir FRoot;
  QByteArray FOldHome;
  QByteArray FOldConfig;
  QByteArray FOldData;
  QByteArray FOldCache;
};

// The texts of the messages of one kind shown so far.
QStringList ShownTexts(TMessageKind kind);

}  // namespace sonalyne::test
