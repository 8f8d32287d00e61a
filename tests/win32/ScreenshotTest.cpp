// Pictures of the toolkit's skin and controls for looking at: written only
// when GV_SCREENSHOT_DIR names a folder.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/win32/Win32Fixture.h"
#include "toolkit/Picture.h"

namespace gv::w32 {
namespace {

bool SaveWindow(HWND window, const std::string& path) {
  RECT r;
  GetWindowRect(window, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, w, h);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFOHEADER info{sizeof info, w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  const int stride = (w * 3 + 3) & ~3;
  std::vector<BYTE> pixels(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h));
  GetDIBits(memory, bitmap, 0, static_cast<UINT>(h), pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
            DIB_RGB_COLORS);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = static_cast<DWORD>(file.bfOffBits + pixels.size());
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  std::fwrite(&file, sizeof file, 1, out);
  std::fwrite(&info, sizeof info, 1, out);
  std::fwrite(pixels.data(), 1, pixels.size(), out);
  return std::fclose(out) == 0;
}

using Screenshots = Win32Fixture;

TEST_F(Screenshots, SkinAndControls) {
  const char* dir = std::getenv("GV_SCREENSHOT_DIR");
  if (!dir) GTEST_SKIP() << "GV_SCREENSHOT_DIR is not set";
  window->SetCaption(u"Security Systems Glossary");
  window->SetClientSize(420, 300);
  auto edit = toolkit.CreateEdit(*window);
  edit->SetBounds({8, 8, 220, 21});
  edit->SetText(u"brand");
  auto search = toolkit.CreateButton(*window);
  search->SetBounds({236, 7, 75, 23});
  search->SetCaption(u"Search");
  search->SetDefault(true);
  auto list = toolkit.CreateListView(*window);
  list->SetBounds({8, 38, 303, 200});
  list->SetRowSelect(true);
  list->SetShowColumnHeaders(false);
  list->SetHorizontalScrollBarHidden(true);
  list->AddColumn(150);
  list->AddColumn(150);
  for (const auto& [en, nl] :
       std::vector<std::pair<std::u16string, std::u16string>>{{u"fire alarm", u"brandalarm"},
                                                              {u"fire detector", u"brandmelder"},
                                                              {u"fire door", u"branddeur"},
                                                              {u"fire panel", u"brandmeldcentrale"}})
    list->AddRow(en, nl);
  list->SetItemIndex(1);
  auto bar = toolkit.CreateScrollBar(*window, *list);
  bar->SetBounds({311, 38, 17, 200});
  auto first = toolkit.CreateRadioButton(*window);
  first->SetBounds({8, 246, 140, 18});
  first->SetCaption(u"English - Dutch");
  first->SetChecked(true);
  auto second = toolkit.CreateRadioButton(*window);
  second->SetBounds({8, 266, 140, 18});
  second->SetCaption(u"Dutch - English");
  auto whole = toolkit.CreateCheckBox(*window);
  whole->SetBounds({160, 246, 140, 18});
  whole->SetCaption(u"Whole words");
  tk::TLabelStyle right;
  right.AlignRight = true;
  auto count = toolkit.CreateLabel(*window, right);
  count->SetBounds({160, 268, 150, 0});
  count->SetCaption(u"4 results");
  auto picture = toolkit.CreatePicture(*window, tk::kPictureImage1);
  picture->SetBounds({340, 38, 54, 258});
  RedrawWindow(window->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  for (int i = 0; i < 20; ++i) {
    Pump();
    Sleep(10);
  }
  EXPECT_TRUE(SaveWindow(window->Handle(), std::string(dir) + "/win32-toolkit.bmp"));
}

}  // namespace
}  // namespace gv::w32
