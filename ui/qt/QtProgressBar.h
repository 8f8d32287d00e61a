#pragma once
#include <QProgressBar>
#include <optional>

#include "toolkit/ProgressBar.h"
#include "ui/qt/QtControl.h"

namespace gv::qtk {

// A plain bar over 0 to 100 without text. Colours set by SetColors show
// whatever the application's theme state.
class TQtProgressBar final : public TQtControl<tk::TProgressBar, QProgressBar> {
 public:
  struct TColors {
    tk::TColor Background;
    tk::TColor Bar;
    bool operator==(const TColors&) const = default;
  };

  explicit TQtProgressBar(QWidget* parent);

  int Position() const override;
  void SetPosition(int position) override;
  void SetColors(tk::TColor background, tk::TColor bar) override;
  // The colours last set, if any.
  std::optional<TColors> Colors() const { return colors_; }

 private:
  std::optional<TColors> colors_;
};

}  // namespace gv::qtk
