/*
 * Reads one item of the turn-the-pictures game, plays it and records its result. Form_Load reads
 * the saved letters, then the item's block and sheet; the first Form_Activate lays the form out
 * and draws the fronts. Faces_ holds what each picture shows, 0 front or 1 back, and clicks flip
 * it until OK or the play limit sets finie_. Judging compares Faces_ with the block's ARetourner
 * flags and changes the credits and the slowing rate. A right answer is saved at once with the
 * next item; otherwise credits and rate are written on leaving.
 */
#include "pictureseries/rectoverso.h"

#include "pictureseries/boutons.h"
#include "pictureseries/planche.h"

#include "common/routines.h"
#include "images.h"
#include "platform/appearance.h"
#include "platform/messagebox.h"

#include <algorithm>
#include <cmath>

namespace pradune {

using platform::RGB;
using série::nombre;

namespace {

using platform::u;

// Bounds both the picture count accepted from the data and the controls loaded in Form_Load, so an
// accepted index has its control.
constexpr int kPionsMax = 10;
constexpr int kÉtapesDuTexte = 25;

// Counts 7 and 9 lie within the 2 to 10 range but are refused here.
bool aUneDisposition(int n) {
  return n == 2 || n == 3 || n == 4 || n == 5 || n == 6 || n == 8 || n == 10;
}

}  // namespace

// Only the first line is tested, and trimmed first because explanation lines are stored as read: "
// 0 " also means none.
bool BlocRectoVerso::aDesExplications() const {
  return !Explications.isEmpty() && Explications.first().trimmed() != QLatin1String("0");
}

// The reads follow the order of the fields in the block, so moving one shifts the meaning of those
// after it. The picture count must come early, since it sets the length of the three lists below.
BlocRectoVerso lisBlocRectoVerso(const QString& fichier, int n) {
  série::LecteurBloc l(fichier, série::repère(u(séries::kRectoVerso.motRepère), n));
  BlocRectoVerso b;
  b.FichierPlanche = l.texte();
  b.NImages = l.entier(2, kPionsMax);
  if (!aUneDisposition(b.NImages))
    throw série::DonnéesInvalides(u("%1 images n'ont pas de disposition").arg(b.NImages));
  // Declarators are evaluated left to right, which fixes the reading order x1, y1, x2, y2; as
  // arguments of a single call the order would be unspecified.
  const int x1 = l.entier(0), y1 = l.entier(0);
  const int x2 = l.entier(x1 + 1), y2 = l.entier(y1 + 1);
  // The file's second corner is exclusive while QRect's corner constructor includes it, hence the
  // -1: x from 0 to 100 gives right edge 99 and width 100.
  b.CadreImage = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
  // Only types 1 and 2 have a clue to read; with another type the next value is already
  // NARetourner.
  b.TypeIndice = l.entier();
  if (b.TypeIndice == 1)
    b.TxtIndice = l.ligne();
  else if (b.TypeIndice == 2)
    b.ZoneIndice = l.rectangle();
  // This number feeds the wording and the running total of right turnings; the judging itself goes
  // by the flags that follow.
  b.NARetourner = l.entier();
  for (int i = 0; i < b.NImages; ++i)
    b.ARetourner.push_back(l.entier(0, 1));
  for (int i = 0; i < b.NImages; ++i)
    b.Légendes << l.ligne().trimmed();
  for (int i = 0; i < b.NImages; ++i)
    b.Explications << l.ligne();
  b.NCoupsMax = l.entier();
  b.FaceExplication = l.entier();
  b.Aide1 = l.ligne();
  b.Aide2 = l.ligne();
  return b;
}

RectoVerso::RectoVerso() : CadreSérie(séries::kRectoVerso) {
  const QColor bleuNuit = RGB(0, 0, 128);
  const QColor sarcelle = RGB(0, 128, 128);
  fraPions.Move(600, 2520, 5055, 2775);
  fraPions.setBackColor(bleuNuit);
  // Only picture 0 is set up here; Form_Load loads the others, and PrépareJeu gives those in use
  // their size.
  platform::PictureBox& pion = picPions[0];
  pion.Move(240, 360, 495, 375);
  pion.setBorderStyle(0);
  pion.AutoRedraw = true;
  lblPourClick.Move(360, 2400, 495, 210);
  lblPourClick.setForeColor(RGB(0, 0, 255));
  lblPourClick.setBackColor(RGB(255, 255, 0));
  lblPourClick.setAlignment(platform::vbCenter);
  lblPourClick.setAutoSize(true);
  lblPourClick.setVisible(false);

  lblQ.Move(1920, 1080, 6615, 975);
  lblQ.setAlignment(platform::vbCenter);
  lblQ.setWordWrap(true);
  lblQ.setFontName(QStringLiteral("Arial"));
  lblQ.setFontSize(15.75);
  lblQ.setForeColor(RGB(255, 128, 255));
  lblQ.setBackColor(bleuNuit);
  lblQ.setVisible(false);
  picIndice.Move(840, 120, 1455, 1215);
  picIndice.setBorderStyle(0);
  picIndice.AutoRedraw = true;
  picIndice.setVisible(false);
  imaBidon.Move(480, 10680, 1095, 495);
  imaBidon.setVisible(false);

  fraRép.Move(600, 7080, 8175, 2415);
  fraRép.setBackColor(sarcelle);
  fraRép.setVisible(false);
  imaNon.Move(240, 240, 1335, 2055);
  imaNon.setStretch(true);
  imaNon.setPicture(boutons::non());
  imaNon.setVisible(false);
  lblFin.Move(1800, 240, 6135, 1815);
  lblFin.setFontName(QStringLiteral("Arial"));
  lblFin.setFontSize(8.25);
  lblFin.setForeColor(RGB(255, 255, 0));
  lblFin.setBackColor(sarcelle);
  lblFin.setCaption(u(" "));
  imaPlusInfos.Move(3480, 2040, 255, 255);
  imaPlusInfos.setStretch(true);
  imaPlusInfos.setPicture(boutons::plusInfos());
  imaPlusInfos.setVisible(false);

  lblScore.Move(1080, 150);
  lblNFenOuv.Move(120, 240);
  lblTauxRalentis.Move(2160, 240);
  for (platform::Label* l : {&lblScore, &lblNFenOuv, &lblTauxRalentis}) {
    l->setForeColor(Qt::white);
    l->setBackColor(bleuNuit);
    l->setAutoSize(true);
  }
  for (platform::Label* l : {&lblNFenOuv, &lblTauxRalentis}) {
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(6);
  }
  const auto bouton = [](platform::Image& ima, double left, const QImage& image, bool visible) {
    ima.Move(left, 480, 375, 375);
    ima.setStretch(true);
    ima.setPicture(image);
    ima.setVisible(visible);
  };
  bouton(imaOk, 6240, boutons::ok(), true);
  bouton(imaInfo, 6000, images::information(), false);
  bouton(imaAide, 6480, boutons::aide(), false);
  bouton(imaSuite, 6960, boutons::suite(), false);
  // Overrides the 480 that the helper above gives to the whole button row.
  imaOk.setTop(600);

  picPions.Click = [this](int i) { picPions_Click(i); };
  imaOk.Click = [this] { imaOk_Click(); };
  imaPlusInfos.Click = [this] { imaPlusInfos_Click(); };
  imaAide.Click = [this] { imaAide_Click(); };
  imaInfo.Click = [this] { imaInfo_Click(); };
  imaStop.Click = [this] { imaStop_Click(); };
  imaSuite.Click = [this] { imaSuite_Click(); };

  for (platform::Image* b : {&imaOk, &imaSuite, &imaInfo, &imaAide})
    survol(*b, &fraDuBas);
  survol(imaPlusInfos, &fraRép);
  survolCache(fraPions, lblPourClick);
}

// ---- opening ----------------------------------------------------------------------

void RectoVerso::Form_Load() {
  ouvreCadre();
  // Keeps the picture's full height for mauvaiseRéponse, which hands it to rétrécit.
  HautNon_ = imaNon.Height();
  for (int i = 1; i < kPionsMax; ++i)
    picPions.Load(i);
  // Has to follow the Load loop, as it touches all ten pictures.
  for (int i = 0; i < kPionsMax; ++i)
    survol(picPions[i], &fraPions);
  NRetournementsJustes_ = lettre(2);
  TauxRalentissement = lettre(3);
  if (!invitesDeDépart())
    return;
  AffCompteurs();
  // Covers a bad block and an unreadable sheet alike, since planche::charge reports both a missing
  // and an empty sheet with this exception.
  try {
    LitDonnéesJeu();
  } catch (const série::DonnéesInvalides&) {
    échecDonnées();
  }
}

void RectoVerso::Form_Activate() {
  if (préparé_)
    return;
  // Set before the layout starts, so a later activation cannot redraw the fronts over pictures
  // already turned.
  préparé_ = true;
  disposeCadre();
  lblTitre.setCaption(u("Recto Verso"));
  titreSurLaLargeur();
  lblTitre.setLeft(Width() - lblTitre.Width());
  imaOk.setLeft(fraDuBas.Width() - 2 * imaOk.Width());
  lblQ.setWidth(Width() - 2 * lblQ.Left());
  // Stretches the frame to the right edge of fraDuBas. placePions shares out this width, so it
  // must be final before PrépareJeu runs.
  fraPions.setWidth(fraDuBas.Width() + fraDuBas.Left() - fraPions.Left());
  // The answer frame takes the place of the pictures, which montreRéponse hides as it shows it.
  fraRép.setTop(fraPions.Top());
  fraRép.setWidth(Width() - 2 * fraRép.Left());
  disposeCrédits(NCrédits_);
  PrépareJeu();
}

void RectoVerso::LitDonnéesJeu() {
  bloc_ = lisBlocRectoVerso(u(série().fichier), NoJeu_);
  // Every picture starts on its front, matching the face 0 that PrépareJeu draws.
  Faces_.assign(bloc_.NImages, 0);
  planche_ = planche::charge(bloc_.FichierPlanche);
  imaBidon.setPicture(planche_);
}

// ---- setting up the item -------------------------------------------------------------

void RectoVerso::PrépareJeu() {
  const double w = bloc_.CadreImage.width() * planche::kTwipsParPixel;
  const double h = bloc_.CadreImage.height() * planche::kTwipsParPixel;
  placePions(w, h);
  for (int i = 0; i < bloc_.NImages; ++i) {
    // The size is set before drawing, so that the whole face fits in the box.
    picPions[i].setWidth(w);
    picPions[i].setHeight(h);
    dessineFace(i, 0);
  }
  if (bloc_.TypeIndice == 1) {
    lblQ.setCaption(bloc_.TxtIndice);
    lblQ.setVisible(true);
  } else if (bloc_.TypeIndice == 2) {
    const QRectF indice = planche::enTwips(bloc_.ZoneIndice);
    picIndice.setWidth(indice.width());
    picIndice.setHeight(indice.height());
    planche::copie(picIndice, planche_, bloc_.ZoneIndice);
    picIndice.Move((Width() - indice.width()) / 2, 0);
    picIndice.setVisible(true);
  }
  // The pupil's name comes before the counters because AffCompteurs places the score to the right
  // of lblNom.
  nommeÉlève();
  if (NoJeu_ < 5)
    imaInfo.setVisible(true);
  AffCompteurs();
}

// One row for 2 or 3 pictures, else two rows, the first holding the more.
void RectoVerso::placePions(double w, double h) {
  // Five pictures give rows of 3 and 2. Equal gaps surround the pictures: three of width 2000 in a
  // frame of 10000 leave gaps of 1000 and start at 1000, 4000 and 7000. Vertically, a frame of
  // 2775 with pictures 1050 high gives v = 225, so the rows start at 225 and 1500.
  const double W = fraPions.Width(), H = fraPions.Height();
  const int n = bloc_.NImages;
  const int premier = n <= 3 ? n : (n + 1) / 2;
  const auto rangée = [&](int de, int nombre, double top) {
    const double g = (W - nombre * w) / (nombre + 1);
    for (int k = 0; k < nombre; ++k) {
      platform::PictureBox& p = picPions[de + k];
      p.Move(g + k * (g + w), top);
      p.setVisible(true);
    }
  };
  if (premier == n) {
    rangée(0, n, std::round((H - h) / 2));
  } else {
    const double v = std::round((H - 2 * h) / 3);
    rangée(0, premier, v);
    rangée(premier, n - premier, h + 2 * v);
  }
}

// The front of picture i lies at (x1 + i·w, y1) of the sheet, its back right
// under it.
void RectoVerso::dessineFace(int i, int face) {
  // With x1 = 10 and width 100, picture 2 starts at x = 210; face 1 adds one picture height to y.
  const QRect& c = bloc_.CadreImage;
  const QRect source(c.x() + i * c.width(), c.y() + face * c.height(), c.width(), c.height());
  planche::copie(picPions[i], planche_, source);
}

// ---- play --------------------------------------------------------------------------

void RectoVerso::picPions_Click(int Index) {
  // Clicks are ignored once the item is over or while the explanation view disables the frame, and
  // an index past the item's pictures has no entry in Faces_.
  if (finie_ || !fraPions.Enabled() || Index >= bloc_.NImages)
    return;
  platform::PictureBox& pion = picPions[Index];
  if (Faces_[Index] == 0) {
    const QString légende = bloc_.Légendes.value(Index);
    if (!légende.isEmpty()) {
      lblPourClick.setCaption(légende);
      lblPourClick.setVisible(true);
    }
    lblPourClick.Move(pion.Left(), pion.Top() + pion.Height());
    // The caption is set earlier because the label sizes itself to it, and this test needs the
    // resulting width. A word that would overrun the frame is pulled back to end 200 twips before
    // its right edge.
    if (lblPourClick.Left() + lblPourClick.Width() > fraPions.Width())
      lblPourClick.setLeft(fraPions.Width() - lblPourClick.Width() - 200);
  }
  ++NCoups_;
  AffCompteurs();
  // The play is counted before the test, so exactly NCoupsMax plays turn a picture; the next one
  // ends the item and leaves Faces_ as it was.
  if (NCoups_ > bloc_.NCoupsMax) {
    limiteDépassée();
    return;
  }
  Faces_[Index] = int16_t(1 - Faces_[Index]);
  dessineFace(Index, Faces_[Index]);
}

void RectoVerso::montreRéponse() {
  finie_ = true;
  fraPions.setVisible(false);
  fraRép.setVisible(true);
  imaOk.setVisible(false);
  imaSuite.setVisible(true);
}

void RectoVerso::imaOk_Click() {
  if (finie_)
    return;
  // Sets finie_ before any waiting below, so a second OK or a picture click cannot change the
  // result being judged.
  montreRéponse();
  NErreurs_ = 0;
  const double base = std::round(lblFin.FontSize());
  int manquantes = 0, enTrop = 0;
  for (int i = 0; i < bloc_.NImages; ++i) {
    if (Faces_[i] == bloc_.ARetourner[i])
      continue;
    ++NErreurs_;
    // Flags 1,0,1,0 against faces 1,1,0,0 give one picture too many and one missing: two errors,
    // hence two credits lost and two steps of slowing.
    ++(bloc_.ARetourner[i] == 0 ? enTrop : manquantes);
    pénalité();
  }
  AffCompteurs();
  if (NErreurs_ == 0)
    bonneRéponse(base);
  else
    mauvaiseRéponse(manquantes, enTrop);
  lblFin.setFontSize(base);
  if (bloc_.aDeLAide() && NErreurs_ != 0)
    imaAide.setVisible(true);
}

void RectoVerso::pénalité() {
  // The rate stays at 10 once there, whereas each call still takes a credit.
  TauxRalentissement = int16_t(std::min(TauxRalentissement + 1, 10));
  --NCrédits_;
}

void RectoVerso::bonneRéponse(double base) {
  QString texte = bloc_.NARetourner == 1 ? u("> Tu as retourné la bonne image.")
                                         : u("> Tu as retourné les bonnes images.");
  lblFin.setAutoSize(true);
  lblFin.setCaption(texte);
  // The item ends only once its letters are written: neither next nor stop
  // may cut the growing text short.
  imaSuite.setEnabled(false);
  imaStop.setEnabled(false);
  // The 8.25 set in the constructor rounds to a base of 8, so the text grows from 9 to 33 before
  // returning to 8.
  for (int s = 1; s <= kÉtapesDuTexte; ++s) {
    lblFin.setFontSize(base + s);
    common::attente(0.02f);
    lblFin.setCaption(texte);
  }
  common::attente(1);
  if (bloc_.aDesExplications()) {
    texte += u("\n\n> Pour plus d'informations, clique sur le < ? > vert.");
    imaPlusInfos.setVisible(true);
  }
  lblFin.setFontSize(base);
  lblFin.setCaption(texte);
  imaAide.setVisible(false);
  TauxRalentissement = int16_t(std::max(TauxRalentissement - 1, 0));
  ++NCrédits_;
  NRetournementsJustes_ = int16_t(NRetournementsJustes_ + bloc_.NARetourner);
  AffCompteurs();
  // Progress is saved here, before the buttons come back, so the way the pupil then leaves cannot
  // lose it.
  écritItemSuivant();
  écritLettre(2, NRetournementsJustes_);
  écritLettre(3, TauxRalentissement);
  écritLettre(4, NCrédits_);
  sauve();
  imaSuite.setEnabled(true);
  imaStop.setEnabled(true);
}

void RectoVerso::mauvaiseRéponse(int manquantes, int enTrop) {
  QString texte = u("\n\n\n");
  if (manquantes > 0)
    texte += u("\n> Il faut que tu retournes ") + nombre(manquantes) + u(" image") +
             (manquantes > 1 ? u("s") : QString()) +
             (bloc_.NARetourner <= 1 ? u(".") : u(" de plus."));
  if (enTrop > 0)
    texte += u("\n\n> Tu as retourné ") + nombre(enTrop) + u(" image") +
             (enTrop > 1 ? u("s") : QString()) + u(" de trop.");
  // Withdraws the next button that montreRéponse has just shown until rétrécit returns; the
  // message follows last.
  imaSuite.setVisible(false);
  rétrécit(imaNon, HautNon_);
  imaSuite.setVisible(true);
  lblFin.setCaption(texte);
}

void RectoVerso::limiteDépassée() {
  const int max = bloc_.NCoupsMax;
  lblFin.setCaption(u("\n\nTu as joué plus de ") + nombre(max) + u(" coup") +
                    (max <= 1 ? u(".") : u("s.")) + u(" Tu ne peux donc pas continuer."));
  montreRéponse();
  // With stop hidden, the next button remains as the way out, and its handler saves the penalties
  // charged below.
  imaStop.setVisible(false);
  for (int i = 0; i < bloc_.NImages; ++i)
    if (Faces_[i] != bloc_.ARetourner[i])
      pénalité();
  AffCompteurs();
}

// ---- explanations, help and information -------------------------------------------------

void RectoVerso::imaPlusInfos_Click() {
  QString texte;
  for (const QString& ligne : bloc_.Explications)
    texte += ligne + u("\n");
  lblFin.setCaption(texte);
  fraPions.setTop(0);
  fraPions.setVisible(true);
  fraRép.setTop(fraPions.Height());
  // Any other value leaves the pictures on the faces the pupil gave them.
  if (bloc_.FaceExplication == 0 || bloc_.FaceExplication == 1)
    for (int i = 0; i < bloc_.NImages; ++i)
      dessineFace(i, bloc_.FaceExplication);
  fraPions.setEnabled(false);
  // The pictures move up into the clue's place: neither clue stays over them.
  picIndice.setVisible(false);
  lblQ.setVisible(false);
}

void RectoVerso::imaAide_Click() {
  // The button appears only after at least one error, so the second text means two or more.
  platform::MsgBox(NErreurs_ == 1 ? bloc_.Aide1 : bloc_.Aide2, platform::vbOKOnly);
}

void RectoVerso::imaInfo_Click() {
  platform::MsgBox(u("Chaque image a un recto et un verso.\n\n"
                     "A toi d'utiliser cette information au mieux.\n\n"
                     "Note que les erreurs que tu fais ralentissent l'ordinateur.\n\n"
                     "Heureusement, les réponses justes l'accélèrent."),
                   platform::vbInformation);
}

// ---- counters and leaving -------------------------------------------------------------

void RectoVerso::AffCompteurs() {
  lblScore.setLeft(lblNom.Left() + lblNom.Width() + 500);
  lblScore.setCaption(u("Coup(s) joué(s) : ") + nombre(NCoups_) + u(" sur ") +
                      nombre(bloc_.NCoupsMax));
  lblNFenOuv.setCaption(u(" Nombre de retournements justes : ") + nombre(NRetournementsJustes_) +
                        u(" sur ") + nombre(kRetournementsSérie) + u(" "));
  lblTauxRalentis.setCaption(u(" Taux de ralentissement : ") + nombre(TauxRalentissement) +
                             u(" / 10 "));
  // Placed after the caption is set, since the width of the neighbouring label follows its text.
  lblTauxRalentis.setLeft(lblNFenOuv.Left() + lblNFenOuv.Width() + 1000);
  afficheCrédits(NCrédits_);
}

// Both buttons leave through here. The next item and letter 2 are not written, so without a right
// answer they keep their saved values.
void RectoVerso::quitteLaSérie() {
  écritLettre(3, TauxRalentissement);
  écritLettre(4, NCrédits_);
  sauve();
  quitte();
}

void RectoVerso::imaStop_Click() {
  // Tests the button's own state, which bonneRéponse disables while its text grows and
  // limiteDépassée hides.
  if (imaStop.Enabled() && imaStop.Visible())
    quitteLaSérie();
}

void RectoVerso::imaSuite_Click() {
  if (imaSuite.Enabled())
    quitteLaSérie();
}

}  // namespace pradune
