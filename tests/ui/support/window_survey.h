#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QWidget;

namespace sonalyne {
class TTranslations;
}

namespace sonalyne::test {

// The window's language for one test: English (an empty code) or the
// translation built beside the program, installed for as long as this lives,
// with the locale's figures.
class TWindowLanguage {
 public:
  explicit TWindowLanguage(const QString& code);
  ~TWindowLanguage();
  TWindowLanguage(const TWindowLanguage&) = delete;
  TWindowLanguage& operator=(const TWindowLanguage&) = delete;

  // False when the translation could not be installed.
  bool Installed() const { return FInstalled; }

 private:
  std::unique_ptr<TTranslations> FTranslations;
  bool FInstalled = true;
};

// The languages the build made translations for ("de", "pt_BR"), from the
// .qm files beside the program.
QStringList BuiltLanguages();

// The texts of `top`'s visible labels, buttons, check boxes, radio buttons,
// group-box titles, tab captions and column headers that do not fit the room
// their widget has, each as "ObjectName (Class): "text" needs N, has M".
QStringList TextsWiderThanTheirRoom(QWidget& top);

// `top`'s visible controls (what takes the keyboard focus, and buttons, boxes,
// sliders, lists and tab bars) whose accessible name is empty, and the
// columns of its visible lists without a caption.
QStringList ControlsWithoutAccessibleName(QWidget& top);

// Every page of `top`'s tab widgets shown in turn, the findings of `survey`
// on each, each finding once.
QStringList OnEveryPage(QWidget& top, QStringList (*survey)(QWidget&));

}  // namespace sonalyne::test
