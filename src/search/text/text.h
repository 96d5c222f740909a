#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace sonalyne {

// An English text of the program with the context it is translated in.
struct TMarkedText {
  const char* Context = nullptr;
  const char* Text = "";
};

}  // namespace sonalyne

// Marks an English text a front end shows to a person. The translation tools
// collect it under `context` (scripts/translations tells them these names),
// and the window looks it up there to show it in the user's language.
// SONALYNE_PLURAL marks a text whose %n is a count: it is translated with the
// plural forms of each language.
#define SONALYNE_TEXT(context, text) (::sonalyne::TMarkedText{context, text})
#define SONALYNE_PLURAL(context, text) (::sonalyne::TMarkedText{context, text})

namespace sonalyne {

// A text for a person, kept as its English pattern and its values, so that
// each front end says it in its own way: the command line prints English()
// (scripts read it), the window translates the pattern and writes the values
// as the user's locale does. A pattern holds %1 to %9 for its values, and a
// value is a text itself (a number, a size, a path, another sentence).
class TText {
 public:
  enum class TKind {
    Plain,      // shown as it is: a path, a tag's own text, a system's message
    Message,    // a pattern with its values, translated when it has a context
    Counted,    // a pattern for a count of 1 and one for every other count (%n)
    Number,     // a whole number
    Size,       // a byte count, written as FileSizeToText does
    Duration,   // whole seconds, written as DurationText does
    Time,       // seconds, written as SecondsToTimeText does
    Sentences,  // parts joined by one space, empty ones left out
  };

  TText() = default;
  // Text shown as it is. Implicit, so a plain string may stand where a text is
  // expected.
  TText(std::string plain);  // NOLINT(google-explicit-constructor)
  TText(const char* plain);  // NOLINT(google-explicit-constructor)
  // A marked text without values.
  TText(TMarkedText text);  // NOLINT(google-explicit-constructor)

  static TText Message(TMarkedText pattern, std::vector<TText> values);
  // A pattern that only places its values and says nothing to translate
  // ("%1 - %2x%3").
  static TText Layout(const char* pattern, std::vector<TText> values);
  // `one` for a count of 1, `many` (with %n for the count) for every other.
  static TText Counted(TMarkedText one, TMarkedText many, int64_t count, std::vector<TText> values = {});
  static TText Number(int64_t value);
  static TText Size(int64_t bytes);
  static TText Duration(int64_t seconds);
  static TText Time(double seconds);
  static TText Sentences(std::vector<TText> parts);

  TKind Kind() const { return FKind; }
  // Message: the pattern (a null context for a layout); Counted: the pattern
  // for counts other than 1.
  const TMarkedText& Pattern() const { return FPattern; }
  // Counted: the pattern for a count of 1.
  const TMarkedText& One() const { return FOne; }
  // Counted: the count; Number, Size, Duration: the value.
  int64_t Value() const { return FValue; }
  // Time: the seconds.
  double Seconds() const { return FSeconds; }
  const std::string& PlainText() const { return FPlain; }
  // Message, Counted: the values of %1, %2, ...; Sentences: the parts.
  const std::vector<TText>& Values() const { return FValues; }

  // The text as the command line and the files write it.
  std::string English() const;
  // Says nothing: an empty plain text, or sentences that are all empty.
  bool Empty() const;

  // Texts are equal when they read the same in English.
  friend bool operator==(const TText& a, const TText& b) { return a.English() == b.English(); }
  // Writes the English (for logs and test messages).
  friend std::ostream& operator<<(std::ostream& out, const TText& text);

 private:
  TKind FKind = TKind::Plain;
  TMarkedText FPattern;
  TMarkedText FOne;
  int64_t FValue = 0;
  double FSeconds = 0;
  std::string FPlain;
  std::vector<TText> FValues;
};

}  // namespace sonalyne
