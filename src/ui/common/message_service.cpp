#include "ui/common/message_service.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QQueue>
#include <cstdio>

#include "ui/common/display_text.h"

namespace sonalyne {
namespace {

// Only the user-interface thread touches these.
struct TScript {
  TMessageService::TMode Mode = TMessageService::TMode::Interactive;
  QQueue<QMessageBox::StandardButton> Answers;
  QQueue<std::function<int(QDialog&)>> DialogHandlers;
  QQueue<QString> Folders;
  QQueue<std::function<QString(const TSaveFileRequest&)>> SaveFileHandlers;
  QList<TShownMessage> Shown;
};

TScript& Script() {
  static TScript script;
  return script;
}

QString Caption() {
  return QCoreApplication::applicationName();
}

void PrintUnattended(const char* kind, const QString& text) {
  std::fprintf(stderr, "%s: %s\n", kind, ToUtf8(ForLabel(text)).c_str());
}

QMessageBox::StandardButton ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton escape) {
  QMessageBox box(icon, Caption(), ForLabel(text), buttons, parent);
  box.setTextFormat(Qt::PlainText);
  box.setEscapeButton(escape);
  const int result = box.exec();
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
    case TMode::Scripted:
      script.Shown.append({TMessageKind::Question, text, buttons});
      return script.Answers.isEmpty() ? escape : script.Answers.dequeue();
    case TMode::Unattended:
      PrintUnattended("Question (answered Yes)", text);
      return QMessageBox::Yes;
    case TMode::Interactive:
      break;
  }
  const QMessageBox::StandardButton answer = ShowBox(parent, icon, text, buttons, escape);
  return buttons.testFlag(answer) ? answer : escape;
}

int TMessageService::ExecModal(QDialog& dialog) {
  TScript& script = Script();
  switch (script.Mode) {
    case TMode::Scripted:
      script.Shown.append({TMessageKind::Dialog, dialog.objectName(), QMessageBox::NoButton});
      if (script.DialogHandlers.isEmpty()) return QDialog::Rejected;
      return script.DialogHandlers.dequeue()(dialog);
    case TMode::Unattended:
      return QDialog::Accepted;
    case TMode::Interactive:
      break;
  }
  return dialog.exec();
}

QString TMessageService::ChooseFolder(QWidget* parent, const QString& start) {
  TScript& script = Script();
  switch (script.Mode) {
    case TMode::Scripted:
      script.Shown.append({TMessageKind::Folder, start, QMessageBox::NoButton});
      return script.Folders.isEmpty() ? QString() : script.Folders.dequeue();
    case TMode::Unattended:
      return QString();
    case TMode::Interactive:
      break;
  }
  return QFileDialog::getExistingDirectory(parent, QString(), start);
}

QString TMessageService::ChooseSaveFile(QWidget* parent, const TSaveFileRequest& request) {
  TScript& script = Script();
  switch (script.Mode) {
    case TMode::Scripted:
      script.Shown.append({TMessageKind::SaveFile, request.FileName, QMessageBox::NoButton});
      return script.SaveFileHandlers.isEmpty() ? QString() : script.SaveFileHandlers.dequeue()(request);
    case TMode::Unattended:
      return QString();
    case TMode::Interactive:
      break;
  }
  QFileDialog dialog(parent);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDirectory(request.Folder);
  dialog.setNameFilter(request.Filter);
  dialog.setDefaultSuffix(request.DefaultSuffix);
  dialog.selectFile(request.FileName);
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  return files.isEmpty() ? QString() : files.front();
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
  script.Answers.clear();
  script.DialogHandlers.clear();
  script.Folders.clear();
  script.SaveFileHandlers.clear();
  script.Shown.clear();
}

}  // namespace sonalyne
