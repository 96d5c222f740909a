#include <array>
#include <string>
#include <string_view>

#include "search/tag_pages/star_scales.h"
#include "search/tag_pages/tag_list_fillers.h"
#include "tags/id3/id3v2_tag.h"

namespace sonalyne {
namespace {

struct TFrameField {
  const char* Caption;
  const char* FrameID;
  const char* Prefix = "";  // put before the frame's text
};

constexpr std::array<TFrameField, 10> kLeadingTexts = {{
    {"Artist", "TPE1"},
    {"Album artist", "TPE2"},
    {"Composer", "TCOM"},
    {"Title", "TIT2"},
    {"Subtitle", "TIT3"},
    {"Remix", "TPE4"},
    {"Album", "TALB"},
    {"Copyright", "TCOP", "Copyright \u00A9 "},
    {"Grouping", "TIT1"},
    {"Genre", "TCON"},
}};

constexpr std::array<TFrameField, 10> kDateAndCreditTexts = {{
    {"Track", "TRCK"},
    {"CD", "TPOS"},
    {"BPM", "TBPM"},
    {"Conductor", "TPE3"},
    {"Lyricist", "TEXT"},
    {"Produced", "TPRO", "Produced \u2117 "},
    {"Studio", "TSTU"},
    {"Publisher", "TPUB"},
    {"Encoded by", "TENC"},
    {"Software settings", "TSSE"},
}};

constexpr std::array<TFrameField, 6> kOriginalTexts = {{
    {"Album sort order", "TSOA"},
    {"Original artist", "TOPE"},
    {"Original title", "TOAL"},
    {"Original lyricist", "TOLY"},
    {"Original file name", "TOFN"},
    {"Original release date", "TDOR"},
}};

constexpr std::array<TFrameField, 8> kLinks = {{
    {"Artist URL", "WOAR"},
    {"Audio file URL", "WOAF"},
    {"Buy CD URL", "WCOM"},
    {"Publisher URL", "WPUB"},
    {"Radio URL", "WORS"},
    {"Copyright URL", "WCOP"},
    {"Official audio source URL", "WOAS"},
    {"Payment URL", "WPAY"},
}};

constexpr std::array<TFrameField, 3> kStationTexts = {{
    {"File owner URL", "TOWN"},
    {"Radio station name", "TRSN"},
    {"Radio station owner", "TRSO"},
}};

constexpr std::string_view kReleaseTypeDescription = "#Helium2 ReleaseType";
constexpr std::string_view kPartOfSeriesDescription = "#Helium2 PartOfSeries";
constexpr std::string_view kPopularityDescription = "#Helium Obscure";
constexpr std::string_view kAlbumArtistSortDescription = "#Helium Album Artist Sort Order";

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

constexpr std::array<const char*, 14> kReleaseTypes = {
    "Single/Maxi", "Album",      "Anthology",     "Bootleg", "Sampler", "Soundtrack", "Live performance",
    "Compilation", "Audio book", "Sound effects", "Video",   "DVD",     "Digital",    "EP"};

// "1" to "14" name a release type; any other value is shown as it is.
std::string ReleaseTypeText(const std::string& value) {
  for (size_t i = 0; i < kReleaseTypes.size(); ++i)
    if (value == std::to_string(i + 1)) return kReleaseTypes[i];
  return value;
}

template <size_t N>
bool IsOneOf(std::string_view text, const std::array<std::string_view, N>& list) {
  for (std::string_view entry : list)
    if (text == entry) return true;
  return false;
}

// The rows found so far, with the lookups that add them.
struct TID3v2Rows {
  explicit TID3v2Rows(const TID3v2Tag& tag) : FTag(tag) {}

  // Every lookup adds its row only when it found a text.
  void Add(std::string caption, std::string value, int32_t halfStars = 0) {
    if (!value.empty()) FRows.push_back({std::move(caption), std::move(value), halfStars, false});
  }
  void Text(const TFrameField& field) {
    const std::string value = FTag.GetUnicodeText(field.FrameID);
    if (!value.empty()) Add(field.Caption, field.Prefix + value);
  }
  template <size_t N>
  void Texts(const std::array<TFrameField, N>& fields) {
    for (const TFrameField& field : fields)
      Text(field);
  }
  void UserText(const char* caption, std::string_view description) { Add(caption, UserTextOf(description)); }
  void Comment(const char* caption, std::string_view description) {
    TLanguageID language{};
    std::string comment;
    FTag.FindUnicodeCommentByDescription(description, language, comment);
    Add(caption, comment);
  }
  // The involved people or musician credits: one row per "role=name" line.
  void List(std::string_view frameID) {
    std::vector<std::string> lines;
    FTag.GetUnicodeListFrame(frameID, lines);
    for (const std::string& line : lines) {
      if (line.empty()) continue;
      const size_t equals = line.find('=');
      // A role without a name (an odd number of entries) keeps its role.
      if (equals == std::string::npos)
        FRows.push_back({line, "", 0, false});
      else
        FRows.push_back({line.substr(0, equals), line.substr(equals + 1), 0, false});
    }
  }
  std::string UserTextOf(std::string_view description) const {
    std::string text;
    FTag.FindTXXXByDescription(description, text);
    return text;
  }
  bool Is(int32_t index, std::string_view frameID) const {
    return TID3v2Frames::IsSameFrameID(FTag.Frames[static_cast<size_t>(index)]->ID, frameID);
  }

  const TID3v2Tag& FTag;
  std::vector<TTagRow> FRows;
};

}  // namespace

std::vector<TTagRow> FillID3v2TagList(const TID3v2Tag& tag) {
  TID3v2Rows rows(tag);
  rows.Texts(kLeadingTexts);

  rows.Add("Release type", ReleaseTypeText(rows.UserTextOf(kReleaseTypeDescription)));

  rows.Text({"Release date", "TDRL"});
  std::string recorded = tag.GetUnicodeText("TDRC");
  if (recorded.empty()) recorded = tag.GetUnicodeText("TYER");
  rows.Add("Recording date", recorded);
  rows.Texts(kDateAndCreditTexts);

  rows.Comment("Catalog number", kCatalogNumber);

  rows.Text({"ISRC", "TSRC"});
  rows.Text({"Album subtitle", "TSST"});
  rows.UserText("Part of series", kPartOfSeriesDescription);
  rows.Text({"Language", "TLAN"});
  rows.Text({"Media", "TMED"});

  rows.List("TIPL");
  rows.List("TMCL");

  uint8_t rating = 0;
  uint32_t playCounter = 0;
  tag.FindPopularimeter("Default", rating, playCounter);
  const int32_t ratingStars = RatingHalfStars(rating);
  if (ratingStars > 0) rows.Add("Rating", StarText(ratingStars), ratingStars);

  const std::string popularityText = rows.UserTextOf(kPopularityDescription);
  const TPopularity popularity = PopularityFromText(popularityText);
  if (popularity.Shown)
    rows.Add("Popularity", popularity.HalfStars > 0 ? StarText(popularity.HalfStars) : popularityText,
             popularity.HalfStars);

  rows.Comment("Quality", kQuality);
  rows.Text({"Mood", "TMOO"});
  rows.Comment("Situation", kSituation);
  rows.Comment("Preference", kPreference);
  rows.Comment("Tempo", kTempo);
  rows.Comment("Comment", "");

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
    rows.Add("Lyrics", tag.GetUnicodeLyrics("USLT", language, description));
  }

  rows.Text({"Artist sort order", "TSOP"});
  rows.Text({"Title sort order", "TSOT"});
  std::string albumArtistSort = tag.GetUnicodeText("TSO2");
  if (albumArtistSort.empty()) albumArtistSort = rows.UserTextOf(kAlbumArtistSortDescription);
  rows.Add("Album artist sort order", albumArtistSort);
  rows.Texts(kOriginalTexts);

  {
    std::string url;
    tag.FindUnicodeUserDefinedURLLinkByDescription("", url);
    rows.Add("URL", url);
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
    if (!rows.Is(i, "UFID")) continue;
    std::string owner;
    std::string identifier = tag.GetUFID(i, owner);
    rows.Add(std::move(owner), std::move(identifier));
  }
  for (int32_t i = 0; i < tag.GetFrameCount(); ++i) {
    if (!rows.Is(i, "TXXX")) continue;
    std::string description;
    std::string text = tag.GetUnicodeUserDefinedTextInformation(i, description);
    if (!IsOneOf(description, kTextsWithRows)) rows.Add(std::move(description), std::move(text));
  }
  return std::move(rows.FRows);
}

}  // namespace sonalyne
