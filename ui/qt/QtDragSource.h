#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <string>

#include "toolkit/DragSource.h"

class QWidget;

namespace gv::qtk {

// A drag of plain text out of the program, offered as a copy only.
class TQtDragSource final : public tk::TDragSource {
 public:
  explicit TQtDragSource(QObject* source = nullptr);

  void SetText(const std::u16string& text) override { text_ = text; }
  std::u16string Text() const override { return text_; }
  tk::TDragResult Execute() override;
  // On the control's mouse widget (a list's viewport).
  bool DragDetect(tk::TControl& control, tk::TPoint pressPos) override;

  // Waits, with the left button held after a press at pressPos (in
  // widget's coordinates), until the pointer leaves the system's drag
  // rectangle around it (true) or the drag cannot start: the button is
  // released, Escape is pressed or the window loses activation (false).
  static bool DragDetect(QWidget* widget, QPoint pressPos);

  // Test hooks, called instead of the real thing; set them through TScopedHook.
  static inline std::function<bool(QWidget* widget, QPoint pressPos)> DragDetectHook;
  std::function<tk::TDragResult(const std::u16string& text)> ExecuteHook;

 private:
  QPointer<QObject> source_;
  std::u16string text_;
};

}  // namespace gv::qtk
