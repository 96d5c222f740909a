/*
 * Routes message boxes, questions, modal or opened dialogs, folder choosers and save-file choosers
 * through one of three modes held in a shared TScript. Interactive shows the real Qt dialogs.
 * Scripted shows nothing: it records each request in Shown and takes answers from the queues
 * filled by the SetNext calls, falling back to the escape button, Rejected or an empty string.
 * Unattended prints messages to stderr and returns fixed answers. Each live TOpenBox raises
 * OpenBoxes, and AllBoxesClosed is emitted when the count drops back to zero. Questions are
 * registered by text so Dismiss can close them and make them return their escape button.
 */
#include "ui/common/message_service.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPointer>
#include <QQueue>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "ui/common/display_text.h"

namespace sonalyne {
namespace {

// A question on screen (or running its scripted handler) that Dismiss may close.
struct TOpenQuestion {
  QString Text;
  QMessageBox* Box = nullptr;  // null while scripted
  // Once set, the question returns its escape button whatever was pressed or scripted.
  bool Dismissed = false;
};

// Only the user-interface thread touches these.
struct TScript {
  TMessageService::TMode Mode = TMessageService::TMode::Interactive;
  // Number of TOpenBox objects alive, also read through OpenBoxes().
  int OpenBoxes = 0;
  // Addresses of the TOpenQuestion members of live TQuestionScope objects.
  QList<TOpenQuestion*> OpenQuestions;
  // Each queue is consumed front first, one entry per matching request; an empty queue gives that
  // request's default answer.
  QQueue<std::function<QMessageBox::StandardButton()>> QuestionHandlers;
  QQueue<QMessageBox::StandardButton> Answers;
  QQueue<std::function<int(QDialog&)>> DialogHandlers;
  QQueue<QString> Folders;
  QQueue<std::function<QString(const TSaveFileRequest&)>> SaveFileHandlers;
  // Each request made in Scripted mode appends one entry here, in call order, until ClearScript.
  QList<TShownMessage> Shown;
};

TScript& Script() {
  static TScript script;
  return script;
}

// Counts a box or dialog as open for as long as it lives.
class TOpenBox {
 public:
  TOpenBox() { ++Script().OpenBoxes; }
  ~TOpenBox() {
    // Nested boxes raise the count further, so only the close of the last one emits.
    if (--Script().OpenBoxes == 0) emit TMessageService::Signals().AllBoxesClosed();
  }
  TOpenBox(const TOpenBox&) = delete;
  TOpenBox& operator=(const TOpenBox&) = delete;
};

// Makes a question findable by Dismiss while it is open.
class TQuestionScope {
 public:
  explicit TQuestionScope(const QString& text) {
    FQuestion.Text = text;
    // The list holds this member's address, which is why the scope cannot be copied.
    Script().OpenQuestions.append(&FQuestion);
  }
  ~TQuestionScope() { Script().OpenQuestions.removeOne(&FQuestion); }
  TQuestionScope(const TQuestionScope&) = delete;
  TQuestionScope& operator=(const TQuestionScope&) = delete;
  TOpenQuestion& Question() { return FQuestion; }

 private:
  TOpenQuestion FQuestion;
};

QString Caption() {
  return QCoreApplication::applicationName();
}

void PrintUnattended(const char* kind, const QString& text) {
  std::fprintf(stderr, "%s: %s\n", kind, ToUtf8(ForLabel(text)).c_str());
}

QMessageBox::StandardButton ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape,
                                    TOpenQuestion* question = nullptr) {
  const TOpenBox open;
  QMessageBox box(icon, Caption(), ForLabel(text), buttons, parent);
  box.setTextFormat(Qt::PlainText);
  box.setEscapeButton(escape);
  // Set so Dismiss can reject this box while exec runs, and cleared before the box is destroyed on
  // return.
  if (question != nullptr) question->Box = &box;
  const int result = box.exec();
  if (question != nullptr) {
    question->Box = nullptr;
    // A dismissed question answers its escape button even though the box was rejected rather than
    // answered.
    if (question->Dismissed) return escape;
  }
  return static_cast<QMessageBox::StandardButton>(result);
}

}  // namespace

void TMessageService::Information(QWidget* parent, const QString& text) {
  TScript& script = Script();
  switch (script.Mode) {
    case TMode::Scripted:
      script.Shown.append({TMessageKind::Information, text, QMessageBox::Ok});
      return;
    case TMode::Unattended:
      PrintUnattended("Information", text);
      return;
    case TMode::Interactive:
      ShowBox(parent, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
      return;
  }
}

void TMessageService::Error(QWidget* parent, const QString& text, QMessageBox::StandardButton button) {
  TScript& script = Script();
  switch (script.Mode) {
    case TMode::Scripted:
      script.Shown.append({TMessageKind::Error, text, button});
      return;
    case TMode::Unattended:
      PrintUnattended("Error", text);
      return;
    case TMode::Interactive:
      ShowBox(parent, QMessageBox::Critical, text, button, button);
      return;
  }
}

QMessageBox::StandardButton TMessageService::Question(QWidget* parent, const QString& text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton escape,
                                                      QMessageBox::Icon icon) {
  TScript& script = Script();
  switch (script.Mode) {
    case TMode::Scripted: {
      script.Shown.append({TMessageKind::Question, text, buttons});
      if (!script.QuestionHandlers.isEmpty()) {
        const auto handler = script.QuestionHandlers.dequeue();
        // The handler runs with the box counted open and the question registered, so it can call
        // Dismiss on this text, which turns its answer into the escape button.
        const TOpenBox open;
        TQuestionScope scope(text);
        const QMessageBox::StandardButton answer = handler();
        return scope.Question().Dismissed ? escape : answer;
      }
      // With no handler, the next queued answer is used, else the escape button.
      return script.Answers.isEmpty() ? escape : script.Answers.dequeue();
    }
    case TMode::Unattended:
      // Always answers Yes, whichever buttons were offered.
      PrintUnattended("Question (answered Yes)", text);
      return QMessageBox::Yes;
    case TMode::Interactive:
      break;
  }
  TQuestionScope scope(text);
  const QMessageBox::StandardButton answer = ShowBox(parent, icon, text, buttons, escape, &scope.Question());
  // A result outside the offered buttons becomes the escape button.
  return buttons.testFlag(answer) ? answer : escape;
}

int TMessageService::ExecModal(QDialog& dialog) {
  TScript& script = Script();
  switch (script.Mode) {
    case TMode::Scripted: {
      script.Shown.append({TMessageKind::Dialog, dialog.objectName(), QMessageBox::NoButton});
      // The dialog is never shown; with no handler it counts as rejected, otherwise the handler's
      // return value is the result.
      if (script.DialogHandlers.isEmpty()) return QDialog::Rejected;
      const auto handler = script.DialogHandlers.dequeue();
      const TOpenBox open;
      return handler(dialog);
    }
    case TMode::Unattended:
      // Unattended dialogs are never shown and count as accepted.
      return QDialog::Accepted;
    case TMode::Interactive:
      break;
  }
  const TOpenBox open;
  return dialog.exec();
}

void TMessageService::Open(QDialog& dialog, std::function<void(int)> finished) {
  TScript& script = Script();
  // Held until the dialog finishes, however that happens.
  auto open = std::make_shared<std::unique_ptr<TOpenBox>>(std::make_unique<TOpenBox>());
  // The inner pointer is reset before finished runs, so the count has already dropped when the
  // callback sees the dialog closed, and an empty pointer stops any later run.
  QObject::connect(
      &dialog, &QDialog::finished, &dialog,
      [open, finished = std::move(finished)](int result) {
        if (!*open) return;
        open->reset();
        finished(result);
      },
      Qt::SingleShotConnection);
  const QPointer<QDialog> guard(&dialog);
  switch (script.Mode) {
    case TMode::Scripted: {
      script.Shown.append({TMessageKind::Dialog, dialog.objectName(), QMessageBox::NoButton});
      std::function<int(QDialog&)> handler;
      if (!script.DialogHandlers.isEmpty()) handler = script.DialogHandlers.dequeue();
      // The handler runs on a later turn of the event loop, after Open has returned.
      QTimer::singleShot(0, &dialog, [guard, open, handler] {
        // Already closed by the program meanwhile.
        if (!guard || !*open) return;
        const int result = handler ? handler(*guard) : static_cast<int>(QDialog::Rejected);
        // Checked again because the handler itself may close or delete the dialog.
        if (guard && *open) guard->done(result);
      });
      return;
    }
    case TMode::Unattended:
      // Accepted on the next turn of the event loop unless the dialog was closed already.
      QTimer::singleShot(0, &dialog, [guard, open] {
        if (guard && *open) guard->done(QDialog::Accepted);
      });
      return;
    case TMode::Interactive:
      break;
  }
  // Interactive dialogs are shown without blocking, and the box stays counted open until the
  // dialog finishes.
  dialog.show();
}

QString TMessageService::ChooseFolder(QWidget* parent, const QString& start) {
  TScript& script = Script();
  switch (script.Mode) {
    case TMode::Scripted:
      script.Shown.append({TMessageKind::Folder, start, QMessageBox::NoButton});
      // An empty string means no folder was chosen.
      return script.Folders.isEmpty() ? QString() : script.Folders.dequeue();
    case TMode::Unattended:
      return QString();
    case TMode::Interactive:
      break;
  }
  const TOpenBox open;
  return QFileDialog::getExistingDirectory(parent, QString(), start);
}

QString TMessageService::ChooseSaveFile(QWidget* parent, const TSaveFileRequest& request) {
  TScript& script = Script();
  switch (script.Mode) {
    case TMode::Scripted:
      script.Shown.append({TMessageKind::SaveFile, request.FileName, QMessageBox::NoButton});
      // The handler is given the request and returns the chosen path.
      return script.SaveFileHandlers.isEmpty() ? QString() : script.SaveFileHandlers.dequeue()(request);
    case TMode::Unattended:
      return QString();
    case TMode::Interactive:
      break;
  }
  const TOpenBox open;
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDirectory(request.Folder);
  dialog.setNameFilter(request.Filter);
  dialog.setDefaultSuffix(request.DefaultSuffix);
  dialog.selectFile(request.FileName);
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  // Returns the first selected file, or an empty string when the dialog was cancelled or nothing
  // was selected.
  return files.isEmpty() ? QString() : files.front();
}

void TMessageService::Dismiss(const QString& text) {
  // Every open question with exactly this text is marked, scripted ones included; questions
  // already dismissed are skipped.
  for (TOpenQuestion* question : Script().OpenQuestions) {
    if (question->Text != text || question->Dismissed) continue;
    question->Dismissed = true;
    // Rejecting makes the box's exec return; scripted questions have no box and get only the flag.
    if (question->Box != nullptr) question->Box->reject();
  }
}

int TMessageService::OpenBoxes() {
  return Script().OpenBoxes;
}

TMessageServiceSignals& TMessageService::Signals() {
  static TMessageServiceSignals instance;
  return instance;
}

void TMessageService::SetMode(TMode mode) {
  Script().Mode = mode;
}

TMessageService::TMode TMessageService::Mode() {
  return Script().Mode;
}

void TMessageService::SetNextAnswer(QMessageBox::StandardButton answer) {
  Script().Answers.enqueue(answer);
}

void TMessageService::SetNextQuestionHandler(std::function<QMessageBox::StandardButton()> handler) {
  Script().QuestionHandlers.enqueue(std::move(handler));
}

void TMessageService::SetNextDialogHandler(std::function<int(QDialog&)> handler) {
  Script().DialogHandlers.enqueue(std::move(handler));
}

void TMessageService::SetNextFolder(const QString& folder) {
  Script().Folders.enqueue(folder);
}

void TMessageService::SetNextSaveFileHandler(std::function<QString(const TSaveFileRequest&)> handler) {
  Script().SaveFileHandlers.enqueue(std::move(handler));
}

const QList<TShownMessage>& TMessageService::Shown() {
  return Script().Shown;
}

void TMessageService::ClearScript() {
  TScript& script = Script();
  // Mode, the open-box count and the open questions are left as they are; only the queues and the
  // record are emptied.
  script.Answers.clear();
  script.QuestionHandlers.clear();
  script.DialogHandlers.clear();
  script.Folders.clear();
  script.SaveFileHandlers.clear();
  script.Shown.clear();
}

}  // namespace sonalyne
