/*
 * Turns an ID3v2 tag into the ordered caption/value rows of its page. Tables pair captions with
 * frame IDs, and a TID3v2Rows holds the tag and appends a row only when a lookup finds a non-empty
 * value. FillID3v2TagList calls the lookups in the exact order the rows appear. It then walks the
 * COMM, WXXX, UFID and TXXX frames to list the entries that had no row of their own, using the
 * description lists to skip those already shown.
 */
#include <array>
#include <string>
#include <string_view>

#include "search/tag_pages/star_scales.h"
#include "search/tag_pages/tag_list_fillers.h"
#include "tags/id3/id3v2_tag.h"

namespace sonalyne {
namespace {

// One text frame shown on the page: the caption, the four-character frame ID looked up, and
// optionally a message wrapping the frame's text.
struct TFrameField {
  TMarkedText Caption;
  const char* FrameID;
  TMarkedText Shown{};  // the frame's text (%1) with words around it; none: the text alone
};

// Each table is read in array order, and its place among the calls in FillID3v2TagList fixes where
// its rows appear on the page.
constexpr std::array<TFrameField, 10> kLeadingTexts = {{
    {SONALYNE_TEXT("Tags", "Artist"), "TPE1"},
    {SONALYNE_TEXT("Tags", "Album artist"), "TPE2"},
    {SONALYNE_TEXT("Tags", "Composer"), "TCOM"},
    {SONALYNE_TEXT("Tags", "Title"), "TIT2"},
    {SONALYNE_TEXT("Tags", "Subtitle"), "TIT3"},
    {SONALYNE_TEXT("Tags", "Remix"), "TPE4"},
    {SONALYNE_TEXT("Tags", "Album"), "TALB"},
    {SONALYNE_TEXT("Tags", "Copyright"), "TCOP", SONALYNE_TEXT("Tags", "Copyright © %1")},
    {SONALYNE_TEXT("Tags", "Grouping"), "TIT1"},
    {SONALYNE_TEXT("Tags", "Genre"), "TCON"},
}};

constexpr std::array<TFrameField, 10> kDateAndCreditTexts = {{
    {SONALYNE_TEXT("Tags", "Track"), "TRCK"},
    {SONALYNE_TEXT("Tags", "CD"), "TPOS"},
    {SONALYNE_TEXT("Tags", "BPM"), "TBPM"},
    {SONALYNE_TEXT("Tags", "Conductor"), "TPE3"},
    {SONALYNE_TEXT("Tags", "Lyricist"), "TEXT"},
    {SONALYNE_TEXT("Tags", "Produced"), "TPRO", SONALYNE_TEXT("Tags", "Produced ℗ %1")},
    {SONALYNE_TEXT("Tags", "Studio"), "TSTU"},
    {SONALYNE_TEXT("Tags", "Publisher"), "TPUB"},
    {SONALYNE_TEXT("Tags", "Encoded by"), "TENC"},
    {SONALYNE_TEXT("Tags", "Software settings"), "TSSE"},
}};

constexpr std::array<TFrameField, 6> kOriginalTexts = {{
    {SONALYNE_TEXT("Tags", "Album sort order"), "TSOA"},
    {SONALYNE_TEXT("Tags", "Original artist"), "TOPE"},
    {SONALYNE_TEXT("Tags", "Original title"), "TOAL"},
    {SONALYNE_TEXT("Tags", "Original lyricist"), "TOLY"},
    {SONALYNE_TEXT("Tags", "Original file name"), "TOFN"},
    {SONALYNE_TEXT("Tags", "Original release date"), "TDOR"},
}};

// These frames are read with GetURL, not as text frames, so Shown plays no part here.
constexpr std::array<TFrameField, 8> kLinks = {{
    {SONALYNE_TEXT("Tags", "Artist URL"), "WOAR"},
    {SONALYNE_TEXT("Tags", "Audio file URL"), "WOAF"},
    {SONALYNE_TEXT("Tags", "Buy CD URL"), "WCOM"},
    {SONALYNE_TEXT("Tags", "Publisher URL"), "WPUB"},
    {SONALYNE_TEXT("Tags", "Radio URL"), "WORS"},
    {SONALYNE_TEXT("Tags", "Copyright URL"), "WCOP"},
    {SONALYNE_TEXT("Tags", "Official audio source URL"), "WOAS"},
    {SONALYNE_TEXT("Tags", "Payment URL"), "WPAY"},
}};

// These frames are read as text frames and listed after the URL rows.
constexpr std::array<TFrameField, 3> kStationTexts = {{
    {SONALYNE_TEXT("Tags", "File owner URL"), "TOWN"},
    {SONALYNE_TEXT("Tags", "Radio station name"), "TRSN"},
    {SONALYNE_TEXT("Tags", "Radio station owner"), "TRSO"},
}};

// TXXX descriptions whose texts get dedicated rows; matching is exact and case-sensitive.
constexpr std::string_view kReleaseTypeDescription = "#Helium2 ReleaseType";
constexpr std::string_view kPartOfSeriesDescription = "#Helium2 PartOfSeries";
constexpr std::string_view kPopularityDescription = "#Helium Obscure";
constexpr std::string_view kAlbumArtistSortDescription = "#Helium Album Artist Sort Order";

// COMM descriptions whose comments get dedicated rows.
constexpr std::string_view kCatalogNumber = "Catalog Number";
constexpr std::string_view kQuality = "Songs-DB_Preference";
constexpr std::string_view kSituation = "MusicMatch_Situation";
constexpr std::string_view kPreference = "MusicMatch_Preference";
constexpr std::string_view kTempo = "MusicMatch_Tempo";

// Comments with these descriptions have their own rows; the list of other
// comments leaves them out.
constexpr std::array<std::string_view, 5> kCommentsWithRows = {kCatalogNumber, kQuality, kSituation,
                                                               kPreference, kTempo};
// User-defined texts with their own rows.
constexpr std::array<std::string_view, 4> kTextsWithRows = {
    kReleaseTypeDescription, kPartOfSeriesDescription, kPopularityDescription, kAlbumArtistSortDescription};

// Position i holds the release type stored as the number i + 1.
constexpr std::array<TMarkedText, 14> kReleaseTypes = {SONALYNE_TEXT("ReleaseType", "Single/Maxi"),
                                                       SONALYNE_TEXT("ReleaseType", "Album"),
                                                       SONALYNE_TEXT("ReleaseType", "Anthology"),
                                                       SONALYNE_TEXT("ReleaseType", "Bootleg"),
                                                       SONALYNE_TEXT("ReleaseType", "Sampler"),
                                                       SONALYNE_TEXT("ReleaseType", "Soundtrack"),
                                                       SONALYNE_TEXT("ReleaseType", "Live performance"),
                                                       SONALYNE_TEXT("ReleaseType", "Compilation"),
                                                       SONALYNE_TEXT("ReleaseType", "Audio book"),
                                                       SONALYNE_TEXT("ReleaseType", "Sound effects"),
                                                       SONALYNE_TEXT("ReleaseType", "Video"),
                                                       SONALYNE_TEXT("ReleaseType", "DVD"),
                                                       SONALYNE_TEXT("ReleaseType", "Digital"),
                                                       SONALYNE_TEXT("ReleaseType", "EP")};

// "1" to "14" name a release type; any other value is shown as it is.
TText ReleaseTypeText(const std::string& value) {
  // The match is on exact text, so "01" or " 1" shows as written rather than as a type name. "2"
  // gives "Album".
  for (size_t i = 0; i < kReleaseTypes.size(); ++i)
    if (value == std::to_string(i + 1)) return kReleaseTypes[i];
  // An empty value stays empty, and Add then drops the row.
  return value;
}

// Exact, case-sensitive membership test.
template <size_t N>
bool IsOneOf(std::string_view text, const std::array<std::string_view, N>& list) {
  for (std::string_view entry : list)
    if (text == entry) return true;
  return false;
}

// The rows found so far, with the lookups that add them.
struct TID3v2Rows {
  // Only a reference to the tag is kept, so the tag must outlive this object.
  explicit TID3v2Rows(const TID3v2Tag& tag) : FTag(tag) {}

  // Every lookup adds its row only when it found a text.
  void Add(TText caption, TText value, int32_t halfStars = 0) {
    if (!value.Empty()) FRows.push_back({std::move(caption), std::move(value), halfStars, false});
  }
  void Text(const TFrameField& field) {
    // A missing or empty frame gives no row.
    std::string value = FTag.GetUnicodeText(field.FrameID);
    if (value.empty()) return;
    if (field.Shown.Context == nullptr)
      Add(field.Caption, std::move(value));
    else
      Add(field.Caption, TText::Message(field.Shown, {std::move(value)}));
  }
  template <size_t N>
  void Texts(const std::array<TFrameField, N>& fields) {
    for (const TFrameField& field : fields)
      Text(field);
  }
  void UserText(TMarkedText caption, std::string_view description) { Add(caption, UserTextOf(description)); }
  void Comment(TMarkedText caption, std::string_view description) {
    TLanguageID language{};
    std::string comment;
    // The return value is ignored: when nothing matches, comment stays empty and Add drops the
    // row.
    FTag.FindUnicodeCommentByDescription(description, language, comment);
    Add(caption, comment);
  }
  // The involved people or musician credits: one row per "role=name" line.
  void List(std::string_view frameID) {
    std::vector<std::string> lines;
    FTag.GetUnicodeListFrame(frameID, lines);
    for (const std::string& line : lines) {
      if (line.empty()) continue;
      // The split is at the first '=', so "a=b=c" gives the caption "a" and the value "b=c".
      const size_t equals = line.find('=');
      // A role without a name (an odd number of entries) keeps its role.
      if (equals == std::string::npos)
        FRows.push_back({line, "", 0, false});
      else
        FRows.push_back({line.substr(0, equals), line.substr(equals + 1), 0, false});
    }
  }
  // Empty when no TXXX frame has this description.
  std::string UserTextOf(std::string_view description) const {
    std::string text;
    FTag.FindTXXXByDescription(description, text);
    return text;
  }
  // index must lie below the tag's frame count.
  bool Is(int32_t index, std::string_view frameID) const {
    return TID3v2Frames::IsSameFrameID(FTag.Frames[static_cast<size_t>(index)]->ID, frameID);
  }

  const TID3v2Tag& FTag;
  std::vector<TTagRow> FRows;
};

}  // namespace

// Each call appends in turn, so the order of these statements is the page's row order.
std::vector<TTagRow> FillID3v2TagList(const TID3v2Tag& tag) {
  TID3v2Rows rows(tag);
  rows.Texts(kLeadingTexts);

  // The TXXX value is mapped through ReleaseTypeText. An absent value stays empty and adds no row.
  rows.Add(SONALYNE_TEXT("Tags", "Release type"), ReleaseTypeText(rows.UserTextOf(kReleaseTypeDescription)));

  rows.Text({SONALYNE_TEXT("Tags", "Release date"), "TDRL"});
  // TDRC is preferred; TYER is read only when TDRC is missing or empty.
  std::string recorded = tag.GetUnicodeText("TDRC");
  if (recorded.empty()) recorded = tag.GetUnicodeText("TYER");
  rows.Add(SONALYNE_TEXT("Tags", "Recording date"), recorded);
  rows.Texts(kDateAndCreditTexts);

  rows.Comment(SONALYNE_TEXT("Tags", "Catalog number"), kCatalogNumber);

  rows.Text({SONALYNE_TEXT("Tags", "ISRC"), "TSRC"});
  rows.Text({SONALYNE_TEXT("Tags", "Album subtitle"), "TSST"});
  rows.UserText(SONALYNE_TEXT("Tags", "Part of series"), kPartOfSeriesDescription);
  rows.Text({SONALYNE_TEXT("Tags", "Language"), "TLAN"});
  rows.Text({SONALYNE_TEXT("Tags", "Media"), "TMED"});

  // Involved-people and musician-credit lists give one row per role.
  rows.List("TIPL");
  rows.List("TMCL");

  uint8_t rating = 0;
  uint32_t playCounter = 0;
  // Only the popularimeter entry for "Default" is read. When none is found, rating stays 0 and
  // gives no row.
  tag.FindPopularimeter("Default", rating, playCounter);
  // Example: rating 128 reaches five steps, so it gives 5 half stars and shows as "★★☆".
  const int32_t ratingStars = RatingHalfStars(rating);
  if (ratingStars > 0) rows.Add(SONALYNE_TEXT("Tags", "Rating"), StarText(ratingStars), ratingStars);

  // Example: "30" gives 10 half stars. "10" is shown but as the text "10". "300" or "abc" gives no
  // row at all.
  const std::string popularityText = rows.UserTextOf(kPopularityDescription);
  const TPopularity popularity = PopularityFromText(popularityText);
  if (popularity.Shown)
    rows.Add(SONALYNE_TEXT("Tags", "Popularity"),
             popularity.HalfStars > 0 ? StarText(popularity.HalfStars) : popularityText,
             popularity.HalfStars);

  rows.Comment(SONALYNE_TEXT("Tags", "Quality"), kQuality);
  rows.Text({SONALYNE_TEXT("Tags", "Mood"), "TMOO"});
  rows.Comment(SONALYNE_TEXT("Tags", "Situation"), kSituation);
  rows.Comment(SONALYNE_TEXT("Tags", "Preference"), kPreference);
  rows.Comment(SONALYNE_TEXT("Tags", "Tempo"), kTempo);
  // The empty description selects the plain comment, shown under the "Comment" caption.
  rows.Comment(SONALYNE_TEXT("Tags", "Comment"), "");

  // Comments with a description of their own become rows captioned by that description. Empty
  // descriptions were shown above, and listed descriptions have dedicated rows. Two comments
  // sharing a description give two rows.
  for (int32_t i = 0; i < tag.GetFrameCount(); ++i) {
    if (!rows.Is(i, "COMM")) continue;
    TLanguageID language{};
    std::string description;
    std::string comment = tag.GetUnicodeComment(i, language, description);
    if (!description.empty() && !IsOneOf(description, kCommentsWithRows))
      rows.Add(std::move(description), std::move(comment));
  }

  {
    TLanguageID language{};
    std::string description;
    // Only the first USLT text is shown; its language and description are not used.
    rows.Add(SONALYNE_TEXT("Tags", "Lyrics"), tag.GetUnicodeLyrics("USLT", language, description));
  }

  rows.Text({SONALYNE_TEXT("Tags", "Artist sort order"), "TSOP"});
  rows.Text({SONALYNE_TEXT("Tags", "Title sort order"), "TSOT"});
  // TSO2 is preferred; the TXXX entry is read only when TSO2 is missing or empty.
  std::string albumArtistSort = tag.GetUnicodeText("TSO2");
  if (albumArtistSort.empty()) albumArtistSort = rows.UserTextOf(kAlbumArtistSortDescription);
  rows.Add(SONALYNE_TEXT("Tags", "Album artist sort order"), albumArtistSort);
  rows.Texts(kOriginalTexts);

  {
    std::string url;
    // The WXXX link with an empty description becomes the "URL" row. The WXXX loop below skips
    // empty descriptions, so it is not listed twice.
    tag.FindUnicodeUserDefinedURLLinkByDescription("", url);
    rows.Add(SONALYNE_TEXT("Tags", "URL"), url);
  }
  for (const TFrameField& link : kLinks)
    rows.Add(link.Caption, tag.GetURL(link.FrameID));
  rows.Texts(kStationTexts);

  for (int32_t i = 0; i < tag.GetFrameCount(); ++i) {
    if (!rows.Is(i, "WXXX")) continue;
    std::string description;
    std::string url = tag.GetUnicodeUserDefinedURLLink(i, description);
    if (!description.empty()) rows.Add(std::move(description), std::move(url));
  }
  for (int32_t i = 0; i < tag.GetFrameCount(); ++i) {
    // Each UFID gives a row captioned by its owner, even an empty one, as long as the identifier
    // is not empty.
    if (!rows.Is(i, "UFID")) continue;
    std::string owner;
    std::string identifier = tag.GetUFID(i, owner);
    rows.Add(std::move(owner), std::move(identifier));
  }
  for (int32_t i = 0; i < tag.GetFrameCount(); ++i) {
    // Unlike the COMM and WXXX loops, an empty TXXX description is not skipped, so its row has an
    // empty caption.
    if (!rows.Is(i, "TXXX")) continue;
    std::string description;
    std::string text = tag.GetUnicodeUserDefinedTextInformation(i, description);
    if (!IsOneOf(description, kTextsWithRows)) rows.Add(std::move(description), std::move(text));
  }
  return std::move(rows.FRows);
}

}  // namespace sonalyne
