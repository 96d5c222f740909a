// "File" / "Save Results As XML File...": the results list as an XML document.
#include <QTreeWidget>
#include <string>
#include <system_error>

#include "platform/fs/user_folders.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/settings_folder.h"
#include "search/results/results_xml.h"
#include "ui/common/display_text.h"
#include "ui/common/message_service.h"
#include "ui/export/results_export.h"
#include "ui/main_window/form_main.h"

namespace sonalyne {
namespace {

constexpr const char* kFoldersSection = "Options";
constexpr const char* kExportFolderKey = "XML folder";

bool IsFolder(const std::filesystem::path& folder) {
  std::error_code error;
  return !folder.empty() && std::filesystem::is_directory(folder, error);
}

// Where the save dialog opens: where the last document was saved, else the
// documents folder, else the home folder.
QString ExportFolder() {
  const TIniFile ini(SettingsFileName());
  std::filesystem::path folder =
      PathFromDisplay(ToQString(ini.ReadString(kFoldersSection, kExportFolderKey, "")));
  if (!IsFolder(folder)) folder = UserDocumentsFolder();
  if (!IsFolder(folder)) folder = HomeFolder();
  return PathToDisplay(folder);
}

// Kept at once: the next save opens there, in this run and the next.
void RememberExportFolder(const std::filesystem::path& fileName) {
  TIniFile ini(SettingsFileName());
  ini.WriteString(kFoldersSection, kExportFolderKey, ToUtf8(PathToDisplay(FolderPart(fileName))));
  ini.UpdateFile(nullptr);
}

}  // namespace

void TFormMain::SaveResultsAsXMLFile1Click() {
  if (FRowCount <= 0) {
    TMessageService::Information(this, tr("There is nothing to save: the list of duplicates is empty."));
    return;
  }
  const QString chosen =
      TMessageService::ChooseSaveFile(this, {ExportFolder(), QStringLiteral("Sonalyne Matches.xml"),
                                             tr("XML Files (*.xml)"), QStringLiteral("xml")});
  if (chosen.isEmpty()) return;
  const std::filesystem::path chosenName = PathFromDisplay(chosen);
  const std::filesystem::path fileName = ResultsXmlFileName(chosenName);
  // The dialog asked about the name it was given, not about the one the
  // extension makes of it.
  std::error_code error;
  if (fileName != chosenName && std::filesystem::exists(fileName, error)) {
    if (TMessageService::Question(
            this, tr("%1 already exists.\r\nDo you want to replace it?").arg(PathToDisplay(fileName)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
      return;
  }
  RememberExportFolder(fileName);
  std::string reason;
  if (!SaveResultsXml(ResultGroupsOfList(*ListViewMatches), FFailedFiles, fileName, reason))
    TMessageService::Error(this, ToQString(reason));
}

}  // namespace sonalyne
