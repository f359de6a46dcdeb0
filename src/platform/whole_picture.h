#pragma once

#include <QByteArray>

namespace platform {

// "bmp", "gif" or "jpeg" if the bytes hold all the pixel data of such a picture, otherwise null. Qt's
// decoders cannot be asked: they fill what is missing with grey or garbage and report success.
const char* formatOfWholePicture(const QByteArray& bytes);

} // namespace platform
