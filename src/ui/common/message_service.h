#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace sonalyne {

enum class TMessageKind { Information, Question, Error, Dialog, Folder };

// One message or dialog that went through the service while it was scripted.
struct TShownMessage {
  TMessageKind Kind;
  QString Text;  // the message text, or the dialog's object name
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
  static void Error(QWidget* parent, const QString& text);
  // Returns one of `buttons`; `escape` when the box is dismissed.
  static QMessageBox::StandardButton Question(QWidget* parent, const QString& text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton escape);
  // Shows a modal dialog and returns its result.
  static int ExecModal(QDialog& dialog);
  // The desktop's folder picker; empty when cancelled.
  static QString ChooseFolder(QWidget* parent, const QString& start);

  static void SetMode(TMode mode);
  static TMode Mode();

  // Scripted mode: the next question's answer (else it gets its escape
  // button), the next dialog's handler (else the dialog is rejected), the
  // next picked folder (else the picker is cancelled).
  static void SetNextAnswer(QMessageBox::StandardButton answer);
  static void SetNextDialogHandler(std::function<int(QDialog&)> handler);
  static void SetNextFolder(const QString& folder);
  // What was shown since the last ClearScript, in order.
  static const QList<TShownMessage>& Shown();
  // Empties the record and every queue.
  static void ClearScript();
};

}  // namespace sonalyne
