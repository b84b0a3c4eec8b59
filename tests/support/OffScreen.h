#pragma once

#include "platform/ui/Messages.h"
#include "platform/ui/Pictures.h"

#include <windows.h>

#include <functional>

namespace marivo::test {

// A control of class T whose own painting is taken on a bitmap, away from the screen and from
// whatever other windows stand over it.
template <class T> class TOffScreen : public T {
public:
  using T::T;
  // A windowed control: the bitmap takes the client size.
  void PaintOn(TBitmap& bitmap) {
    bitmap.SetSize(this->ClientWidth(), this->ClientHeight());
    PaintOver(bitmap);
  }
  // A window-less control painted over a bitmap of its size filled with under.
  void PaintInto(TBitmap& bitmap, TColor under) {
    bitmap.SetSize(this->Width(), this->Height());
    bitmap.Canvas().Brush().SetColor(under);
    bitmap.Canvas().FillRect(RECT{0, 0, this->Width(), this->Height()});
    PaintOver(bitmap);
  }
  // What the mouse coming in draws over a painting.
  void EnterOn(TBitmap& bitmap) {
    this->Canvas().SetHandle(bitmap.Canvas().Handle());
    this->Perform(CM_MOUSEENTER, 0, 0);
    this->Canvas().SetHandle(nullptr);
  }

private:
  void PaintOver(TBitmap& bitmap) {
    this->Canvas().SetHandle(bitmap.Canvas().Handle());
    this->Paint();
    this->Canvas().SetHandle(nullptr);
  }
};

// How many pixels of the picture differ from expected(x, y).
inline int CountOther(const TBitmap& picture, const std::function<TColor(int, int)>& expected) {
  int other = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x)
      other += picture.Pixels(x, y) != expected(x, y);
  return other;
}

// How many pixels show the colour; a system colour as the system shows it now.
inline int CountOf(const TBitmap& picture, TColor color) {
  const auto shown = static_cast<TColor>(ColorToRGB(color));
  return picture.Width() * picture.Height() -
         CountOther(picture, [shown](int, int) { return shown; });
}

} // namespace marivo::test
