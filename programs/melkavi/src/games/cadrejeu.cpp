/*
 * Sets up what the course's games share on top of the exercise frame: the two routing captions,
 * the help frame, the letter boxes and the message box. The constructor wires the captions and
 * picSuite, and a game then calls the helpers from its own constructor or during play. The
 * continue picture ends in the virtual lblSuite_Click, so a game changes what "Suite" does by
 * overriding it. Typed letters are judged by a static function whose only state is the counter its
 * caller keeps.
 */
#include "cadrejeu.h"

#include "common/routines.h"
#include "platform/appearance.h"
#include "platform/textcodec.h"

#include <algorithm>

namespace melkavi {

CadreJeu::CadreJeu(const QString& nom, const QString& légende, const PlanCadre& plan, int16_t étatFin,
                   const QString& suite)
    : CadreExercice(nom, légende, plan, étatFin) {
  const std::pair<platform::Label*, QString> légendes[] = {
      {&lblRetour, QStringLiteral("<<<  Retour")}, {&lblSuite, suite}};
  for (const auto& [l, texte] : légendes) {
    l->setCaption(texte);
    l->setBackColor(platform::RGB(0, 0, 128));
    l->setForeColor(platform::colours::vbYellow);
    platform::setFont(*l, QStringLiteral("Arial"), 14.25, true);
    l->setVisible(false);
    // The label's pointer is copied into the handler, because the array it comes from is gone once
    // the constructor returns.
    l->MouseMove = [l = l](int, int, double, double) { l->setForeColor(platform::QBColor(12)); };
  }
  lblSuite.setAlignment(platform::vbRightJustify);
  lblRetour.Click = [this] { lblRetour_Click(); };
  lblSuite.Click = [this] { lblSuite_Click(); };
  // The override is looked up at the click, so the game's own lblSuite_Click runs although this is
  // set in the base constructor. An open message box holds the click back.
  picSuite.Click = [this] {
    if (picSuite.Enabled() && !boîteAffichée())
      lblSuite_Click();
  };
}

void CadreJeu::lblRetour_Click() {
  lblRetour.setBorderStyle(1);
  common::attente(0.2f);
  // The form may have been closed during the wait; nothing more may then be done with it.
  if (!isLoaded())
    return;
  lblRetour.setBorderStyle(0);
  picRetour_Click();
}

// With "chat" and 2 letters accepted, "a" is expected: "a" makes the count 3, "A" is Fausse and
// leaves it at 2. With 4 accepted, 4 + 1 > 4 gives EnTrop before any letter is read past the end.
CadreJeu::Lettre CadreJeu::lettreTapée(int& KeyAscii, const QString& mot, int16_t& lettres) {
  if (lettres + 1 > mot.size()) {
    KeyAscii = 0;
    return Lettre::EnTrop;
  }
  if (KeyAscii != platform::Asc(mot.mid(lettres, 1))) {
    KeyAscii = 0;
    return Lettre::Fausse;
  }
  ++lettres;
  return Lettre::Acceptée;
}

void CadreJeu::prépareAide(platform::Frame& cadre, platform::PictureBox& image, platform::Label& ligne,
                           const PlanAide& plan) {
  cadre.Move(plan.cadre.x(), plan.cadre.y(), plan.cadre.width(), plan.cadre.height());
  cadre.setCaption(QStringLiteral("AIDE"));
  cadre.setBackColor(plan.fond);
  platform::setFont(cadre, QStringLiteral("Arial"), 9.75, true);
  cadre.setVisible(false);
  image.Move(plan.image.x(), plan.image.y(), plan.image.width(), plan.image.height());
  image.setBackColor(plan.fond);
  image.setBorderStyle(0);
  // The handlers keep a reference to the picture, not a copy, so the picture must live as long as
  // the controls that carry them.
  image.Paint = [&image] { common::paintButtonCell(image, kCelluleAide); };
  image.MouseMove = [&image](int, int, double, double) { image.setBorderStyle(1); };
  cadre.MouseMove = [&image](int, int, double, double) { image.setBorderStyle(0); };
  ligne.Move(plan.ligne.x(), plan.ligne.y(), plan.ligne.width(), plan.ligne.height());
  ligne.setCaption(QStringLiteral(" "));
  ligne.setBackColor(plan.fond);
  ligne.setForeColor(Qt::black);
  ligne.setAlignment(platform::vbCenter);
  ligne.setWordWrap(true);
  platform::setFont(ligne, QStringLiteral("Arial"), 9.75, true);
  ligne.setVisible(false);
  // Copies the frame's handler, so it must come after that one is set; the help line then unlights
  // the picture as the bare frame does.
  ligne.MouseMove = cadre.MouseMove;
}

void CadreJeu::prépareCase(platform::Label& c, const QRectF& où, int bordure, const QString& police,
                           double taille) {
  c.Move(où.x(), où.y(), où.width(), où.height());
  c.setCaption(QStringLiteral(" "));
  c.setBackColor(platform::QBColor(15));
  c.setBorderStyle(bordure);
  c.setAlignment(platform::vbCenter);
  c.setEnabled(false);
  platform::setFont(c, police, taille, true);
}

void CadreJeu::placeAideJeu(platform::PictureBox& aide) {
  aide.setWidth(kCelluleAideJeu.width);
  aide.setHeight(kCelluleAideJeu.height);
  // The height must already be set, as the highest allowed top depends on it. With the bottom line
  // at 7200 and a height of 1410, a top of 6000 becomes 5790, while a top of 5000 is kept.
  aide.setTop(std::min(aide.Top(), lblBorneBas.Top() - aide.Height()));
}

void CadreJeu::message(int16_t état, const QString& titre, const QString& texte, int couleur, const QString& oui,
                       bool enBas) {
  montreBoîte({état, titre, texte, couleur, oui, true, enBas});
}

} // namespace melkavi
