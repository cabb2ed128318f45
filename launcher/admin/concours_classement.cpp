// The ranking of a class contest: the class's points file read and ordered
// from the most points to the fewest, then a text to print built from it,
// which the teacher may edit before printing it.
#include "concours.h"

#include "apparence.h"
#include "depart0.h"
#include "depart2.h"
#include "fichiers.h"
#include "imprimetexte.h"

#include "common/concours.h"
#include "common/scaling.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"

namespace vantelo::admin {

using platform::RGB;

namespace {

const QColor kVertClair = RGB(192, 255, 192);

// The lines of pupils who are still in the class: the contest is between
// the pupils of one class, and one who left it keeps his records elsewhere.
std::vector<common::ScoreConcours> élèvesDeLaClasse(const QString& dossier,
                                                    const std::vector<common::ScoreConcours>& scores) {
  std::vector<common::ScoreConcours> restent;
  for (const common::ScoreConcours& s : scores)
    if (platform::fileExists(joinPath(dossier, s.nom + QStringLiteral(".rec"))))
      restent.push_back(s);
  return restent;
}

} // namespace

void Concours::dessineClassement() {
  fraClassementCcs.Move(2400, 480, 5055, 375);
  fraClassementCcs.setCaption(QStringLiteral("Classement d'un concours "));
  couleurs(fraClassementCcs, vbGreen, Qt::black);
  DirClassementCcs.Move(240, 360, 855, 3870);
  lstClassementCcs.Move(1320, 360, 1455, 3840);
  txtImprimerCcs.setMultiLine(true);
  txtImprimerCcs.setScrollBars(platform::TextBox::vbVertical);
  txtImprimerCcs.Move(2880, 360, 1695, 3840);
  lblCmdImprimerCcs.Move(1560, 4320, 1695, 255);
  boutonÉtiquette(lblCmdImprimerCcs, QStringLiteral("Imprimer"), 8.25, false);
  couleurs(lblCmdImprimerCcs, kVertClair, Qt::black);
  lblCmdFermerFraClassementCcs.Move(3960, 4320, 975, 255);
  boutonÉtiquette(lblCmdFermerFraClassementCcs, QStringLiteral("Fermer"), 8.25, false);
  couleurs(lblCmdFermerFraClassementCcs, kVertClair, Qt::black);
  for (platform::Control* c : std::initializer_list<platform::Control*>{&fraClassementCcs, &lstClassementCcs, &txtImprimerCcs})
    c->setVisible(false);
}

void Concours::lblCmdRésCcs_Click() {
  fraSuppCcs.setVisible(false);
  fraParamCcs.setVisible(false);
  chkCcs.setValue(platform::CheckBox::vbUnchecked);
  ouvreCadre(fraClassementCcs, chkCcs, 200, lblCmdFermerFraClassementCcs);
  ChercheClasses();
  DirClassementCcs.setPath(module().RacineRésultats);
}

void Concours::DirClassementCcs_Click() {
  const QString dossier = DirClassementCcs.List(DirClassementCcs.ListIndex());
  try {
    NomConcours = common::LitParamConcours(dossier).nom;
  } catch (const platform::FileError&) {
    NomConcours.clear();
  }
  lstClassementCcs.Clear();
  std::vector<common::ScoreConcours> scores;
  try {
    scores = élèvesDeLaClasse(dossier, common::LitScoresConcours(dossier));
  } catch (const platform::FileError&) {
  }
  if (scores.empty()) {
    platform::MsgBox(QStringLiteral("Aucun résultat de concours n'a été trouvé dans cette classe."),
                     platform::vbExclamation, QStringLiteral("PAS DE CONCOURS"));
    return;
  }
  lstClassementCcs.setFontSize(TaillePolice / common::RapportY);
  const std::vector<common::ScoreConcours> rang = common::Classement(scores);
  for (std::size_t i = 0; i < rang.size(); ++i)
    lstClassementCcs.AddItem(common::EntréeClassement(int(i) + 1, rang[i]));
  lstClassementCcs.setVisible(true);
}

void Concours::lblCmdImprimerCcs_Click() {
  if (EtatImpression == 0)
    construitTexte();
  else
    imprime();
}

void Concours::construitTexte() {
  QString texte = QStringLiteral("Concours ") + NomConcours + kCrLf + kCrLf + QStringLiteral("Résultats du ") +
                  platform::Clock::ShortDate() + kCrLf + kCrLf;
  for (int i = 0; i < lstClassementCcs.ListCount(); ++i)
    texte += QStringLiteral("     ") + lstClassementCcs.List(i) + kCrLf;
  txtImprimerCcs.setText(texte);
  txtImprimerCcs.setFontSize(TaillePolice / common::RapportY);
  txtImprimerCcs.setVisible(true);
  lblCmdImprimerCcs.setCaption(QStringLiteral("Lancer l'impression"));
  EtatImpression = 1;
}

// A teacher who gives up after a printer error gets the launcher's home
// page back as at its start.
void Concours::imprime() {
  if (!ImprimantePrête())
    return;
  const Impression fait =
      ImprimeLignes(LignesDuTexte(txtImprimerCcs.Text()), {QStringLiteral("courier new"), 10, {}}, &txtImprimerCcs);
  if (fait != Impression::Abandonnée)
    return;
  Unload();
  RetourAccueil();
}

} // namespace vantelo::admin
