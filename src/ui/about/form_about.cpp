/*
 * Builds the About dialog. AboutText assembles the version, the translated description, the
 * library versions, the license and the settings, cache and debug-file paths into one
 * newline-joined string. The constructor puts that string in a selectable plain-text label beside
 * the application icon, above an OK button. A path that does not exist yet is shown with a
 * translated note after it.
 */
#include "ui/about/form_about.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>
#include <string_view>
#include <system_error>

#include "platform/audio/library_versions.h"
#include "platform/compression/inflate.h"
#include "platform/database/database.h"
#include "platform/fingerprint/acoustic_fingerprinter.h"
#include "platform/hash/sha256.h"
#include "platform/settings/settings_folder.h"
#include "search/results/results_xml.h"
#include "sonalyne/version.h"
#include "ui/common/display_text.h"
#include "ui/common/icons.h"

namespace sonalyne {
namespace {

// The project's description, as the translators see it; the build's own text
// is looked up with it.
[[maybe_unused]] constexpr const char* kDescription =
    QT_TRANSLATE_NOOP("sonalyne::TFormAbout", "Sonalyne duplicate audio file finder");
// Fails the build when the translatable string and SONALYNE_DESCRIPTION drift apart, since
// AboutText looks up the translation by passing SONALYNE_DESCRIPTION to tr.
static_assert(std::string_view(kDescription) == SONALYNE_DESCRIPTION,
              "the description marked for translation must be the project's");

// Empty when the path exists; an error from exists, such as a permission problem, counts as absent
// and adds the note.
QString Existing(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error) ? QString()
                                              : QLatin1Char(' ') + TFormAbout::tr("(not there yet)");
}

}  // namespace

QString TFormAbout::AboutText(const std::filesystem::path& debugFileName) {
  const std::filesystem::path settings = SettingsFileName(false);
  const std::filesystem::path cache = CacheFileName();
  QStringList lines;
  const QString indent = QStringLiteral("  ");
  // The Qt line gives both the running library's version and the version the program was built
  // against, which can differ.
  lines << QStringLiteral("Sonalyne %1").arg(QStringLiteral(SONALYNE_VERSION)) << tr(SONALYNE_DESCRIPTION)
        << QString() << tr("Libraries in use:")
        << indent + tr("Qt %1 (built with %2)")
                        .arg(QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR))
        << QStringLiteral("  ") + ToQString(AudioLibraryVersionText())
        << QStringLiteral("  ") + ToQString(FftLibraryVersionText())
        << QStringLiteral("  ") + ToQString(AcousticLibraryVersionText())
        << QStringLiteral("  ") + ToQString(DatabaseLibraryVersionText())
        << QStringLiteral("  ") + ToQString(HashLibraryVersionText())
        << QStringLiteral("  ") + ToQString(CompressionLibraryVersionText())
        << QStringLiteral("  ") + ToQString(XmlLibraryVersionText()) << QString()
        << tr("License: %1").arg(QString::fromUtf8(kLicenseText)) << QString()
        << tr("Settings: %1").arg(PathToDisplay(settings) + Existing(settings))
        << tr("Cache: %1").arg(PathToDisplay(cache) + Existing(cache))
        << tr("Logs: none are kept. In debug mode the file being decoded is named in %1")
               .arg(PathToDisplay(debugFileName) + Existing(debugFileName));
  // One line per entry; the empty strings give the blank separator lines.
  return lines.join(QLatin1Char('\n'));
}

TFormAbout::TFormAbout(QWidget* parent, const std::filesystem::path& debugFileName) : QDialog(parent) {
  setObjectName(QStringLiteral("FormAbout"));
  setWindowTitle(tr("About Sonalyne"));

  auto* icon = new QLabel(this);
  // The icon is drawn and fixed at 48 by 48 pixels, so it keeps its size however long the text
  // grows.
  const int iconSize = 48;
  icon->setPixmap(ApplicationIcon().pixmap(iconSize, iconSize));
  icon->setFixedSize(iconSize, iconSize);
  LabelAbout = new QLabel(AboutText(debugFileName), this);
  LabelAbout->setObjectName(QStringLiteral("LabelAbout"));
  // Paths are shown as they are, and can be copied into a file manager.
  LabelAbout->setTextFormat(Qt::PlainText);
  LabelAbout->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  ButtonOK = new QPushButton(tr("OK"), this);
  ButtonOK->setObjectName(QStringLiteral("ButtonOK"));
  // Default, so Enter closes the box through accept.
  ButtonOK->setDefault(true);
  connect(ButtonOK, &QPushButton::clicked, this, &QDialog::accept);

  auto* top = new QHBoxLayout;
  top->addWidget(icon, 0, Qt::AlignTop);
  // Stretch 1 gives the text all the extra width, while the icon sits top-aligned at stretch 0.
  top->addWidget(LabelAbout, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ButtonOK);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);
  // SetFixedSize sizes the dialog to its contents and stops the user from resizing it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace sonalyne
