/*
 * Plays a series of questions on a text, each answered in one of four ways: by selecting in the
 * text, by typing, or by choosing in a list of the question's own or in one shared list. prépare
 * checks the whole exercise first; prépareSuivante then moves on by one question and
 * montreQuestion displays it. The judging methods refuse input for another mode or for a question
 * already answered, record the verdict through répondu and run an animation. Only animeJuste
 * enables the frame's imaSuite, and the click on it closes the frame and brings the next question.
 * questionEnCours_ counts from 1.
 */
#include "qtexte.h"

#include "coupure.h"
#include "images.h"
#include "routines.h"
#include "textesqst.h"

#include "common/routines.h"

#include "platform/appearance.h"
#include "platform/files.h"

namespace revision {
namespace {

using platform::QBColor;
using platform::RGB;

constexpr int kRougeClair = 12;
constexpr double kCôtéImage = 480;
// The question and the comments of the answer frames get smaller down to
// this size so that they show whole.
constexpr double kPlancherLégendes = 4;
const QString kQuestion = QStringLiteral("$QUESTION");

void image(platform::Image& ima, Image quelle, double gauche, double haut, double côté) {
  ima.Move(gauche, haut, côté, côté);
  ima.setStretch(true);
  ima.setPicture(revision::image(quelle));
  // The border marks the picture under the pointer; the MouseMove of the surface around it has to
  // take the border off again.
  ima.MouseMove = [&ima](int, int, double, double) { ima.setBorderStyle(1); };
}

} // namespace

// Builds a hidden frame with its three pictures; the answer control is added by QTexte. The
// handler set at the end holds this, so the object must stay at the same address for as long as
// the frame lives.
CadreRéponse::CadreRéponse(platform::Form* form, const QString& nomCadre, const QString& suffixe,
                           const QString& légende, const QColor& couleur, double largeur)
    : fra(form, nomCadre), imaNon(form, QStringLiteral("imaNon") + suffixe, &fra),
      imaOui(form, QStringLiteral("imaOui") + suffixe, &fra),
      imaSuite(form, QStringLiteral("imaSuite") + suffixe, &fra) {
  // Below the design screen until it is placed under its question.
  fra.Move(0, 7200, largeur, 1575);
  fra.setCaption(légende);
  fra.setBackColor(couleur);
  platform::setFont(fra, QStringLiteral("Arial"), 8.25, true);
  fra.setVisible(false);
  // The answer control on the left; on the right the wrong-answer and the
  // next pictures side by side, the right-answer picture below.
  image(imaNon, Image::Non, colonneImages(), kHaut, kCôtéImage);
  // image() gives every picture the border under the pointer; it is taken away here because this
  // picture only shows a verdict and is not clicked.
  imaNon.MouseMove = nullptr;
  imaNon.setVisible(false);
  image(imaOui, Image::Oui, colonneImages(), 1095, 360);
  imaOui.MouseMove = nullptr;
  imaOui.setVisible(false);
  image(imaSuite, Image::SuiteQuestion, largeur - 600, kHaut, kCôtéImage);
  // Stays off until animeJuste has run, so the pupil cannot pass a question without the right
  // answer.
  imaSuite.setEnabled(false);
  fra.MouseMove = [this](int, int, double, double) { imaSuite.setBorderStyle(0); };
}

QTexte::QTexte()
    : Joueur(QStringLiteral("QTexte"), QStringLiteral("Questions sur un texte"),
             QString::fromUtf8("lblAppréci"), QString::fromUtf8("Arrêter")),
      sél(this, QString::fromUtf8("fraRépSél"), QString::fromUtf8("Sél"),
          QString::fromUtf8("Sélection de la réponse dans le texte"), RGB(255, 192, 192), 3735),
      clavier(this, QStringLiteral("fraClavier"), QStringLiteral("Clavier"),
              QStringLiteral("Ecris ta réponse et valide avec ENTREE"), RGB(255, 192, 255), 3855),
      qcm(this, QStringLiteral("fraQcm"), QStringLiteral("Qcm"),
          QString::fromUtf8("Choisis la bonne réponse  "), RGB(192, 255, 192), 4575),
      vrac(this, QStringLiteral("fraVrac"), QStringLiteral("Vrac"),
           QString::fromUtf8("Choisis la bonne réponse"), RGB(192, 255, 255), 4815) {
  finSansCouleur();
  lblConsigne.Move(120, 0, 9135, 975);
  lblConsigne.setFont(QStringLiteral("Arial"), 9.75, true, true);
  image(imaPrêt, Image::Prêt, 8400, 240, 480);
  imaPrêt.Click = [this] { imaPrêt_Click(); };
  // The handler the label already had is copied into survol and called at the end; a plain
  // assignment would lose what it does.
  lblConsigne.MouseMove = [this, survol = lblConsigne.MouseMove](int b, int s, double x, double y) {
    imaPrêt.setBorderStyle(0);
    survol(b, s, x, y);
  };

  txtTexte.Move(120, 960, 9135, 2415);
  txtTexte.setMultiLine(true);
  txtTexte.setScrollBars(platform::TextBox::vbVertical);
  // Locked, the text can be selected but not altered. It also stays disabled until montreQuestion
  // opens it.
  txtTexte.setLocked(true);
  txtTexte.setEnabled(false);
  platform::setFont(txtTexte, QStringLiteral("Arial"), 12, false);
  txtTexte.KeyPress = [](int& keyAscii) { keyAscii = 0; };
  // Every release of the button arrives here, even when another mode is being played;
  // jugeSélection sorts out the ones that count.
  txtTexte.MouseUp = [this](int, int, double, double) {
    jugeSélection(txtTexte.SelStart(), txtTexte.SelText());
  };

  lblQ.Move(120, 3360, 9135, 855);
  lblQ.setAlignment(platform::vbCenter);
  lblQ.setWordWrap(true);
  lblQ.setBackColor(RGB(128, 0, 0));
  lblQ.setForeColor(QBColor(15));
  platform::setFont(lblQ, QStringLiteral("Arial"), 9.75, true);
  lblQ.setVisible(false);

  imaStop.Move(120, 5880, 480, 480);
  imaPolMoins.Move(1200, 5880);
  imaPolPlus.Move(1800, 5880);
  policesRéglables({&txtTexte}, 1);
  // A box of its own, wide enough for the score of a long revision: sized
  // to its caption, it wrapped the last count out of sight.
  lblScore.Move(5040, 6000, 2280, 1000);
  platform::setFont(lblScore, QStringLiteral("Arial"), 8.25, true);

  // Gives an answer control the same corner and the full answer area in whichever frame it belongs
  // to.
  const auto réponse = [](platform::Control& c, const CadreRéponse& cadre) {
    c.Move(CadreRéponse::kGauche, CadreRéponse::kHaut, cadre.largeurRéponse(), cadre.hauteurRéponse());
  };
  réponse(lblRépSél, sél);
  lblRépSél.setAlignment(platform::vbCenter);
  lblRépSél.setWordWrap(true);
  lblRépSél.setBackColor(RGB(255, 192, 192));
  lblRépSél.setFont(QStringLiteral("Arial"), 6.75, true, true);

  réponse(txtclavier, clavier);
  txtclavier.setHeight(375);
  txtclavier.setAlignment(platform::vbCenter);
  txtclavier.setBackColor(RGB(255, 128, 255));
  platform::setFont(txtclavier, QStringLiteral("Arial"), 8.25, true);
  txtclavier.KeyPress = [this](int& k) { txtclavier_KeyPress(k); };
  réponse(lblClavier, clavier);
  // The comment starts 435 below the top of the typing box, which is 375 high, so 60 stay free
  // between them. Taking the same 435 off the height keeps the bottom edge inside the answer area.
  lblClavier.setTop(CadreRéponse::kHaut + 435);
  lblClavier.setHeight(clavier.hauteurRéponse() - 435);
  lblClavier.setAlignment(platform::vbCenter);
  lblClavier.setWordWrap(true);
  lblClavier.setBackColor(RGB(255, 192, 255));
  platform::setFont(lblClavier, QStringLiteral("Arial"), 8.25, true);

  réponse(lstQcm, qcm);
  lstQcm.setBackColor(RGB(0, 255, 0));
  lstQcm.setForeColor(QBColor(9));
  platform::setFont(lstQcm, QStringLiteral("Arial"), 8.25, true);
  lstQcm.Click = [this] { lstQcm_Click(); };
  lblQcm.Move(qcm.fra.Width() - 780, 780, 660, 675);
  lblQcm.setAlignment(platform::vbCenter);
  lblQcm.setWordWrap(true);
  lblQcm.setBackColor(RGB(192, 255, 192));
  platform::setFont(lblQcm, QStringLiteral("Arial"), 8.25, false);
  image(imaPolMoinsQcm, Image::PolMoins, qcm.colonneImages(), 780, 255);
  image(imaPolPlusQCM, Image::PolPlus, qcm.colonneImages() + 300, 780, 255);
  imaPolPlusQCM.Click = [this] { imaPolPlusQCM_Click(); };
  imaPolMoinsQcm.Click = [this] { imaPolMoinsQcm_Click(); };
  // This replaces the handler set by CadreRéponse, so it must clear the border of imaSuite as well
  // as those of the two font pictures.
  qcm.fra.MouseMove = [this](int, int, double, double) {
    qcm.imaSuite.setBorderStyle(0);
    imaPolMoinsQcm.setBorderStyle(0);
    imaPolPlusQCM.setBorderStyle(0);
  };

  réponse(lstVrac, vrac);
  lstVrac.setBackColor(RGB(0, 255, 255));
  lstVrac.setSorted(true);
  lstVrac.setColumns(2);
  platform::setFont(lstVrac, QStringLiteral("Arial"), 8.25, true);
  lstVrac.Click = [this] { lstVrac_Click(); };
  image(imaChangeListe, Image::Colonnes, vrac.colonneImages(), 780, 255);
  imaChangeListe.MouseUp = [this](int b, int, double, double) { imaChangeListe_MouseUp(b); };
  // Here too the handler of CadreRéponse is replaced, hence the line for imaSuite.
  vrac.fra.MouseMove = [this](int, int, double, double) {
    vrac.imaSuite.setBorderStyle(0);
    imaChangeListe.setBorderStyle(0);
  };

  // c is captured by value and points to a member of this form, so it stays good after the loop; a
  // capture by reference would not.
  for (CadreRéponse* c : {&sél, &clavier, &qcm, &vrac})
    c->imaSuite.Click = [this, c] { imaSuite_Click(*c); };
}

void QTexte::prépare(const QString& ligne) {
  // The sizes of the design are kept because MontreEntier may shrink a font. Each new caption
  // starts again from these, or one long question would leave the later ones small.
  tailleQ_ = lblQ.FontSize();
  tailleRépSél_ = lblRépSél.FontSize();
  tailleClavier_ = lblClavier.FontSize();
  const LigneExercice17 l = LigneExercice17::lis(ligne);
  if (l.questions.isEmpty())
    throw LigneInvalide();
  // Every question must be answerable: a mode and a tolerance it knows,
  // a right proposal among the shown ones, a text in the file for every
  // question that shows one, a selection that stands at its place.
  const FichierTexteQST fichier = FichierTexteQST::lis(l.fichier);
  textes_.clear();
  QString texte;
  for (int q = 1; q <= l.questions.size(); ++q) {
    const LigneExercice17::Question& question = l.questions[q - 1];
    if (question.mode < 1 || question.mode > 4)
      throw LigneInvalide();
    // A question of mode 4 after the first needs no text of its own. It then has no entry in
    // textes_, and prépareSuivante leaves the text before it on display.
    if (question.mode < 4 || q == 1) {
      const std::optional<QString> lu = fichier.texte(q);
      if (!lu)
        throw LigneInvalide();
      texte = *lu;
      textes_.insert(q, texte);
    }
    const QString attendu = SansBlancs(question.attendu);
    switch (question.mode) {
    case 1:
      // The index may point at blanks in front of the answer, so they are skipped on both sides:
      // for "  chat" at index 10, the four letters are looked for at 12.
      if (attendu.isEmpty() || question.index < 0 ||
          texte.mid(question.index + BlancsEnTête(question.attendu), attendu.size()) != attendu)
        throw LigneInvalide();
      break;
    case 2:
      // Tolerance 4 judges against a list of one to ten answers and does without attendu; the
      // other three compare with attendu, which must then hold more than blanks.
      if (question.tolérance < 1 || question.tolérance > 4 ||
          (question.tolérance == 4 ? question.réponses.isEmpty() || question.réponses.size() > 10
                                   : attendu.isEmpty()))
        throw LigneInvalide();
      break;
    case 3:
      // Compared as it stands, blanks included, because jugeChoix compares in the same way.
      if (!question.réponses.contains(question.attendu))
        throw LigneInvalide();
      break;
    default:
      if (!l.vrac.contains(question.attendu))
        throw LigneInvalide();
    }
  }
  // Reached only when every question has passed, so a refused exercise puts nothing in questions_
  // or in the shared list.
  questions_ = l.questions;
  for (const QString& mot : l.vrac)
    lstVrac.AddItem(mot);
  const int n = int(questions_.size());
  lblConsigne.setCaption(QString::fromUtf8("Voici un texte que tu devras lire attentivement.\n"
                                           "Tu vas devoir répondre à ") +
                         platform::numberText(n) + QStringLiteral(" question") +
                         (n > 1 ? QStringLiteral("s") : QString()) +
                         QString::fromUtf8(". \nQuand tu seras prêt(e), clique sur l'icône de démarrage."));
  ajouteFiche(QStringLiteral("6 Questions sur un texte :") + kLivre);
  // Moves to the first question and loads its text, but the question itself waits for the click on
  // imaPrêt.
  prépareSuivante();
}

void QTexte::prépareSuivante() {
  ++questionEnCours_;
  répondue_ = false;
  essaisRatés_ = 0;
  // Past the last question there is nothing to load, and question() must not be used any more.
  // That is why imaSuite_Click looks at Fini() before it calls montreQuestion.
  if (questionEnCours_ > questions_.size()) {
    txtTexte.setEnabled(false);
    imaStop.setVisible(false);
    termine(QString::fromUtf8("\nTu as terminé.\n\nClique ici pour continuer."));
    return;
  }
  if (textes_.contains(questionEnCours_))
    txtTexte.setText(textes_.value(questionEnCours_));
}

void QTexte::imaPrêt_Click() {
  // The picture is hidden by the first click, so this test keeps a second one from putting the
  // question on the record twice.
  if (!imaPrêt.Visible())
    return;
  imaPrêt.setVisible(false);
  montreQuestion();
}

void QTexte::montreQuestion() {
  const LigneExercice17::Question& q = question();
  ajouteFiche(QStringLiteral("2       Question : ") + q.question + kLivre);
  QString légende = u'\n' + q.question + QStringLiteral("\n\n");
  switch (q.mode) {
  // No frame is placed for this mode: jugeSélection shows it with the verdict on the first
  // selection.
  case 1: légende += QString::fromUtf8("Avec la souris, sélectionne ta réponse dans le texte."); break;
  case 2:
    légende += QString::fromUtf8("Ecris ta réponse dans la fenêtre violette et valide avec ENTREE.");
    place(clavier);
    // The frame has to be visible before the box in it can take the focus, so place comes first.
    txtclavier.SetFocus();
    break;
  case 3:
    légende += QString::fromUtf8("Choisis, dans la liste verte, ce qui te semble être la bonne réponse.");
    place(qcm);
    // The proposals belong to this question alone, so the list is filled anew each time, while
    // lstVrac is filled once in prépare.
    lstQcm.Clear();
    for (const QString& choix : q.réponses)
      lstQcm.AddItem(choix);
    break;
  default:
    légende += QString::fromUtf8("Choisis, dans la liste bleue, ce qui te semble être la bonne réponse.");
    place(vrac);
  }
  // The selection of the question before stays no longer marked.
  txtTexte.setSelLength(0);
  // Enabled in every mode, so that the text can be scrolled and read while answering.
  txtTexte.setEnabled(true);
  MontreEntier(lblBidon, lblQ, légende, tailleQ_, kPlancherLégendes);
  lblQ.setVisible(true);
}

void QTexte::place(CadreRéponse& cadre) {
  // Centred on the width of the question and set right under it: a frame 3735 wide goes to (9135 -
  // 3735) / 2 = 2700, with its top at 3360 + 855 = 4215.
  cadre.fra.Move((lblQ.Width() - cadre.fra.Width()) / 2, lblQ.Top() + lblQ.Height());
  cadre.fra.setVisible(true);
}

void QTexte::répondu(bool bon, const QString& pièce) {
  if (bon) {
    // Set before the animation begins, so an answer that arrives while it runs is refused. A wrong
    // answer leaves it false and the pupil may try again.
    répondue_ = true;
    juste(pièce);
  } else {
    faux(pièce);
  }
}

// ---- mode 1: a selection in the text -------------------------------------------

void QTexte::jugeSélection(int début, const QString& sélection) {
  // Nothing selected is no answer.
  if (Fini() || questionEnCours_ < 1 || imaPrêt.Visible() || question().mode != 1 || répondue_ ||
      sélection.isEmpty())
    return;
  const QString choisie = SansBlancs(sélection);
  // Blanks caught in front of the word do not count against the pupil: " chat" selected from 11 is
  // judged as "chat" at 12.
  const int endroit = début + BlancsEnTête(sélection);
  const LigneExercice17::Question& q = question();
  const QString attendu = SansBlancs(q.attendu);
  QString légende = QString::fromUtf8("Ta réponse est :\n\n< ") + choisie + QStringLiteral(" >\n");
  place(sél);
  // The expected place is where its first character that is no blank stands.
  const int placeAttendue = q.index + BlancsEnTête(q.attendu);
  // The order must match kCommentaires, which is indexed by the verdict.
  enum class Verdict { Juste, Ailleurs, Partie, Contient, Faux };
  // Equality is tested before the two contains, since equal texts contain each other and would
  // pass for a part.
  const Verdict v = choisie == attendu && endroit == placeAttendue ? Verdict::Juste
                    : choisie == attendu                         ? Verdict::Ailleurs
                    : attendu.contains(choisie)                  ? Verdict::Partie
                    : choisie.contains(attendu)                  ? Verdict::Contient
                                                                 : Verdict::Faux;
  static const char* const kCommentaires[] = {
      "est exacte.",
      "Ce que tu as sélectionné est exact, mais n'est pas au bon endroit dans le texte.",
      "Ce que tu as sélectionné est une partie de la bonne réponse.",
      "La bonne réponse est contenue dans ce que tu as sélectionné.",
      "Ce que tu as sélectionné n'est pas la réponse attendue.",
  };
  MontreEntier(lblBidon, lblRépSél, légende + u'\n' + QString::fromUtf8(kCommentaires[int(v)]), tailleRépSél_,
               kPlancherLégendes);
  if (v == Verdict::Juste) {
    répondu(true, QString::fromUtf8("3       Bonne réponse : ") + attendu +
                      QString::fromUtf8("    Réponse fournie : ") + choisie + QStringLiteral(" >> exact") +
                      kLivre);
    essaisRatés_ = 0;
    animeJuste(sél);
    return;
  }
  // A right text at the wrong place, a part of the answer or too wide a selection gets its comment
  // only: it is neither recorded nor counted as a failure.
  if (v != Verdict::Faux)
    return;
  répondu(false, QString::fromUtf8("4       Bonne réponse : ") + attendu +
                     QString::fromUtf8("    - Réponse fournie :") + choisie.toUpper() +
                     QStringLiteral(" >> faux") + kLivre);
  // The fourth failure shows the answer. The count starts again, so the answer shows next after
  // four more.
  if (++essaisRatés_ > 3) {
    essaisRatés_ = 0;
    MontreEntier(lblBidon, lblRépSél,
                 QString::fromUtf8("\nCette question te fait bien des misères!!!\n\n\nLa réponse est : ") +
                     attendu,
                 tailleRépSél_, kPlancherLégendes);
    // The colour is read before the blinking; each turn ends by putting it back, so the label
    // finishes as it was.
    const QColor couleur = lblRépSél.BackColor();
    for (int i = 0; i < 5; ++i) {
      lblRépSél.setBackColor(QBColor(kRougeClair));
      common::attente(0.2f);
      lblRépSél.setBackColor(couleur);
      common::attente(0.2f);
    }
  }
  animeFaux(sél, lblRépSél.Top());
}

// ---- mode 2: a typed answer --------------------------------------------------------

bool QTexte::accepte(const QString& tapée) const {
  const LigneExercice17::Question& q = question();
  const QString attendu = SansBlancs(q.attendu);
  switch (q.tolérance) {
  case 1: return tapée == attendu;
  // The answer may stand inside a longer one: "un chat noir" is accepted for "chat".
  case 2: return tapée.contains(attendu);
  case 3:
    // A question mark stands for any letter and the other places must agree: "ch?t" accepts "chat"
    // and "chut". A place past the end of tapée reads as a null character, so "cha" is refused for
    // want of the "t".
    for (qsizetype i = 0; i < q.attendu.size(); ++i) {
      const QChar e = i < attendu.size() ? attendu[i] : QChar();
      const QChar t = i < tapée.size() ? tapée[i] : QChar();
      if (e != u'?' && e != t)
        return false;
    }
    return true;
  case 4:
    // One match is enough. Each proposal loses its outer blanks first, as tapée already has.
    return std::any_of(q.réponses.begin(), q.réponses.end(),
                       [&](const QString& r) { return SansBlancs(r) == tapée; });
  default: return false;
  }
}

QString QTexte::aide() const {
  const LigneExercice17::Question& q = question();
  switch (q.tolérance) {
  case 1: return QString::fromUtf8("La bonne réponse est : \n< ") + q.attendu + QStringLiteral(" >");
  case 2:
    return QString::fromUtf8("La réponse doit contenir   : \n< ") + q.attendu + QStringLiteral(" >");
  case 3:
    return QString::fromUtf8("Ta réponse doit contenir : \n< ") + q.attendu +
           QString::fromUtf8(" >\nChaque < ? > doit être remplacé par une lettre.");
  case 4:
    // value(0) gives an empty text for an empty list instead of failing; prépare has made sure
    // that there is at least one answer.
    return QString::fromUtf8("Voici une bonne réponse :\n< ") + q.réponses.value(0) + QStringLiteral(" >");
  default: return {};
  }
}

void QTexte::txtclavier_KeyPress(int& KeyAscii) {
  refuseLivre(KeyAscii);
  if (KeyAscii != 13)
    return;
  KeyAscii = 0;
  // The box is disabled from the right answer until imaSuite_Click, so Enter in between must do
  // nothing.
  if (Fini() || questionEnCours_ < 1 || question().mode != 2 || répondue_ || !txtclavier.Enabled())
    return;
  const LigneExercice17::Question& q = question();
  const QString tapée = SansBlancs(txtclavier.Text());
  // With tolerance 4 several answers are right, so the record names none of them.
  const QString attendu = q.tolérance == 4 ? QString() : q.attendu;
  if (accepte(tapée)) {
    répondu(true, QString::fromUtf8("3       Bonne réponse : ") + attendu +
                      QString::fromUtf8(" -    Réponse fournie : ") + tapée + QString::fromUtf8(" >> accepté") +
                      kLivre);
    essaisRatés_ = 0;
    txtclavier.setEnabled(false);
    lblClavier.setCaption(QStringLiteral("\n\nBonne réponse"));
    animeJuste(clavier);
    lblClavier.setCaption(QString());
    return;
  }
  répondu(false, QString::fromUtf8("4       Bonne réponse : ") + attendu +
                     QString::fromUtf8(" -    Réponse fournie :  ") + tapée.toUpper() +
                     QString::fromUtf8(" >> refusé") + kLivre);
  lblClavier.setCaption(QStringLiteral("\nMauvaise réponse"));
  // From the fourth failure on, the help takes the place of the animation and stays for the pupil
  // to read. The count is not reset, so each later failure on this question brings it back.
  if (++essaisRatés_ > 3) {
    MontreEntier(lblBidon, lblClavier, aide(), tailleClavier_, kPlancherLégendes);
    return;
  }
  animeFaux(clavier, txtclavier.Top());
  lblClavier.setCaption(QString());
}

// ---- modes 3 and 4: a choice in a list ------------------------------------------------

void QTexte::lstQcm_Click() { jugeChoix(lstQcm.Text(), qcm); }

void QTexte::lstVrac_Click() { jugeChoix(lstVrac.Text(), vrac); }

// Serves both lists; the address of the frame tells which mode it belongs to. Failures are not
// counted here, so the answer is never given away and the pupil goes on until the right entry is
// chosen.
void QTexte::jugeChoix(const QString& choix, CadreRéponse& cadre) {
  const int mode = &cadre == &qcm ? 3 : 4;
  // An empty choice means that no entry is selected, as after the index has been set back to -1
  // below.
  if (choix.isEmpty() || Fini() || questionEnCours_ < 1 || question().mode != mode || répondue_)
    return;
  platform::ListBox& liste = mode == 3 ? lstQcm : lstVrac;
  const QString attendu = question().attendu;
  const bool bon = choix == attendu;
  if (bon)
    répondu(true, QString::fromUtf8("3       Bonne réponse : ") + attendu +
                      QString::fromUtf8(" -    Réponse fournie : ") + choix + QStringLiteral(" >> exact") +
                      kLivre);
  else
    répondu(false, QString::fromUtf8("4       Bonne réponse : ") + attendu +
                       QString::fromUtf8(" -    Réponse fournie :  ") + choix.toUpper() +
                       QStringLiteral(" >> faux") + kLivre);
  // The same entry can be chosen again.
  liste.setListIndex(-1);
  if (mode == 3)
    lblQcm.setCaption(bon ? QStringLiteral("\nBonne réponse") : QStringLiteral("\nMauvaise réponse"));
  if (bon)
    animeJuste(cadre);
  else
    animeFaux(cadre, liste.Top());
  // The comment lasts only as long as the animation, so the next try starts with an empty label.
  if (mode == 3)
    lblQcm.setCaption(QString());
}

// ---- the pictures ------------------------------------------------------------------

void QTexte::animeFaux(CadreRéponse& cadre, double haut) {
  platform::Image& non = cadre.imaNon;
  // The last fall left the picture below the frame, so each one starts again level with the answer
  // control.
  non.setTop(haut);
  non.setVisible(true);
  common::attente(0.5f);
  // y runs along with the top of the picture, which ends just past the bottom edge: in a frame
  // 1575 high, a start at 275 takes 27 steps of 50 and ends at 1625.
  for (double y = non.Top(); y <= cadre.fra.Height(); y += 50) {
    non.setTop(non.Top() + 50);
    common::attente(0.01f);
  }
  non.setVisible(false);
}

void QTexte::animeJuste(CadreRéponse& cadre) {
  platform::Image& oui = cadre.imaOui;
  // The last run left the picture beside imaSuite, so it goes back to the column of imaNon before
  // it slides.
  oui.setLeft(cadre.imaNon.Left());
  oui.setVisible(true);
  common::attente(0.5f);
  for (double x = oui.Left(); x <= cadre.imaSuite.Left() - oui.Width(); x += 70) {
    oui.setLeft(oui.Left() + 70);
    common::attente(0.01f);
  }
  // The way to the next question opens only now, at the end of the slide. The picture then jumps
  // aside by its own width and comes back, to draw the eye.
  cadre.imaSuite.setEnabled(true);
  const double gauche = cadre.imaSuite.Left();
  cadre.imaSuite.setLeft(gauche + cadre.imaSuite.Width());
  common::attente(0.3f);
  cadre.imaSuite.setLeft(gauche);
  oui.setVisible(false);
}

void QTexte::imaSuite_Click(CadreRéponse& cadre) {
  if (!cadre.imaSuite.Enabled() || Fini())
    return;
  // Switched off again, because the same frame may serve a later question and must wait for its
  // right answer.
  cadre.imaSuite.setEnabled(false);
  cadre.imaNon.setVisible(false);
  cadre.fra.setVisible(false);
  // Each frame is made ready for its next use: the old answer is wiped and the wrong-answer
  // picture goes back beside its control. lstVrac keeps its entries, which serve all the questions
  // of mode 4.
  if (&cadre == &sél) {
    lblRépSél.setCaption(QString());
    txtTexte.setEnabled(false);
    cadre.imaNon.setTop(lblRépSél.Top());
  } else if (&cadre == &clavier) {
    cadre.imaNon.setTop(txtclavier.Top());
    txtclavier.setEnabled(true);
    txtclavier.setText(QString());
  } else if (&cadre == &qcm) {
    lstQcm.Clear();
    cadre.imaNon.setTop(lstQcm.Top());
  } else {
    cadre.imaNon.setTop(lstVrac.Top());
  }
  prépareSuivante();
  if (!Fini())
    montreQuestion();
}

void QTexte::imaChangeListe_MouseUp(int button) {
  if (button == platform::vbLeftButton) {
    lstVrac.setColumns(lstVrac.Columns() + 1);
    // From the two columns set at the start, three left clicks lead here. The frame then takes the
    // whole width of the question, and the list fills it with the same margin on both sides.
    if (lstVrac.Columns() == 5) {
      vrac.fra.Move(0, vrac.fra.Top(), lblQ.Width());
      lstVrac.setWidth(vrac.fra.Width() - 2 * lstVrac.Left());
    }
  } else if (button == platform::vbRightButton && lstVrac.Columns() > 1) {
    lstVrac.setColumns(lstVrac.Columns() - 1);
  }
}

void QTexte::imaPolPlusQCM_Click() {
  lstQcm.setFontSize(lstQcm.FontSize() + 1);
  lstQcm.setWidth((imaPolMoinsQcm.Left() - lstQcm.Left()) / 2);
  // Set again after each change of size, so that the list still ends where imaOui begins, 1095
  // below the top of the frame.
  lstQcm.setHeight(qcm.imaOui.Top() - lstQcm.Top());
}

void QTexte::imaPolMoinsQcm_Click() {
  // The size never falls below 1: from 8.25 seven clicks lead to 1.25, and the next, which would
  // give 0.25, is ignored.
  if (lstQcm.FontSize() - 1 >= 1)
    lstQcm.setFontSize(lstQcm.FontSize() - 1);
  lstQcm.setWidth(imaPolMoinsQcm.Left() - lstQcm.Left());
  lstQcm.setHeight(qcm.imaOui.Top() - lstQcm.Top());
}

} // namespace revision
