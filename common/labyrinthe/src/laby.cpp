/*
 * Runs the reward game's window, from loading a maze to saving what the next game will find. The
 * constructor lays out the controls and connects their events; the first activation scales the
 * form, reads or builds the maze and creates the Partie that holds the rules. After that, key
 * presses go to Partie, and its answer decides what is drawn and which ending box opens. EtatBox
 * links that box to its buttons, which save, resume or close.
 */
#include "labyrinthe/laby.h"

#include "common/ecrans.h"
#include "common/scaling.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/screen.h"
#include "platform/surface.h"

#include <cmath>

namespace labyrinthe {
namespace {

QString u8(const char* texte) { return QString::fromUtf8(texte); }

using platform::QBColor;

// The red byte is the lowest: 0x00FFFF is red 255, green 255, blue 0, a yellow, and 0x800000 a
// dark blue.
QColor Bgr(unsigned bgr) { return platform::RGB(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff)); }

QString Nombre(int n) { return platform::numberText(n); }

} // namespace

QString Laby::TexteRègles() {
  return u8(" > Voici un labyrinthe dont tu dois atteindre la sortie. Mais le problème est"
            " que ses parois sont transparentes. Si bien que tu risques de te cogner dans"
            " ces murs invisibles. Chaque fois que cela t'arrivera, tu perdras un joker."
            " (Pour jouer, utilise les flèches du clavier.)\n"
            " > Heureusement, les murs dans lesquels tu te cognes deviennent visibles et"
            " seront conservés dans la mémoire de l'ordinateur pour une prochaine fois.\n"
            " > Utilise les flèches pour te déplacer.  Bonne chance ...");
}

QString Laby::TexteRécompense(int jokers, bool commencé) {
  // Zero and one both take the singular, as French does.
  QString t = u8("\nTes résultats dans le problème que tu viens de faire te donnent droit à ") + Nombre(jokers) +
              (jokers <= 1 ? u8(" joker.") : u8(" jokers.")) + u8("\n( 10 au maximum )");
  if (commencé)
    t += u8("\n\nQuelqu'un a déjà commencé l'exploration de ce labyrinthe. J'espère que c'est toi qui trouveras la "
            "sortie !!");
  return t;
}

// réglages_ is initialised before the body runs, and it has to be, since dessine() reads its
// solution flag.
Laby::Laby(RéglagesLaby réglages) : platform::Form(QStringLiteral("laby")), réglages_(std::move(réglages)) {
  dessine();
  picL.KeyDown = [this](int& code, int) { picL_KeyDown(code); };
  lblcmdComJouer.Click = [this] { lblcmdComJouer_Click(); };
  lblcmdRetComjouer.Click = [this] { lblcmdRetComjouer_Click(); };
  lblcmdAbandon.Click = [this] { lblcmdAbandon_Click(); };
  lblcmdVoirSol.Click = [this] { lblcmdVoirSol_Click(); };
  lblCmdBoxOui.Click = [this] { lblCmdBoxOui_Click(); };
  lblCmdBoxNon.Click = [this] { lblCmdBoxNon_Click(); };
  // Capturing l by value copies a pointer to a member label, which remains valid after the loop
  // variable is gone.
  for (platform::Label* l : {&lblcmdComJouer, &lblcmdAbandon, &lblcmdRetComjouer, &lblCmdBoxNon})
    l->MouseMove = [l](int, int, double, double) { l->setForeColor(QBColor(12)); };
  // OUI reddens when pressed, NON as soon as the mouse is over it; moving back onto the frame
  // turns both blue again.
  lblCmdBoxOui.MouseDown = [this](int, int, double, double) { lblCmdBoxOui.setForeColor(QBColor(12)); };
  fraBox.MouseMove = [this](int, int, double, double) {
    lblCmdBoxOui.setForeColor(QBColor(9));
    lblCmdBoxNon.setForeColor(QBColor(9));
  };
  fraComJouer.MouseMove = [this](int, int, double, double) { lblcmdRetComjouer.setForeColor(QBColor(9)); };
}

void Laby::dessine() {
  setCaption(u8("Jeu du labyrinthe"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setControlBox(false);
  setBackColor(Bgr(0x800000));
  picL.Move(0, 0, 7815, 6495);
  picL.setBackColor(Bgr(0xC00000));
  picL.setForeColor(platform::vbWhite);
  // Walls and pawn are added stroke by stroke as keys are pressed, and no handler repaints the
  // whole maze, so the picture has to keep what was drawn.
  picL.AutoRedraw = true;
  picL.setBorderStyle(0);
  for (platform::Label* l : {&lblJok, &lblNiv}) {
    l->setBackColor(Bgr(0x80C0FF));
    l->setForeColor(Bgr(0xFF0000));
    l->setAlignment(2);
    platform::setFont(*l, QStringLiteral("Arial"), 14.25, true);
  }
  lblJok.Move(8280, 120, 1335, 1095);
  lblNiv.Move(8280, 1320, 1335, 1095);
  struct Commande {
    platform::Label* l;
    double top, height;
    const char* caption;
  };
  for (const Commande& c : {Commande{&lblcmdComJouer, 2640, 615, "Comment jouer"},
                            Commande{&lblcmdAbandon, 3480, 375, "Arrêter"},
                            Commande{&lblcmdVoirSol, 4320, 495, "Voir la solution"}}) {
    c.l->Move(8280, c.top, 1335, c.height);
    c.l->setCaption(u8(c.caption));
    c.l->setBackColor(Bgr(0x800000));
    c.l->setForeColor(Bgr(0x00FFFF));
    c.l->setAlignment(2);
    c.l->setWordWrap(true);
    platform::setFont(*c.l, QStringLiteral("Arial"), 9.75, true);
  }
  lblcmdVoirSol.setVisible(réglages_.solution);
  fraComJouer.Move(120, 5280, 9495, 1815);
  fraComJouer.setCaption(u8("Comment jouer ?"));
  fraComJouer.setBackColor(Bgr(0x80C0FF));
  platform::setFont(fraComJouer, QStringLiteral("Arial"), 8.25, true);
  fraComJouer.setVisible(false);
  lblComJouer.Move(120, 240, 7575, 1335);
  lblComJouer.setBackColor(Bgr(0xC0E0FF));
  lblComJouer.setWordWrap(true);
  platform::setFont(lblComJouer, QStringLiteral("Arial"), 6.75, true);
  lblcmdRetComjouer.Move(7800, 480, 1575, 615);
  lblcmdRetComjouer.setCaption(u8("Effacer les explications"));
  lblcmdRetComjouer.setBackColor(Bgr(0x80C0FF));
  lblcmdRetComjouer.setForeColor(Bgr(0xFF0000));
  lblcmdRetComjouer.setAlignment(2);
  lblcmdRetComjouer.setWordWrap(true);
  platform::setFont(lblcmdRetComjouer, QStringLiteral("Arial"), 9.75, true);
  fraBox.Move(240, 1320, 5895, 2535);
  fraBox.setCaption(u8("Arrêter?"));
  fraBox.setBackColor(Bgr(0x00FF00));
  fraBox.setForeColor(Bgr(0x00FFFF));
  platform::setFont(fraBox, QStringLiteral("Arial"), 12, true);
  fraBox.setVisible(false);
  lblBox.Move(120, 360, 5655, 1335);
  lblBox.setBackColor(Bgr(0xC0FFC0));
  lblBox.setForeColor(Bgr(0xFF0000));
  lblBox.setAlignment(2);
  lblBox.setWordWrap(true);
  platform::setFont(lblBox, QStringLiteral("Arial"), 12, true);
  lblCmdBoxOui.Move(480, 1800, 1575, 495);
  lblCmdBoxNon.Move(3840, 1800, 1455, 495);
  lblCmdBoxOui.setCaption(u8("O U I"));
  lblCmdBoxNon.setCaption(u8("N O N"));
  for (platform::Label* l : {&lblCmdBoxOui, &lblCmdBoxNon}) {
    l->setBackColor(Bgr(0x80FF80));
    l->setForeColor(Bgr(0xFF0000));
    l->setAlignment(2);
    platform::setFont(*l, QStringLiteral("Arial"), 20.25, true);
  }
  // These hidden labels mark the right and bottom limits that ouvreBox centres the box in.
  lblBorneDroite.Move(9840, 120, 375, 975);
  lblBorneBas.Move(0, 6600, 855, 255);
  for (platform::Label* l : {&lblBorneDroite, &lblBorneBas})
    l->setVisible(false);
}

// Prepares the game once. Without the guard, a later activation would load the file again and
// replace the game in progress.
void Laby::Form_Activate() {
  if (activé_)
    return;
  activé_ = true;
  // Comes before LitLaby, which may have to build a random maze.
  platform::Random::Randomize();
  // Comes before RapportX and the control positions are read below, as the cell size and the caps
  // on the maze depend on them.
  common::AdapteEcran(*this, 1);
  EtatBox = 0;
  const double u = platform::Screen::TwipsPerPixelX() * common::RapportX;
  // A cell is 16 pixels wide: at 15 twips a pixel and a ratio of 1, 16 × 15 = 240.
  TailleCase = std::nearbyint(16 * u);
  if (réglages_.tailleÀLÉcran) {
    réglages_.tailles.colonnesMax = PlafondÀLÉcran(lblJok.Left(), TailleCase);
    réglages_.tailles.lignesMax = PlafondÀLÉcran(ScaleHeight(), TailleCase);
  }
  Lecture lu = LitLaby(réglages_.fichier, réglages_.tailles);
  if (!lu.sain) {
    // A file that cannot be played gives way to the new maze, written back.
    try {
      // A failed write is ignored here because the maze is in memory and can be played all the
      // same.
      SauveLaby(lu.labyrinthe);
    } catch (const platform::FileError&) {
    }
  }
  const Labyrinthe& l = lu.labyrinthe;
  lblNiv.setCaption(u8("\nNiveau\n") + Nombre(l.NivLab));
  lblJok.setCaption(u8("\nJokers\n") + Nombre(réglages_.jokers));
  // NewLab is 0 for a maze kept from an earlier game, and the text then says that its exploration
  // has begun.
  lblComJouer.setCaption(réglages_.textes.récompense ? réglages_.textes.récompense(réglages_.jokers, l.NewLab == 0)
                                                     : TexteRécompense(réglages_.jokers, l.NewLab == 0));
  fraComJouer.setCaption(u8("JEU/RECOMPENSE"));
  fraComJouer.setVisible(true);
  // The maze is moved into the game, so l must not be read after this; the level and reward
  // captions are set before it for that reason.
  partie_.emplace(std::move(lu.labyrinthe), réglages_.jokers);
  DessineMurs();
  DessinePion(partie_->PosX(), partie_->PosY(), 14);
  picL.SetFocus();
}

// Everything is shifted by one cell to leave room for an exit outside the left or top border. With
// T = 240, the top side of cell (0, 0) runs from (240, 240) to (480, 240).
void Laby::DessineMur(bool haut, int x, int y, const QColor& couleur) {
  const double T = TailleCase;
  if (haut)
    picL.Line(T * (x + 1), T * (y + 1), T * (x + 2), T * (y + 1), couleur);
  else
    picL.Line(T * (x + 1), T * (y + 1), T * (x + 1), T * (y + 2), couleur);
}

void Laby::DessineMurs() {
  const Labyrinthe& l = partie_->labyrinthe();
  picL.Cls();
  // Hidden walls and open passages are both left undrawn, so the player cannot tell them apart.
  auto visible = [](int16_t m) { return m == kTrouvé || m == kBord; };
  for (int x = 0; x <= l.NbCol; ++x)
    for (int y = 0; y <= l.NbLig; ++y) {
      // The loops go one past the last cell for the bottom and right borders; these tests skip the
      // top sides in the extra column and the left sides in the extra row, which belong to no
      // cell.
      if (x < l.NbCol && visible(l.MurHaut(x, y)))
        DessineMur(true, x, y, picL.ForeColor);
      if (y < l.NbLig && visible(l.MurGauche(x, y)))
        DessineMur(false, x, y, picL.ForeColor);
    }
}

void Laby::DessinePion(int x, int y, int couleur) {
  const double T = TailleCase;
  const double u = platform::Screen::TwipsPerPixelX() * common::RapportX;
  const double px = T * x, py = T * y;
  // The square covers pixels 3 to 13 of a 16-pixel cell, so painting it does not touch the walls
  // around it.
  picL.Line(px + T + 3 * u, py + T + 3 * u, px + T + 13 * u, py + T + 13 * u, QBColor(couleur),
            platform::LineStyle::FilledBox);
}

void Laby::picL_KeyDown(int& code) {
  if (!partie_ || !picL.Enabled())
    return;
  // Read before Déplace changes the position, as the cell being left has to be repainted.
  const int x = partie_->PosX(), y = partie_->PosY();
  switch (partie_->Déplace(code)) {
  case Partie::Coup::Avancé:
  case Partie::Coup::Sorti:
    // Colour 9 is a brighter blue than the picture's background, so the cells already visited stay
    // marked.
    DessinePion(x, y, 9);
    DessinePion(partie_->PosX(), partie_->PosY(), 14);
    // The exit is stored with each coordinate plus one, so a cell at column −1 is kept as 0. The
    // position, not the Coup value, opens the box.
    if (partie_->PosX() + 1 == partie_->labyrinthe().SortieX && partie_->PosY() + 1 == partie_->labyrinthe().SortieY)
      ouvreBox(2);
    return;
  case Partie::Coup::Cogné:
  case Partie::Coup::Épuisé: {
    const Partie::MurCogné m = partie_->dernierMur();
    // Red marks a wall found in this game; when a saved maze is loaded, DessineMurs draws the
    // found walls in white.
    DessineMur(m.haut, m.x, m.y, QBColor(12));
    // Reaching 0 does not end the game, only falling below it does: with 2 jokers, two bumps show
    // 1 then 0, and the third opens the box.
    if (partie_->NbJokers() >= 0)
      lblJok.setCaption(u8("\nJokers\n") + Nombre(partie_->NbJokers()));
    else
      ouvreBox(3);
    return;
  }
  default: return;
  }
}

void Laby::lblcmdComJouer_Click() {
  // Uses the same label as the reward text shown at the start, which it replaces.
  lblComJouer.setCaption(réglages_.textes.règles ? réglages_.textes.règles() : TexteRègles());
  fraComJouer.setCaption(u8("Comment jouer ?"));
  fraComJouer.setVisible(true);
  picL.SetFocus();
}

void Laby::lblcmdRetComjouer_Click() {
  fraComJouer.setVisible(false);
  // This button is not among those BloqueCommandes disables, so it can be clicked while a box or
  // the solution has the picture disabled; the focus is then left alone.
  if (picL.Enabled())
    picL.SetFocus();
}

void Laby::lblcmdAbandon_Click() { ouvreBox(1); }

// Opens ending 1 (stop), 2 (out) or 3 (no joker left). The value indexes both tables as état − 1,
// so no other value may be passed.
void Laby::ouvreBox(int16_t état) {
  struct Boîte {
    const char* titre;
    int couleur;
    const char* texte;
    const char* oui;
  };
  static const Boîte boîtes[] = {
      {"Arrêter ?", 9, "\nEs-tu sûr(e) de vouloir arrêter?", "OUI"},
      {"Bravo!!", 10, "\nTu es sorti(e) du labyrinthe.", "Suite"},
      {"C'est fini", 12,
       "\nTu as épuisé tous tes jokers. Tu ne peux sortir de ce labyrinthe.\nSans doute la prochaine fois.", "Suite"}};
  const Boîte& b = boîtes[état - 1];
  TextesLaby::Boîte texte{u8(b.titre), u8(b.texte), u8(b.oui)};
  // The program's own texts replace the title, message and first button; the colour still comes
  // from the table.
  if (réglages_.textes.boîtes)
    texte = (*réglages_.textes.boîtes)[std::size_t(état - 1)];
  lblBox.setCaption(texte.texte);
  // Before scaling, this gives floor((9840 − 5895) / 2) = 1972 from the left and floor((6600 −
  // 2535) / 2) = 2032 from the top.
  fraBox.Move(std::floor((lblBorneDroite.Left() - fraBox.Width()) / 2),
              std::floor((lblBorneBas.Top() - fraBox.Height()) / 2));
  fraBox.setVisible(true);
  fraBox.ZOrder(0);
  fraBox.setBackColor(QBColor(b.couleur));
  fraBox.setCaption(texte.titre);
  lblCmdBoxOui.setCaption(texte.oui);
  lblCmdBoxNon.setCaption(u8("NON"));
  // Only the question about stopping can be declined; the other two endings leave a single button.
  lblCmdBoxNon.setVisible(état == 1);
  BloqueCommandes(true);
  EtatBox = état;
}

void Laby::BloqueCommandes(bool bloque) {
  for (platform::Control* c : std::initializer_list<platform::Control*>{&lblcmdComJouer, &lblcmdAbandon,
                                                                        &lblcmdVoirSol, &picL})
    c->setEnabled(!bloque);
}

void Laby::SauveLaby(const Labyrinthe& l) { labyrinthe::SauveLaby(réglages_.fichier, l); }

void Laby::lblCmdBoxOui_Click() {
  if (EtatBox == 0)
    return;
  // Stopping (1) saves nothing, so walls found in this game are not kept. Getting out saves the
  // raised level, and running out of jokers saves this maze with its found walls.
  if (EtatBox == 2 || EtatBox == 3) {
    try {
      SauveLaby(EtatBox == 2 ? partie_->Sortie() : partie_->Épuisement());
    } catch (const platform::FileError&) {
      // The player is told of the failure, then the form closes as usual.
      platform::MsgBox(u8("Le labyrinthe n'a pas pu être enregistré pour la prochaine partie."),
                       platform::vbExclamation, u8("Jeu du labyrinthe"));
    }
  }
  termine();
}

void Laby::lblCmdBoxNon_Click() {
  if (EtatBox != 1)
    return;
  // This enables the picture along with the commands, so the line that looks at solutionVue_ has
  // to follow it; in the other order the arrows would work again after the solution.
  BloqueCommandes(false);
  // Once the solution is shown the pawn stays where it is.
  picL.setEnabled(!solutionVue_);
  fraBox.setVisible(false);
}

void Laby::lblcmdVoirSol_Click() { MontreSolution(); }

void Laby::MontreSolution() {
  if (!partie_)
    return;
  const Labyrinthe& l = partie_->labyrinthe();
  for (int x = 0; x <= l.NbCol; ++x)
    for (int y = 0; y <= l.NbLig; ++y) {
      // Unlike DessineMurs, this also draws the hidden walls, leaving out only open passages;
      // walls found in red are redrawn in white.
      if (x < l.NbCol && l.MurHaut(x, y) != kOuvert)
        DessineMur(true, x, y, picL.ForeColor);
      if (y < l.NbLig && l.MurGauche(x, y) != kOuvert)
        DessineMur(false, x, y, picL.ForeColor);
    }
  // Remembered so that answering NON to the stop question does not give the keyboard back to the
  // pawn.
  solutionVue_ = true;
  picL.setEnabled(false);
  lblComJouer.setCaption(réglages_.textes.solution);
  fraComJouer.setVisible(true);
}

void Laby::termine() {
  // réglages_ is still read after Unload, so the Laby object has to outlive that call.
  Unload();
  if (réglages_.ensuite)
    common::ensuite(réglages_.ensuite);
}

} // namespace labyrinthe
