/*
 * Plays an exercise in which the pupil picks a marked element of a text, then the category it
 * belongs to. prépare() reads the line, cuts the text into one label per token, ties each element
 * to its label and lays out both sides; a line it cannot play raises LigneInvalide. Then
 * lblMot_Click() keeps the chosen element, and lblCat_Click() compares its category, writes the
 * result and ends the exercise once justes_ reaches àTrouver_. légendes_, élémentDuMot_ and
 * marqués_ are parallel lists, indexed like the lblMot labels.
 */
#include "associer.h"

#include "coupure.h"
#include "etat.h"
#include "images.h"
#include "lignes.h"
#include "routines.h"

#include "common/routines.h"

#include "platform/appearance.h"
#include "platform/messagebox.h"

#include <cmath>

namespace revision {
namespace {

using platform::QBColor;

constexpr int kCyanFoncé = 3, kVertClair = 10, kJauneClair = 14, kBlanc = 15;
// The elements step down one point at a time to the floor, the line step
// then tightens from two lines to one, and only then do they go below it,
// never below the last floor: the whole text stays inside the frame.
constexpr double kPlancherMots = 10, kDernierPlancherMots = 6, kPlancherCatégories = 10;
// Kept free at the right of the frame: with a width of 6495 the text may run to 5995.
constexpr double kMargeDroite = 500;
constexpr double kPlancherNoms = 4;
const QChar kInsécable(0xA0);

// With the default rounding mode a half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
int arrondi(double v) { return int(std::nearbyint(v)); }

// The element's text as its label shows it.
QString affiché(QString texte) {
  // Must make the same replacements as the captions in prépare(), or an element holding one of
  // these marks would never match its label.
  return texte.replace(u'#', kInsécable).replace(u'%', u'\'');
}

} // namespace

Associer::Associer()
    : Joueur(QStringLiteral("Associer"), QStringLiteral("Associer"), QString::fromUtf8("lblAppréci"),
             QString::fromUtf8("Arrêter")) {
  finSansCouleur();
  lblConsigne.Move(0, 120, 9135, 1455);

  lblCatégories.Move(120, 1680, 2415, 255);
  lblCatégories.setCaption(QString::fromUtf8("Catégories"));
  lblCatégories.setAlignment(platform::vbCenter);
  lblCatégories.setBackColor(QBColor(kCyanFoncé));
  lblCatégories.setForeColor(QBColor(kJauneClair));
  platform::setFont(lblCatégories, QStringLiteral("Arial"), 9.75, true);
  // The two font pictures lie within this heading, so the pointer leaves them onto it.
  lblCatégories.MouseMove = [this](int, int, double, double) {
    imaPolPlusCat.setBorderStyle(0);
    imaPolMoinsCat.setBorderStyle(0);
  };

  platform::Label& cat = lblCat(0);
  cat.Move(120, 2040, 2415, 375);
  cat.setAlignment(platform::vbCenter);
  cat.setBackColor(QBColor(kCyanFoncé));
  cat.setForeColor(QBColor(kJauneClair));
  cat.setFont(QStringLiteral("Times New Roman"), 14.25, true, true);
  cat.setWordWrap(true);
  cat.setVisible(false);
  lblCat.Click = [this](int j) { lblCat_Click(j); };

  fraMots.Move(2520, 1680, 6495, 4095);
  fraMots.setCaption(QString::fromUtf8("Ensemble  des  éléments"));
  fraMots.setBackColor(platform::RGB(0, 0, 128));
  fraMots.setForeColor(QBColor(kBlanc));
  platform::setFont(fraMots, QStringLiteral("Arial"), 9.75, true);
  platform::Label& mot = lblMot(0);
  mot.Move(120, 240);
  mot.setAutoSize(true);
  mot.setBackColor(platform::RGB(0, 0, 128));
  mot.setForeColor(QBColor(kBlanc));
  platform::setFont(mot, QStringLiteral("Arial"), 9.75, true);
  mot.setVisible(false);
  lblMot.Click = [this](int k) { lblMot_Click(k); };

  const auto imagePolice = [](platform::Image& ima, Image quelle, double gauche, double haut,
                              double côté) {
    ima.Move(gauche, haut, côté, côté);
    ima.setStretch(true);
    ima.setPicture(image(quelle));
  };
  imagePolice(imaPolMoinsCat, Image::PolMoins, 360, 1680, 255);
  imagePolice(imaPolPlusCat, Image::PolPlus, 2040, 1680, 255);
  imagePolice(imaPolMoinsUS, Image::PolMoins, 2760, 5880, 375);
  imagePolice(imaPolPlusUS, Image::PolPlus, 5160, 5880, 375);
  imaPolPlusCat.Click = [this] { imaPolPlusCat_Click(); };
  imaPolMoinsCat.Click = [this] { imaPolMoinsCat_Click(); };
  imaPolPlusUS.Click = [this] { imaPolPlusUS_Click(); };
  imaPolMoinsUS.Click = [this] { imaPolMoinsUS_Click(); };
  for (platform::Image* ima : {&imaPolMoinsCat, &imaPolPlusCat})
    ima->MouseMove = [ima](int, int, double, double) { ima->setBorderStyle(1); };
  const auto info = [this](platform::Image& ima, const char* texte) {
    ima.MouseMove = [this, &ima, texte](int, int, double, double) {
      ima.setBorderStyle(1);
      lblInfoBoutons.setCaption(QString::fromUtf8(texte));
      lblInfoBoutons.Move(ima.Left() + ima.Width());
      lblInfoBoutons.setVisible(true);
    };
  };
  info(imaPolMoinsUS, "Diminuer la taille des éléments");
  info(imaPolPlusUS, "Augmenter la taille des éléments");
  lblInfoBoutons.Move(5760, 6000);
  lblInfoBoutons.setAutoSize(true);
  lblInfoBoutons.setBackColor(platform::RGB(0, 0, 128));
  lblInfoBoutons.setForeColor(QBColor(kBlanc));
  platform::setFont(lblInfoBoutons, QStringLiteral("Arial"), 6, false);
  lblInfoBoutons.setVisible(false);

  imaStop.Move(240, 5880, 480, 480);
  // A box of its own, wide enough for the score of a long revision: sized
  // to each caption, it kept the width of the first and wrapped the counts
  // of a later, wider one out of sight.
  lblScore.Move(7440, 6000, 2040, 1000);
  imaNon.Move(2280, 2760, 3375, 2415);
}

void Associer::prépare(const QString& ligne) {
  // At the designed places this gives (5880 - 2040) / 10 = 384, and with the gap of 30 added in
  // empileCatégories() a step of 414.
  lblCat(0).setHeight(std::floor((imaStop.Top() - lblCat(0).Top()) / 10));
  const LigneExercice14 l = LigneExercice14::lis(ligne);
  // Nothing would show the elements in any other marking.
  if (l.marquage != 1 && l.marquage != 2)
    throw LigneInvalide();
  marquage_ = l.marquage;
  catégories_ = l.catégories;
  lblConsigne.setCaption(u'\n' + l.consigne +
                         QStringLiteral("\n\nClique sur un élément, puis clique sur la catégorie qui "
                                        "convient."));
  QString texte = l.texte;
  texte.replace(u'#', kInsécable);
  if (!texte.endsWith(u'.') && !texte.endsWith(u'?') && !texte.endsWith(u'!'))
    texte += u'.';
  QStringList jetons;
  int16_t n = 0;
  DécoupePhrPoncSép(texte, jetons, n);
  if (n == 0 || n > 401)
    throw LigneInvalide();
  const QStringList positions = état().Positions;
  légendes_.clear();
  // jetons is read from 1 and légendes_ from 0: token 1 becomes the caption of lblMot(0). The
  // positions compared below follow the tokens, hence k + 1.
  for (int i = 1; i <= n; ++i) {
    QString jeton = jetons[i] == QStringLiteral(" :") ? QStringLiteral(" : ") : jetons[i];
    jeton.replace(u'%', u'\'');
    // The splitter dropped the blank after these marks.
    if (i > 1 && (jetons[i - 1] == QStringLiteral(".") || jetons[i - 1] == QStringLiteral(",")))
      jeton.prepend(u' ');
    légendes_ << jeton;
  }

  // Each element marks the label of its text at its place; an element that
  // marks none, or whose category is none of the list, could never be
  // associated.
  élémentDuMot_ = QList<int>(n, -1);
  marqués_ = QList<bool>(n, false);
  catégorieDe_.clear();
  for (int j = 0; j < l.éléments.size(); ++j) {
    const LigneExercice14::Elément& e = l.éléments[j];
    catégorieDe_ << e.catégorie;
    bool trouvé = false;
    // No stop at the first match: an element ties itself to each free label with its text and
    // position. A label already tied is skipped, so a repeated element with no other label to take
    // makes the line invalid.
    for (int k = 0; k < n; ++k)
      if (SansBlancs(légendes_[k]) == affiché(e.texte) && positions.value(k + 1).toInt() == e.position &&
          élémentDuMot_[k] < 0) {
        élémentDuMot_[k] = j;
        trouvé = true;
      }
    if (!trouvé || !catégories_.contains(e.catégorie))
      throw LigneInvalide();
  }
  // Counts labels, not elements, because justes_ goes up once for each label associated.
  àTrouver_ = int(std::count_if(élémentDuMot_.begin(), élémentDuMot_.end(), [](int j) { return j >= 0; }));
  if (àTrouver_ == 0)
    throw LigneInvalide();

  empileCatégories();
  for (int k = 1; k < n; ++k)
    lblMot.Load(k);
  DisposeMots();
  for (int k = 0; k < n; ++k)
    marque(k, élémentDuMot_[k] >= 0);
  justes_ = 0;
  élémentChoisi_ = catégorieChoisie_ = -1;

  ajouteFiche(QStringLiteral("6 Associer :") + kLivre + QStringLiteral("2   ") + kLivre +
              QStringLiteral("2    ") + l.consigne + kLivre + QStringLiteral("2   ") + kLivre +
              QStringLiteral("2    ") + texte + kLivre + QStringLiteral("2   ") + kLivre);
}

void Associer::empileCatégories() {
  platform::Label& premier = lblCat(0);
  const int nb = int(catégories_.size());
  if (nb == 0)
    throw LigneInvalide();
  const double haut = premier.Top(), disponible = imaStop.Top() - haut;
  double pas = premier.Height() + 30;
  // With a step of 414 from 2040, ten labels start no lower than 5766 and stay unpacked; the
  // eleventh would start at 6180, below 5880, so the step becomes 3840 / 11 rounded down, 349, and
  // each label is 319 high.
  const bool serré = haut + pas * (nb - 1) > imaStop.Top();
  if (serré) {
    // Packed: every label fits between the heading and the stop picture,
    // its font small enough for its one line.
    pas = std::floor(disponible / nb);
    lblBidon.setFont(premier.FontName(), premier.FontSize(), true, true);
    // Its single border and its margins take two pixels above and below.
    while (lblBidon.Height() + 4 * 15 > pas - 30 && lblBidon.FontSize() > 4)
      lblBidon.setFontSize(lblBidon.FontSize() - 1);
  }
  for (int j = 0; j < nb; ++j) {
    platform::Label& c = lblCat.Load(j);
    c.setTop(haut + pas * j);
    if (serré) {
      c.setHeight(pas - 30);
      c.setBorderStyle(1);
    }
    // A long name wraps, smaller where it must, to show whole.
    MontreEntier(lblBidon, c, catégories_[j], serré ? lblBidon.FontSize() : c.FontSize(), kPlancherNoms);
    normale(j);
    c.setVisible(true);
  }
  lblBidon.setCaption(QStringLiteral("Ag"));
}

// Flows the labels from left to right like words on a page, measures the lowest edge and starts
// again with a tighter setting while it passes the frame. Each pass that does not return either
// tightens the line step, once, or takes a point off the font, so the loop ends.
void Associer::DisposeMots() {
  const int n = nbJetons();
  if (n == 0)
    return;
  const double x0 = arrondi(lblMot(0).Left()), y0 = arrondi(lblMot(0).Top());
  const double bord = fraMots.Width() - kMargeDroite;
  bool serré = false;
  for (;;) {
    lblBidon.setFont(lblMot(0).FontName(), lblMot(0).FontSize(), true, false);
    lblBidon.setCaption(QStringLiteral("Ag"));
    const double hauteur = arrondi(lblBidon.Height());
    double x = x0, y = y0, bas = y0 + hauteur;
    for (int k = 0; k < n; ++k) {
      platform::Label& mot = lblMot(k);
      CoupeÀLaLargeur(mot, légendes_[k], bord - x0);
      if (x + mot.Width() > bord) {
        x = x0;
        // bas is the lowest edge so far, so a label of several lines pushes the next line down.
        // With hauteur 240, a line at 240 and bas at 480, the next goes to 720, or to 480 once
        // tight; with a label reaching down to 720, it goes to 960 or 720.
        y = std::max(y + (serré ? 1 : 2) * hauteur, bas + (serré ? 0 : hauteur));
      }
      mot.Move(x, y);
      mot.setVisible(true);
      x += arrondi(mot.Width());
      bas = std::max(bas, y + mot.Height());
    }
    const double taille = lblMot(0).FontSize();
    if (bas <= fraMots.Height())
      return;
    double nouvelle = taille - 1;
    // From 9.75 the first try, 8.75, is under 10, so the step tightens and the size stays; later
    // passes go to 8.75, 7.75 and 6.75, and 5.75 is refused.
    if (nouvelle < kPlancherMots && !serré) {
      serré = true;
      nouvelle = taille;
    } else if (nouvelle < kDernierPlancherMots) {
      return;
    }
    for (int k = 0; k < n; ++k)
      lblMot(k).setFontSize(nouvelle);
  }
}

// marqués_ also decides which labels answer a click, so clearing the mark of an associated element
// takes it out of play.
void Associer::marque(int k, bool marqué) {
  platform::Label& mot = lblMot(k);
  marqués_[k] = marqué;
  mot.setFontUnderline(marqué && marquage_ == 1);
  mot.setForeColor(QBColor(marqué && marquage_ == 2 ? kVertClair : kBlanc));
}

void Associer::normale(int j) {
  lblCat(j).setBackColor(QBColor(kCyanFoncé));
  lblCat(j).setForeColor(QBColor(kJauneClair));
}

void Associer::lblMot_Click(int k) {
  if (k < 0 || k >= nbJetons() || !marqués_[k])
    return;
  if (élémentChoisi_ >= 0)
    lblMot(élémentChoisi_).setBorderStyle(0);
  lblMot(k).setBorderStyle(1);
  élémentChoisi_ = k;
  contexte_ = QStringLiteral("...");
  // Up to four captions before the element, for the sheet's line on a wrong answer: for k = 6
  // those of 2 to 5, for k = 1 only that of 0.
  for (int i = std::max(0, k - 4); i < k; ++i)
    contexte_ += légendes_[i];
}

void Associer::lblCat_Click(int j) {
  // After a wrong answer the category keeps its highlight; the next click on a category clears it
  // here.
  if (catégorieChoisie_ >= 0 && lblCat.exists(catégorieChoisie_))
    normale(catégorieChoisie_);
  catégorieChoisie_ = -1;
  if (élémentChoisi_ < 0) {
    platform::MsgBox(QString::fromUtf8("Choisis d'abord un élément ") +
                         (marquage_ == 1 ? QString::fromUtf8("souligné") : QStringLiteral("vert")) +
                         QStringLiteral(", puis une catégorie."),
                     platform::vbInformation);
    return;
  }
  platform::Label& cat = lblCat(j);
  cat.setBackColor(QBColor(kJauneClair));
  cat.setForeColor(QBColor(kCyanFoncé));
  catégorieChoisie_ = j;
  const int k = élémentChoisi_;
  const QString& attendue = catégorieDe_[élémentDuMot_[k]];
  const QString& légende = légendes_[k];
  const QString& choisie = catégories_[j];
  if (attendue != choisie) {
    // élémentChoisi_ is left set, so the pupil can try another category without picking the
    // element again.
    faux(QStringLiteral("4         ") + contexte_ + u' ' + légende.toUpper() + QStringLiteral(" = ") +
         attendue + QString::fromUtf8(" - Réponse : ") + choisie.toUpper() +
         QStringLiteral(" >> faux") + kLivre);
    // The area of imaNon overlaps this frame, so the frame is hidden while the picture shows.
    fraMots.setVisible(false);
    montreNon(0.5f);
    fraMots.setVisible(true);
    return;
  }
  // The element is taken out of play before the wait, so a click arriving during it cannot count
  // the same label twice.
  lblMot(k).setBorderStyle(0);
  marque(k, false);
  élémentChoisi_ = -1;
  juste(QStringLiteral("3         ") + légende + QStringLiteral(" = ") + attendue +
        QString::fromUtf8(" - Réponse : ") + choisie + QStringLiteral(" >> : exact") + kLivre);
  ++justes_;
  common::attente(0.2f);
  normale(j);
  // A category chosen during the wait has its own highlight and index, which must not be wiped.
  if (catégorieChoisie_ == j)
    catégorieChoisie_ = -1;
  if (justes_ == àTrouver_ && !Fini()) {
    imaStop.setVisible(false);
    termine(QString::fromUtf8("\nTu as terminé.\n\nClique ici pour continuer."));
  }
}

void Associer::changeCatégories(double pas) {
  for (int j = 0; j < catégories_.size(); ++j)
    lblCat(j).setFontSize(lblCat(j).FontSize() + pas);
}

// The new size is only a request: DisposeMots() takes it down again when the text would pass the
// bottom of the frame.
void Associer::changeMots(double pas) {
  for (int k = 0; k < nbJetons(); ++k)
    lblMot(k).setFontSize(lblMot(k).FontSize() + pas);
  DisposeMots();
}

void Associer::imaPolPlusCat_Click() { changeCatégories(1); }

void Associer::imaPolMoinsCat_Click() {
  // The test is on the size before the step: a first label at 14.25 makes its last step from 10.25
  // to 9.25.
  if (lblCat(0).FontSize() > kPlancherCatégories)
    changeCatégories(-1);
}

void Associer::imaPolPlusUS_Click() { changeMots(1); }

void Associer::imaPolMoinsUS_Click() {
  if (lblMot(0).FontSize() >= kPlancherMots)
    changeMots(-1);
}

void Associer::Form_MouseMove(int button, int shift, double x, double y) {
  Joueur::Form_MouseMove(button, shift, x, y);
  imaPolPlusUS.setBorderStyle(0);
  imaPolMoinsUS.setBorderStyle(0);
  lblInfoBoutons.setVisible(false);
}

} // namespace revision
