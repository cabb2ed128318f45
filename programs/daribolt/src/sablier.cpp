/*
 * Builds a column of numbered cells and lights them one by one from the bottom, with a celebration
 * the first time a lit cell overlaps the head. The constructor places the head and the bottom
 * cell, crée must then add the others, and allume is called once per success.
 */
#include "sablier.h"

#include "common/routines.h"
#include "platform/appearance.h"
#include "platform/files.h"

namespace daribolt {

namespace {
constexpr int kCellulesMax = 50;
}

ColonneSablier::ColonneSablier(platform::Form* form)
    : lblBorneHaut(form, QStringLiteral("lblBorneHaut")), lblSablier(form, QStringLiteral("lblSablier")) {
  lblBorneHaut.Move(0, 0, 495, 615);
  lblBorneHaut.setCaption(QStringLiteral("Réussis du 1er coup"));
  lblBorneHaut.setAlignment(platform::vbCenter);
  lblBorneHaut.setWordWrap(true);
  lblBorneHaut.setBackColor(platform::RGB(255, 0, 0));
  lblBorneHaut.setForeColor(platform::vbYellow);
  platform::setFont(lblBorneHaut, QStringLiteral("Arial"), 6.75, true);
  platform::Label& première = lblSablier(0);
  première.Move(0, 6240, 495, 255);
  première.setAlignment(platform::vbCenter);
  première.setBorderStyle(1);
  première.setBackColor(platform::RGB(255, 0, 0));
  platform::setFont(première, QStringLiteral("Arial"), 8.25, true);
  première.setVisible(false);
}

void ColonneSablier::crée() {
  const platform::Label& première = lblSablier(0);
  for (int i = 1; i < kCellulesMax; ++i) {
    platform::Label& c = lblSablier.Load(i);
    // Placed from the first cell's current top and height. With 6240 and 255, cell 24 is at 120
    // and cell 25 at -135, which ends the loop.
    c.setTop(première.Top() - i * première.Height());
    if (c.Top() < 0)
      return;
  }
}

void ColonneSablier::allume(const std::function<void(bool)>& bloque) {
  // Counts on even when no cell is left, so Dernière() + 1 remains the number of calls.
  ++dernière_;
  if (!lblSablier.exists(dernière_))
    return;
  platform::Label& cellule = lblSablier(dernière_);
  cellule.setCaption(platform::numberText(dernière_ + 1));
  cellule.setVisible(true);
  // The head ends at 615: with the design's measures cell 22, at 630, stays below it and cell 23,
  // at 375, starts the celebration on the 24th success.
  if (bravoFait_ || cellule.Top() >= lblBorneHaut.Top() + lblBorneHaut.Height())
    return;
  bloque(true);
  for (int i = 0; i <= dernière_; ++i) {
    platform::Label& c = lblSablier(i);
    c.setBorderStyle(0);
    c.setCaption(QString());
    c.setBackColor(platform::QBColor(0));
    common::attente(0.1f);
  }
  lblBorneHaut.setCaption(QStringLiteral("Bravo!"));
  for (int i = dernière_; i >= 0; --i) {
    lblSablier(i).setBackColor(platform::QBColor(12));
    common::attente(0.1f);
  }
  bravoFait_ = true;
  bloque(false);
}

} // namespace daribolt
