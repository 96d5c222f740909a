/*
 * Surveys a built window for layout and accessibility problems, and loads one language for a test.
 * TWindowLanguage sets the default locale and keeps one language's catalogue installed for its
 * lifetime; BuiltLanguages lists the catalogues found in the translations folder.
 * TextsWiderThanTheirRoom compares the width each visible label, button, group box, tab caption
 * and header section needs against the width it has, and it reports tool bar buttons that were
 * pushed out of sight. ControlsWithoutAccessibleName reports interactive widgets with no
 * accessible name and multi-column views with blank captions. OnEveryPage runs either survey once,
 * runs it again with each page of every visible tab widget shown, and merges the results.
 */
#include "ui/support/window_survey.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include "ui/app/translations.h"
#include "ui/common/elided_label.h"

namespace sonalyne::test {
namespace {

// Identifies a widget in a report by its object name and class, for example "SaveButton
// (QPushButton)".
QString Name(const QWidget& widget) {
  return QStringLiteral("%1 (%2)").arg(widget.objectName(),
                                       QString::fromLatin1(widget.metaObject()->className()));
}

// One report line: the widget, its drawn text, then the pixels it needs and the pixels it has.
QString TooWide(const QWidget& widget, const QString& text, int needed, int has) {
  return QStringLiteral("%1: \"%2\" needs %3, has %4").arg(Name(widget), text).arg(needed).arg(has);
}

// A text without its mnemonic marks, as it is drawn.
QString Drawn(QString text) {
  // Doubled ampersands are parked as \x01 so that removing the single mnemonic marks spares them,
  // then each becomes one ampersand: "Save && &Close" becomes "Save & Close".
  return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
      .remove(QLatin1Char('&'))
      .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

void SurveyLabel(const QLabel& label, QStringList& found) {
  // A middle-elided label shows paths and names, never a text of ours.
  if (label.text().isEmpty() || qobject_cast<const TElidedLabel*>(&label) != nullptr) return;
  // A wrapping label grows downwards rather than sideways, so its height at the current width is
  // checked instead of its width.
  if (label.wordWrap()) {
    const int needed = label.heightForWidth(label.width());
    if (needed > label.height())
      found << TooWide(label, label.text(), needed, label.height()) + QStringLiteral(" (height, wrapped)");
    return;
  }
  const int needed = label.sizeHint().width();
  if (needed > label.width()) found << TooWide(label, label.text(), needed, label.width());
}

void SurveyButton(const QAbstractButton& button, QStringList& found) {
  if (button.text().isEmpty()) return;
  // A tool button showing only its icon keeps its text for the tool tip.
  if (const auto* tool = qobject_cast<const QToolButton*>(&button);
      tool != nullptr && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
    return;
  // The whole size hint, icon and frame included, is compared; only the drawn text goes into the
  // report.
  const int needed = button.sizeHint().width();
  if (needed > button.width()) found << TooWide(button, Drawn(button.text()), needed, button.width());
}

void SurveyGroupBox(const QGroupBox& box, QStringList& found) {
  if (box.title().isEmpty()) return;
  // The minimum size hint is compared, so a box is reported only when even its smallest layout,
  // title included, is wider than the box.
  const int needed = box.minimumSizeHint().width();
  if (needed > box.width()) found << TooWide(box, box.title(), needed, box.width());
}

void SurveyTabBar(const QTabBar& bar, QStringList& found) {
  // A bar that never elides draws each caption whole and scrolls when they
  // are too many, as the tag pages do in every language.
  if (bar.elideMode() == Qt::ElideNone) return;
  // The style's horizontal padding for a tab is added to the text size before the style sizes the
  // whole tab.
  const int padding = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
  for (int i = 0; i < bar.count(); ++i) {
    if (!bar.isTabVisible(i)) continue;
    // The option carries the bar's state, its shape and this tab's text, which the style needs to
    // size one tab.
    QStyleOptionTab option;
    option.initFrom(&bar);
    option.shape = bar.shape();
    option.text = bar.tabText(i);
    // TextShowMnemonic is used so the ampersand marks take no width, as on screen.
    const QSize text = bar.fontMetrics().size(Qt::TextShowMnemonic, option.text);
    const int needed =
        bar.style()->sizeFromContents(QStyle::CT_TabBarTab, &option, text + QSize(padding, 0), &bar).width();
    // The tab's laid-out width; a bar that is short of room squeezes its tabs below their needed
    // width.
    const int has = bar.tabRect(i).width();
    if (needed > has) found << TooWide(bar, Drawn(option.text), needed, has);
  }
}

void SurveyHeader(const QHeaderView& header, QStringList& found) {
  // Vertical headers and headers with no model are skipped.
  if (header.model() == nullptr || header.orientation() != Qt::Horizontal) return;
  const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  for (int logical = 0; logical < header.count(); ++logical) {
    if (header.isSectionHidden(logical)) continue;
    const QString text = header.model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString();
    if (text.isEmpty()) continue;
    // The text's advance plus a margin on each side: with a margin of 4 and a 60-pixel text, a
    // section of 68 pixels just fits.
    int needed = header.fontMetrics().horizontalAdvance(text) + 2 * margin;
    // The sorted column also draws its arrow.
    if (header.isSortIndicatorShown() && header.sortIndicatorSection() == logical)
      needed += header.style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, &header) + margin;
    const int has = header.sectionSize(logical);
    if (needed > has) found << TooWide(header, text, needed, has);
  }
}

// A part of another control (a scroll bar, a spin box's or combo box's edit
// field, a tab bar's scroll buttons, Qt's own helpers), named by its owner.
bool PartOfAnotherControl(const QWidget& widget) {
  // Object names starting with qt_ mark the helper widgets Qt creates inside its own controls.
  if (widget.objectName().startsWith(QLatin1String("qt_"))) return true;
  if (qobject_cast<const QScrollBar*>(&widget) != nullptr) return true;
  const QWidget* parent = widget.parentWidget();
  return parent != nullptr && (qobject_cast<const QAbstractSpinBox*>(parent) != nullptr ||
                               qobject_cast<const QComboBox*>(parent) != nullptr ||
                               qobject_cast<const QTabBar*>(parent) != nullptr ||
                               qobject_cast<const QScrollBar*>(parent) != nullptr);
}

bool IsControl(const QWidget& widget) {
  // Headers are never treated as controls; the captions of item views' columns are checked further
  // down instead.
  if (qobject_cast<const QHeaderView*>(&widget) != nullptr) return false;
  return (widget.focusPolicy() & Qt::TabFocus) != 0 ||
         qobject_cast<const QAbstractButton*>(&widget) != nullptr ||
         qobject_cast<const QAbstractSlider*>(&widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr ||
         qobject_cast<const QComboBox*>(&widget) != nullptr ||
         qobject_cast<const QLineEdit*>(&widget) != nullptr ||
         qobject_cast<const QAbstractItemView*>(&widget) != nullptr ||
         qobject_cast<const QTabBar*>(&widget) != nullptr ||
         qobject_cast<const QProgressBar*>(&widget) != nullptr;
}

}  // namespace

TWindowLanguage::TWindowLanguage(const QString& code) : FTranslations(std::make_unique<TTranslations>()) {
  // An empty code stands for the untranslated program: United States English formatting, and no
  // catalogue installed, so FInstalled keeps its default.
  QLocale::setDefault(code.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(code));
  if (!code.isEmpty()) FInstalled = FTranslations->Install({code}, TranslationsFolder(SONALYNE_PROGRAM_DIR));
}

TWindowLanguage::~TWindowLanguage() {
  // The translations are dropped first; the default locale then becomes C, not whatever it was
  // before construction.
  FTranslations.reset();
  QLocale::setDefault(QLocale::c());
}

QStringList BuiltLanguages() {
  QStringList languages;
  for (const QString& file : QDir(TranslationsFolder(SONALYNE_PROGRAM_DIR))
                                 .entryList({QStringLiteral("sonalyne_*.qm")}, QDir::Files))
    languages << file.mid(9).chopped(3);
  return languages;
}

QStringList TextsWiderThanTheirRoom(QWidget& top) {
  QStringList found;
  // Each visible widget goes to at most one survey, the one whose cast succeeds first.
  for (const QWidget* widget : top.findChildren<QWidget*>()) {
    if (!widget->isVisible()) continue;
    if (const auto* label = qobject_cast<const QLabel*>(widget))
      SurveyLabel(*label, found);
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
      SurveyButton(*button, found);
    else if (const auto* box = qobject_cast<const QGroupBox*>(widget))
      SurveyGroupBox(*box, found);
    else if (const auto* bar = qobject_cast<const QTabBar*>(widget))
      SurveyTabBar(*bar, found);
    else if (const auto* header = qobject_cast<const QHeaderView*>(widget))
      SurveyHeader(*header, found);
  }
  // A tool bar too narrow for its buttons moves the last ones into a menu.
  for (const QToolBar* bar : top.findChildren<QToolBar*>()) {
    if (!bar->isVisible()) continue;
    for (QAction* action : bar->actions()) {
      const QWidget* button = bar->widgetForAction(action);
      // Separators, hidden actions and actions with no widget are passed over, and so is a button
      // that is still visible, because it fits.
      if (!action->isVisible() || action->isSeparator() || button == nullptr || button->isVisible()) continue;
      // The button's own text is preferred; the action's text is used when the widget is not a
      // button.
      const auto* shown = qobject_cast<const QAbstractButton*>(button);
      found << QStringLiteral("%1: \"%2\" does not fit the tool bar")
                   .arg(Name(*bar), Drawn(shown != nullptr ? shown->text() : action->text()));
    }
  }
  return found;
}

QStringList ControlsWithoutAccessibleName(QWidget& top) {
  QStringList found;
  for (QWidget* widget : top.findChildren<QWidget*>()) {
    // Parts of other controls and non-interactive widgets are passed over, so each control is
    // reported once, by itself.
    if (!widget->isVisible() || PartOfAnotherControl(*widget) || !IsControl(*widget)) continue;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    // A widget with no accessibility interface is reported the same way as one whose name is blank
    // or only whitespace.
    if (accessible == nullptr || accessible->text(QAccessible::Name).trimmed().isEmpty())
      found << Name(*widget) + QStringLiteral(" has no accessible name");
    if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
        view != nullptr && view->model() != nullptr) {
      // A single-column view may leave its only caption blank; with two or more columns, each
      // blank caption is reported by its column number.
      for (int column = 0; column < view->model()->columnCount(); ++column)
        if (view->model()
                ->headerData(column, Qt::Horizontal, Qt::DisplayRole)
                .toString()
                .trimmed()
                .isEmpty() &&
            view->model()->columnCount() > 1)
          found << QStringLiteral("%1: column %2 has no caption").arg(Name(*widget)).arg(column);
    }
  }
  return found;
}

QStringList OnEveryPage(QWidget& top, QStringList (*survey)(QWidget&)) {
  // This first pass covers the page each tab widget shows at the start.
  QStringList found = survey(top);
  for (QTabWidget* tabs : top.findChildren<QTabWidget*>()) {
    if (!tabs->isVisible()) continue;
    // The shown page is remembered and set again after the loop, so the window ends as it began.
    const int shown = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      // Events are processed so the new page is laid out and visible before it is measured.
      QApplication::processEvents();
      found << survey(top);
    }
    tabs->setCurrentIndex(shown);
  }
  // Widgets outside the tab widgets are surveyed on every pass, so repeated reports are removed;
  // the first occurrence of each keeps its place.
  found.removeDuplicates();
  return found;
}

}  // namespace sonalyne::test
