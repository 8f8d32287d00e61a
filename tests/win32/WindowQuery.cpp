// Reads a running window's state for the scripted run, as another program on
// the desktop would: prints "topmost 0|1" for the top-level window whose
// title is the first argument, then "<class> <text>" for each visible child.
// A disabled child adds "disabled <class> <text>". The list prints its
// selected row as "selected <first cell>", read through memory in the
// program's process as the list's messages need.
// With "at TEXT" it prints instead "X Y TEXT", the middle of the visible
// child of that text (or, for "class NAME", of that window class); with
// "row N" (or "row +N", N rows below the first one shown), "X Y TEXT" of
// the first cell of the
// list's row N; X and Y relative to the window's top-left corner, where the
// pointer is to go. "box TEXT" prints that child's "LEFT TOP WIDTH HEIGHT".
// Exits 1 when no such window (or child, or shown row) is there.
#include <windows.h>
#include <commctrl.h>

#include <cstdio>
#include <string>

namespace {

// WM_GETTEXT, which Windows carries across processes: an edit box keeps its
// text where GetWindowText cannot see it from another program.
std::wstring Text(HWND window) {
  std::wstring text(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(
      SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(text.size()), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

void Print(const std::wstring& line) {
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, line.c_str(), -1, utf8.data(), bytes, nullptr, nullptr);
  std::printf("%s\n", utf8.c_str());
}

// A list message that fills a structure (without pointers) needs it in the
// list's process.
template <class T>
bool AskList(HWND list, UINT message, WPARAM wParam, T& data) {
  DWORD pid = 0;
  GetWindowThreadProcessId(list, &pid);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
  if (!process) return false;
  void* remote = VirtualAllocEx(process, nullptr, sizeof(T), MEM_COMMIT, PAGE_READWRITE);
  WriteProcessMemory(process, remote, &data, sizeof data, nullptr);
  const LRESULT answer = SendMessageW(list, message, wParam, reinterpret_cast<LPARAM>(remote));
  ReadProcessMemory(process, remote, &data, sizeof data, nullptr);
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return answer != 0;
}

HWND ListOf(HWND window) {
  HWND list = nullptr;
  EnumChildWindows(
      window,
      [](HWND child, LPARAM out) -> BOOL {
        wchar_t name[64];
        GetClassNameW(child, name, 64);
        if (std::wstring(name) != WC_LISTVIEWW) return TRUE;
        *reinterpret_cast<HWND*>(out) = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&list));
  return list;
}

std::wstring RowText(HWND list, int row) {
  if (row < 0) return L"";
  DWORD pid = 0;
  GetWindowThreadProcessId(list, &pid);
  HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid);
  if (!process) return L"";
  struct TRemote {
    LVITEMW item;
    wchar_t text[512];
  };
  auto* remote = static_cast<TRemote*>(VirtualAllocEx(process, nullptr, sizeof(TRemote), MEM_COMMIT, PAGE_READWRITE));
  TRemote local{};
  local.item.pszText = remote->text;
  local.item.cchTextMax = 512;
  WriteProcessMemory(process, remote, &local, sizeof local, nullptr);
  SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(remote));
  ReadProcessMemory(process, remote, &local, sizeof local, nullptr);
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  local.text[511] = L'\0';
  return local.text;
}

std::wstring SelectedRow(HWND list) {
  return RowText(list, static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)));
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  if (!IsWindowVisible(child)) return TRUE;
  wchar_t name[64];
  GetClassNameW(child, name, 64);
  Print(std::wstring(name) + L" " + Text(child));
  if (!IsWindowEnabled(child)) Print(L"disabled " + std::wstring(name) + L" " + Text(child));
  if (std::wstring(name) == WC_LISTVIEWW) Print(L"selected " + SelectedRow(child));
  return TRUE;
}

// Prints the middle of a rectangle of the screen relative to the window,
// and what is there.
int PrintMiddle(HWND window, RECT screen, const std::wstring& text) {
  RECT frame;
  GetWindowRect(window, &frame);
  Print(std::to_wstring((screen.left + screen.right) / 2 - frame.left) + L" " +
        std::to_wstring((screen.top + screen.bottom) / 2 - frame.top) + L" " + text);
  return 0;
}

// Prints "LEFT TOP WIDTH HEIGHT" of a rectangle of the screen relative to the window.
int PrintBox(HWND window, RECT screen) {
  RECT frame;
  GetWindowRect(window, &frame);
  std::printf("%ld %ld %ld %ld\n", screen.left - frame.left, screen.top - frame.top, screen.right - screen.left,
              screen.bottom - screen.top);
  return 0;
}

int PrintChildAt(HWND window, const std::wstring& text, bool box) {
  struct TFind {
    std::wstring Text;
    HWND Found = nullptr;
  } find{text};
  EnumChildWindows(
      window,
      [](HWND child, LPARAM data) -> BOOL {
        auto* f = reinterpret_cast<TFind*>(data);
        wchar_t name[64];
        GetClassNameW(child, name, 64);
        if (!IsWindowVisible(child) || (Text(child) != f->Text && L"class " + std::wstring(name) != f->Text))
          return TRUE;
        f->Found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&find));
  if (!find.Found) return 1;
  RECT r;
  GetWindowRect(find.Found, &r);
  return box ? PrintBox(window, r) : PrintMiddle(window, r, text);
}

int PrintRowAt(HWND window, const std::wstring& which) {
  HWND list = ListOf(window);
  if (!list) return 1;
  // "+N": the Nth row below the first one shown.
  const int row = _wtoi(which.c_str() + (which[0] == L'+')) +
                  (which[0] == L'+' ? static_cast<int>(SendMessageW(list, LVM_GETTOPINDEX, 0, 0)) : 0);
  RECT r{LVIR_LABEL, 0, 0, 0};  // the first cell
  if (!AskList(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), r)) return 1;
  RECT client;
  GetClientRect(list, &client);
  if (r.top < client.top || r.bottom > client.bottom) return 1;  // not wholly shown
  MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&r), 2);
  return PrintMiddle(window, r, RowText(list, row));
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  HWND window = FindWindowW(nullptr, argv[1]);
  if (!window) return 1;
  int status = 0;
  if (argc == 4 && (std::wstring(argv[2]) == L"at" || std::wstring(argv[2]) == L"box")) {
    status = PrintChildAt(window, argv[3], std::wstring(argv[2]) == L"box");
  } else if (argc == 4 && std::wstring(argv[2]) == L"row") {
    status = PrintRowAt(window, argv[3]);
  } else {
    std::printf("topmost %d\n", (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) ? 1 : 0);
    EnumChildWindows(window, PrintChild, 0);
  }
  std::fflush(stdout);
  return status;
}
