/*
 * Plays an exercise made by the teacher, leaving the judgement of keys, the choice of the next
 * sentence and the counts to a PartiePerso. Form_Activate reads the exercise and creates partie_,
 * PhraseSuivante lays out a sentence, txtRép2_KeyPress hands over the keys and acts on the answer,
 * and versRésultats puts the results line in the module before the results screen is asked for.
 * Until the exercise has been read, partie_ is null.
 */
#include "travailperso.h"

#include "donnees.h"
#include "module.h"
#include "resultats.h"

#include "common/ecrans.h"
#include "common/routines.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/textcodec.h"

#include <QFontMetricsF>
#include <QWidget>

namespace present {
namespace {

using platform::QBColor;

} // namespace

TravailPerso::TravailPerso() : FormeExercice(QStringLiteral("TravailPerso"), QStringLiteral("Travail 2")) {
  fraConsigneGén.setCaption(QStringLiteral("Consigne"));
  fraConsigneGén.setBackColor(platform::RGB(128, 0, 0));
  fraConsigneGén.setForeColor(platform::vbWhite);
  fraConsigneGén.setVisible(false);
  lblConsigneGén.Move(240, 360, 9000, 735);
  lblConsigneGén.setBackColor(platform::RGB(128, 0, 0));
  lblConsigneGén.setForeColor(platform::vbYellow);
  lblConsigneGén.setAlignment(platform::vbCenter);
  lblConsigneGén.setWordWrap(true);
  platform::setFont(lblConsigneGén, QStringLiteral("Times New Roman"), 15.75, false, true);
  imaConsigneGénOk.Move(4200, 1140, 855, 435);
  imaConsigneGénOk.setCaption(QStringLiteral("OK"));
  imaConsigneGénOk.setAlignment(platform::vbCenter);
  imaConsigneGénOk.setBackColor(platform::vbYellow);
  imaConsigneGénOk.setForeColor(platform::vbBlue);
  platform::setFont(imaConsigneGénOk, QStringLiteral("Arial"), 12, true);

  imaConsigneGénOk.Click = [this] { imaConsigneGénOk_Click(); };
  imaConsigneGénOk.MouseMove = [this](int, int, double, double) { imaConsigneGénOk.setBorderStyle(1); };
  fraConsigneGén.MouseMove = [this](int, int, double, double) { imaConsigneGénOk.setBorderStyle(0); };
}

void TravailPerso::Form_Activate() {
  if (commencé_)
    return;
  // Guards the rest against a second activation, which would replace the game in progress and
  // clear its score.
  commencé_ = true;
  common::AdapteEcran(*this, 1);
  Module& m = module();
  m.choix.ModeExercices = 1;
  m.RéponsesJustes = 0;
  m.ExAbandonné = 0;
  m.LigneRésultPerso.clear();
  const QString nom = m.choix.ExCrééImposé == 1 ? m.choix.NomExCrééImposé : m.ExPersoChoisi;
  // The tables are the file's: an exercise brought from a class with
  // larger limits plays whole.
  auto ex = lisExercice(cheminExercice(m.CheminClasse(), nom));
  // A failed read leaves partie_ null and unloads the form without asking for the results screen;
  // no results line is made.
  if (!ex || ex->phrases.empty()) {
    platform::MsgBox(QStringLiteral("L'exercice < ") + nom + QStringLiteral(" > ne peut pas être lu."),
                     platform::vbExclamation);
    Unload();
    return;
  }
  // The last argument turns n into a number from 0 to n - 1 for Rnd below 1: with n at 5, 0.9
  // gives 4.
  partie_ = std::make_unique<PartiePerso>(std::move(*ex), nom, m.choix.OrdreAléatoire != 0,
                                          [](int n) { return int(platform::Random::Rnd() * float(n)); });
  platform::setFont(lblConjug, QStringLiteral("Arial"), 9 * common::RapportX, true, true);
  platform::setFont(lblAide, QStringLiteral("Arial"), 10 * common::RapportX, true, true);
  lblInfo.setCaption(m.NomElève() + QStringLiteral("  -  ") + nom);
  lblInfo.Move(100);
  placeCases(partie_->nbPhrases());
  // The first sentence is laid out before the instruction is looked at: the instruction frame is
  // then put over fraPh, and OK only has to hide it.
  PhraseSuivante();
  if (partie_->sansConsigne()) {
    txtRép2.SetFocus();
    return;
  }
  fraConsigneGén.Move(fraPh.Left(), fraPh.Top(), fraPh.Width(), fraPh.Height());
  lblConsigneGén.setCaption(partie_->exercice().ConsigneGénérale);
  lblConsigneGén.setWidth(fraConsigneGén.Width() - 2 * lblConsigneGén.Left());
  fraConsigneGén.setVisible(true);
  fraConsigneGén.ZOrder(0);
}

void TravailPerso::imaConsigneGénOk_Click() {
  fraConsigneGén.setVisible(false);
  txtRép2.SetFocus();
}

void TravailPerso::PhraseSuivante() {
  if (!partie_->phraseSuivante()) {
    versRésultats(true);
    return;
  }
  const PhraseExercice& p = partie_->phrase();
  // The exercise holds "0" for no rule and "0/" for no conjugation; the matching picture is then
  // hidden, so that its click method has a real text to show.
  picAide.setVisible(p.Règle != u'0');
  picVoirConj.setVisible(p.Conjugaison != QStringLiteral("0/"));
  montreVerbe(QStringLiteral("VERBE : ") + p.Infinitif + QStringLiteral("   -   TEMPS : ") + p.Temps);
  placeMots(DécoupeTexte(partie_->phraseTrouée()));
  txtRép2.setText(QString());
  txtRép2.setVisible(true);
  lblMess.setVisible(false);
}

// The teacher types the verb and the tense as long as they like: the line
// takes a smaller font rather than a second line its label has no room for.
void TravailPerso::montreVerbe(const QString& texte) {
  // Kept from the first call, which comes after AdapteEcran has scaled the form; starting from it
  // each time lets a short text regain the full size after a long one.
  if (tailleVerbe_ == 0)
    tailleVerbe_ = lblInf.FontSize();
  lblInf.setFontSize(tailleVerbe_);
  lblInf.setCaption(texte);
  // Takes a point off until the text fits with 10 pixels to spare or the size is 8 or less: from
  // 10 it tries 9, then 8, and stops there even if the text is still too wide.
  for (double taille = tailleVerbe_; taille > 8 && lblInf.widget() &&
                                     QFontMetricsF(lblInf.widget()->font()).horizontalAdvance(texte) >
                                         lblInf.widget()->width() - 10;) {
    taille -= 1;
    lblInf.setFontSize(taille);
  }
}

void TravailPerso::txtRép2_KeyPress(int& keyAscii) {
  const int k = keyAscii;
  keyAscii = 0;   // the program alone writes the box
  if (RôleCadre_ != 0 || !txtRép2.Enabled() || !partie_)
    return;
  lblAide.setVisible(false);
  lblConjug.setVisible(false);
  lblMess.setVisible(false);
  const QChar c = platform::Chr(k).at(0);
  if (c.isLetter())
    ToucheMorte_ = 0;
  switch (partie_->frappe(c)) {
  case PartiePerso::Issue::Ignorée:
    return;
  case PartiePerso::Issue::Juste:
    // The box is rewritten from tapé() and not from the key, so what shows is what the PartiePerso
    // holds.
    txtRép2.setText(partie_->tapé());
    return;
  case PartiePerso::Issue::Fausse:
    lblMess.setCaption(partie_->message());
    lblMess.setBackColor(QBColor(12));
    lblMess.setForeColor(QBColor(14));
    lblMess.setVisible(true);
    return;
  case PartiePerso::Issue::ToutÉcrit:
    platform::MsgBox(QStringLiteral("Tu as écrit toutes les lettres.\n\nDonc clique sur <OK> et tape sur <ENTREE> "
                                    "pour finir."),
                     platform::vbInformation);
    return;
  case PartiePerso::Issue::PhraseFinie:
    finDePhrase();
    return;
  }
}

void TravailPerso::finDePhrase() {
  // The first row fills by sentences played, the second by right answers: if the third sentence is
  // the second right one, index 2 lights in the first row and index 1 in the second. The right
  // answer must therefore be counted before this method runs.
  lblJoués(partie_->compteur() - 1).setBackColor(QBColor(11));
  if (!partie_->erreurPhrase())
    lblJustes(partie_->réponsesJustes() - 1).setBackColor(QBColor(10));
  module().RéponsesJustes = int16_t(partie_->réponsesJustes());
  common::attente(0.5);
  PhraseSuivante();
}

void TravailPerso::picAide_Click() {
  if (RôleCadre_ != 0)
    return;
  lblAide.setCaption(QStringLiteral("\n\n") + partie_->phrase().Règle);
  lblAide.setVisible(true);
  partie_->aideDemandée();
  txtRép2.SetFocus();
}

void TravailPerso::picVoirConj_Click() {
  if (RôleCadre_ != 0)
    return;
  const PhraseExercice& p = partie_->phrase();
  QString texte = QStringLiteral("Verbe ") + p.Infinitif + QStringLiteral("\n**********\n");
  // Each form is closed by "/": "je mange/tu manges/" splits in three, and the empty last part is
  // removed.
  QStringList formes = p.Conjugaison.split(u'/');
  formes.removeLast();
  for (const QString& f : formes)
    texte += f + u'\n';
  lblConjug.setCaption(texte);
  lblConjug.setVisible(true);
  partie_->aideDemandée();
  txtRép2.SetFocus();
}


void TravailPerso::lblCmdBoxOui_Click() {
  if (RôleCadre_ == 1)
    versRésultats(false);
}


void TravailPerso::versRésultats(bool fini) {
  Module& m = module();
  // The line is built before the form is unloaded, while partie_ is at hand. ExAbandonné needs
  // setting only for a stop, as Form_Activate put it at 0.
  m.LigneRésultPerso = partie_->ligneRésultat(platform::Clock::ShortDate(), fini);
  m.RéponsesJustes = int16_t(partie_->réponsesJustes());
  if (!fini)
    m.ExAbandonné = 1;
  Unload();
  common::ensuiteMontre<Résultats>();
}

} // namespace present
