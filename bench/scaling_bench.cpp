// The screen scaling runs first in the Load or Activate of nearly every form;
// the busiest forms carry a couple of hundred controls (word labels, grid
// cells). Each run rebuilds the form at its design size, then scales it.
#include "common/scaling.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/screen.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kControls = 200;

// Forms are widgets: the benchmark needs an application, without a display.
// Labels, text boxes, command buttons and picture boxes in turn, in a grid.
std::unique_ptr<platform::Form> designForm() {
  auto form = std::make_unique<platform::Form>(QStringLiteral("frmBanc"));
  form->Move(0, 0, common::kDesignWidth, common::kDesignHeight);
  for (int i = 0; i < kControls; ++i) {
    const QString name = QStringLiteral("ctl%1").arg(i);
    platform::Control* c = nullptr;
    switch (i % 4) {
    case 0: c = form->add<platform::Label>(name); break;
    case 1: c = form->add<platform::TextBox>(name); break;
    case 2: c = form->add<platform::CommandButton>(name); break;
    default: c = form->add<platform::PictureBox>(name); break;
    }
    c->Move(480.0 * (i % 20), 360.0 * (i / 20), 450, 330);
    c->setFontSize(10);
  }
  return form;
}

void BM_AdapteEcran(benchmark::State& state) {
  platform::Screen::set(15360, 11520);
  for (auto _ : state) {
    state.PauseTiming();
    auto form = designForm();
    state.ResumeTiming();
    common::AdapteEcran(*form, 1);
    benchmark::DoNotOptimize(form->Controls().back()->Width());
  }
  platform::Screen::reset();
  state.SetItemsProcessed(state.iterations() * kControls);
}
BENCHMARK(BM_AdapteEcran)->Unit(benchmark::kMicrosecond);

} // namespace
