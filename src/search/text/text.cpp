/*
 * Implements TText's factories and its English rendering. Messages and counted texts fill %1 to %9
 * from their values' own English, numbers, sizes and times go through the shared formatters, and
 * sentences join their parts, leaving out those Empty() reports as saying nothing.
 */
#include "search/text/text.h"

#include <ostream>
#include <utility>

#include "search/text/search_texts.h"

namespace sonalyne {
namespace {

std::string Filled(const char* pattern, const std::vector<TText>& values) {
  const std::string text = pattern;
  std::string filled;
  for (size_t i = 0; i < text.size(); ++i) {
    // A %1 to %9 whose value exists becomes that value's English; one without a value, or a %
    // before anything else, is copied as it stands, so "%1 of %3" with one value keeps "%3".
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const auto index = static_cast<size_t>(text[i + 1] - '1');
      if (index < values.size()) {
        filled += values[index].English();
        ++i;
        continue;
      }
    }
    filled += text[i];
  }
  return filled;
}

std::string WithCount(std::string text, int64_t count) {
  // Each search resumes where the digits were written, which hold no %, so it cannot loop.
  for (size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at))
    text.replace(at, 2, std::to_string(count));
  return text;
}

}  // namespace

TText::TText(std::string plain) : FPlain(std::move(plain)) {}

// A null pointer becomes an empty plain text.
TText::TText(const char* plain) : FPlain(plain != nullptr ? plain : "") {}

TText::TText(TMarkedText text) : FKind(TKind::Message), FPattern(text) {}

TText TText::Message(TMarkedText pattern, std::vector<TText> values) {
  TText text(pattern);
  text.FValues = std::move(values);
  return text;
}

TText TText::Layout(const char* pattern, std::vector<TText> values) {
  // A null context marks a pattern that is not translated; it renders as a message does.
  return Message(TMarkedText{nullptr, pattern}, std::move(values));
}

TText TText::Counted(TMarkedText one, TMarkedText many, int64_t count, std::vector<TText> values) {
  TText text;
  text.FKind = TKind::Counted;
  text.FOne = one;
  text.FPattern = many;
  text.FValue = count;
  text.FValues = std::move(values);
  return text;
}

TText TText::Number(int64_t value) {
  TText text;
  text.FKind = TKind::Number;
  text.FValue = value;
  return text;
}

TText TText::Size(int64_t bytes) {
  TText text = Number(bytes);
  text.FKind = TKind::Size;
  return text;
}

TText TText::Duration(int64_t seconds) {
  TText text = Number(seconds);
  text.FKind = TKind::Duration;
  return text;
}

TText TText::Time(double seconds) {
  TText text;
  text.FKind = TKind::Time;
  text.FSeconds = seconds;
  return text;
}

TText TText::Sentences(std::vector<TText> parts) {
  TText text;
  text.FKind = TKind::Sentences;
  text.FValues = std::move(parts);
  return text;
}

std::string TText::English() const {
  switch (FKind) {
    case TKind::Plain:
      return FPlain;
    case TKind::Message:
      return Filled(FPattern.Text, FValues);
    case TKind::Counted:
      // Only a count of exactly 1 uses the one pattern; every other count, 0 included, has %n
      // replaced first: "%n files" with 3 gives "3 files".
      return FValue == 1 ? Filled(FOne.Text, FValues)
                         : Filled(WithCount(FPattern.Text, FValue).c_str(), FValues);
    case TKind::Number:
      return std::to_string(FValue);
    case TKind::Size:
      return FileSizeToText(FValue);
    case TKind::Duration:
      return DurationText(FValue);
    case TKind::Time:
      return SecondsToTimeText(FSeconds);
    case TKind::Sentences: {
      std::string joined;
      for (const TText& part : FValues) {
        if (part.Empty()) continue;
        if (!joined.empty()) joined += ' ';
        joined += part.English();
      }
      return joined;
    }
  }
  return {};
}

std::ostream& operator<<(std::ostream& out, const TText& text) {
  return out << text.English();
}

bool TText::Empty() const {
  switch (FKind) {
    case TKind::Plain:
      return FPlain.empty();
    case TKind::Message:
      // A message says nothing only when its pattern is null, or empty with no values; Counted,
      // Number, Size, Duration and Time are never empty.
      return FPattern.Text == nullptr || (*FPattern.Text == '\0' && FValues.empty());
    case TKind::Sentences:
      for (const TText& part : FValues)
        if (!part.Empty()) return false;
      return true;
    default:
      return false;
  }
}

}  // namespace sonalyne
