/*
 * Shows the eight-button menu and turns a click into either a series form or the riddle board. The
 * table kBoutons drives everything: Form_Load places the buttons from it, picChoixJeu_Paint cuts
 * their pictures and picBouton_Click picks the path by whether the entry names a series. Both
 * paths read the pupil's progress string in module(): ouvrePlateau decodes it into the board's
 * fields, ouvreSérie tests and may reset one group of it. The menu closes for a series but stays
 * open under the board.
 */
#include "pradune2depart.h"

#include <algorithm>

#include "images.h"
#include "module.h"
#include "presente.h"
#include "progres.h"

#include "common/scaling.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace pradune {

using platform::RGB;

// The position in this table is the button's index, which légendeÀDroite also relies on, so
// entries cannot be reordered alone. The series' groups start at 10, 14, 18 and so on up to 34,
// four characters apart, the length that recommenceSérie resets. The board's entry has no box
// texts; its null pointers are never read because ouvreSérie runs only for entries with a series.
const std::array<BoutonMenu, 8> kBoutons{{
    {1000, 500, 2505, 1605, 1455, 9585, "  Ouvrons les fenêtres  - 35 jeux ", Formulaire::Fenêtres,
     10, "Tu as terminé le jeu <Ouvrons les fenêtres>.", "RECOMMENCER FENETRES?"},
    {1000, 3500, 1500, 1500, 2535, 11850, "  Recto / Verso - 35 jeux ", Formulaire::RectoVerso, 14,
     "Tu as terminé le jeu <Recto Verso>.", "RECOMMENCER RECTO VERSO?"},
    {1000, 6000, 2820, 2820, 6765, 9570, "  Images et mots - 35 jeux ", Formulaire::ImagesEtMots,
     18, "Tu as terminé le jeu <Images et mots>.", "RECOMMENCER IMAGES ET MOTS?"},
    {4000, 400, 3480, 3465, 9660, 9570, "  Pradune en 167 questions ", std::nullopt, 1, nullptr,
     nullptr},
    {5000, 4500, 2940, 1605, 4050, 12420, "  Mots en tas - 35 textes ", Formulaire::MotsEnTas, 22,
     "Tu as terminé le jeu <Mots en tas>.", "RECOMMENCER MOTS EN TAS?"},
    {5000, 8000, 1920, 1920, 7080, 12450, "  Mots en face des trous - 35 jeux ",
     Formulaire::MotsFaceTrous, 26, "Tu as terminé le jeu <Mots en face des trous>.",
     "RECOMMENCER MOTS EN FACE DES TROUS?"},
    {1000, 10000, 2895, 2940, 13140, 9570, "  Labyrinthe - 35 labyrinthes ",
     Formulaire::Labyrinthe, 30, "Tu as terminé le jeu <Labyrinthe>.", "RECOMMENCER LABYRINTHE?"},
    {5000, 10500, 2310, 2025, 13140, 12510, "  Rizudarodaru  - 35 textes ",
     Formulaire::Rizudarodaru, 34, "Tu as terminé le jeu <Rizudarodaru>.",
     "RECOMMENCER CONSTRUCTION?"},
}};

namespace {

const QColor kSarcelle = RGB(0, 128, 128);

// The series that give the pupil a credit to start with.
constexpr std::pair<Formulaire, int16_t> kCrédits[] = {
    {Formulaire::Fenêtres, 20},
    {Formulaire::RectoVerso, 20},
    {Formulaire::ImagesEtMots, 20},
    {Formulaire::MotsFaceTrous, 50},
};

// The two buttons whose caption ends at their right edge, which the board's
// right part would otherwise cut.
bool légendeÀDroite(int index) { return index == 1 || index == 5; }

// The size is also the size of the region cut from the sheet, so a button of other dimensions
// would not match its picture.
void dimensionne(platform::PictureBox& bouton, const BoutonMenu& b) {
  bouton.setWidth(b.width);
  bouton.setHeight(b.height);
}

} // namespace

Pradune2Départ::Pradune2Départ() : platform::Form(QStringLiteral("Pradune2Départ")) {
  setCaption(QStringLiteral("Pradune - 2ème partie"));
  setWindowState(vbMaximized);
  setBorderStyle(0);
  setBackColor(kSarcelle);

  lblConsigne.Move(360, 240, 8880, 855);
  lblConsigne.setForeColor(RGB(255, 0, 255));
  lblConsigne.setBackColor(kSarcelle);
  lblConsigne.setFontName(QStringLiteral("Arial"));
  lblConsigne.setFontSize(12);
  lblConsigne.setFontItalic(true);
  lblConsigne.setAlignment(platform::vbCenter);

  picChoixJeu.Move((common::kDesignWidth - kLargeurChoix) / 2,
                   (common::kDesignHeight - kHauteurChoix) / 2,
                   kLargeurChoix, kHauteurChoix);
  picChoixJeu.setBackColor(kSarcelle);
  picChoixJeu.setBorderStyle(0);
  picBouton[0].setBorderStyle(0);

  lblInfoBouton.setForeColor(RGB(0, 0, 255));
  lblInfoBouton.setBackColor(RGB(255, 255, 0));
  lblInfoBouton.setFontName(QStringLiteral("Arial"));
  lblInfoBouton.setFontSize(9.75);
  lblInfoBouton.setFontBold(true);
  lblInfoBouton.setAutoSize(true);
  lblInfoBouton.setVisible(false);

  imaStop.Move(360, 6240, 495, 495);
  imaStop.setStretch(true);
  imaStop.setPicture(images::stop());

  picChoixJeu.Paint = [this] { picChoixJeu_Paint(); };
  picChoixJeu.MouseMove = [this](int, int, double, double) { picChoixJeu_MouseMove(); };
  picBouton.MouseMove = [this](int i, int, int, double, double) { picBouton_MouseMove(i); };
  picBouton.Click = [this](int i) { picBouton_Click(i); };
  imaStop.MouseMove = [this](int, int, double, double) { imaStop_MouseMove(); };
  imaStop.Click = [this] { imaStop_Click(); };
}

void Pradune2Départ::Form_Load() {
  // Scaling comes before the buttons are loaded, so the table's positions are applied afterwards
  // and keep their design size.
  common::AdapteEcran(*this, 1);
  Module& m = module();
  for (const BoutonMenu& b : kBoutons)
    if (b.série)
      m.NbJeux[*b.série] = progrès::kJeuxParSérie;
  // Series absent from kCrédits are not touched here, so they keep whatever credit module()
  // already holds.
  for (const auto& [série, crédit] : kCrédits)
    m.CréditDépart[série] = crédit;
  for (int i = 0; i < int(kBoutons.size()); ++i) {
    const BoutonMenu& b = kBoutons[i];
    platform::PictureBox& bouton = picBouton.Load(i);
    // The table stores top before left, while Move takes left first: the first button stands 500
    // from the left and 1000 from the top.
    bouton.Move(b.left, b.top, b.width, b.height);
    bouton.setVisible(true);
  }
  lblConsigne.setCaption(QString::fromUtf8(
      "Clique sur un des boutons.\n"
      "Chaque bouton te conduira à une série d'épreuves.\n"
      "Chaque série est indépendante des autres. Elle peut être abandonnée et reprise plus tard."));
}

void Pradune2Départ::Form_Activate() {
  // Uses the form's actual size: the text keeps equal margins on both sides, and the stop picture
  // leaves its own height free beneath it.
  lblConsigne.setWidth(Width() - 2 * lblConsigne.Left());
  imaStop.setTop(Height() - 2 * imaStop.Height());
}

void Pradune2Départ::picChoixJeu_Paint() {
  QImage planche;
  try {
    planche = platform::LoadPicture(QString::fromLatin1(kPlancheMenu));
  } catch (const platform::FileError&) {
    // The sheet ships with the program; without it the buttons stay blank
    // but still answer.
  }
  // Puts the board back to its design size, which the one-to-one copy of the sheet needs, and
  // centres it again: on a form 20000 wide, its left is (20000 - 14010) / 2 = 2995.
  picChoixJeu.Move((Width() - kLargeurChoix) / 2, (Height() - kHauteurChoix) / 2, kLargeurChoix,
                   kHauteurChoix);
  picChoixJeu.PaintPicture(planche, 0, 0, kLargeurChoix, kHauteurChoix, 0, 0, kLargeurChoix,
                           kHauteurChoix);
  for (int i = 0; i < int(kBoutons.size()); ++i) {
    const BoutonMenu& b = kBoutons[i];
    dimensionne(picBouton[i], b);
    picBouton[i].PaintPicture(planche, 0, 0, b.width, b.height, b.sx, b.sy, b.width, b.height);
  }
}

void Pradune2Départ::picBouton_MouseMove(int Index) {
  const platform::PictureBox& bouton = picBouton[Index];
  // The caption goes first because the label sizes itself to its text and the lines below use that
  // width. For button 5, whose right edge is at 8000 + 1920 = 9920, a caption 3500 wide starts at
  // 6420.
  lblInfoBouton.setCaption(QString::fromUtf8(kBoutons[Index].légende));
  lblInfoBouton.setTop(bouton.Top() + bouton.Height());
  const double gauche = légendeÀDroite(Index)
                           ? bouton.Left() + bouton.Width() - lblInfoBouton.Width()
                           : bouton.Left();
  // The board keeps its design size while the caption's font grows with the
  // screen: a caption near the board's right edge moves left to stay whole.
  lblInfoBouton.setLeft(std::max(0.0, std::min(gauche, picChoixJeu.Width() - lblInfoBouton.Width())));
  lblInfoBouton.ZOrder(0);
  lblInfoBouton.setVisible(true);
}

void Pradune2Départ::picChoixJeu_MouseMove() { lblInfoBouton.setVisible(false); }

void Pradune2Départ::Form_MouseMove(int, int, double, double) { imaStop.setBorderStyle(0); }

void Pradune2Départ::imaStop_MouseMove() { imaStop.setBorderStyle(1); }

void Pradune2Départ::imaStop_Click() { Unload(); }

// Whatever goes wrong while a button is handled closes the menu: the pupil
// is back at the title screen.
void Pradune2Départ::picBouton_Click(int Index) {
  try {
    const BoutonMenu& b = kBoutons[Index];
    if (b.série)
      ouvreSérie(b);
    else
      ouvrePlateau();
  } catch (const std::exception&) {
    Unload();
  }
}

void Pradune2Départ::ouvrePlateau() {
  Module& m = module();
  // Values out of range come back as defaults. Points take two characters, hundreds then units:
  // "CF" gives 100 × 2 + 5 = 205. The fields must be filled before the board is shown, as it reads
  // NoJeu while loading.
  const progrès::Plateau p = progrès::litPlateau(m.départ.ChaîneProgrès);
  m.NoJeu = p.NoJeu;
  m.Trouvé = p.Trouvé;
  m.Points = p.Points;
  m.EssaisRestants = p.EssaisRestants;
  ensuiteMontre<Présente>();
  enchaîne();
}

void Pradune2Départ::ouvreSérie(const BoutonMenu& b) {
  // A reference, so a reset changes the shared string itself.
  QString& item = module().départ.ChaîneProgrès;
  // The group's first character holds the next game, "A" being game 1. With 35 games, "c" is still
  // the last game to play and "d", game 36, means finished.
  if (progrès::sérieTerminée(item, b.début)) {
    const QString question = QString::fromUtf8(b.premièreLigne) +
                             QString::fromUtf8("\n\nVeux-tu le recommencer depuis le début?");
    if (platform::MsgBox(question, platform::vbYesNo + platform::vbExclamation,
                         QString::fromUtf8(b.titre)) == platform::vbYes) {
      progrès::recommenceSérie(item, b.début);
      if (!enregistre())
        Unload();
    }
    // Whatever the answer, this click opens no series. After a successful reset the menu stays,
    // and the next click finds the series unfinished.
    return;
  }
  // The entry belongs to the constant table, so it remains valid after the menu has closed.
  Unload();
  ensuiteMontre(*b.série);
}

} // namespace pradune
