/*
 * Shows where a file lives. ShowInFileManager asks the file manager over D-Bus without blocking.
 * If the bus is disconnected, or the call ends in an error or its 5-second timeout, it falls back
 * to OpenContainingFolder. That opens the folder with the desktop and shows an error box if it
 * fails.
 */
#include "ui/file_actions/file_manager.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QWidget>

#include "ui/common/desktop_open.h"
#include "ui/common/display_text.h"
#include "ui/common/message_service.h"
#include "ui/common/slot_guard.h"

namespace sonalyne {
namespace {

constexpr int kShowItemsTimeoutMs = 5000;

}  // namespace

void OpenContainingFolder(const std::filesystem::path& fileName, QWidget* parent) {
  const std::filesystem::path folder = FolderPart(fileName);
  if (!OpenWithDesktop(folder))
    TMessageService::Error(parent,
                           QCoreApplication::translate("FileActions", "The folder could not be opened:") +
                               QStringLiteral("\r\n") + PathToDisplay(folder));
}

void ShowInFileManager(const std::filesystem::path& fileName, const QDBusConnection& bus, QWidget* parent) {
  if (!bus.isConnected()) {
    OpenContainingFolder(fileName, parent);
    return;
  }
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
      QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
  // ShowItems takes a list of file URIs and a startup id; an empty string passes no startup id.
  call << QStringList{FileUri(fileName)} << QString();
  // The watcher and the connection are both tied to parent, so when the window goes first a late
  // reply reaches nothing that has been destroyed.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kShowItemsTimeoutMs), parent);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, parent,
                   [fileName, parent](QDBusPendingCallWatcher* finished) {
                     finished->deleteLater();
                     if (!finished->isError()) return;
                     GuardSlot(parent, "OpenContainingFolder",
                               [&] { OpenContainingFolder(fileName, parent); });
                   });
}

}  // namespace sonalyne
