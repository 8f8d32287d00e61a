// The glossary viewer: one window over the compiled-in glossary.
#include "ui/RunViewer.h"

// The edition's own id (set by the build), so that a desktop matches the
// window to this edition's menu entry and icon even beside another edition.
int main(int argc, char** argv) { return gv::RunViewer(argc, argv, GV_APP_ID); }
