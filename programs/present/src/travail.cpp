/*
 * Plays one series of the catalogue: Form_Activate loads and checks it, AffichePhrase shows a
 * sentence, and keys go through txtRép2_KeyPress to juge or finDePhrase, which shows the next
 * sentence or the closing frame. Position_ is the place of the letter awaited and Faute_ tells
 * that the sentence has lost its point; finDePhrase puts both back before the next sentence is
 * shown. The score builds up in the module's RéponsesJustes, and a stop and the normal end both
 * leave through versRésultats.
 */
#include "travail.h"

#include "diagnostic.h"
#include "module.h"
#include "resultats.h"

#include "common/ecrans.h"
#include "common/leavebuttons.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/textcodec.h"
#include "platform/messagebox.h"

namespace present {
namespace {

using platform::QBColor;
using platform::RGB;
using platform::u;

} // namespace

QString EnTête(const QString& temps, const QString& verbe) {
  if (temps == kTemps[2])
    return QStringLiteral("Verbe ") + verbe + (verbe.endsWith(QStringLiteral("sent")) ? QString() : u(" à l'imparfait"));
  return QStringLiteral("Verbe ") + verbe + QStringLiteral(" au ") + temps;
}

Travail::Travail() : FormeExercice(QStringLiteral("Travail"), u("VAZIRUV - 3 - Travail de l'élève")) {}


void Travail::Form_Activate() {
  if (commencé_)
    return;
  // Set before the message box that an unreadable series opens: a second activation would load the
  // series again and put the score back to 0.
  commencé_ = true;
  common::AdapteEcran(*this, 1);
  Module& m = module();
  m.RéponsesJustes = 0;
  platform::setFont(lblConjug, QStringLiteral("Arial"), 11 * common::RapportX, true, true);
  platform::setFont(lblAide, QStringLiteral("Arial"), 10 * common::RapportX, true, true);
  if (m.choix.SérieImposée != 0)
    m.NumSérie = m.choix.SérieImposée;
  try {
    // The program runs in its own folder, where its files are.
    série_ = ChargeSérie(kPhrases, m.TempsChoisi, m.NumSérie);
    if (série_.phrases.size() < kPhrasesSérie)
      throw DonnéesIllisibles(QStringLiteral("La série ") + m.TempsChoisi + QString::number(m.NumSérie) +
                              u(" du fichier « datatout.pre » a moins de 20 phrases.\n\n"
                                "L'exercice ne peut pas continuer."));
    // The parsed sentence is dropped: the call is made for the DonnéesIllisibles it may throw.
    // AffichePhrase parses again with no try around it, so a bad sentence has to be found here,
    // before the first one is shown.
    for (const QString& l : série_.phrases.mid(0, kPhrasesSérie))
      LitPhrase(l, m.TempsChoisi);
  } catch (const DonnéesIllisibles& e) {
    arrêteSurErreur(e.message());
    return;
  }
  lblInfo.setCaption(m.NomElève() + QStringLiteral("  -  ") + m.TempsChoisi + QStringLiteral("   -   ") + m.TitreSérie);
  lblInfo.Move(100);
  picAide.setVisible(!série_.règles.isEmpty());
  placeCases(kPhrasesSérie);
  NoPhrase_ = 1;
  Position_ = 1;
  AffichePhrase();
}

// The series cannot be played: said, then the results screen (nothing is
// scored or saved: the exercise counts as stopped).
void Travail::arrêteSurErreur(const QString& message) {
  platform::MsgBox(message, platform::vbExclamation, QStringLiteral("ERREUR"));
  Module& m = module();
  m.ExAbandonné = 1;
  m.FinTravail = 1;
  versRésultats();
}

void Travail::versRésultats() {
  Unload();
  common::ensuiteMontre<Résultats>();
}

void Travail::ChoisitPhrase() {
  const Module& m = module();
  if (m.estTestDeDépart() || m.choix.OrdreAléatoire == 0) {
    IndicePhrase_ = NoPhrase_;
    return;
  }
  do {
    // With Rnd at 0.37, 20 times that is 7.4, cut to 7, and sentence 8 is drawn. A number already
    // in Tirées_ is drawn again; the loop ends because finDePhrase asks for no sentence after the
    // 20th, and a 21st draw would find none free.
    IndicePhrase_ = int(platform::Random::Rnd() * kPhrasesSérie) + 1;
  } while (Tirées_[std::size_t(IndicePhrase_)]);
  Tirées_[std::size_t(IndicePhrase_)] = true;
}

void Travail::AffichePhrase() {
  const Module& m = module();
  ChoisitPhrase();
  ligne_ = LitPhrase(série_.phrases[IndicePhrase_ - 1], m.TempsChoisi);
  lblInf.setCaption(EnTête(m.TempsChoisi, ligne_.Verbe));
  const QStringList mots = DécoupeTexte(ligne_.Phrase);
  placeMots(mots);
  txtRép2.setText(QString());
  txtRép2.setVisible(true);
  txtRép2.SetFocus();
  lblMess.setBackColor(QBColor(10));
  lblMess.setForeColor(QBColor(1));
  lblMess.setCaption(QStringLiteral("Ecris dans le CADRE BLANC les lettres qui manquent et presse ENTREE."));
  lblMess.setVisible(true);
}


void Travail::txtRép2_KeyPress(int& keyAscii) {
  const int k = keyAscii;
  keyAscii = 0;   // the program alone writes the box
  if (RôleCadre_ != 0 || !txtRép2.Enabled())
    return;
  lblAide.setVisible(false);
  lblConjug.setVisible(false);
  lblMess.setVisible(false);
  if (k == 8 || k == 9 || (k >= 42 && k <= 45))
    return;
  if (k == kToucheEntrée) {
    if (Position_ == ligne_.NbPositions)
      finDePhrase();
    else
      juge(QChar(char16_t(kToucheEntrée)));
    return;
  }
  if (k == 32) {
    juge(u' ');
    return;
  }
  if (k >= 97 && k <= 252) {
    ToucheMorte_ = 0;
    juge(platform::Chr(k).at(0));
    return;
  }
  // A key such as 'A' (65) gets here: it is answered by frame 2 and leaves Position_ and Faute_
  // alone.
  montreCadre(2, QStringLiteral("Attention"), 12, QStringLiteral("\n\nTu as écrit une majuscule."),
              QStringLiteral("Fermer"), QString());
}

void Travail::juge(QChar touche) {
  // NbPositions counts one place more than the letters to type: at 4, positions 1 to 3 are
  // compared with Réponse at 0 to 2, and position 4 accepts no letter, only the ENTREE handled by
  // the caller.
  if (touche != QChar(char16_t(kToucheEntrée)) && Position_ < ligne_.NbPositions &&
      ligne_.Réponse.at(Position_ - 1) == touche) {
    txtRép2.setText(txtRép2.Text() + touche);
    ++Position_;
    return;
  }
  // Position_ does not move, so the same letter is still awaited; Faute_ stays set until the
  // sentence ends, however many tries follow.
  Faute_ = 1;
  lblMess.setVisible(true);
  lblMess.setCaption(Diagnostic(ligne_.TabCodes.value(Position_ - 1), touche));
  lblMess.setBackColor(QBColor(12));
  lblMess.setForeColor(QBColor(14));
}

void Travail::finDePhrase() {
  Module& m = module();
  lblJoués(IndicePhrase_ - 1).setBackColor(QBColor(11));
  if (Faute_ == 0) {
    ++m.RéponsesJustes;
    lblJustes(IndicePhrase_ - 1).setBackColor(QBColor(10));
  } else if (m.estTestDeDépart() && IndicePhrase_ + 1 <= m.ProgrèsVazuriz().size()) {
    // Sentence n of the starting test marks the letter at index n, so missing sentence 3 puts 'B'
    // in the fourth letter. DocExFournis prints 'B' as work that must be done.
    m.ProgrèsVazuriz()[IndicePhrase_] = u'B';
  }
  Faute_ = 0;
  Position_ = 1;
  ++NoPhrase_;
  if (NoPhrase_ > kPhrasesSérie) {
    txtRép2.setVisible(false);
    lblMess.setVisible(false);
    lblInf.setVisible(false);
    montreCadre(3, QStringLiteral("Fin d'exercice"), 10,
                QStringLiteral("\n\n") + m.TempsChoisi + u(" : tu as terminé l'exercice :") + m.TitreSérie + u'.',
                QStringLiteral("Suite"), QString());
    return;
  }
  AffichePhrase();
}

void Travail::picAide_Click() {
  if (RôleCadre_ != 0)
    return;
  QString texte;
  for (const QString& r : série_.règles)
    texte += r + u'\n';
  lblAide.setCaption(texte);
  lblAide.setVisible(true);
  Faute_ = 1;
  txtRép2.SetFocus();
}

void Travail::picVoirConj_Click() {
  if (RôleCadre_ != 0)
    return;
  QStringList formes;
  try {
    // A conjugation that cannot be read costs nothing, since Faute_ is set only after the text is
    // shown.
    formes = LitConjugaison(module().TempsChoisi, ligne_.VerbeClé);
  } catch (const DonnéesIllisibles& e) {
    platform::MsgBox(e.message(), platform::vbExclamation);
    txtRép2.SetFocus();
    return;
  }
  QString texte = QStringLiteral("\n");
  for (const QString& f : formes)
    texte += QStringLiteral("  > ") + f + u'\n';
  lblConjug.setCaption(texte);
  lblConjug.setVisible(true);
  Faute_ = 1;
  txtRép2.SetFocus();
}




void Travail::lblCmdBoxOui_Click() {
  Module& m = module();
  // The numbers are those given to montreCadre: 2 for the capital letter, 3 for the end of the
  // exercise. Frame 1 stops the exercise, with the same two marks as arrêteSurErreur.
  switch (RôleCadre_) {
  case 1:
    m.ExAbandonné = 1;
    m.FinTravail = 1;
    versRésultats();
    return;
  case 2:
    lblCmdBoxNon_Click();
    return;
  case 3:
    versRésultats();
    return;
  default:
    return;
  }
}


} // namespace present
