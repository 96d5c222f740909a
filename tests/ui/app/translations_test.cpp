// The window's translations: each committed .ts file complete and in step
// with the texts the code marks, its built .qm file loadable and saying what
// the .ts file says, and the program finding the file for a locale.
#include "ui/app/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <algorithm>

#include "ui/support/window_survey.h"

namespace sonalyne {
namespace {

// One message of a .ts file.
struct TTsMessage {
  QString Context;
  QString Source;
  QString Comment;  // the disambiguation, part of the message's identity
  bool Numerus = false;
  QString Type;              // the translation's type attribute
  QStringList Translations;  // one, or one per plural form
};

// An element's text; lupdate writes a control character (the CR of a CR LF)
// as <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml) {
  QString text;
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::Characters) {
      text += xml.text();
    } else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("byte")) {
      const QString value = xml.attributes().value(QLatin1String("value")).toString();
      bool ok = false;
      const int code =
          value.startsWith(QLatin1Char('x')) ? value.mid(1).toInt(&ok, 16) : value.toInt(&ok, 10);
      if (ok) text += QChar(code);
      xml.skipCurrentElement();
    } else if (token == QXmlStreamReader::EndElement) {
      break;
    }
  }
  return text;
}

TTsMessage ReadMessage(QXmlStreamReader& xml, const QString& context) {
  TTsMessage message;
  message.Context = context;
  message.Numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("source")) {
      message.Source = ReadText(xml);
    } else if (xml.name() == QLatin1String("comment")) {
      message.Comment = ReadText(xml);
    } else if (xml.name() == QLatin1String("translation")) {
      message.Type = xml.attributes().value(QLatin1String("type")).toString();
      if (!message.Numerus) {
        message.Translations << ReadText(xml);
        continue;
      }
      while (xml.readNextStartElement())
        message.Translations << ReadText(xml);
    } else {
      xml.skipCurrentElement();
    }
  }
  return message;
}

// The messages of a .ts file; an empty list (with `error` set) when it cannot
// be read.
QList<TTsMessage> ReadTs(const QString& fileName, QString& error) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("cannot open %1").arg(fileName);
    return {};
  }
  QList<TTsMessage> messages;
  QString context;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == QLatin1String("name"))
      context = ReadText(xml);
    else if (xml.name() == QLatin1String("message"))
      messages << ReadMessage(xml, context);
  }
  if (xml.hasError())
    error = QStringLiteral("%1:%2: %3").arg(fileName).arg(xml.lineNumber()).arg(xml.errorString());
  return messages;
}

QString Describe(const TTsMessage& message) {
  return QStringLiteral("[%1] \"%2\"%3")
      .arg(message.Context, message.Source,
           message.Comment.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(message.Comment));
}

// The %1..%99 and %n a text holds (%L1 counts as %1).
QSet<QString> Placeholders(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("%L?([0-9]{1,2}|n)"));
  QSet<QString> found;
  for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
    found << match.captured(1);
  return found;
}

QString Sorted(const QSet<QString>& set) {
  QStringList list(set.begin(), set.end());
  list.sort();
  return list.join(QLatin1Char(' '));
}

// What is wrong with one message of a translation; empty when nothing is.
QString Fault(const TTsMessage& message) {
  if (!message.Type.isEmpty()) return QStringLiteral("is %1").arg(message.Type);
  if (message.Translations.isEmpty()) return QStringLiteral("has no translation");
  const QSet<QString> wanted = Placeholders(message.Source);
  for (int form = 0; form < message.Translations.size(); ++form) {
    const QString& text = message.Translations[form];
    if (text.trimmed().isEmpty()) return QStringLiteral("has an empty translation (form %1)").arg(form);
    QSet<QString> found = Placeholders(text);
    // A plural form for a single thing may say "one" instead of %n; the last
    // form, used for most counts, may not.
    if (message.Numerus && form + 1 < message.Translations.size() && wanted.contains(QStringLiteral("n")))
      found << QStringLiteral("n");
    if (found != wanted)
      return QStringLiteral("has placeholders {%1} in \"%2\" where the English has {%3}")
          .arg(Sorted(found), text, Sorted(wanted));
  }
  return QString();
}

using TMessageKey = QString;

TMessageKey Key(const TTsMessage& message) {
  return message.Context + QChar(0) + message.Source + QChar(0) + message.Comment;
}

QString TsFile(const QString& language) {
  return QStringLiteral(SONALYNE_SOURCE_DIR "/translations/sonalyne_%1.ts").arg(language);
}

// The messages the code marks today: lupdate run over the sources with the
// options scripts/translations uses, into a fresh file.
QList<TTsMessage> MarkedInCode(const QTemporaryDir& folder, QString& error) {
  QFile optionsFile(QStringLiteral(SONALYNE_SOURCE_DIR "/scripts/lib/lupdate-options"));
  if (!optionsFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
    error = QStringLiteral("cannot read scripts/lib/lupdate-options");
    return {};
  }
  QStringList arguments =
      QString::fromUtf8(optionsFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  const QString fresh = folder.filePath(QStringLiteral("fresh.ts"));
  arguments << QStringLiteral("-silent") << QStringLiteral("-ts") << fresh;
  QProcess lupdate;
  lupdate.setWorkingDirectory(QStringLiteral(SONALYNE_SOURCE_DIR));
  lupdate.start(QStringLiteral(SONALYNE_LUPDATE), arguments);
  if (!lupdate.waitForFinished(-1) || lupdate.exitStatus() != QProcess::NormalExit ||
      lupdate.exitCode() != 0) {
    error = QStringLiteral("lupdate failed: %1").arg(QString::fromLocal8Bit(lupdate.readAllStandardError()));
    return {};
  }
  return ReadTs(fresh, error);
}

void LanguageTable() {
  QTest::addColumn<QString>("language");
  for (const QString& language : test::BuiltLanguages())
    QTest::newRow(qPrintable(language)) << language;
}

}  // namespace

class TTranslationsTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryMessageIsFinishedWithTheEnglishPlaceholders_data() { LanguageTable(); }
  void EveryMessageIsFinishedWithTheEnglishPlaceholders() {
    QFETCH(QString, language);
    QString error;
    const QList<TTsMessage> messages = ReadTs(TsFile(language), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const TTsMessage& message : messages)
      if (const QString fault = Fault(message); !fault.isEmpty())
        faults << Describe(message) + QLatin1Char(' ') + fault;
    // The first ones, so the count and the file stay in view.
    const qsizetype shown = std::min<qsizetype>(faults.size(), 30);
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 messages in sonalyne_%3.ts, the first %4:\n  %5")
                            .arg(faults.size())
                            .arg(messages.size())
                            .arg(language)
                            .arg(shown)
                            .arg(faults.mid(0, shown).join(QStringLiteral("\n  ")))));
  }

  // A fault in the check itself would let every file pass: it must see an
  // unfinished message, a lost placeholder and an empty plural form.
  void TheCheckSeesWhatIsLeftToDo() {
    TTsMessage message{QStringLiteral("C"), QStringLiteral("%1 of %2"), {}, false, {}, {"%1 von %2"}};
    QVERIFY(Fault(message).isEmpty());
    message.Type = QStringLiteral("unfinished");
    QVERIFY(Fault(message).contains(QStringLiteral("unfinished")));
    message.Type.clear();
    message.Translations = {QStringLiteral("%1 von")};
    QVERIFY(Fault(message).contains(QStringLiteral("placeholders")));
    const TTsMessage plural{QStringLiteral("C"),      QStringLiteral("%n files"), {}, true, {},
                            {"eine Datei", QString()}};
    QVERIFY(Fault(plural).contains(QStringLiteral("empty")));
    const TTsMessage countLost{QStringLiteral("C"),      QStringLiteral("%n files"), {}, true, {},
                               {"eine Datei", "Dateien"}};
    QVERIFY(Fault(countLost).contains(QStringLiteral("placeholders")));
  }

  void EveryFileHoldsExactlyTheTextsTheCodeMarks() {
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString error;
    const QList<TTsMessage> marked = MarkedInCode(folder, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QSet<TMessageKey> markedKeys;
    for (const TTsMessage& message : marked)
      markedKeys << Key(message);
    QVERIFY(!markedKeys.isEmpty());
    QStringList faults;
    for (const QString& language : test::BuiltLanguages()) {
      const QList<TTsMessage> committed = ReadTs(TsFile(language), error);
      QVERIFY2(error.isEmpty(), qPrintable(error));
      QSet<TMessageKey> committedKeys;
      for (const TTsMessage& message : committed) {
        committedKeys << Key(message);
        if (!markedKeys.contains(Key(message)))
          faults << QStringLiteral("sonalyne_%1.ts holds %2, which the code no longer marks")
                        .arg(language, Describe(message));
      }
      for (const TTsMessage& message : marked)
        if (!committedKeys.contains(Key(message)))
          faults << QStringLiteral("sonalyne_%1.ts lacks %2").arg(language, Describe(message));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n')) +
                                          QStringLiteral("\nscripts/translations refreshes the files.")));
  }

  // The build's .qm file says, for every finished message, what the .ts says.
  void TheBuiltFileTranslatesAsTheTsFileSays_data() { LanguageTable(); }
  void TheBuiltFileTranslatesAsTheTsFileSays() {
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(
        translator.load(QStringLiteral("sonalyne_") + language, TranslationsFolder(SONALYNE_PROGRAM_DIR)));
    QString error;
    const QList<TTsMessage> messages = ReadTs(TsFile(language), error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    int finished = 0;
    for (const TTsMessage& message : messages) {
      if (!message.Type.isEmpty() || message.Numerus) continue;
      ++finished;
      const QString comment = message.Comment;
      QCOMPARE(translator.translate(message.Context.toUtf8().constData(), message.Source.toUtf8().constData(),
                                    comment.isEmpty() ? nullptr : comment.toUtf8().constData()),
               message.Translations.value(0));
    }
    QVERIFY2(finished > 0, qPrintable(QStringLiteral("sonalyne_%1.ts has no finished text").arg(language)));
  }

  void TheFolderIsFoundBesideTheProgram() {
    const QString folder = TranslationsFolder(SONALYNE_PROGRAM_DIR);
    QVERIFY(!folder.isEmpty());
    // The languages every build has, found where the tests look for them.
    const QStringList languages = test::BuiltLanguages();
    for (const char* language : {"de", "fr", "es"})
      QVERIFY2(languages.contains(QString::fromLatin1(language)), language);
    const QTemporaryDir nowhere;
    QVERIFY(TranslationsFolder(nowhere.path()).isEmpty());
  }

  void TheLocalesLanguageIsPicked_data() {
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("picked");
    QTest::newRow("de_DE") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("fr_FR") << QStringList{"fr-FR", "fr"} << "fr";
    QTest::newRow("es_ES") << QStringList{"es_ES"} << "es";
    QTest::newRow("unknown, then French") << QStringList{"xx-YY", "fr"} << "fr";
    QTest::newRow("unknown") << QStringList{"xx-YY", "xx"} << "";
    QTest::newRow("English before German") << QStringList{"en-GB", "de"} << "";
    QTest::newRow("C") << QStringList{"C"} << "";
  }
  void TheLocalesLanguageIsPicked() {
    QFETCH(QStringList, languages);
    QFETCH(QString, picked);
    const QString english = QCoreApplication::translate("sonalyne::TFormMain", "Ready.");
    QCOMPARE(english, QStringLiteral("Ready."));
    TTranslations translations;
    QCOMPARE(translations.Install(languages, TranslationsFolder(SONALYNE_PROGRAM_DIR)), !picked.isEmpty());
    QCOMPARE(translations.Language(), picked);
    if (picked.isEmpty()) {
      QCOMPARE(QCoreApplication::translate("sonalyne::TFormMain", "Ready."), english);
      return;
    }
    // The application asks the installed file: a known text comes out as
    // that file says it (in English while the file leaves it unfinished).
    QTranslator expected;
    QVERIFY(expected.load(QStringLiteral("sonalyne_") + picked, TranslationsFolder(SONALYNE_PROGRAM_DIR)));
    const QString translation = expected.translate("sonalyne::TFormMain", "Ready.");
    QCOMPARE(QCoreApplication::translate("sonalyne::TFormMain", "Ready."),
             translation.isEmpty() ? english : translation);
  }

  void NoTranslationIsLeftInstalled() {
    {
      TTranslations translations;
      QVERIFY(translations.Install({QStringLiteral("de")}, TranslationsFolder(SONALYNE_PROGRAM_DIR)));
    }
    QCOMPARE(QCoreApplication::translate("sonalyne::TFormMain", "Ready."), QStringLiteral("Ready."));
  }
};

}  // namespace sonalyne

QTEST_GUILESS_MAIN(sonalyne::TTranslationsTest)
#include "translations_test.moc"
