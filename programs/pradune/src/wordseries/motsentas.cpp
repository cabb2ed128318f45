/*
 * Runs a game in which the words of a text are shown in the left half of the form, fall into a
 * heap, and are dragged to matching slots in the right half. Form_Load reads the block and cuts
 * the text, Form_Activate lays it out, and lblGo_Click() makes the words fall, started by the
 * pupil or after the reading time. Occupé_ locks the heap and slots during waits and animations.
 * Each change of credits is followed by AffCompteurs(), which can close the form, so callers with
 * more to do test ouvert() afterwards.
 */
#include "wordseries/motsentas.h"

#include "pictureseries/boutons.h"
#include "pictureseries/planche.h"

#include "common/routines.h"
#include "common/scaling.h"
#include "images.h"
#include "module.h"
#include "platform/appearance.h"
#include "platform/clock.h"
#include "platform/messagebox.h"
#include "platform/surface.h"

#include <cmath>
#include <map>

namespace pradune {

using platform::QBColor;
using platform::RGB;
using série::nombre;
using common::attente;
using common::DécoupeTexte;
using common::NbMots;
using common::RapportX;
using common::TabMots;

namespace {

using platform::u;

// The word colour is used for the word's text; caseCouleur is a QBColor number used for the slot
// only when OptionCouleur is 1. The two agree except for pronouns, whose word colour is given as
// RGB.
struct Nature {
  const char* nom;
  QColor mot;
  int caseCouleur;
};

const std::map<QString, Nature>& natures() {
  static const std::map<QString, Nature> table{
      {u("Nom"), {"nom", QBColor(10), 10}},
      {u("Vbe"), {"verbe", QBColor(12), 12}},
      {u("AdP"), {"adjectif ou un participe passé", QBColor(11), 11}},
      {u("Dét"), {"déterminant", QBColor(6), 6}},
      {u("Adv"), {"adverbe", QBColor(14), 14}},
      {u("MLi"), {"mot de liaison", QBColor(13), 13}},
      {u("Pro"), {"pronom", RGB(0, 128, 255), 9}},
      {u("Aut"), {"mot de nature indéterminée", QBColor(7), 7}},
  };
  return table;
}

// The code of a punctuation token. It has no entry in natures(), so natureConnue() and
// montreLesMots() test for it separately.
const QString kPct = QStringLiteral("Pct");
constexpr double kTailleMot = 14.25;
constexpr double kTailleCase = 20.25;
// The hourglass of the picture sheet, in twips.
const QRect kSablier(0, 460, 33, 68);
// Limit on the redraws for one token in lblGo_Click(), which then walks to the next free token
// instead.
constexpr int kTiragesMax = 1000;

// Trimmed first because the tokens being placed carry a trailing space. The whole token must be
// one mark, so a mark joined to a word does not count.
bool ponctuation(const QString& jeton) {
  static const QStringList marques{".", "-", ",", ":", ";", "?", "!"};
  return marques.contains(jeton.trimmed());
}

}  // namespace

namespace tas {

QString natureComplète(const QString& code) {
  const auto it = natures().find(code);
  return it == natures().end() ? QString() : u(it->second.nom);
}

bool natureConnue(const QString& code) { return code == kPct || natures().count(code) != 0; }

// Points by which montreLesMots() makes a slot's font smaller than its word's: 35 words give 6,
// and more than 50 give none.
int réductionCases(int nbMots) {
  if (nbMots <= 30)
    return 10;
  if (nbMots <= 40)
    return 6;
  if (nbMots <= 50)
    return 2;
  return 0;
}

// Layer of the heap for the k-th word to fall, from 0: words 0 to 5 lie in layer 0, 6 to 10 in
// layer 1, and those above 60 in layer 9. Testing c < 9 first keeps the index inside the table.
int couche(int k) {
  static const int bornes[] = {5, 10, 16, 22, 28, 34, 40, 50, 60};
  int c = 0;
  while (c < 9 && k > bornes[c])
    ++c;
  return c;
}

// Rounded down to a whole percentage: 30 tokens with 4 errors give 86. nbMots must not be 0, as it
// is the divisor.
int tauxDuTexte(int nbMots, int erreurs) {
  // More errors than tokens would give a rate the slot letter cannot hold.
  return std::clamp(int(std::floor((nbMots - erreurs) * 100.0 / nbMots)), 0, 100);
}

// Weights the earlier mean by the n - 1 texts behind it: with n = 3, a mean of 80 and a new rate
// of 65, (160 + 65) / 3 gives 75. For the first text there is no earlier mean to weigh.
int tauxMoyen(int n, int tauxAvant, int tauxTexte) {
  if (n < 2)
    return tauxTexte;
  return int(std::floor(((n - 1) * tauxAvant + tauxTexte) / double(n)));
}

}  // namespace tas

// The reads follow the order of the items in the block, so a field cannot be moved without
// changing the data. Each count is bounded before the loop that depends on it.
BlocTas lisBlocTas(const QString& fichier, int n) {
  série::LecteurBloc l(fichier, série::repère(u(séries::kMotsEnTas.motRepère), n));
  BlocTas b;
  b.NomImage = l.texte();
  b.ZoneImage = l.rectangle();
  const int lignes = l.entier(1, 100);
  for (int i = 0; i < lignes; ++i)
    b.TexteComplet += l.ligne();
  // This count is not compared with the number of words here, because the text is not yet cut;
  // DisposeMots() refuses a block with fewer natures than words.
  const int nbNatures = l.entier(1, tas::kMotsMax);
  b.NPlacer = l.entier(0, tas::kMotsMax);
  for (int i = 0; i < nbNatures; ++i)
    b.natures << l.texte();
  b.OptionCouleur = l.entier();
  bool ok = false;
  // Read as text because the duration may have decimals; an item that is no number, or a negative
  // one, rejects the block.
  b.DuréeLecture = l.texte().toFloat(&ok);
  if (!ok || b.DuréeLecture < 0)
    throw série::DonnéesInvalides(u("durée de lecture"));
  b.CréditsTexte = l.entier();
  b.DépartMinuté = l.entier(0, 1);
  b.LongueurRécriture = l.entier(0, 100);
  const int aides = l.entier(0, tas::kMotsMax);
  for (int i = 0; i < aides; ++i) {
    const int position = l.entier(0, tas::kMotsMax - 1);
    b.aides.emplace_back(position, l.texte());
  }
  return b;
}

MotsEnTas::MotsEnTas() : CadreSérie(séries::kMotsEnTas) {
  const QColor bleuNuit = QBColor(1);
  const QColor rougeSombre = RGB(192, 0, 0);
  // lblGabarit gets the same look as the words because placeLesMots() measures each token on it
  // and gives the word that size; a different font or border here would make the sizes wrong.
  for (platform::Label* l : {&lblMot(0), &lblGabarit}) {
    l->setForeColor(Qt::white);
    l->setBackColor(bleuNuit);
    l->setBorderStyle(1);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(kTailleMot);
    l->setAutoSize(true);
    l->setVisible(false);
  }
  lbl2Mot(0).setForeColor(Qt::white);
  lbl2Mot(0).setBackColor(bleuNuit);
  lbl2Mot(0).setFontName(QStringLiteral("Arial"));
  lbl2Mot(0).setFontSize(kTailleCase);
  lbl2Mot(0).setAutoSize(true);
  lbl2Mot(0).setVisible(false);

  PicImage.Move(840, 0, 4000, 1500);
  PicImage.AutoRedraw = true;
  PicImage.setBorderStyle(0);
  PicImage.setVisible(false);
  picSablier.AutoRedraw = true;
  picSablier.setBorderStyle(0);
  picSablier.setVisible(false);
  lineSéparation.setBorderWidth(5);
  lineSéparation.setBorderColor(rougeSombre);

  lblGo.setCaption(u("  J E U  "));
  lblGo.setForeColor(QBColor(14));
  lblGo.setBackColor(rougeSombre);
  lblGo.setFontName(QStringLiteral("Arial"));
  lblGo.setFontSize(14.25);
  lblGo.setFontBold(true);
  lblGo.setAutoSize(true);
  lblGo.setVisible(false);

  lstIndices.Move(0, 0, 1800, 700);
  lstIndices.setFontName(QStringLiteral("Arial"));
  lstIndices.setFontSize(6);
  lstIndices.setVisible(false);

  fraEcrireMot.Move(0, 0, 4200, 1000);
  fraEcrireMot.setCaption(u("Récris le mot qui vient de s'afficher"));
  fraEcrireMot.setForeColor(QBColor(14));
  fraEcrireMot.setBackColor(rougeSombre);
  fraEcrireMot.setFontName(QStringLiteral("Arial"));
  fraEcrireMot.setFontSize(14.25);
  fraEcrireMot.setVisible(false);
  txtEcrireMot.Move(120, 400, 3300, 450);
  txtEcrireMot.setForeColor(RGB(0, 0, 255));
  txtEcrireMot.setBackColor(RGB(255, 192, 192));
  txtEcrireMot.setFontName(QStringLiteral("Arial"));
  txtEcrireMot.setFontSize(14.25);
  ImaStopEcrire.Move(3600, 420, 375, 375);
  ImaStopEcrire.setStretch(true);
  ImaStopEcrire.setPicture(boutons::aide());

  lblTxtRevu.setForeColor(RGB(255, 0, 255));
  lblTxtRevu.setBackColor(RGB(64, 0, 64));
  lblTxtRevu.setFontName(u("Bookman Old Style"));
  lblTxtRevu.setFontSize(14.25);
  lblTxtRevu.setFontItalic(true);
  lblTxtRevu.setWordWrap(true);
  lblTxtRevu.setVisible(false);

  imaHelp.Move(6480, 480, 375, 375);
  imaHelp.setStretch(true);
  imaHelp.setPicture(boutons::aide());
  imaHelp.setVisible(false);
  imaInfo.Move(6000, 480, 375, 375);
  imaInfo.setStretch(true);
  imaInfo.setPicture(images::information());
  picAide.AutoRedraw = true;
  picAide.setVisible(false);
  imaNon.Move(3120, 7200, 1335, 2055);
  imaNon.setStretch(true);
  imaNon.setPicture(boutons::non());
  imaNon.setVisible(false);
  imaSuite.Move(7200, 480, 495, 375);
  imaSuite.setStretch(true);
  imaSuite.setPicture(boutons::suite());
  imaSuite.setVisible(false);
  disposeLégende(lblInf);
  lblPiècesTrouvées.Move(120, 240);
  lblTauxRalentis.Move(2160, 240);
  // The success rate, the longest counter, takes a row of its own.
  lblEffIndice.Move(120, 420);
  for (platform::Label* l : {&lblPiècesTrouvées, &lblTauxRalentis, &lblEffIndice}) {
    l->setForeColor(Qt::white);
    l->setBackColor(bleuNuit);
    l->setFontName(QStringLiteral("Arial"));
    l->setFontSize(6);
    l->setAutoSize(true);
  }
  imaBidon.setVisible(false);

  lblGo.Click = [this] { lblGo_Click(); };
  lblMot.MouseDown = [this](int i, int, int, double, double) { lblmot_MouseDown(i); };
  lblMot.MouseUp = [this](int i, int, int, double, double) { lblmot_MouseUp(i); };
  lblMot.DblClick = [this](int i) { lblmot_DblClick(i); };
  lbl2Mot.MouseMove = [this](int i, int, int, double, double) { lbl2Mot_MouseMove(i); };
  lbl2Mot.Click = [this](int i) { lbl2Mot_Click(i); };
  lstIndices.Click = [this] { lstIndices_Click(); };
  txtEcrireMot.KeyPress = [this](int& k) { txtEcrireMot_KeyPress(k); };
  ImaStopEcrire.Click = [this] { ImaStopEcrire_Click(); };
  imaHelp.Click = [this] { imaHelp_Click(); };
  lblTxtRevu.Click = [this] { lblTxtRevu_Click(); };
  imaInfo.Click = [this] { imaInfo_Click(); };
  picAide.Click = [this] { picAide_Click(); };
  imaSuite.Click = [this] { imaSuite_Click(); };
  imaStop.Click = [this] { imaStop_Click(); };

  survol(imaHelp, &fraDuBas, &lblInf, u(" Revoir le texte un court instant "), Place::ÀDroite);
  survol(imaInfo, &fraDuBas, &lblInf, u(" Conseil pour bien faire glisser les mots "),
         Place::ÀGauche);
  survol(imaSuite, &fraDuBas, &lblInf, u("  Suite  "), Place::ÀDroite);
  survol(lblGo, nullptr);
  survol(ImaStopEcrire, &fraEcrireMot);
  survolCache(fraDuBas, lblInf);
}

// ---- loading a text ------------------------------------------------------------

void MotsEnTas::Form_Load() {
  ouvreCadre();
  // Kept because créditsÉpuisés() shrinks this picture and needs its full height to start from.
  HautNon_ = imaNon.Height();
  platform::Random::Randomize();
  MotChoisi_ = -1;
  NPlacés_ = NErreurs_ = 0;
  // Slots 2 and 3 carry the success rate and the slowdown from one text to the next;
  // imaSuite_Click() writes both back.
  TauxRéussite_ = lettre(2);
  TauxRalentissement = lettre(3);
  // Element 0 of each array was set up in the constructor; the rest are loaded up to kMotsMax, the
  // limit DisposeMots() checks the text against.
  for (int k = 1; k < tas::kMotsMax; ++k) {
    lblMot.Load(k);
    lbl2Mot.Load(k);
  }
  try {
    LitDonnéesTas();
    images_ = planche::charge(u("imamotsTas1.pdn"));
  } catch (const série::DonnéesInvalides&) {
    échecDonnées();
    return;
  }
}

void MotsEnTas::LitDonnéesTas() {
  bloc_ = lisBlocTas(u(série().fichier), NoJeu_);
  Crédits_ = bloc_.CréditsTexte;
  // The words that DisposeMots() and placeLesMots() later take from the shared NbMots and TabMots
  // come from this cut.
  DécoupeTexte(bloc_.TexteComplet);
}

void MotsEnTas::Form_Activate() {
  disposeCadre();
  lblTitre.setCaption(u("  Mots en tas  "));
  titreContreLeBordDroit();
  imaSuite.setLeft(fraDuBas.Width() - 2 * imaSuite.Width());
  PrépareTexte();
}

// To be tested after any step that waits or may close the form; on false the handler must return
// at once. fermé_ is set just before ferme() and so already counts while the form is closing.
bool MotsEnTas::ouvert() const { return !fermé_ && isLoaded(); }

void MotsEnTas::PrépareTexte() {
  imaBidon.setPicture(images_);
  picSablier.Move(0, 0, kSablier.width() * planche::kTwipsParPixel,
                  kSablier.height() * planche::kTwipsParPixel);
  planche::copie(picSablier, images_, kSablier);
  if (bloc_.DépartMinuté == 1)
    picSablier.setVisible(true);
  // A zone of width 0 means a text without a picture. PicImage then stays hidden, but its height
  // still decides where the separator and the first row of words begin.
  if (bloc_.ZoneImage.width() != 0) {
    try {
      const QImage image = planche::charge(bloc_.NomImage);
      const QRectF zone = planche::enTwips(bloc_.ZoneImage);
      PicImage.setVisible(true);
      PicImage.Move(PicImage.Left(), 0, zone.width(), zone.height());
      planche::copie(PicImage, image, bloc_.ZoneImage);
    } catch (const série::DonnéesInvalides&) {
      // A picture that cannot be read leaves the text without it.
    }
  }
  // The middle of the form divides the words on the left from the slots on the right;
  // placeLesMots() wraps its rows at the same line.
  const double ligne = Width() / 2;
  lineSéparation.setX1(ligne);
  lineSéparation.setX2(ligne);
  lineSéparation.setY1(PicImage.Height());
  lineSéparation.setY2(fraDuBas.Top());
  picSablier.Move(ligne - picSablier.Width(), 200);
  lblMot(0).setTop(lblMot(0).Height() + PicImage.Height());
  lbl2Mot(0).setLeft(ligne + 100);
  disposeCrédits(Crédits_);
  AffCompteurs();
  // AffCompteurs() closes the form at once if the block starts with negative credits.
  if (!ouvert())
    return;
  nommeÉlève();
  DisposeMots();
  if (!ouvert())
    return;
  // With start mode 0 the button blinks five times and stays, and the words fall when the pupil
  // clicks it. In mode 1 DisposeMots() has already started the fall.
  if (bloc_.DépartMinuté == 0) {
    lblGo.setTop(PicImage.Top() + PicImage.Height());
    lblGo.setLeft(ligne - lblGo.Width() - 100);
    for (int i = 0; i < 5; ++i) {
      lblGo.setVisible(false);
      attente(0.05f);
      lblGo.setVisible(true);
      attente(0.05f);
    }
  }
  picSablier.setVisible(false);
}

// ---- layout --------------------------------------------------------------------

void MotsEnTas::DisposeMots() {
  nbMots_ = NbMots;
  // Refuses an empty text, one with more words than there are labels, and one with fewer natures
  // than words. Setting nbMots_ to 0 then makes the slot handlers ignore every index.
  if (nbMots_ > tas::kMotsMax || bloc_.natures.size() < nbMots_ || nbMots_ == 0) {
    platform::MsgBox(u("Impossible d'utiliser cet exercice.\n\nLes données qui lui correspondent "
                       "ne sont pas valides ou ont été détériorées."),
                     platform::vbCritical);
    nbMots_ = 0;
    Déverrouille();
    return;
  }
  // Each pass tries one font size, two points below the last, until the text fits above the bottom
  // frame or the size is too small to read.
  while (true) {
    Verrouille();
    attente(1);
    if (!ouvert())
      return;
    // The space becomes part of the caption, which is why later code trims a caption before
    // measuring it or comparing it with typed text.
    for (int k = 1; k <= NbMots; ++k)
      TabMots[k] += u(" ");
    if (placeLesMots())
      break;
    if (lblMot(0).FontSize() <= 4) {
      // Lower than this no pupil could read the words.
      platform::MsgBox(u("Impossible d'utiliser cet exercice.\n\nLes données qui lui "
                         "correspondent ne sont pas valides ou ont été détériorées."),
                       platform::vbCritical);
      nbMots_ = 0;
      Déverrouille();
      return;
    }
    for (int k = 0; k < nbMots_; ++k)
      lblMot(k).setFontSize(lblMot(k).FontSize() - 2);
  }
  montreLesMots();
  // Leaves the words in place to be read before a timed start makes them fall; the form may be
  // closed during this wait.
  attente(bloc_.DuréeLecture);
  if (ouvert() && bloc_.DépartMinuté == 1)
    lblGo_Click();
}

// Places the words row by row; false when the text does not fit above the
// bottom frame.
bool MotsEnTas::placeLesMots() {
  const double x0 = std::round(lblMot(0).Left());
  const double ligne = Width() / 2;
  double y = std::round(lblMot(0).Top());
  double x = x0;
  lblGabarit.setFontSize(lblMot(0).FontSize());
  for (int k = 0; k < nbMots_; ++k) {
    // TabMots counts from 1, the labels from 0.
    const QString jeton = TabMots[k + 1];
    lblGabarit.setCaption(jeton);
    // A word that would cross the middle line starts a new row two word heights lower. Punctuation
    // stays on the row even beyond the line, so that a mark is not parted from the word before it.
    if (x + lblGabarit.Width() > ligne && !ponctuation(jeton)) {
      x = x0;
      y = std::round(y + 2 * lblMot(0).Height());
    }
    platform::Label& mot = lblMot(k);
    mot.setCaption(jeton);
    mot.Move(x, y, lblGabarit.Width(), lblGabarit.Height());
    x = std::round(x + mot.Width() + 60 * RapportX);
  }
  // Rows only go downwards, so the bottom edge of the last word is enough to judge the whole text.
  const platform::Label& dernier = lblMot(nbMots_ - 1);
  return dernier.Top() + dernier.Height() < fraDuBas.Top();
}

void MotsEnTas::montreLesMots() {
  const int R = tas::réductionCases(nbMots_);
  for (int k = 0; k < nbMots_; ++k) {
    const QString& code = bloc_.natures[k];
    platform::Label& mot = lblMot(k);
    platform::Label& caseMot = lbl2Mot(k);
    mot.setVisible(true);
    // These colours remain for punctuation and for a code without an entry in natures(), whose
    // slots can therefore be read from the start.
    caseMot.setForeColor(Qt::white);
    caseMot.setBackColor(QBColor(1));
    const auto it = natures().find(code);
    if (code == kPct) {
      mot.setForeColor(Qt::white);
      mot.setBackColor(QBColor(1));
      mot.setBorderStyle(0);
    } else if (it != natures().end()) {
      mot.setForeColor(it->second.mot);
      const QColor fond = bloc_.OptionCouleur == 1 ? QBColor(it->second.caseCouleur) : QColor(Qt::white);
      // Text and background share one colour: the slot already holds its caption for the
      // comparison, but it stays unreadable until the right word is placed.
      caseMot.setForeColor(fond);
      caseMot.setBackColor(fond);
    }
    caseMot.setFontSize(mot.FontSize() - R);
    caseMot.setCaption(mot.Caption());
    // The slots repeat the layout of the words: same top, and the same distance from slot 0 as the
    // word has from word 0.
    caseMot.Move(lbl2Mot(0).Left() + mot.Left() - lblMot(0).Left(), mot.Top());
    // K runs from 0 to 3, so a slot loses up to three tenths of its width: 1000 becomes 700 for K
    // = 3. The width thus does not give away the word's exact length. AutoSize goes off first, as
    // it would otherwise fit the label to its caption.
    const int K = int(platform::Random::Rnd() * 4);
    caseMot.setAutoSize(false);
    caseMot.setWidth(caseMot.Width() - int(caseMot.Width() / 10 * K));
    caseMot.setVisible(true);
  }
}

// ---- the heap --------------------------------------------------------------------

void MotsEnTas::lblGo_Click() {
  lblGo.setVisible(false);
  // Marks the tokens already drawn, so that each falls once, in random order.
  std::vector<bool> tiré(nbMots_, false);
  const double H = lblMot(0).Height();
  const double T = fraDuBas.Top();
  for (int k = 0; k < nbMots_; ++k) {
    int j = int(platform::Random::Rnd() * nbMots_);
    // A generator that keeps giving drawn tokens must not stall the heap.
    for (int essai = 0; tiré[j] && essai < kTiragesMax; ++essai)
      j = int(platform::Random::Rnd() * nbMots_);
    // Takes the next free token, wrapping at the end. It always finds one, since fewer than
    // nbMots_ tokens are marked at this point.
    while (tiré[j])
      j = (j + 1) % nbMots_;
    tiré[j] = true;
    platform::Label& mot = lblMot(j);
    // A word of the first column falls where the credits column stands.
    mot.ZOrder(0);
    // Height at which the word's lower edge should land: the thirteenth word, k = 12, is in layer
    // 2 and stops two word heights above the bottom frame.
    const double B = std::round(T - tas::couche(k) * H);
    // The fall takes 20 equal steps. Rounding the step can leave the word up to 10 units from B.
    const double pas = std::nearbyint((B - mot.Top() - mot.Height()) / 20);
    for (int i = 0; i < 20; ++i)
      mot.setTop(mot.Top() + pas);
  }
  Déverrouille();
}

void MotsEnTas::lblmot_MouseDown(int index) {
  if (Occupé_)
    return;
  lblMot(index).Drag(platform::vbBeginDrag);
  // Remembers the dragged word for lbl2Mot_MouseMove(), which judges it against the slot under the
  // pointer.
  MotChoisi_ = index;
  lstIndices.setVisible(false);
}

void MotsEnTas::lblmot_MouseUp(int index) {
  if (Occupé_)
    return;
  lblMot(index).Drag(platform::vbBeginDrag);
  lstIndices.setVisible(false);
}

// Brings a word hidden under others in the heap to the front.
void MotsEnTas::lblmot_DblClick(int index) { lblMot(index).ZOrder(0); }

void MotsEnTas::Form_DragDrop(platform::Control* source, double x, double y) {
  if (Occupé_ || source == nullptr)
    return;
  // The drop point becomes the centre of the word, not its corner.
  source->Move(x - source->Width() / 2, y - source->Height() / 2);
}

// ---- placing a word ------------------------------------------------------------

void MotsEnTas::lbl2Mot_MouseMove(int index) {
  if (Occupé_ || MotChoisi_ == -1 || index >= nbMots_)
    return;
  platform::Label& caseMot = lbl2Mot(index);
  platform::Label& mot = lblMot(MotChoisi_);
  // Cleared before judging, so that one drag is judged once and further moves over the slots cost
  // nothing.
  MotChoisi_ = -1;
  // Captions are compared, not indexes, so either of two identical words may fill either slot.
  if (caseMot.Caption() != mot.Caption()) {
    Crédits_ -= 2;
    ++TauxRalentissement;
    ++NErreurs_;
    AffCompteurs();
    return;
  }
  // Gives the slot back the full width that montreLesMots() had shortened; the colours set below
  // make its text readable.
  caseMot.setWidth(mot.Width());
  mot.setVisible(false);
  caseMot.setForeColor(QBColor(15));
  caseMot.setBackColor(QBColor(1));
  ++Crédits_;
  AffCompteurs();
  if (!ouvert())
    return;
  ++NPlacés_;
  // 0 turns rewriting off; 5 asks for it on words of five characters or more. In that case the
  // test for the end of the text is left to txtEcrireMot_KeyPress().
  const int k = bloc_.LongueurRécriture;
  if (k != 0 && caseMot.Caption().trimmed().size() >= k) {
    commenceRécriture(index);
    return;
  }
  if (NPlacés_ == bloc_.NPlacer)
    FinTexte();
}

void MotsEnTas::commenceRécriture(int index) {
  const platform::Label& caseMot = lbl2Mot(index);
  // Keeps the frame from passing the right edge of the form when the slot lies far to the right.
  fraEcrireMot.Move(std::min(caseMot.Left(), Width() - fraEcrireMot.Width()), caseMot.Top());
  CaseCourante_ = index;
  fraEcrireMot.setVisible(true);
  fraEcrireMot.ZOrder(0);
  txtEcrireMot.SetFocus();
  txtEcrireMot.setText({});
  // The heap and slots stay locked until an answer is entered in txtEcrireMot_KeyPress().
  Verrouille();
}

void MotsEnTas::txtEcrireMot_KeyPress(int& keyAscii) {
  if (keyAscii != 13)
    return;
  // Consumes the Enter key so that the text box does not handle it as well.
  keyAscii = 0;
  const QString écrit = txtEcrireMot.Text().trimmed();
  if (écrit.isEmpty())
    return;
  fraEcrireMot.setVisible(false);
  const QString légende = lbl2Mot(CaseCourante_).Caption();
  // The result only moves the credits by one; the word stays placed either way.
  if (écrit == légende.trimmed()) {
    ++Crédits_;
  } else {
    platform::MsgBox(u("Non,  c'était < ") + légende + u(" >."));
    --Crédits_;
  }
  AffCompteurs();
  if (!ouvert())
    return;
  if (NPlacés_ == bloc_.NPlacer)
    FinTexte();
  Déverrouille();
}

// Shows the word at the price of one credit. The frame stays open and the game locked, so the
// pupil still has to type the word and press Enter.
void MotsEnTas::ImaStopEcrire_Click() {
  --Crédits_;
  AffCompteurs();
  if (!ouvert())
    return;
  platform::MsgBox(u("C'était < ") + lbl2Mot(CaseCourante_).Caption() + u(" >."));
}

// ---- clues -----------------------------------------------------------------------

void MotsEnTas::lbl2Mot_Click(int index) {
  if (Occupé_ || index >= nbMots_)
    return;
  AideCourante_.clear();
  lstIndices.Clear();
  lstIndices.AddItem(u("Nombre de lettres"));
  lstIndices.AddItem(u("Première lettre"));
  lstIndices.AddItem(u("Nature du mot"));
  // Positions count from 0 like the slots. If several special clues name the same slot, the first
  // one is offered.
  for (const auto& [position, texte] : bloc_.aides)
    if (position == index) {
      lstIndices.AddItem(u("Aide spéciale"));
      AideCourante_ = texte;
      break;
    }
  const platform::Label& caseMot = lbl2Mot(index);
  lstIndices.Move(caseMot.Left(), caseMot.Top() + caseMot.Height());
  lstIndices.setVisible(true);
  lstIndices.ZOrder(0);
  CaseCourante_ = index;
}

void MotsEnTas::lstIndices_Click() {
  const QString choix = lstIndices.Text();
  if (choix.isEmpty())
    return;
  lstIndices.setVisible(false);
  // Paid before the clue is shown: a pupil with 0 credits goes to -1 and loses the text instead of
  // getting the clue.
  --Crédits_;
  AffCompteurs();
  if (!ouvert())
    return;
  const QString légende = lbl2Mot(CaseCourante_).Caption();
  QString réponse;
  if (choix == u("Nombre de lettres")) {
    const int n = légende.trimmed().size();
    réponse = u("Ce mot contient ") + nombre(n) + u(" lettre") + (n < 2 ? u(".") : u("s."));
  } else if (choix == u("Première lettre")) {
    réponse = u("La première lettre de ce mot est < ") + légende.left(1) + u(" >.");
  } else if (choix == u("Nature du mot")) {
    réponse = u("Ce mot est un < ") + tas::natureComplète(bloc_.natures.value(CaseCourante_)) +
              u(" >.");
  } else {
    réponse = AideCourante_;
    // A second credit, so the special clue costs two in all.
    --Crédits_;
    AffCompteurs();
    if (!ouvert())
      return;
  }
  platform::MsgBox(réponse, platform::vbOKOnly, u("Indice"));
}

// ---- seeing the text again, advice -------------------------------------------

void MotsEnTas::imaHelp_Click() {
  Verrouille();
  const double largeur = fraDuBas.Width() / 2;
  const double hauteur = 3 * fraDuBas.Height();
  lblTxtRevu.Move((Width() - largeur) / 2, (fraDuBas.Top() - hauteur) / 2, largeur, hauteur);
  lblTxtRevu.setCaption(u("\n") + bloc_.TexteComplet);
  lblTxtRevu.ZOrder(0);
  lblTxtRevu.setVisible(true);
  Crédits_ -= 5;
  AffCompteurs();
  if (!ouvert())
    return;
  // The text stays for twice the reading time unless a click on it hides it sooner through
  // lblTxtRevu_Click().
  attente(2 * bloc_.DuréeLecture);
  if (!ouvert())
    return;
  lblTxtRevu.setVisible(false);
  // The button is used up until AffCompteurs() next runs with an even, non-zero number of errors.
  imaHelp.setVisible(false);
  Déverrouille();
}

void MotsEnTas::lblTxtRevu_Click() {
  lblTxtRevu.setVisible(false);
  Déverrouille();
}

void MotsEnTas::imaInfo_Click() {
  try {
    const QImage conseil = planche::charge(u("imagesB.pdn"));
    imaBidon.setPicture(conseil);
    // The box of 3570 by 4920 twips matches the 238 by 328 pixels copied below at 15 twips a
    // pixel, and its lower edge rests on the bottom frame.
    picAide.Move(imaInfo.Left(), fraDuBas.Top() - 4920, 3570, 4920);
    planche::copie(picAide, conseil, QRect(941, 0, 238, 328));
    picAide.ZOrder(0);
    picAide.setVisible(true);
  } catch (const série::DonnéesInvalides&) {
    // Without its sheet the advice is not shown; the game goes on.
  }
}

void MotsEnTas::picAide_Click() { picAide.setVisible(false); }

// ---- counters ---------------------------------------------------------------------

void MotsEnTas::Verrouille() {
  imaStop.setEnabled(false);
  Occupé_ = true;
}

void MotsEnTas::Déverrouille() {
  imaStop.setEnabled(true);
  Occupé_ = false;
}

void MotsEnTas::AffCompteurs() {
  lblPiècesTrouvées.setCaption(u("Nombre d'erreurs dans le texte : ") + nombre(NErreurs_));
  if (NErreurs_ != 0 && NErreurs_ % 2 == 0)
    imaHelp.setVisible(true);
  // The saved rate covers only the texts before this one, so the first has none to show and text 4
  // speaks of 3.
  if (NoJeu_ == 1)
    lblEffIndice.setVisible(false);
  else if (NoJeu_ == 2)
    lblEffIndice.setCaption(u("Taux de réussite dans le premier texte fait : ") +
                            nombre(TauxRéussite_) + u(" %"));
  else
    lblEffIndice.setCaption(u("Taux de réussite dans les ") + nombre(NoJeu_ - 1) +
                            u(" textes faits : ") + nombre(TauxRéussite_) + u(" %"));
  // Clamped at each refresh, so the value saved in slot 3 and used to time créditsÉpuisés() stays
  // between 0 and 10.
  TauxRalentissement = std::clamp<int16_t>(TauxRalentissement, 0, 10);
  lblTauxRalentis.setCaption(u(" Taux de ralentissement : ") + nombre(TauxRalentissement) +
                             u(" / 10 "));
  afficheCrédits(Crédits_);
  // Zero credits still allow play; only a negative count ends the text.
  if (Crédits_ < 0)
    créditsÉpuisés();
}

void MotsEnTas::créditsÉpuisés() {
  Verrouille();
  imaNon.Move((Width() / 2 - imaNon.Width()) / 2, 3 * PicImage.Height() + PicImage.Top(),
              imaNon.Width(), HautNon_);
  imaNon.setVisible(true);
  imaNon.ZOrder(0);
  // The picture loses 100 units of height a step, and each step waits longer as the slowdown
  // grows: a rate of 5 waits 0.1, a rate of 0 not at all.
  while (imaNon.Height() >= 100) {
    imaNon.setHeight(imaNon.Height() - 100);
    attente(TauxRalentissement / 50.0f);
  }
  imaNon.setVisible(false);
  Déverrouille();
  platform::MsgBox(u("Tu as épuisé tes crédits.\n\nTu vas devoir refaire ce texte depuis le début."),
                   platform::vbExclamation, u("Crédits épuisés"));
  // Only the slowdown is saved; without écritItemSuivant() the pupil does not move on to the next
  // text.
  écritLettre(3, TauxRalentissement);
  sauve();
  // Set before ferme() so that the handler which called AffCompteurs() finds ouvert() false when
  // control returns to it.
  fermé_ = true;
  ferme();
}

// ---- the end of the text --------------------------------------------------------

void MotsEnTas::FinTexte() {
  for (int k = 0; k < nbMots_; ++k) {
    lblMot(k).setVisible(false);
    lbl2Mot(k).setCaption(u("Fini"));
  }
  attente(1);
  if (!ouvert())
    return;
  // The last slot is spared because it becomes the closing word, which grows by 4 points in each
  // of 50 steps.
  for (int k = 0; k < nbMots_ - 1; ++k)
    lbl2Mot(k).setVisible(false);
  platform::Label& fini = lbl2Mot(nbMots_ - 1);
  fini.setAutoSize(true);
  fini.Move(Width() / 2, Height() / 3);
  for (int i = 0; i < 50; ++i) {
    fini.setFontSize(fini.FontSize() + 4);
    attente(0.01f);
  }
  attente(1);
  if (!ouvert())
    return;
  fini.setVisible(false);
  // Nothing is saved yet: the result is written only when the pupil clicks this button.
  imaSuite.setVisible(true);
}

void MotsEnTas::imaSuite_Click() {
  // Folds this text into the saved mean: for text 2, 80 before and 90 now give 85.
  const int r = tas::tauxMoyen(NoJeu_, TauxRéussite_, tas::tauxDuTexte(nbMots_, NErreurs_));
  écritItemSuivant();
  écritLettre(2, r);
  écritLettre(3, TauxRalentissement);
  sauve();
  quitte();
}

void MotsEnTas::imaStop_Click() {
  if (!imaStop.Enabled())
    return;
  // Leaving early keeps the slowdown but neither changes the success rate nor moves on to the next
  // text.
  écritLettre(3, TauxRalentissement);
  sauve();
  quitte();
}

}  // namespace pradune
