// The contract against the Win32 toolkit, driven through the system's input
// queue, its clipboard and OLE drag and drop, under Wine or Windows.
// The toolkit's own header first: it keeps <windows.h>'s MessageBox macro
// away from the toolkit interface.
#include "ui/win32/Win32Base.h"
// (keep apart for clang-format)
#include <ole2.h>

#include "tests/contract/ContractCases.h"
#include "ui/win32/Win32ListView.h"
#include "ui/win32/Win32Services.h"
#include "ui/win32/Win32Toolkit.h"
#include "ui/win32/Win32Window.h"

namespace gv::contract {
namespace {

// A plain text offered for dragging.
class TTextData final : public IDataObject {
 public:
  explicit TTextData(std::u16string text) : text_(std::move(text)) {}
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override { return --references_; }  // on the stack
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    *object = id == IID_IUnknown || id == IID_IDataObject ? this : nullptr;
    if (!*object) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
    if (QueryGetData(format) != S_OK) return DV_E_FORMATETC;
    medium->tymed = TYMED_HGLOBAL;
    medium->hGlobal = w32::GlobalText(text_);
    medium->pUnkForRelease = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* f) override {
    return f && f->cfFormat == CF_UNICODETEXT && (f->tymed & TYMED_HGLOBAL) ? S_OK : DV_E_FORMATETC;
  }
  HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }

 private:
  std::u16string text_;
  ULONG references_ = 1;
};

// Holds the drag over its target for a few rounds, then drops.
class TDropper final : public IDropSource {
 public:
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    *object = id == IID_IUnknown || id == IID_IDropSource ? this : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
  }
  HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL, DWORD) override { return ++rounds_ < 4 ? S_OK : DRAGDROP_S_DROP; }
  HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }

 private:
  int rounds_ = 0;
};

class TWin32Driver {
 public:
  TWin32Driver() {
    window_ = toolkit_.CreateMainWindow();
    window_->SetCaption(u"Contract");
    window_->SetClientSize(400, 300);
    window_->CenterOnScreen();
    window_->Show();
    Settle();
  }
  ~TWin32Driver() {
    if (other_) DestroyWindow(other_);
    window_.reset();
    Settle();
    MSG quit;
    PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE);  // a closed window's
  }
  tk::TToolkit& Toolkit() { return toolkit_; }
  tk::TWindow& Window() { return *window_; }
  HWND Main() const { return static_cast<w32::TWin32Window&>(*window_).Handle(); }

  void Settle() {
    for (int i = 0; i < 10; ++i) {
      toolkit_.Application().ProcessMessages();
      Sleep(5);
    }
  }
  void Keys(std::initializer_list<std::pair<WORD, bool>> keys) {
    std::vector<INPUT> inputs;
    for (const auto& [key, up] : keys) {
      INPUT in{};
      in.type = INPUT_KEYBOARD;
      in.ki.wVk = key;
      in.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
      inputs.push_back(in);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Settle();
  }
  void Paste(const std::u16string& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, w32::GlobalText(text));
    CloseClipboard();
    Keys({{VK_CONTROL, false}, {'V', false}, {'V', true}, {VK_CONTROL, true}});
  }
  void TypeLetter(char letter) {
    const WORD key = static_cast<WORD>(letter - 'a' + 'A');
    Keys({{key, false}, {key, true}});
  }
  // A real drag: the pointer over the box's middle, OLE's own loop.
  void Drop(tk::TEdit& edit, const std::u16string& text) {
    RECT r;
    GetWindowRect(w32::HandleOf(edit), &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    Settle();
    TTextData data(text);
    TDropper source;
    DWORD effect = DROPEFFECT_NONE;
    DoDragDrop(&data, &source, DROPEFFECT_COPY, &effect);
    Settle();
  }
  void SwitchAway() {
    if (!other_)
      other_ = CreateWindowExW(0, L"STATIC", L"another program", WS_POPUP | WS_VISIBLE | WS_BORDER, 0, 0, 200, 100,
                               nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(other_);
    SetActiveWindow(other_);
    Settle();
  }
  void SwitchBack() {
    SetForegroundWindow(Main());
    Settle();
  }
  void Press(tk::TControl& control) {
    HWND h = w32::HandleOf(control);
    SendMessageW(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    Settle();
  }
  // While the button is down the control has the pointer captured: the
  // release comes to it wherever it happens.
  void Release(tk::TControl& control, bool inside) {
    HWND h = w32::HandleOf(control);
    RECT box;
    GetClientRect(h, &box);
    const POINT at = inside ? POINT{3, 3} : POINT{box.right + 40, box.bottom + 40};
    if (!inside) SendMessageW(h, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    SendMessageW(h, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    Settle();
  }
  bool Shown() const { return IsWindowVisible(Main()) != FALSE; }
  bool TakesInput(tk::TControl& control) const { return IsWindowEnabled(w32::HandleOf(control)) != FALSE; }
  // The list view keeps its redraw switch to itself.
  bool PaintsHeld(tk::TListView& list) const { return dynamic_cast<w32::TWin32ListView&>(list).UpdatesHeld(); }

 private:
  w32::TWin32Toolkit toolkit_;
  std::unique_ptr<tk::TWindow> window_;
  HWND other_ = nullptr;
};

using Win32 = ::testing::Types<TWin32Driver>;
INSTANTIATE_TYPED_TEST_SUITE_P(Win32, Contract, Win32);

}  // namespace
}  // namespace gv::contract
