// Text dragged out through OLE (DoDragDrop with a CF_UNICODETEXT data
// object) and dropped on an edit box (its IDropTarget).
#include <ole2.h>
#include <shlobj.h>
#include <windowsx.h>

#include <atomic>

#include "ui/win32/Win32Controls.h"
#include "ui/win32/Win32Services.h"

namespace gv::w32 {

namespace {

FORMATETC TextFormat() { return {CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL}; }

bool IsTextFormat(const FORMATETC* f) {
  return f && f->cfFormat == CF_UNICODETEXT && (f->tymed & TYMED_HGLOBAL) && f->dwAspect == DVASPECT_CONTENT;
}

// The COM reference counting every object below shares.
template <class TInterface>
class TComObject : public TInterface {
 public:
  virtual ~TComObject() = default;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (id == IID_IUnknown || id == __uuidof(TInterface)) {
      *object = static_cast<TInterface*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }

 private:
  std::atomic<ULONG> references_{1};
};

class TTextData final : public TComObject<IDataObject> {
 public:
  explicit TTextData(std::u16string text) : text_(std::move(text)) {}
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (!IsTextFormat(format)) return DV_E_FORMATETC;
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = GlobalText(text_);
    medium->pUnkForRelease = nullptr;
    return medium->hGlobal ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
    return IsTextFormat(format) ? S_OK : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
    out->ptd = nullptr;
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD direction, IEnumFORMATETC** out) override {
    if (direction != DATADIR_GET) return E_NOTIMPL;
    FORMATETC format = TextFormat();
    return SHCreateStdEnumFmtEtc(1, &format, out);
  }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
    return OLE_E_ADVISENOTSUPPORTED;
  }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

 private:
  std::u16string text_;
};

class TDropSource final : public TComObject<IDropSource> {
 public:
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD keys) override {
    if (escape) return DRAGDROP_S_CANCEL;
    return (keys & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
  }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

std::u16string TextOf(IDataObject* data) {
  FORMATETC format = TextFormat();
  STGMEDIUM medium{};
  std::u16string text;
  if (FAILED(data->GetData(&format, &medium))) return text;
  if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(medium.hGlobal))) {
    text = FromWide(chars, wcsnlen(chars, GlobalSize(medium.hGlobal) / sizeof(wchar_t)));
    GlobalUnlock(medium.hGlobal);
  }
  ReleaseStgMedium(&medium);
  return text;
}

// Plain text dropped as a copy or a link goes to the box's OnDropText.
class TEditDropTarget final : public TComObject<IDropTarget> {
 public:
  explicit TEditDropTarget(TWin32Edit& edit) : edit_(edit) {}
  HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    FORMATETC format = TextFormat();
    accepts_ = data->QueryGetData(&format) == S_OK && IsWindowEnabled(edit_.Handle());
    return Effect(*effect, effect);
  }
  HRESULT STDMETHODCALLTYPE DragOver(DWORD, POINTL, DWORD* effect) override { return Effect(*effect, effect); }
  HRESULT STDMETHODCALLTYPE DragLeave() override { return S_OK; }
  HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD, POINTL, DWORD* effect) override {
    Effect(*effect, effect);
    if (*effect != DROPEFFECT_NONE && edit_.OnDropText) edit_.OnDropText(tk::OneLine(TextOf(data)));
    return S_OK;
  }

 private:
  HRESULT Effect(DWORD allowed, DWORD* effect) const {
    *effect = !accepts_                     ? DROPEFFECT_NONE
              : (allowed & DROPEFFECT_COPY) ? DROPEFFECT_COPY
              : (allowed & DROPEFFECT_LINK) ? DROPEFFECT_LINK
                                            : DROPEFFECT_NONE;
    return S_OK;
  }
  TWin32Edit& edit_;
  bool accepts_ = false;
};

}  // namespace

void AttachDropTarget(TWin32Edit& edit, void*& dropTarget) {
  auto* target = new TEditDropTarget(edit);
  if (SUCCEEDED(RegisterDragDrop(edit.Handle(), target)))
    dropTarget = target;
  else
    target->Release();  // OLE not started on this thread: no drops
}

void DetachDropTarget(HWND window, void*& dropTarget) {
  if (!dropTarget) return;
  RevokeDragDrop(window);
  static_cast<TEditDropTarget*>(dropTarget)->Release();
  dropTarget = nullptr;
}

tk::TDragResult TWin32DragSource::Execute() {
  auto* data = new TTextData(text_);
  auto* source = new TDropSource();
  DWORD effect = DROPEFFECT_NONE;
  const HRESULT result = DoDragDrop(data, source, DROPEFFECT_COPY, &effect);
  data->Release();
  source->Release();
  if (result == DRAGDROP_S_DROP && effect != DROPEFFECT_NONE) return tk::TDragResult::Dropped;
  if (result == DRAGDROP_S_DROP || result == DRAGDROP_S_CANCEL) return tk::TDragResult::Cancelled;
  return tk::TDragResult::Failed;
}

bool TWin32DragSource::DragDetect(tk::TControl& control, tk::TPoint pressPos) {
  HWND window = HandleOf(control);
  POINT p{ToPixels(pressPos.X, DpiOf(window)), ToPixels(pressPos.Y, DpiOf(window))};
  ClientToScreen(window, &p);
  return ::DragDetect(window, p) != FALSE;
}

}  // namespace gv::w32
