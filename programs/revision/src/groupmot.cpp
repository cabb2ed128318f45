/*
 * Gives the pupil's mouse selection one of three verdicts against the groups read from the
 * exercise line. prépare fills the groups and the green text; releasing the mouse button over that
 * text calls juge, which marks the group found and goes through juste, or shows the error and goes
 * through faux. A group chosen twice changes neither the score nor the work sheet. When the last
 * group is found, termine hands over to the instruction label.
 */
#include "groupmot.h"

#include "lignes.h"
#include "routines.h"

#include "common/routines.h"

#include "platform/appearance.h"

namespace revision {

GroupMot::GroupMot()
    : Joueur(QStringLiteral("GroupMot"), QStringLiteral("GRAMMAIRE - Groupes de mots"),
             QStringLiteral("lblAppreci"), QStringLiteral("Arrêter?")) {
  platform::setFont(lblConsigne, QStringLiteral("Arial"), 9.75, true);
  txtTexte.Move(600, 1680, 5880, 4320);
  txtTexte.setMultiLine(true);
  txtTexte.setScrollBars(platform::TextBox::vbVertical);
  txtTexte.setLocked(true);
  txtTexte.setBackColor(platform::RGB(0, 255, 0));
  platform::setFont(txtTexte, QStringLiteral("Arial"), 12, true);
  lstGroup.Move(6720, 1680, 2520, 4320);
  platform::setFont(lstGroup, QStringLiteral("Arial"), 9.75, true);
  // Zeroed key codes cancel the keys, so the list only displays the groups found.
  lstGroup.KeyDown = [](int& keyCode, int) { keyCode = 0; };
  lstGroup.KeyPress = [](int& keyAscii) { keyAscii = 0; };
  lblAppréciation.Move(2400, 6120, 4560, 900);
  platform::setFont(lblAppréciation, QStringLiteral("Arial"), 14.25, true);
  txtTexte.KeyPress = [](int& keyAscii) { refuseLivre(keyAscii); };
  txtTexte.MouseUp = [this](int, int, double, double) { juge(txtTexte.SelStart(), txtTexte.SelText()); };
}

void GroupMot::prépare(const QString& ligne) {
  const LigneExercice2 l = LigneExercice2::lis(ligne);
  // Tested before the first ajouteFiche, so that a line without groups leaves no item on the work
  // sheet; Form_Load catches the error.
  if (l.groupes.isEmpty())
    throw LigneInvalide();
  ajouteFiche(QStringLiteral("6 Recherche : ") + l.fonction + QStringLiteral(" dans :") + kLivre +
              QStringLiteral("2    ") + kLivre + u'3' + l.texte + kLivre + QStringLiteral("2    ") +
              kLivre);
  groupes_.clear();
  for (const LigneExercice2::Groupe& g : l.groupes)
    groupes_ << Groupe{g.mots, g.position, false};
  trouvés_ = 0;
  lblConsigne.setCaption(
      QStringLiteral("\nDans le texte du cadre vert, cherche le ou les groupes de mots dont la "
                     "fonction est :\n< ") +
      l.fonction +
      QString::fromUtf8(" >\n\nPour cela, sélectionne avec la souris le ou les mots qui te "
                        "paraissent avoir cette fonction."));
  txtTexte.setText(l.texte);
}

void GroupMot::juge(int début, const QString& sélection) {
  if (Fini())
    return;
  lblAppréciation.setVisible(false);
  common::attente(0.1f);
  const int départ = début + BlancsEnTête(sélection);
  QString mots = SansBlancs(sélection);
  if (mots.isEmpty())
    return;
  if (QStringLiteral(".,;?!").contains(mots.back()))
    mots.chop(1);

  enum class Verdict { Faux, Juste, DéjàChoisi } verdict = Verdict::Faux;
  for (Groupe& g : groupes_) {
    // A group counts only at its exact start, so the same words elsewhere in the text are wrong.
    // Once found, it answers "already chosen" to a selection from that start without comparing the
    // words.
    if (g.position != départ)
      continue;
    if (!g.trouvé && g.mots == mots) {
      g.trouvé = true;
      verdict = Verdict::Juste;
    } else if (g.trouvé) {
      verdict = Verdict::DéjàChoisi;
    }
  }

  if (verdict == Verdict::Juste) {
    juste(u'3' + QString(10, u' ') + mots + QStringLiteral(" : juste") + kLivre);
    lstGroup.AddItem(mots);
    if (++trouvés_ == groupes_.size()) {
      txtTexte.setVisible(false);
      // A stop after the end would write a second separator on the work sheet.
      imaStop.setVisible(false);
      termine(QString::fromUtf8("\nTu as trouvé tous les mots ou groupes de mots.\n"
                                "Clique ICI pour continuer."));
    }
  } else if (verdict == Verdict::DéjàChoisi) {
    lblAppréciation.setCaption(QString::fromUtf8("\n\nTu as déjà choisi ce mot ou ce groupe de mots."));
    lblAppréciation.setVisible(true);
  } else {
    lblAppréciation.setCaption(QStringLiteral("\n\nTu n'as pas bien choisi."));
    lblAppréciation.setVisible(true);
    montreNon(0.8f);
    const QString texte = txtTexte.Text();
    // Up to ten characters before the selection, without the one that touches it, which the blank
    // added below replaces: début 20 gives characters 9 to 18, début 5 gives 0 to 3.
    const int avant = std::min(10, début - 1);
    const QString contexte = début <= 1 ? QString() : texte.mid(début - 1 - avant, avant);
    faux(QStringLiteral("4      ...") + contexte + u' ' + mots.toUpper() + QStringLiteral(" : faux") +
         kLivre);
  }
}

} // namespace revision
