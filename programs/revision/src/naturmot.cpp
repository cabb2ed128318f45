/*
 * Plays a kind 3 line: prépare reads and checks it, splits the sentence into tokens and loads one
 * label per token, then disposeLesMots sets them out in rows. Each click goes to lblMot_Click,
 * which judges the word by its rank and calls termine once every distinct rank has been found.
 * Labels and ranks count from 0 but the words in jetons_ from 1, so label i shows jetons_[i + 1].
 * prépare must succeed before the other two run, since they rely on at least one token and on
 * valid ranks.
 */
#include "naturmot.h"

#include "etat.h"
#include "lignes.h"
#include "routines.h"

#include "common/routines.h"

#include "platform/appearance.h"
#include "platform/messagebox.h"
#include "platform/screen.h"

#include <QFontMetricsF>
#include <QWidget>

namespace revision {
namespace {

// The words are made smaller by this much until they fit, never below the
// floor.
constexpr double kPasDePolice = 10, kPlancher = 8;

// A letter that reaches left of where the word starts, as the tail of a
// "j" does, needs that much room on each side of the centred word: the
// label sized to the word's advance cut it.
void laisseDéborder(platform::Label& mot) {
  // Measures the caption in place, so the caption must be set first. A left edge of -1.2 pixels
  // rounds up to 2, and both sides gain 2 pixels, converted to twips.
  const double gauche = QFontMetricsF(mot.widget()->font()).tightBoundingRect(mot.Caption()).left();
  if (gauche < 0)
    mot.setWidth(mot.Width() + 2 * std::ceil(-gauche) * platform::Screen::TwipsPerPixelX());
}

} // namespace

NaturMot::NaturMot()
    : Joueur(QStringLiteral("NaturMot"), QStringLiteral("GRAMMAIRE - Nature des mots"),
             QString::fromUtf8("lblApprécie"), QString::fromUtf8("Arrêter")) {
  // Label 0 exists from the start and carries the look; prépare loads the others from 1 on.
  platform::Label& modèle = lblMot(0);
  modèle.Move(0, 1800, 1200, 600);
  modèle.setBackColor(platform::RGB(0, 0, 128));
  modèle.setForeColor(platform::QBColor(15));
  modèle.setAlignment(platform::vbCenter);
  platform::setFont(modèle, QStringLiteral("Arial"), 24, false);
  modèle.setAutoSize(true);
  lblAppréciation.Move(2400, 6120, 4560, 900);
  platform::setFont(lblAppréciation, QStringLiteral("Arial"), 12, true);
  lblMot.Click = [this](int i) { lblMot_Click(i); };
}

void NaturMot::prépare(const QString& ligne) {
  const LigneExercice3 l = LigneExercice3::lis(ligne);
  const QString phrase = PhraseComplète(l.phrase);
  jetons_ = JetonsDeLaPhrase(phrase);
  // Entry 0 is no word, so a list of 4 entries means 3 words and valid ranks 0 to 2. A line
  // without ranks is refused as well: the target would be 0 finds, and even a wrong first click
  // would end the exercise.
  const int16_t n = int16_t(jetons_.size() - 1);
  nbJetons_ = n;
  // A rank outside the sentence could never be found.
  if (l.rangs.isEmpty() || nbJetons_ == 0 ||
      std::any_of(l.rangs.begin(), l.rangs.end(), [n](int16_t r) { return r < 0 || r >= n; }))
    throw LigneInvalide();
  for (int i = 1; i <= nbJetons_; ++i)
    if (QStringLiteral(",.:").contains(jetons_[i].back()))
      jetons_[i] += QChar(0xA0);
  for (int i = 1; i < nbJetons_; ++i)
    lblMot.Load(i);
  disposeLesMots();
  nature_ = l.nature;
  ajouteFiche(QStringLiteral("6 Recherche : < ") + nature_ + QStringLiteral(" > dans :") + kLivre +
              QStringLiteral("2    ") + kLivre + u'3' + phrase + kLivre + u'2' + QString(10, u' ') +
              kLivre);
  réponses_ = l.rangs;
  choisis_ = QList<bool>(nbJetons_, false);
  trouvés_ = 0;
  lblConsigne.setCaption(
      QStringLiteral("\nDans la phrase ci-dessous, cherche tous les mots dont la nature est :\n< ") +
      nature_ + QStringLiteral(" >.\n\nPour cela, clique sur les mots qui te paraissent convenir."));
}

void NaturMot::disposeLesMots() {
  // Lays out everything, then starts again in a smaller size while the last word reaches below the
  // top of imaStop. From 24 the sizes go 24, 14, 8; at the floor the layout is accepted as it
  // stands.
  for (;;) {
    double gauche = 0, haut = lblMot(0).Top();
    for (int i = 0; i < nbJetons_; ++i) {
      platform::Label& mot = lblMot(i);
      mot.setCaption(jetons_[i + 1]);
      laisseDéborder(mot);
      // In a width of 9000, a word of 900 placed at 8400 would end at 9300, so it opens a new row.
      if (gauche + mot.Width() > Width()) {
        gauche = 0;
        haut += lblMot(0).Height();
      }
      mot.Move(gauche, haut);
      mot.setVisible(true);
      gauche += mot.Width();
    }
    const platform::Label& dernier = lblMot(nbJetons_ - 1);
    const double taille = lblMot(0).FontSize();
    if (dernier.Top() + dernier.Height() <= imaStop.Top() || taille <= kPlancher)
      return;
    for (int i = 0; i < nbJetons_; ++i)
      lblMot(i).setFontSize(std::max(kPlancher, taille - kPasDePolice));
  }
}

void NaturMot::lblMot_Click(int index) {
  if (Fini() || index < 0 || index >= nbJetons_)
    return;
  lblAppréciation.setVisible(false);
  common::attente(0.05f);
  // Only right words are marked in choisis_, so a wrong word clicked again is judged and counted
  // as wrong again.
  if (choisis_[index]) {
    platform::MsgBox(QString::fromUtf8("Ne choisis pas deux fois le même mot."),
                     platform::vbExclamation, QStringLiteral("ATTENTION"));
    return;
  }
  platform::Label& mot = lblMot(index);
  const QString& jeton = jetons_[index + 1];
  if (réponses_.contains(int16_t(index))) {
    choisis_[index] = true;
    mot.setForeColor(platform::QBColor(10));
    mot.setFontUnderline(true);
    ++trouvés_;
    juste(u'3' + QString(9, u' ') + jeton + QStringLiteral(" : juste") + kLivre);
  } else {
    mot.setForeColor(platform::QBColor(12));
    lblAppréciation.setCaption(QStringLiteral("\nNon. Nature cherchée :\n < ") + nature_ +
                               QStringLiteral(" >."));
    lblAppréciation.setVisible(true);
    montreNon(0.3f);
    // Up to two words before the clicked one: label 3 shows jetons_[4] and takes jetons_[2] and
    // jetons_[3]. Labels 0 and 1 have fewer before them, and entry 0 must not appear.
    const QString contexte = index == 0   ? QString()
                             : index == 1 ? jetons_[1]
                                          : jetons_[index - 1] + QStringLiteral("  ") + jetons_[index];
    faux(QStringLiteral("4       ...") + contexte + u' ' + jeton.toUpper() + QStringLiteral(" : faux") +
         kLivre);
  }
  // The set drops repeated ranks: 2, 2, 5 needs two finds, as choisis_ lets each label count once.
  if (trouvés_ == int(QSet<int16_t>(réponses_.begin(), réponses_.end()).size())) {
    imaStop.setVisible(false);
    termine(QString::fromUtf8("\nTu as trouvé tous les mots.\n\nClique ICI pour continuer."));
  }
}

} // namespace revision
