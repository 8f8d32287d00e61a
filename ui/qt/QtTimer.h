#pragma once
#include <QPointer>
#include <QTimer>

#include "toolkit/Timer.h"

namespace gv::qtk {

// A repeating timer; enabling it starts the count from that moment.
class TQtTimer final : public tk::TTimer {
 public:
  TQtTimer(QObject* parent, int intervalMs);
  TQtTimer(const TQtTimer&) = delete;
  TQtTimer& operator=(const TQtTimer&) = delete;
  ~TQtTimer() override;

  int Interval() const override { return interval_; }
  void SetInterval(int milliseconds) override;
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override;
  // Whether the Qt timer is counting (an enabled timer of interval 0 is not).
  bool Running() const;

 private:
  void Restart();

  QPointer<QTimer> timer_;
  int interval_;
  bool enabled_ = false;
};

}  // namespace gv::qtk
