#pragma once

#include <QImage>

namespace sonalyne {

struct TCoverPicture;

// Decodes a cover picture with the one decoder its format names (JPEG, PNG,
// GIF (the first image) or BMP), never guessing another from the bytes, within
// Qt's allocation limit. A null image when the format has no decoder or the
// decoder rejects the bytes.
QImage DecodeCoverPicture(const TCoverPicture& picture);

}  // namespace sonalyne
