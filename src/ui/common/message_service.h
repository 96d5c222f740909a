#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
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

// Tells when the last open box or dialog of the service has closed.
class TMessageServiceSignals : public QObject {
  Q_OBJECT

 signals:
  void AllBoxesClosed();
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
  // Shows a dialog without waiting for it (no event loop of its own runs):
  // `finished` gets its result when it closes, however it closes (its
  // buttons, or done() and reject() called by the program). It counts as an
  // open box until then. Scripted, the next dialog handler answers it from
  // the event loop after the caller has returned; unattended it is accepted
  // the same way.
  static void Open(QDialog& dialog, std::function<void(int)> finished);
  // The desktop's folder picker; empty when cancelled.
  static QString ChooseFolder(QWidget* parent, const QString& start);
  // The desktop's save dialog; the chosen file, empty when cancelled. The
  // dialog itself asks before the chosen file is replaced.
  static QString ChooseSaveFile(QWidget* parent, const TSaveFileRequest& request);

  // Closes an open question of this text as if it had been dismissed: it
  // returns its escape button. For a question whose matter has gone (the
  // search it asks about has ended).
  static void Dismiss(const QString& text);
  // Boxes and dialogs of the service open now (nested ones count each).
  static int OpenBoxes();
  // Emits AllBoxesClosed whenever OpenBoxes drops to 0.
  static TMessageServiceSignals& Signals();

  static void SetMode(TMode mode);
  static TMode Mode();

  // Scripted mode: the next question's answer (else it gets its escape
  // button), the next dialog's handler (else the dialog is rejected), the
  // next picked folder (else the picker is cancelled), the next save
  // dialog's handler returning the chosen file (else the dialog is cancelled).
  static void SetNextAnswer(QMessageBox::StandardButton answer);
  // The next question's handler instead of a queued answer: the question is
  // open while it runs (it may let events happen, and Dismiss may close it).
  static void SetNextQuestionHandler(std::function<QMessageBox::StandardButton()> handler);
  static void SetNextDialogHandler(std::function<int(QDialog&)> handler);
  static void SetNextFolder(const QString& folder);
  static void SetNextSaveFileHandler(std::function<QString(const TSaveFileRequest&)> handler);
  // What was shown since the last ClearScript, in order.
  static const QList<TShownMessage>& Shown();
  // Empties the record and every queue.
  static void ClearScript();
};

}  // namespace sonalyne
