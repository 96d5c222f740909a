// The main window's side of the location window: the stored choice, and the
// folder a search of that choice walks.
#include <QLineEdit>
#include <QRadioButton>
#include <array>
#include <system_error>

#include "platform/fs/user_folders.h"
#include "platform/settings/ini_file.h"
#include "platform/settings/settings_folder.h"
#include "ui/common/display_text.h"
#include "ui/common/message_service.h"
#include "ui/location/form_select_location.h"
#include "ui/main_window/form_main.h"

namespace sonalyne {
namespace {

// LoadSettings and SaveSettings share this section, so their key names must match exactly.
constexpr const char* kOptionsSection = "Options";

}  // namespace

// Each key is read with the button's current checked state as its default, so a missing key leaves
// the designed state in place.
void TFormMain::LoadSettings() {
  const TIniFile ini(SettingsFileName());
  TFormSelectLocation& location = *FFormSelectLocation;
  const std::array<std::pair<const char*, QRadioButton*>, 4> choices = {{
      {"Location My Music", location.RadioButtonMyMusic},
      {"Location My Documents", location.RadioButtonMyDocuments},
      {"Location Computer", location.RadioButtonWholeComputer},
      {"Location specified folder", location.RadioButtonFolder},
  }};
  // The last choice read wins; with none stored, the designed "My Music".
  QRadioButton* selected = nullptr;
  // Any key that reads true replaces the earlier pick, so the last one wins. For example, if
  // "Location My Music" and "Location Computer" are both true, Whole computer ends up checked.
  for (const auto& [key, button] : choices)
    if (ini.ReadBool(kOptionsSection, key, button->isChecked())) selected = button;
  (selected != nullptr ? selected : location.RadioButtonMyMusic)->setChecked(true);
  // The default folder is the documents folder as shown text. When there is no documents folder,
  // it is whatever the edit already holds.
  const std::filesystem::path documents = UserDocumentsFolder();
  const std::string defaultFolder =
      documents.empty() ? ToUtf8(location.EditFolder->text()) : ToUtf8(PathToDisplay(documents));
  location.EditFolder->setText(ToQString(ini.ReadString(kOptionsSection, "Find folder", defaultFolder)));
  location.RadioButtonMyDocumentsClick();
  // Shifting by 20 turns the byte limit into whole megabytes; for example, 4194304 >> 20 gives 4.
  if (ini.TooLarge())
    //: %1 is the settings file, %2 the largest size a settings file may have.
    SetStatus(
        tr("The settings file %1 is larger than %2 MB, so it was ignored: the default settings are used "
           "and nothing is saved to it. Move it away or make it smaller to keep settings again.")
            .arg(PathToDisplay(ini.FileName()), ShownNumber(kMaxIniFileSize >> 20)),
        true);
}

// All four buttons are written, not just the checked one, so a true left by an earlier choice is
// overwritten with false.
void TFormMain::SaveSettings(TIniFile& ini) {
  const TFormSelectLocation& location = *FFormSelectLocation;
  ini.WriteBool(kOptionsSection, "Location My Music", location.RadioButtonMyMusic->isChecked());
  ini.WriteBool(kOptionsSection, "Location My Documents", location.RadioButtonMyDocuments->isChecked());
  ini.WriteBool(kOptionsSection, "Location Computer", location.RadioButtonWholeComputer->isChecked());
  ini.WriteBool(kOptionsSection, "Location specified folder", location.RadioButtonFolder->isChecked());
  ini.WriteString(kOptionsSection, "Find folder", ToUtf8(location.EditFolder->text()));
}

// A folder that was already searched takes precedence. Otherwise the choice picks the folder, and
// Whole computer leaves it empty. An empty path or one that is not a directory falls back to the
// home folder.
std::filesystem::path TFormMain::FolderToBrowse() const {
  if (!FSearchedFolder.empty()) return FSearchedFolder;
  const TFormSelectLocation& choice = *FFormSelectLocation;
  std::filesystem::path folder;
  if (choice.RadioButtonFolder->isChecked())
    folder = PathFromDisplay(choice.EditFolder->text());
  else if (choice.RadioButtonMyDocuments->isChecked())
    folder = UserDocumentsFolder();
  else if (choice.RadioButtonMyMusic->isChecked())
    folder = UserMusicFolder();
  std::error_code error;
  // The error_code overload makes an unreadable path count as "not a directory" instead of
  // throwing.
  return !folder.empty() && std::filesystem::is_directory(folder, error) ? folder : HomeFolder();
}

void TFormMain::ShowFolderToSearch(const std::filesystem::path& folder) {
  SetStatus(tr("Press Start to search %1").arg(PathToDisplay(folder)), true);
}

// Fills location and returns true when a search can start. Every false return has already shown
// its error. Whole computer returns before Folder is set.
bool TFormMain::ResolveLocation(TSearchLocation& location) {
  const TFormSelectLocation& choice = *FFormSelectLocation;
  if (choice.RadioButtonWholeComputer->isChecked()) {
    location.WholeComputer = true;
    return true;
  }
  // Nothing but "Whole computer" may walk every drive: a folder that is not
  // there stops the search before it starts.
  if (choice.RadioButtonMyDocuments->isChecked()) {
    location.Folder = UserDocumentsFolder();
    if (location.Folder.empty()) {
      TMessageService::Error(this, tr("There is no documents folder to search (XDG_DOCUMENTS_DIR or "
                                      "~/Documents)."));
      return false;
    }
  } else if (choice.RadioButtonFolder->isChecked()) {
    // An empty edit is refused before it is turned into a path.
    if (choice.EditFolder->text().isEmpty()) {
      TMessageService::Error(this, tr("Please select the folder to search."));
      return false;
    }
    location.Folder = PathFromDisplay(choice.EditFolder->text());
  } else {
    location.Folder = UserMusicFolder();
    if (location.Folder.empty()) {
      TMessageService::Error(this, tr("There is no music folder to search (XDG_MUSIC_DIR or ~/Music)."));
      return false;
    }
  }
  // The check covers every folder source, including a typed folder that does not exist.
  std::error_code error;
  if (!std::filesystem::is_directory(location.Folder, error)) {
    TMessageService::Error(this, tr("The folder to search does not exist:") + QStringLiteral("\r\n") +
                                     PathToDisplay(location.Folder));
    return false;
  }
  return true;
}

}  // namespace sonalyne
