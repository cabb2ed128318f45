#pragma once
// The floor of a page's start-up: a bare frameless Qt window of the page's
// size that shows one picture as large as itself. Nothing a page of the
// suite shows can cost less; the benchmarks and the start-up probe compare
// the suite's pages with it.
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace floorwindow {

class FloorWindow : public QWidget {
public:
  explicit FloorWindow(QSize size)
      : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), picture_(size, QImage::Format_RGB32) {
    // A picture with some content, so that nothing is cheaper to draw than
    // a real one: every pixel of it differs from its neighbours.
    for (int y = 0; y < picture_.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture_.scanLine(y));
      for (int x = 0; x < picture_.width(); ++x)
        line[x] = qRgb(x & 0xff, y & 0xff, (x ^ y) & 0xff);
    }
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(size);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.drawImage(0, 0, picture_);
  }

private:
  QImage picture_;
};

} // namespace floorwindow
