/*
 * Lays out a question box on controls that the caller owns, and connects its two answers. It
 * leaves the frame hidden and the text unset, so the caller fills lblBox and shows fraBox when it
 * has a question.
 */
#include "boite.h"

#include "common/survols.h"
#include "platform/appearance.h"

namespace melkavi {

// b is const, but its members are references, so the controls themselves can still be changed.
void dessineBoîte(const BoîteOuiNon& b, double left, double top, const std::function<void()>& oui,
                  const std::function<void()>& non) {
  const QColor bleuNuit = platform::RGB(0, 0, 128);
  b.fraBox.Move(left, top, 5895, 2535);
  b.fraBox.setBackColor(platform::colours::vbCyan);
  platform::setFont(b.fraBox, QStringLiteral("Arial"), 10, true);
  b.fraBox.setVisible(false);
  b.lblBox.Move(240, 240, 5415, 1335);
  b.lblBox.setAlignment(platform::vbCenter);
  b.lblBox.setWordWrap(true);
  platform::setFont(b.lblBox, QStringLiteral("Arial"), 12, true);
  b.lblBox.setBackColor(platform::colours::vbCyan);
  b.lblBox.setForeColor(bleuNuit);
  // The handlers are copied, so the caller may pass temporaries, but whatever they capture must
  // live as long as the buttons can be clicked. The positions leave equal margins: 960 on the
  // left, and 5895 - (3480 + 1455) = 960 on the right.
  const std::tuple<platform::Label*, double, const char*, std::function<void()>> boutons[] = {
      {&b.lblCmdBoxOui, 960, "O U I", oui}, {&b.lblCmdBoxNon, 3480, "N O N", non}};
  for (const auto& [bouton, x, légende, clic] : boutons) {
    bouton->Move(x, 1800, 1455, 495);
    bouton->setCaption(QString::fromUtf8(légende));
    bouton->setAlignment(platform::vbCenter);
    bouton->setBorderStyle(1);
    platform::setFont(*bouton, QStringLiteral("Arial"), 12, true);
    bouton->setBackColor(Qt::white);
    bouton->setForeColor(platform::QBColor(9));
    bouton->Click = clic;
  }
  common::relieSurvols(b.fraBox, {&b.lblCmdBoxOui, &b.lblCmdBoxNon});
}

} // namespace melkavi
