#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace sonalyne {

enum class TMessageKind { Information, Question, Error, Dialog, Folder, SaveFile };

// One message or dialog that went through the service while it was scripted.
struct TShownMessage {
  TMessageKind Kind;
  QString Text;  // the message text, the dialog's object name, or the proposed file
  QMessageBox::StandardButtons Buttons = QMessageBox::NoButton;  // of a message box
};

// What a save dialog offers: the folder it opens in, the proposed name, the
// one filter ("XML Files (*.xml)") and the extension added to a name typed
// without one.
struct TSaveFileRequest {
  QString Folder;
  QString FileName;
  QString Filter;
  QString DefaultSuffix;
};

// Every message box and modal dialog of the window goes through here, so
// tests can answer them and unattended runs never wait for a person.
// Message texts are always plain text: they may hold paths and tag texts.
class TMessageService {
 public:
  enum class TMode {
    Interactive,  // real boxes and dialogs
    Scripted,     // tests: answers come from the queues below, nothing is shown
    Unattended,   // no person: messages go to stderr, questions get Yes, dialogs are accepted
  };

  static void Information(QWidget* parent, const QString& text);
  // An error box with one button (OK, or Cancel where the design has it).
  static void Error(QWidget* parent, const QString& text,
                    QMessageBox::StandardButton button = QMessageBox::Ok);
  // Returns one of `buttons`; `escape` when the box is dismissed.
  static QMessageBox::StandardButton Question(QWidget* parent, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton escape,
                                              QMessageBox::Icon icon = QMessageBox::Question);
  // Shows a modal dialog and returns its result.
  static int ExecModal(QDialog& dialog);
  // The desktop's folder picker; empty when cancelled.
  static QString ChooseFolder(QWidget* parent, const QString& start);
  // The desktop's save dialog; the chosen file, empty when cancelled. The
  // dialog itself asks before the chosen file is replaced.
  static QString ChooseSaveFile(QWidget* parent, const TSaveFileRequest& request);

  static void SetMode(TMode mode);
  static TMode Mode();

  // Scripted mode: the next question's answer (else it gets its escape
  // button), the next dialog's handler (else the dialog is rejected), the
  // next picked folder (else the picker is cancelled), the next save
  // dialog's handler returning the chosen file (else the dialog is cancelled).
  static void SetNextAnswer(QMessageBox::StandardButton answer);
  static void SetNextDialogHandler(std::function<int(QDialog&)> handler);
  static void SetNextFolder(const QString& folder);
  static void SetNextSaveFileHandler(std::function<QString(const TSaveFileRequest&)> handler);
  // What was shown since the last ClearScript, in order.
  static const QList<TShownMessage>& Shown();
  // Empties the record and every queue.
  static void ClearScript();
};

}  // namespace sonalyne
