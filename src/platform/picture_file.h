#pragma once

#include <QImage>

namespace platform {

// Decodes a BMP, GIF or JPEG file, told by its content. Anything else gives a null image, and so does a
// picture that is cut short or too large to hold.
QImage readPictureFile(const QString& path);

} // namespace platform
