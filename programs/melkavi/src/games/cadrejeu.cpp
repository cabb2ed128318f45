#include "cadrejeu.h"

#include "common/routines.h"
#include "platform/appearance.h"
#include "platform/textcodec.h"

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
    l->MouseMove = [l = l](int, int, double, double) { l->setForeColor(platform::QBColor(12)); };
  }
  lblSuite.setAlignment(platform::vbRightJustify);
  lblRetour.Click = [this] { lblRetour_Click(); };
  lblSuite.Click = [this] { lblSuite_Click(); };
  picSuite.Click = [this] {
    if (picSuite.Enabled() && !boîteAffichée())
      lblSuite_Click();
  };
}

void CadreJeu::lblRetour_Click() {
  lblRetour.setBorderStyle(1);
  common::attente(0.2f);
  if (!isLoaded())
    return;
  lblRetour.setBorderStyle(0);
  picRetour_Click();
}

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

void CadreJeu::message(int16_t état, const QString& titre, const QString& texte, int couleur, const QString& oui,
                       bool enBas) {
  montreBoîte({état, titre, texte, couleur, oui, true, enBas});
}

} // namespace melkavi
