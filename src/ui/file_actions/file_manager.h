#pragma once

#include <QDBusConnection>
#include <QString>
#include <filesystem>

class QWidget;

namespace sonalyne {

// Asks the desktop's file manager to show the file selected in its folder
// (org.freedesktop.FileManager1.ShowItems on `bus`). When no file manager
// answers, the folder is opened with the desktop's default application
// instead. Never waits for the answer; parent owns the pending call and
// carries the error box when the folder cannot be opened either.
void ShowInFileManager(const std::filesystem::path& fileName, const QDBusConnection& bus, QWidget* parent);

// Opens the folder that holds fileName; an error box when that fails.
void OpenContainingFolder(const std::filesystem::path& fileName, QWidget* parent);

}  // namespace sonalyne
