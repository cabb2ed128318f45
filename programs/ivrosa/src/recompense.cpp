/*
 * Turns the score of a series into a maze game with a limited number of jokers. The settings are
 * built from the shared state and passed to the base maze when the window is constructed, so the
 * score and the class folder must be set before then. The constructor next replaces the base's
 * text commands with three picture buttons, whose hover effect is undone by the form's own mouse
 * handler.
 */
#include "recompense.h"

#include "etat.h"
#include "resultats.h"

#include "common/fondicones.h"
#include "common/ecrans.h"

#include "platform/appearance.h"
#include "platform/path.h"

namespace ivrosa {
namespace {

using platform::u;
const QChar kLF(10);

labyrinthe::RéglagesLaby réglages() {
  const Etat& e = état();
  labyrinthe::RéglagesLaby r;
  r.fichier = platform::joinPath(e.CheminClasse, QString::fromLatin1(kFichierLaby));
  // One joker for every four points, the remainder dropped: 30 points give 7 jokers, and fewer
  // than 4 give none.
  r.jokers = int16_t(e.ScoreSérie / 4);
  // 3N + 11 columns and 2N + 7 rows, two less at a time while the screen
  // cannot hold them.
  r.tailles = {.colonnesBase = 11, .colonnesPas = 3, .colonnesMax = 99,
               .lignesBase = 7, .lignesPas = 2, .lignesMax = 99, .pasRéduction = 2};
  r.tailleÀLÉcran = true;
  r.solution = true;
  r.ensuite = common::montreModal<Résultats>;
  // The lambda keeps its own copy of the score, so the text still shows the points that the jokers
  // were computed from if the state changes later.
  const int points = e.ScoreSérie;
  r.textes.récompense = [points](int jokers, bool commencé) {
    return LabyIvrosa::TexteRécompense(points, jokers, commencé);
  };
  r.textes.règles = LabyIvrosa::TexteRègles;
  // The boxes are told apart by position: the confirmation before stopping, the exit reached, then
  // the jokers used up. Their order must not change.
  r.textes.boîtes = std::array<labyrinthe::TextesLaby::Boîte, 3>{
      {{u("Arrêter?"), kLF + u("Es-tu sûr(e) de vouloir arrêter ?"), u("OUI")},
       {u("Bravo!"), kLF + u("Tu es sorti(e) du labyrinthe."), u("Suite")},
       {u("C'est fini."),
        kLF + u("Tu as épuisé tous tes jokers. Tu ne peux sortir de ce labyrinthe.") + kLF +
            u("Sans doute la prochaine fois."),
        u("SUITE")}}};
  r.textes.solution = u("Regarde bien la solution.") + kLF + u("Cela pourra t'aider la prochaine fois.") + kLF + kLF +
                      u("Clique sur STOP.");
  return r;
}

} // namespace

QString LabyIvrosa::TexteRécompense(int points, int jokers, bool commencé) {
  // Zero takes the singular as in French, so 0 and 1 give "joker" and 2 gives "jokers".
  QString t = kLF + u("Tu as gagné ") + S(points) + u(" points. ") + u("Ils te donnent droit à ") + S(jokers) +
              u(" joker") + (jokers < 2 ? u(". ") : u("s. "));
  if (commencé)
    t += QString(2, kLF) + u("Quelqu'un a déjà commencé l'exploration de ce labyrinthe. ") +
         u("J'espère que c'est toi qui trouveras la sortie !!");
  return t;
}

QString LabyIvrosa::TexteRègles() {
  return u(" Voici un labyrinthe dont tu dois atteindre la sortie. Mais le problème est"
           " que ses parois sont transparentes. Si bien que tu risques de te cogner dans"
           " ces murs invisibles. Chaque fois que cela t'arrivera, tu perdras un joker."
           " (Pour jouer, utilise les flèches du clavier.)") +
         kLF +
         u("Heureusement, les murs dans lesquels tu te cognes deviennent visibles et "
           " seront conservés dans la mémoire de l'ordinateur pour une prochaine fois.") +
         kLF + u("Utilise les flèches pour te déplacer.  Bonne chance ...");
}

LabyIvrosa::LabyIvrosa() : labyrinthe::Laby(réglages()) {
  // The labels are only hidden, since the pictures below still call the click handlers of two of
  // them.
  for (platform::Label* l : {&lblcmdComJouer, &lblcmdAbandon, &lblcmdVoirSol})
    l->setVisible(false);
  struct Bouton {
    platform::Image* p;
    double top;
    const char* image;
    const char* info;
    std::function<void()> clic;
  };
  // The buttons share one column and stand 840 twips apart, which leaves 345 between two pictures
  // of 495 for the hover label.
  for (const Bouton& b :
       {Bouton{&ImaInfo, 2640, "BoutonInfo.ICO", "Règle-Jeu", [this] { lblcmdComJouer_Click(); }},
        Bouton{&imaStop, 3480, "BoutonStop.ICO", "Arrêter", [this] { lblcmdAbandon_Click(); }},
        Bouton{&imaSolution, 4320, "BoutonInterro.ICO", "Solution-Jeu", [this] { MontreSolution(); }}}) {
    b.p->Move(8700, b.top, 495, 495);
    b.p->setBorderStyle(0);
    b.p->setStretch(true);
    b.p->setPicture(common::planche(QString::fromLatin1(b.image)));
    b.p->Click = b.clic;
    platform::Image* p = b.p;
    const QString info = u(b.info);
    // The picture and its caption are captured by value because the Bouton entries are gone once
    // the loop ends, while this handler runs for as long as the window lives.
    b.p->MouseMove = [this, p, info](int, int, double, double) {
      p->setBorderStyle(1);
      lblInfo.setCaption(info);
      // The caption is set first because the label sizes itself to its text and the centring uses
      // that width. A label 695 wide under a picture at 8700 goes to 8700 + (495 - 695) / 2 =
      // 8600.
      lblInfo.Move(p->Left() + (p->Width() - lblInfo.Width()) / 2, p->Top() + p->Height());
      lblInfo.setVisible(true);
    };
  }
  lblInfo.setAutoSize(true);
  lblInfo.setBackColor(platform::vbYellow);
  lblInfo.setForeColor(platform::vbBlue);
  platform::setFont(lblInfo, QStringLiteral("Arial"), 6.75, false);
  lblInfo.setVisible(false);
}

// All three borders are cleared because nothing records which button was last highlighted.
void LabyIvrosa::Form_MouseMove(int, int, double, double) {
  for (platform::Image* p : {&ImaInfo, &imaStop, &imaSolution})
    p->setBorderStyle(0);
  lblInfo.setVisible(false);
}

void montreRécompense() {
  LabyIvrosa laby;
  laby.ShowModal();
}

} // namespace ivrosa
