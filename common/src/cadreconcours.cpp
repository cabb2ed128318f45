/*
 * Runs the framed dialogue that asks a pupil to join the class contest and later shows contest
 * messages. pose puts the question; a yes leads to a page of standings, where a second click
 * records participation and calls the callback given to pose. The other button records a refusal
 * at either step and calls the same callback. montre reuses the frame for one message with a
 * single button. EtapeConcours keeps the step, and the answer goes into the shared ÉtatConcours.
 */
#include "common/cadreconcours.h"

#include "platform/appearance.h"
#include "platform/form.h"

namespace common {
namespace {

using platform::RGB;
using namespace platform::colours;

const QColor kRouge = RGB(192, 0, 0);
const QColor kRose = RGB(255, 128, 128);

void bouton(platform::Label& l, double left, const QString& légende) {
  l.Move(left, 2040, 1575, 435);
  l.setCaption(légende);
  l.setAlignment(platform::vbCenter);
  platform::setFont(l, QStringLiteral("Arial"), 14.25, true);
  l.setForeColor(RGB(0, 0, 128));
  l.setBackColor(kRose);
}

} // namespace

CadreConcours::CadreConcours(platform::Form* form, ÉtatConcours& état)
    : fraConcours(form, QStringLiteral("fraConcours")),
      lblInfoCcs(form, QStringLiteral("lblInfoCcs"), &fraConcours),
      lblCmdSuiteCcs(form, QStringLiteral("lblCmdSuiteCcs"), &fraConcours),
      lblCmdAnnulerCcs(form, QStringLiteral("lblCmdAnnulerCcs"), &fraConcours),
      form_(*form),
      état_(état) {
  fraConcours.Move(2280, 2160, 5055, 2655);
  fraConcours.setCaption(QStringLiteral("Concours"));
  fraConcours.setBackColor(kRouge);
  fraConcours.setForeColor(vbYellow);
  platform::setFont(fraConcours, QStringLiteral("Arial"), 12, true);
  fraConcours.setVisible(false);
  lblInfoCcs.Move(120, 360, 4815, 1575);
  lblInfoCcs.setAlignment(platform::vbCenter);
  platform::setFont(lblInfoCcs, QStringLiteral("Arial"), 9.75, true, true);
  lblInfoCcs.setForeColor(vbYellow);
  lblInfoCcs.setBackColor(kRouge);
  bouton(lblCmdAnnulerCcs, 480, QStringLiteral("N O N"));
  bouton(lblCmdSuiteCcs, 3000, QStringLiteral("O U I"));

  lblCmdSuiteCcs.Click = [this] { lblCmdSuiteCcs_Click(); };
  lblCmdAnnulerCcs.Click = [this] { lblCmdAnnulerCcs_Click(); };
  // Moving over a button only adds its border. It is the frame's own handler below that takes both
  // borders away, once the pointer is back on the bare frame.
  for (platform::Label* l : {&lblCmdSuiteCcs, &lblCmdAnnulerCcs})
    l->MouseMove = [l](int, int, double, double) { l->setBorderStyle(1); };
  fraConcours.MouseMove = [this](int, int, double, double) {
    lblCmdSuiteCcs.setBorderStyle(0);
    lblCmdAnnulerCcs.setBorderStyle(0);
  };
}

void CadreConcours::pose(const QString& question, double left, double top, std::function<void()> fermé) {
  EtapeConcours = 0;
  // The Suite click tests referme_ before anything else, so a callback left by an earlier montre
  // would close the frame instead of taking the answer.
  referme_ = {};
  fermé_ = std::move(fermé);
  lblCmdSuiteCcs.setCaption(QStringLiteral("O U I"));
  lblCmdAnnulerCcs.setCaption(QStringLiteral("N O N"));
  lblCmdAnnulerCcs.setVisible(true);
  lblInfoCcs.setCaption(question);
  fraConcours.Move(left, top);
  fraConcours.setVisible(true);
  fraConcours.ZOrder(0);
}

void CadreConcours::montre(const QString& message, std::function<void()> referme) {
  referme_ = std::move(referme);
  EtapeConcours = 1;
  lblCmdSuiteCcs.setCaption(QStringLiteral("Suite"));
  // Centres the one visible button: with the sizes set in the constructor, (5055 - 1575) / 2 =
  // 1740.
  lblCmdSuiteCcs.setLeft((fraConcours.Width() - lblCmdSuiteCcs.Width()) / 2);
  lblCmdAnnulerCcs.setVisible(false);
  lblInfoCcs.setCaption(message);
  fraConcours.Move((form_.ScaleWidth() - fraConcours.Width()) / 2,
                   (form_.ScaleHeight() - fraConcours.Height()) / 2);
  fraConcours.setVisible(true);
  fraConcours.ZOrder(0);
}

void CadreConcours::lblCmdSuiteCcs_Click() {
  if (referme_) {
    // The frame is hidden before the call, because hiding it afterwards would also hide anything
    // the callback had just shown in it.
    fraConcours.setVisible(false);
    referme_();
    return;
  }
  if (EtapeConcours == 0) {
    lblCmdSuiteCcs.setCaption(QStringLiteral("Suite"));
    lblCmdAnnulerCcs.setCaption(QStringLiteral("Annuler"));
    lblInfoCcs.setCaption(QString());
    EtapeConcours = 1;
    // at() throws if the rank is not a valid index, so EntréeConcours must have returned true for
    // this état. AffInfoConcours also sets MeilleurScore, which the record messages compare with
    // later.
    lblInfoCcs.setCaption(AffInfoConcours(état_, état_.LignesConcours.at(std::size_t(état_.RangElèveConcours)).nom));
    return;
  }
  fraConcours.setVisible(false);
  état_.ParticipeConcours = true;
  if (fermé_)
    fermé_();
}

void CadreConcours::lblCmdAnnulerCcs_Click() {
  fraConcours.setVisible(false);
  état_.ParticipeConcours = false;
  if (fermé_)
    fermé_();
}

} // namespace common
