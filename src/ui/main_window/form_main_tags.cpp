// The selected file's tag pages and cover picture.
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "search/tag_pages/tag_display.h"
#include "search/text/search_texts.h"
#include "ui/common/display_text.h"
#include "ui/cover/cover_view.h"
#include "ui/main_window/form_main.h"
#include "ui/tag_pages/tag_page_list.h"

namespace sonalyne {
namespace {

const QString kPlaceholderPicture = QStringLiteral(":/sonalyne/pictures/no_cover.png");

// The hint in the user's language, its sizes written as the user's locale
// writes them.
QString CoverHint(const TCoverPicture& picture, int width, int height) {
  return ShownText(CoverHintText(picture, width, height));
}

}  // namespace

void TFormMain::BuildTagPages() {
  struct TPageDesign {
    QWidget*& Sheet;
    const char* SheetName;
    QTreeWidget*& List;
    const char* ListName;
    TTagKind Kind;
  };
  const TPageDesign pages[] = {
      {TabSheetID3v1, "TabSheetID3v1", ListViewID3v1Tags, "ListViewID3v1Tags", TTagKind::ID3v1},
      {TabSheetID3v2, "TabSheetID3v2", ListViewID3v2Tags, "ListViewID3v2Tags", TTagKind::ID3v2},
      {TabSheetAPE, "TabSheetAPE", ListViewAPETags, "ListViewAPETags", TTagKind::APEv2},
      {TabSheetVorbisComments, "TabSheetVorbisComments", ListViewFlacVorbisComments,
       "ListViewFlacVorbisComments", TTagKind::Flac},
      {TabSheetMP4Tags, "TabSheetMP4Tags", ListViewMP4Tags, "ListViewMP4Tags", TTagKind::MP4},
      {TabSheetOggTags, "TabSheetOggTags", ListViewOggTags, "ListViewOggTags", TTagKind::Ogg},
      {TabSheetWMATags, "TabSheetWMATags", ListViewWMATags, "ListViewWMATags", TTagKind::WMA},
  };
  for (const TPageDesign& page : pages) {
    page.Sheet = new QWidget(PageControlTags);
    page.Sheet->setObjectName(QString::fromLatin1(page.SheetName));
    auto* layout = new QVBoxLayout(page.Sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    page.List = MakeTagPageList(page.ListName, page.Sheet);
    page.List->setAccessibleName(Translated(TagPageCaption(page.Kind)));
    layout->addWidget(page.List);
    PageControlTags->addTab(page.Sheet, Translated(TagPageCaption(page.Kind)));
  }
}

std::array<QTreeWidget*, 7> TFormMain::TagPageLists() const {
  return {ListViewID3v1Tags, ListViewID3v2Tags, ListViewAPETags, ListViewFlacVorbisComments,
          ListViewMP4Tags,   ListViewOggTags,   ListViewWMATags};
}

void TFormMain::BuildCoverView() {
  ImgView32APIC = new TCoverView(PanelAPIC);
  ImgView32APIC->setObjectName(QStringLiteral("ImgView32APIC"));
  // Tab reaches the picture; its description says what it shows.
  ImgView32APIC->setAccessibleName(tr("Cover picture"));
  auto* layout = new QVBoxLayout(PanelAPIC);
  layout->setContentsMargins(PanelAPIC->frameWidth(), PanelAPIC->frameWidth(), PanelAPIC->frameWidth(),
                             PanelAPIC->frameWidth());
  layout->addWidget(ImgView32APIC);
}

void TFormMain::DisplayTaggingInformation(const TTagDisplay& tags, const QImage& cover) {
  LoadNoAlbumCoverPicture();
  const std::array<QTreeWidget*, 7> lists = TagPageLists();
  for (size_t i = 0; i < lists.size(); ++i) {
    if (i < tags.Pages.size())
      FillTagPageList(*lists[i], tags.Pages[i]);
    else
      lists[i]->clear();
  }
  // A page without tags says so and nothing more: the first page that has
  // some is shown instead, unless the page on show has tags of its own.
  const auto hasTags = [&tags](int page) {
    return page >= 0 && page < static_cast<int>(tags.Pages.size()) &&
           tags.Pages[static_cast<size_t>(page)].Present;
  };
  if (!hasTags(PageControlTags->currentIndex()))
    for (int page = 0; page < PageControlTags->count(); ++page)
      if (hasTags(page)) {
        PageControlTags->setCurrentIndex(page);
        break;
      }
  if (tags.Cover.Found) ShowCoverPicture(tags.Cover, cover);
}

bool TFormMain::LoadNoAlbumCoverPicture() {
  ImgView32APIC->SetPicture(QImage(kPlaceholderPicture), QString(), tr("No cover picture"));
  return true;
}

bool TFormMain::ShowCoverPicture(const TCoverPicture& picture, const QImage& image) {
  if (!picture.Found) return false;
  // A picture type without a decoder shows as an empty picture with its hint.
  if (picture.Format == TCoverPictureFormat::Unknown) {
    ImgView32APIC->SetPicture(QImage(), CoverHint(picture, 0, 0), tr("A cover picture that cannot be shown"));
    return true;
  }
  // Bytes the decoder rejected leave the placeholder; the pages are filled.
  if (image.isNull()) return false;
  ImgView32APIC->SetPicture(image, CoverHint(picture, image.width(), image.height()), tr("A cover picture"));
  return true;
}

}  // namespace sonalyne
