#include "ui/qt/QtPanel.h"

#include <QLabel>
#include <QResizeEvent>

namespace gv::qtk {
namespace {

class TPanelFrame final : public TMouseSurface<QFrame> {
 public:
  TPanelFrame(QWidget* parent, tk::TPanelStyle style) : TMouseSurface<QFrame>(parent), style_(style) {}

  QLabel* Strip = nullptr;
  QWidget* Client = nullptr;

  // Also called directly: a hidden panel gets its resize events late.
  void LayOut() {
    if (style_ != tk::TPanelStyle::Captioned) return;
    const int w = width();
    const int h = height();
    const int strip = TQtPanel::CaptionStripHeight;
    Strip->setGeometry(1, 1, std::max(0, w - 2), strip - 1);
    Client->setGeometry(1, strip, std::max(0, w - 2), std::max(0, h - strip - 1));
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    TMouseSurface<QFrame>::resizeEvent(e);
    LayOut();
  }

 private:
  tk::TPanelStyle style_;
};

const char* StyleName(tk::TPanelStyle style) {
  switch (style) {
    case tk::TPanelStyle::Framed:
      return "framed";
    case tk::TPanelStyle::Raised:
      return "raised";
    case tk::TPanelStyle::Captioned:
      return "captioned";
    case tk::TPanelStyle::None:
      break;
  }
  return "none";
}

TPanelFrame* MakeFrame(QWidget* parent, tk::TPanelStyle style) {
  auto* frame = new TPanelFrame(parent, style);
  frame->setObjectName("gvPanel");
  frame->setProperty("gvPanelStyle", StyleName(style));
  frame->setAttribute(Qt::WA_StyledBackground, true);
  frame->setFrameShape(style == tk::TPanelStyle::None ? QFrame::NoFrame : QFrame::StyledPanel);
  if (style == tk::TPanelStyle::Captioned) {
    frame->Strip = new QLabel(frame);
    frame->Strip->setObjectName("gvPanelCaption");
    frame->Client = new QWidget(frame);
    frame->Client->setObjectName("gvPanelClient");
  }
  return frame;
}

}  // namespace

TQtPanel::TQtPanel(QWidget* parent, tk::TPanelStyle style) : TQtControl(MakeFrame(parent, style)), style_(style) {
  auto* frame = static_cast<TPanelFrame*>(Widget());
  client_ = frame->Client ? frame->Client : frame;
  frame->OnClick = [this] {
    if (OnClick) OnClick();
  };
  // Pointer moves are reported always; cheap, and the about panel needs them.
  frame->SetMouseMoveHandler([this](int x, int y) {
    if (OnMouseMove) OnMouseMove(x, y);
  });
}

QWidget* TQtPanel::Client() const { return client_.data(); }

void TQtPanel::SetBounds(const tk::TRect& r) {
  TQtControl::SetBounds(r);
  if (auto* frame = static_cast<TPanelFrame*>(Widget())) frame->LayOut();
}

void TQtPanel::SetCaption(const std::u16string& caption) {
  TQtControl::SetCaption(caption);
  auto* frame = static_cast<TPanelFrame*>(Widget());
  if (frame && frame->Strip) frame->Strip->setText(ToQ(caption));
}

}  // namespace gv::qtk
