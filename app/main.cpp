// The glossary viewer: one window over the compiled-in glossary.
#include "ui/frmMain/RunViewer.h"

int main(int argc, char** argv) { return gv::RunViewer(argc, argv); }
