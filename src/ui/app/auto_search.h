#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace sonalyne {

class TFormMain;

// A search run without a person (see RunApplication): searches one folder
// when the window is up and, when asked, saves the window as a PNG at the end
// and quits; SONALYNE_SCREENSHOT_VIEW=albums pictures the Albums view.
class TAutoSearch : public QObject {
  Q_OBJECT

 public:
  // From SONALYNE_AUTOSEARCH_FOLDER and SONALYNE_SCREENSHOT; nullptr when the
  // folder is not set. Makes the message service unattended.
  static std::unique_ptr<TAutoSearch> FromEnvironment();

  TAutoSearch(QString folder, QString screenshot, bool albums = false);
  void Start(TFormMain& window);

 private:
  void Search(TFormMain& window);
  void Finished(TFormMain& window);
  // The first album pair selected, its other folder marked, its first marked
  // file chosen; false when there is no pair.
  bool ShowAlbums(TFormMain& window);
  // Polls until the selected file's details and agreement are on screen.
  void WaitForDetails(TFormMain& window);
  void SaveScreenshot(TFormMain& window);

  QString FFolder;
  QString FScreenshot;
  bool FAlbums;
};

}  // namespace sonalyne
