/*
 * Paints a parent panel as a fill held in a cached back buffer, with a bevel and an effects
 * caption drawn over it. The fill object and the caption effects report their changes through
 * ChildChanged. A caption-effects change copies the font to the canvas and tells the children the
 * font changed. Other changes rebuild the back buffer and tell the children the background
 * changed. WndProc also turns a left press and release inside the panel into a Click.
 */
#include "widgets/controls/MVWCustomPanelFill.h"

#include "platform/rtl/ClassRegistry.h"
#include "widgets/controls/MVWControl.h"
#include "widgets/foundation/MVWGraph.h"
#include "widgets/foundation/MVWMessages.h"

#include <windowsx.h>

namespace marivo {

namespace {

constexpr UINT CaptionFormat = DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX;

} // namespace

TMVWCustomPanelFill::TMVWCustomPanelFill(TComponent* owner)
    : TMVWCustomParentPanel(owner), FillObject_(std::make_unique<TMVWFillObject>()),
      FontFX_(std::make_unique<TMVWFxCaption>()) {
  SetControlStyle(ControlStyle() | csSetCaption);
  // Both children call back into this panel; the destructor clears the callbacks so nothing
  // reaches the panel once its destruction has begun.
  FillObject_->OnChange = [this](TObject* sender) { ChildChanged(sender); };
  FontFX_->OnChange = [this](TObject* sender) { ChildChanged(sender); };
}

TMVWCustomPanelFill::~TMVWCustomPanelFill() {
  FillObject_->OnChange = nullptr;
  FontFX_->OnChange = nullptr;
}

void TMVWCustomPanelFill::SetAlignment(TMVWAlignment value) {
  // An alignment change goes through the caption-effects branch of ChildChanged, so the canvas
  // font is copied again and the children get CM_FONTCHANGED.
  if (Store(Alignment_, value))
    ChildChanged(FontFX_.get());
}

void TMVWCustomPanelFill::SetTransparentBorder(bool value) {
  if (Store(TransparentBorder_, value))
    Invalidate();
}

void TMVWCustomPanelFill::BuildBackBuffer(bool force) {
  if (MVWControlLoading(*this) || (ComponentState() & csDestroying))
    return;
  // There is something to fill only when the panel is opaque and the fill object is not empty.
  const bool fill = !Transparent() && !FillObject_->FillIsEmpty();
  // With nothing to fill and no effects buffer kept, the bitmap is released entirely.
  if (!fill && !KeepsEffectsBuffer()) {
    DropBackBuffer();
    return;
  }
  if (!BackBuffer_)
    BackBuffer_ = std::make_unique<TBitmap>();
  else if (!force && FillObject_->Style() != sfGradient && BackBuffer_->Width() == Width() &&
           BackBuffer_->Height() == Height())
    return;
  BackBuffer_->SetSize(Width(), Height());
  // The buffer is sized but not painted here; it is handed over as the effects buffer.
  if (!fill) {
    TakeEffectsBuffer();
    return;
  }
  FillObject_->FillRect(BackBuffer_->Canvas(), {0, 0, Width(), Height()}, Color());
  // The bitmap is set to 24-bit only after the fill is drawn, and before BackFX is applied to it.
  BackBuffer_->SetPixelFormat(pf24bit);
  BackFX().ApplyTo(*BackBuffer_);
}

HPALETTE TMVWCustomPanelFill::GetPalette() {
  return FillObject_->GetFillPalette();
}

void TMVWCustomPanelFill::ChildChanged(TObject* sender) {
  TMVWCustomParentPanel::ChildChanged(sender);
  if (sender == FontFX_.get()) {
    Canvas().Font().Assign(Font());
    // Only outline fonts turn; the renamed font comes back here once, as TrueType.
    if (FontFX_->Angle() != 0 && !IsTrueTypeCanvasFont(Canvas()))
      Font().SetName("Arial");
    TellChildren(CM_FONTCHANGED);
    return;
  }
  // While loading, only font changes are handled; fill, effects and bevel changes skip the
  // rebuild.
  if (MVWControlLoading(*this))
    return;
  if (sender == FillObject_.get() || sender == &BackFX()) {
    UpdateBackBuffer(true);
    TellChildren(CM_MVWBACKCHANGED);
  } else if (sender == &Bevel()) {
    TellChildren(CM_COLORCHANGED);
  }
}

void TMVWCustomPanelFill::ImageListChanged() {
  // With no image the fill's list bitmap is cleared; either way the fill branch of ChildChanged
  // then rebuilds the back buffer.
  if (ImageEmpty()) {
    FillObject_->SetListBitmap(nullptr);
  } else {
    TBitmap bitmap;
    ImageList()->GetBitmap(ListIndex(), ImageIndex(), bitmap);
    FillObject_->SetListBitmap(&bitmap);
  }
  ChildChanged(FillObject_.get());
}

void TMVWCustomPanelFill::Resized() {
  TMVWCustomParentPanel::Resized();
  // A gradient depends on the panel size, so a resize tells the children the colours changed.
  if (FillObject_->Style() == sfGradient)
    TellChildren(CM_COLORCHANGED);
}

void TMVWCustomPanelFill::Paint() {
  if (MVWControlLoading(*this))
    return;
  PaintBackground();
  RECT rect = ClientRect();
  // The bevel is drawn unless the panel is flat and unfocused. The rectangle it returns is the
  // inner area the caption goes into.
  if (!Flat() || HasFocus())
    rect = Bevel().PaintBevel(Canvas(), rect, TransparentBorder_);
  PaintCaption(rect, Alignment_);
}

void TMVWCustomPanelFill::PaintCaption(RECT rect, TMVWAlignment alignment) {
  Canvas().Brush().SetStyle(bsClear);
  Canvas().Brush().SetColor(Color());
  Canvas().Font().Assign(Font());
  // A rotated caption that is not top-left gets its rectangle from DrawFxCaptionRect; a top-left
  // caption keeps the bevel's inner rectangle.
  if (FontFX_->Angle() != 0 && alignment != agTopLeft) {
    RECT placed{};
    DrawFxCaptionRect(alignment, Caption(), FontFX_.get(), placed, CaptionFormat, false, false,
                      Canvas().Font(), rect);
    rect = placed;
  }
  // The text is always clipped to the rectangle; a disabled panel draws it with the 3D disabled
  // effect.
  const std::uint8_t effects = (Enabled() ? FxTextEnabled : FxText3DDisabled) | FxTextClip;
  DrawFxText(Canvas(), Caption(), FontFX_.get(), nullptr, effects,
             CaptionFormat | AlignmentTextFlags(alignment), rect);
}

void TMVWCustomPanelFill::WndProc(TMessage& message) {
  // Drawn by the library, the panel has no system click: a press and release inside is one, or
  // a counting tile would never count a touch. Without a double-click handler a second press
  // within the double-click time is a press like any other: a tile tapped twice counts twice.
  if (message.Msg == WM_LBUTTONDBLCLK && !OnDblClick)
    message.Msg = WM_LBUTTONDOWN;
  const int x = GET_X_LPARAM(message.LParam);
  const int y = GET_Y_LPARAM(message.LParam);
  // The click is decided before the base handler sees the release, so the press state is read as
  // it was when the button came up.
  const bool clicked =
      message.Msg == WM_LBUTTONUP && Clicking() && x >= 0 && y >= 0 && x < Width() && y < Height();
  TMVWCustomParentPanel::WndProc(message);
  if (clicked)
    Click();
  switch (message.Msg) {
  case CM_ENABLEDCHANGED:
  case CM_TEXTCHANGED:
    // A null sender matches no branch, so only the base ChildChanged does anything here.
    ChildChanged(nullptr);
    break;
  case CM_FONTCHANGED:
    ChildChanged(FontFX_.get());
    break;
  }
}

void RegisterMVWCustomPanelFill() {
  RegisterPersistentClass<TMVWCustomPanelFill, TMVWCustomParentPanel>("TMVWCustomPanelFill");
}

} // namespace marivo
