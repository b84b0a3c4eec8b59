/*
 * Takes pictures of shown forms and reads colours back out of them. SnapshotForm raises and
 * repaints the window, copies its screen area into a 24-bit bottom-up bitmap, and may write that
 * bitmap to a .bmp file. Shows and At move a control's client coordinates onto the screen and look
 * them up through Pixel. SnapshotFormShowing takes the picture again until the test's check
 * accepts it.
 */
#include "tests/support/Snapshot.h"

#include "platform/rtl/Streams.h"
#include "tests/support/MessagePump.h"

#include <cstdlib>

namespace marivo::test {
namespace {

// Each row takes 3 bytes a pixel, rounded up to a multiple of 4: a window 5 pixels wide gives (15
// + 3) & ~3 = 16.
int Stride(const RECT& bounds) {
  return ((bounds.right - bounds.left) * 3 + 3) & ~3;
}

// The colour at a point of the screen that the picture holds.
std::uint32_t Pixel(const TSnapshot& snapshot, POINT screen) {
  // Rows are stored from the bottom, so the screen row at Bounds.bottom - 1 is row 0.
  const int row = snapshot.Bounds.bottom - 1 - screen.y;
  const auto* pixel = reinterpret_cast<const unsigned char*>(snapshot.Bits.data()) +
                      row * Stride(snapshot.Bounds) + (screen.x - snapshot.Bounds.left) * 3;
  // The stored bytes run blue, green, red, so they are put back into RGB order.
  return RGB(pixel[2], pixel[1], pixel[0]);
}

} // namespace

bool TSnapshot::Shows(TControl& control, TColor color, RECT part) const {
  if (IsRectEmpty(&part))
    part = control.ClientRect();
  // part is in client coordinates. Shifting it by the client origin's screen position puts it in
  // the picture's coordinates, and the intersection drops whatever lies off the picture.
  const POINT origin = control.ClientToScreen(POINT{0, 0});
  OffsetRect(&part, origin.x, origin.y);
  RECT seen;
  IntersectRect(&seen, &part, &Bounds);
  const std::uint32_t wanted = ColorToRGB(color);
  for (int y = seen.top; y < seen.bottom; ++y)
    for (int x = seen.left; x < seen.right; ++x)
      if (Pixel(*this, POINT{x, y}) == wanted)
        return true;
  return false;
}

std::uint32_t TSnapshot::At(TControl& control, POINT point) const {
  const POINT screen = control.ClientToScreen(point);
  // The bounds check keeps Pixel from reading outside Bits.
  return PtInRect(&Bounds, screen) ? Pixel(*this, screen) : CLR_INVALID;
}

TSnapshot SnapshotForm(TForm& form, const std::string& name) {
  form.Show();
  // Printing the window would give its background only; the window's own surface holds the real
  // picture, whatever other test windows stand over it on the shared display.
  HWND window = form.Handle();
  SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  // What the showing posted (sizes, layouts) goes first; then every part paints before the copy.
  PumpPosted();
  RedrawWindow(window, nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);

  TSnapshot snapshot;
  GetWindowRect(window, &snapshot.Bounds);
  const int width = snapshot.Bounds.right - snapshot.Bounds.left;
  const int height = snapshot.Bounds.bottom - snapshot.Bounds.top;
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = width;
  // A positive height makes GetDIBits return the rows bottom-up, which Pixel relies on.
  header.biHeight = height;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  // A window 40 wide and 10 high gives a stride of 120 and 1,200 bytes, and Bits is sized to that
  // before GetDIBits fills it.
  header.biSizeImage = static_cast<DWORD>(Stride(snapshot.Bounds) * height);
  snapshot.Bits.resize(header.biSizeImage);

  HDC windowDC = GetWindowDC(window);
  HDC memory = CreateCompatibleDC(windowDC);
  HBITMAP bitmap = CreateCompatibleBitmap(windowDC, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, windowDC, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  // The bitmap is deselected first, because GetDIBits needs a bitmap that is not selected into a
  // device context.
  GetDIBits(memory, bitmap, 0, height, snapshot.Bits.data(), reinterpret_cast<BITMAPINFO*>(&header),
            DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, windowDC);

  const char* folder = std::getenv("MARIVO_SNAPSHOT_DIR");
  // When the variable is unset or empty, File stays empty and nothing is written.
  if (!folder || !*folder)
    return snapshot;
  CreateDirectoryA(folder, nullptr);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  // The pixels come straight after the two headers, with no colour table at 24 bits.
  file.bfOffBits = sizeof file + sizeof header;
  file.bfSize = file.bfOffBits + header.biSizeImage;
  snapshot.File = std::string(folder) + "/" + name + ".bmp";
  TFileStream stream(snapshot.File, TFileMode::fmCreate);
  stream.WriteBuffer(&file, sizeof file);
  stream.WriteBuffer(&header, sizeof header);
  stream.WriteBuffer(snapshot.Bits.data(), static_cast<std::int64_t>(snapshot.Bits.size()));
  return snapshot;
}

TSnapshot SnapshotFormShowing(TForm& form, const std::string& name,
                              const std::function<bool(const TSnapshot&)>& shows) {
  TSnapshot snapshot;
  // Each try takes a new picture, so the one returned is the last one taken.
  PumpUntil([&] {
    snapshot = SnapshotForm(form, name);
    return shows(snapshot);
  });
  return snapshot;
}

} // namespace marivo::test
