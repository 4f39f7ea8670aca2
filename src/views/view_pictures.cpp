/*
 * Supplies the view descriptors with Form1's pictures, so view_mapping.cpp needs no form header.
 */
#include "views/form1.h"
#include "views/view_mapping.h"

namespace selkirn {

platform::PictureBox& TopPicture() { return Form1.Picture1; }
platform::PictureBox& FrontPicture() { return Form1.Picture2; }
platform::PictureBox& SidePicture() { return Form1.Picture3; }

}  // namespace selkirn
