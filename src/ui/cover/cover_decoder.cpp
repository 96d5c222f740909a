/*
 * Turns the stored bytes of a cover picture into an image using only the decoder its recorded
 * format names. A format with no name, empty bytes, a buffer that will not open or bytes the
 * decoder rejects all give a null image.
 */
#include "ui/cover/cover_decoder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "search/tag_pages/cover_picture.h"

namespace sonalyne {

QImage DecodeCoverPicture(const TCoverPicture& picture) {
  const QByteArray format(CoverPictureFormatName(picture.Format));
  if (format.isEmpty() || picture.Bytes.empty()) return QImage();
  // fromRawData does not copy, so the bytes must outlive the buffer and reader; they do, since
  // both live only inside this call.
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(picture.Bytes.data()),
                                                   static_cast<qsizetype>(picture.Bytes.size()));
  QBuffer buffer;
  buffer.setData(bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return QImage();
  QImageReader reader(&buffer, format);
  // The bytes come from a file: only the named decoder may read them.
  reader.setAutoDetectImageFormat(false);
  reader.setDecideFormatFromContent(false);
  QImage image;
  if (!reader.read(&image)) return QImage();
  return image;
}

}  // namespace sonalyne
