#include "ui/qt/QtTimer.h"

namespace gv::qtk {

TQtTimer::TQtTimer(QObject* parent, int intervalMs) : timer_(new QTimer(parent)), interval_(std::max(0, intervalMs)) {
  timer_->setSingleShot(false);
  QObject::connect(timer_.data(), &QTimer::timeout, timer_.data(), [this] { Tick(); });
}

TQtTimer::~TQtTimer() { delete timer_.data(); }

void TQtTimer::SetInterval(int milliseconds) {
  interval_ = std::max(0, milliseconds);
  Restart();
}

void TQtTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Restart();
}

bool TQtTimer::Running() const { return timer_ && timer_->isActive(); }

// An interval of 0 keeps the timer from ticking, as a window timer does.
void TQtTimer::Restart() {
  if (!timer_) return;
  if (enabled_ && interval_ > 0) {
    timer_->start(interval_);
  } else {
    timer_->stop();
  }
}

}  // namespace gv::qtk
